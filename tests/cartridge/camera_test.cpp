// The camera: the four steps with their limits and player-edge rules, the
// follows that turn the player's movement into steps and stream requests, and
// the camera and stream camera placed at a level entry.

#include "support/level_state.h"

namespace {

constexpr uint16_t kRamCode = w_alt_tileset;  // code written for the test, over the alternative tile set

void put_word_high_first(QVContext* c, uint16_t address, uint16_t value) {
  put(c, address, {uint8_t(value >> 8), uint8_t(value)});
}

struct Area {
  uint8_t top, bottom, left, right;  // pages
};

void area_fixture(QVContext* c, Area a, uint8_t kind, uint16_t player_y, uint16_t player_x) {
  put(c, w_level_bottom_page, {a.bottom, a.top, a.left, a.right});
  memory(c, w_level_kind) = kind;
  put_word_high_first(c, w_player_y, player_y);
  put_word_high_first(c, w_player_x, player_x);
  memory(c, w_player_facing) = 1;
  put(c, w_camera_line_y, {0x70, 0x58, 0x58});
}

TEST(CameraSteps, LimitsAndPlayerEdges) {
  struct Case {
    uint16_t step;
    uint8_t pixels;
    uint8_t kind;
    uint16_t camera;  // the moving axis
    uint16_t player;  // the player's position on that axis
    uint16_t camera_after;
    uint8_t result;
  };
  const Area area{1, 4, 1, 4};
  const Case cases[] = {
      {step_camera_right, 3, 0x20, 0x0220, 0x0300, 0x0223, 0},
      {step_camera_right, 0x20, 0x20, 0x0350, 0x0300, 0x0360, 1},  // at (right - 1):0x60
      {step_camera_right, 3, 0x20, 0x0220, 0x0120, 0x0200, 2},     // player near the left edge: low byte 0
      {step_camera_left, 3, 0x20, 0x0220, 0x0200, 0x021D, 0},
      {step_camera_left, 1, 0x20, 0x0100, 0x0200, 0x0100, 1},      // at left:0x00
      {step_camera_left, 0x30, 0x20, 0x0110, 0x0200, 0x0100, 1},   // below the left page
      {step_camera_left, 3, 0x20, 0x0220, 0x03C0, 0x0220, 2},      // player near the right edge: undone
      {step_camera_down, 3, 0x20, 0x0220, 0x0200, 0x0223, 0},
      {step_camera_down, 0x20, 0x20, 0x0350, 0x0200, 0x0368, 1},   // at (bottom - 1):0x68
      {step_camera_down, 3, 0x20, 0x0220, 0x0150, 0x0200, 2},      // player near the top: low byte 0
      {step_camera_down, 3, 0x05, 0x0220, 0x0150, 0x0223, 0},      // no player edge below kind 0x10
      {step_camera_up, 3, 0x20, 0x0220, 0x0200, 0x021D, 0},
      {step_camera_up, 0x30, 0x20, 0x0110, 0x0200, 0x0100, 1},
      {step_camera_up, 3, 0x20, 0x0220, 0x03F0, 0x0268, 2},        // player near the bottom: low byte 0x68
      {step_camera_up, 3, 0x05, 0x0220, 0x03F0, 0x021D, 0},
  };
  for (const Case& t : cases) {
    const bool vertical = t.step == step_camera_down || t.step == step_camera_up;
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, t.step, [&](QVContext* c) {
      area_fixture(c, area, t.kind, vertical ? t.player : 0x0280, vertical ? 0x0280 : t.player);
      put_word_high_first(c, h_camera_y, vertical ? t.camera : 0x0200);
      put_word_high_first(c, h_camera_x, vertical ? 0x0200 : t.camera);
      put(c, w_camera_stop_down, {0xEE, 0xEE, 0xEE, 0xEE});
      memory(c, w_stream_request) = 0;
      c->b = t.pixels;
    });
    QVContext* c = ctx.get();
    const uint16_t result_at = t.step == step_camera_right ? w_camera_stop_right : t.step == step_camera_left ? w_camera_stop_left : t.step == step_camera_down ? w_camera_stop_down : w_camera_stop_up;
    SCOPED_TRACE(testing::Message() << std::hex << t.step << " " << t.camera << " by " << int(t.pixels));
    EXPECT_EQ(word_at(c, vertical ? h_camera_y : h_camera_x), t.camera_after);
    EXPECT_EQ(memory(c, result_at), t.result);
    EXPECT_EQ(memory(c, w_stream_request), 0) << "the steps never request";
  }
}

// S is the player's screen X, the follow line L 0x58.
TEST(CameraFollow, HorizontalStepFromTheFramesMovement) {
  struct Case {
    int8_t pending;
    uint8_t screen_x;
    uint16_t camera_after;
    uint8_t requests;
  };
  const Case cases[] = {
      {2, 0x60, 0x0203, 0x01},   // ahead of the line: one faster
      {2, 0x50, 0x0201, 0x01},   // behind: one slower
      {1, 0x50, 0x0200, 0x01},   // a step of 0 still runs and requests
      {-2, 0x60, 0x01FF, 0x02},  // moving left, behind the line
      {-2, 0x50, 0x01FD, 0x02},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, follow_camera_x, [&](QVContext* c) {
      area_fixture(c, {0, 4, 0, 4}, 0x20, 0x0200, 0x0280);
      put_word_high_first(c, h_camera_x, 0x0200);
      memory(c, w_scroll_pending_x) = uint8_t(t.pending);
      memory(c, w_player_screen_x) = t.screen_x;
      memory(c, w_player_state) = 0;
      memory(c, w_stream_request) = 0;
      memory(c, w_camera_idle_x) = 5;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.pending) << " " << std::hex << int(t.screen_x));
    EXPECT_EQ(word_at(c, h_camera_x), t.camera_after);
    EXPECT_EQ(memory(c, w_stream_request), t.requests);
    EXPECT_EQ(memory(c, w_scroll_pending_x), 0);
    EXPECT_EQ(memory(c, w_camera_idle_x), 0);
  }
  // In the tile-copy state the movement waits in w_scroll_pending_x.
  QVContextPtr held = run_level_routine(QV_TEST_COLOUR, follow_camera_x, [](QVContext* c) {
    memory(c, w_player_state) = 0x98;
    memory(c, w_scroll_pending_x) = 7;
  });
  EXPECT_EQ(memory(held.get(), w_scroll_pending_x), 7);
}

// At rest 3 pixels ahead of the line: the first idle frame does not move,
// then a pixel a frame until the player is on the line.
TEST(CameraFollow, IdleHorizontalRecentring) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kRamCode, [](QVContext* c) {
    area_fixture(c, {0, 4, 0, 4}, 0x20, 0x0200, 0x0280);
    put_word_high_first(c, h_camera_x, 0x0200);
    put(c, w_scroll_pending_x, {0});
    memory(c, w_camera_idle_x) = 0;
    memory(c, w_player_state) = 0;
    memory(c, w_current_dir) = 0;
    memory(c, w_form_flag_0b) = 0;
    memory(c, kRamCode) = 0xC9;
  });
  QVContext* c = ctx.get();
  std::vector<uint16_t> cameras;
  for (int frame = 0; frame < 6; ++frame) {
    memory(c, w_player_screen_x) = uint8_t(0x58 + 3 - (word_at(c, h_camera_x) - 0x0200));
    call_routine(c, follow_camera_x, Engine::dispatcher);
    cameras.push_back(word_at(c, h_camera_x));
  }
  EXPECT_EQ(cameras, (std::vector<uint16_t>{0x0200, 0x0201, 0x0202, 0x0203, 0x0203, 0x0203}));
}

TEST(CameraFollow, VerticalStepAndIdleCatchUp) {
  struct Case {
    int8_t pending;
    uint8_t screen_y;
    uint8_t probe_bits;
    uint8_t idle_frames;
    uint16_t camera_after;
    uint8_t requests;
  };
  const Case cases[] = {
      {2, 0x78, 0, 0, 0x0203, 0x08},   // below the line: catch up by one more
      {2, 0x68, 0, 0, 0x0202, 0x08},   // above: the movement alone
      {-2, 0x68, 0, 0, 0x01FD, 0x04},  // moving up above the line
      {0, 0x75, 0, 1, 0x0200, 0x00},   // 5 below the line: no move
      {0, 0x84, 0, 1, 0x0207, 0x08},   // 20 below: 7 pixels
      {0, 0x84, 1, 1, 0x0214, 0x08},   // touching: the whole distance
      {0, 0x84, 0, 0, 0x0200, 0x00},   // the first idle frame
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, follow_camera_y, [&](QVContext* c) {
      area_fixture(c, {0, 4, 0, 4}, 0x20, 0x0280, 0x0280);
      put_word_high_first(c, h_camera_y, 0x0200);
      memory(c, w_scroll_pending_y) = uint8_t(t.pending);
      memory(c, w_player_screen_y) = t.screen_y;
      memory(c, w_slope_kind_prev) = t.probe_bits;
      memory(c, w_camera_idle_y) = t.idle_frames;
      memory(c, w_inside_block_flag) = memory(c, w_player_action_timer) = memory(c, w_current_dir) = 0;
      memory(c, w_stream_request) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.pending) << " " << std::hex << int(t.screen_y));
    EXPECT_EQ(word_at(c, h_camera_y), t.camera_after);
    EXPECT_EQ(memory(c, w_stream_request), t.requests);
    EXPECT_EQ(memory(c, w_scroll_pending_y), 0);
  }
}

TEST(CameraPlacement, AroundThePlayerWithinTheArea) {
  struct Case {
    Area area;
    uint8_t kind;
    uint16_t player_y, player_x;
    uint16_t camera_y, camera_x;
    uint16_t stream_y, stream_x;
    uint8_t scy, scx;
  };
  const Case cases[] = {
      // Kinds 0x10-0x1F: locked to the player's X page.
      {{0, 4, 0, 4}, 0x15, 0x0190, 0x0357, 0x0130, 0x0300, 0x0120, 0x0300, 0x30, 0x00},
      // Clamped at the left limit, and at the right one.
      {{0, 4, 0, 4}, 0x20, 0x0190, 0x0030, 0x0130, 0x0000, 0x0120, 0x0000, 0x30, 0x00},
      {{0, 4, 0, 4}, 0x20, 0x0190, 0x03F0, 0x0130, 0x0360, 0x0120, 0x0338, 0x30, 0x60},
      // A free camera exactly at the top page counts as clamped there.
      {{1, 4, 0, 4}, 0x20, 0x0160, 0x0200, 0x0100, 0x01B0, 0x0100, 0x01A0, 0x00, 0xB0},
      // At the bottom limit.
      {{0, 4, 0, 4}, 0x20, 0x03F0, 0x0200, 0x0368, 0x01B0, 0x0348, 0x01A0, 0x68, 0xB0},
      // Kinds below 0x10: two heights per page.
      {{0, 4, 0, 4}, 0x02, 0x0290, 0x0200, 0x0268, 0x01B0, 0x0258, 0x01A0, 0x68, 0xB0},
      {{0, 4, 0, 4}, 0x02, 0x0240, 0x0200, 0x01E8, 0x01B0, 0x01D8, 0x01A0, 0xE8, 0xB0},
      {{0, 4, 0, 4}, 0x02, 0x0070, 0x0200, 0x0000, 0x01B0, 0x0000, 0x01A0, 0x00, 0xB0},
      // Near the top-left corner: the stream camera's Y wraps below 0, its X
      // stops at 0.
      {{0, 4, 0, 4}, 0x20, 0x0068, 0x0055, 0x0008, 0x0005, 0xFFF8, 0x0000, 0x08, 0x05},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, place_camera, [&](QVContext* c) {
      area_fixture(c, t.area, t.kind, t.player_y, t.player_x);
      put(c, h_camera_y, {0xEE, 0xEE, 0xEE, 0xEE});
      // The stream camera right after, as the callers run it.
      put(c, kRamCode, {0xCD, uint8_t(set_stream_camera & 0xFF), uint8_t(set_stream_camera >> 8), 0xC9});
      push_word(c, kReturnMarker);
      push_word(c, kRamCode);
    }, Entry::jump);
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.kind) << " " << t.player_y << " " << t.player_x);
    EXPECT_EQ(word_at(c, h_camera_y), t.camera_y);
    EXPECT_EQ(word_at(c, h_camera_x), t.camera_x);
    EXPECT_EQ(word_at(c, w_stream_cam_y), t.stream_y);
    EXPECT_EQ(word_at(c, w_stream_cam_x), t.stream_x);
    EXPECT_EQ(memory(c, h_scroll_y), t.scy);
    EXPECT_EQ(memory(c, h_scroll_x), t.scx);
    EXPECT_EQ(c->io[0x42], t.scy);
    EXPECT_EQ(c->io[0x43], t.scx);
  }
}

}  // namespace
