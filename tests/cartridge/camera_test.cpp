// The camera: the four steps with their limits and player-edge rules, the
// follows that turn the player's movement into steps and stream requests, and
// the camera and stream camera placed at a level entry.

#include "support/level_state.h"

namespace {

constexpr uint16_t kStepRight = 0x507E, kStepLeft = 0x50CE, kStepDown = 0x512B, kStepUp = 0x5175;
constexpr uint16_t kFollowX = 0x51C5, kFollowY = 0x526E;
constexpr uint16_t kPlaceCamera = 0x5783, kStreamCamera = 0x56F2;

void put_word_high_first(QVContext* c, uint16_t address, uint16_t value) {
  put(c, address, {uint8_t(value >> 8), uint8_t(value)});
}

struct Area {
  uint8_t top, bottom, left, right;  // pages
};

void area_fixture(QVContext* c, Area a, uint8_t kind, uint16_t player_y, uint16_t player_x) {
  put(c, 0xC674, {a.bottom, a.top, a.left, a.right});
  memory(c, 0xC678) = kind;
  put_word_high_first(c, 0xD53A, player_y);
  put_word_high_first(c, 0xD53C, player_x);
  memory(c, 0xD53E) = 1;
  put(c, 0xD536, {0x70, 0x58, 0x58});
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
      {kStepRight, 3, 0x20, 0x0220, 0x0300, 0x0223, 0},
      {kStepRight, 0x20, 0x20, 0x0350, 0x0300, 0x0360, 1},  // at (right - 1):0x60
      {kStepRight, 3, 0x20, 0x0220, 0x0120, 0x0200, 2},     // player near the left edge: low byte 0
      {kStepLeft, 3, 0x20, 0x0220, 0x0200, 0x021D, 0},
      {kStepLeft, 1, 0x20, 0x0100, 0x0200, 0x0100, 1},      // at left:0x00
      {kStepLeft, 0x30, 0x20, 0x0110, 0x0200, 0x0100, 1},   // below the left page
      {kStepLeft, 3, 0x20, 0x0220, 0x03C0, 0x0220, 2},      // player near the right edge: undone
      {kStepDown, 3, 0x20, 0x0220, 0x0200, 0x0223, 0},
      {kStepDown, 0x20, 0x20, 0x0350, 0x0200, 0x0368, 1},   // at (bottom - 1):0x68
      {kStepDown, 3, 0x20, 0x0220, 0x0150, 0x0200, 2},      // player near the top: low byte 0
      {kStepDown, 3, 0x05, 0x0220, 0x0150, 0x0223, 0},      // no player edge below kind 0x10
      {kStepUp, 3, 0x20, 0x0220, 0x0200, 0x021D, 0},
      {kStepUp, 0x30, 0x20, 0x0110, 0x0200, 0x0100, 1},
      {kStepUp, 3, 0x20, 0x0220, 0x03F0, 0x0268, 2},        // player near the bottom: low byte 0x68
      {kStepUp, 3, 0x05, 0x0220, 0x03F0, 0x021D, 0},
  };
  for (const Case& t : cases) {
    const bool vertical = t.step == kStepDown || t.step == kStepUp;
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, t.step, [&](QVContext* c) {
      area_fixture(c, area, t.kind, vertical ? t.player : 0x0280, vertical ? 0x0280 : t.player);
      put_word_high_first(c, 0xFFAD, vertical ? t.camera : 0x0200);
      put_word_high_first(c, 0xFFAF, vertical ? 0x0200 : t.camera);
      put(c, 0xC706, {0xEE, 0xEE, 0xEE, 0xEE});
      memory(c, 0xC63C) = 0;
      c->b = t.pixels;
    });
    QVContext* c = ctx.get();
    const uint16_t result_at = t.step == kStepRight ? 0xC709 : t.step == kStepLeft ? 0xC708 : t.step == kStepDown ? 0xC706 : 0xC707;
    SCOPED_TRACE(testing::Message() << std::hex << t.step << " " << t.camera << " by " << int(t.pixels));
    EXPECT_EQ(word_at(c, vertical ? 0xFFAD : 0xFFAF), t.camera_after);
    EXPECT_EQ(memory(c, result_at), t.result);
    EXPECT_EQ(memory(c, 0xC63C), 0) << "the steps never request";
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
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kFollowX, [&](QVContext* c) {
      area_fixture(c, {0, 4, 0, 4}, 0x20, 0x0200, 0x0280);
      put_word_high_first(c, 0xFFAF, 0x0200);
      memory(c, 0xC640) = uint8_t(t.pending);
      memory(c, 0xC660) = t.screen_x;
      memory(c, 0xC750) = 0;
      memory(c, 0xC63C) = 0;
      memory(c, 0xC6CD) = 5;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.pending) << " " << std::hex << int(t.screen_x));
    EXPECT_EQ(word_at(c, 0xFFAF), t.camera_after);
    EXPECT_EQ(memory(c, 0xC63C), t.requests);
    EXPECT_EQ(memory(c, 0xC640), 0);
    EXPECT_EQ(memory(c, 0xC6CD), 0);
  }
  // In the tile-copy state the movement waits in w_scroll_pending_x.
  QVContextPtr held = run_level_routine(QV_TEST_COLOUR, kFollowX, [](QVContext* c) {
    memory(c, 0xC750) = 0x98;
    memory(c, 0xC640) = 7;
  });
  EXPECT_EQ(memory(held.get(), 0xC640), 7);
}

// At rest 3 pixels ahead of the line: the first idle frame does not move,
// then a pixel a frame until the player is on the line.
TEST(CameraFollow, IdleHorizontalRecentring) {
  QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, 0xDC00, [](QVContext* c) {
    area_fixture(c, {0, 4, 0, 4}, 0x20, 0x0200, 0x0280);
    put_word_high_first(c, 0xFFAF, 0x0200);
    put(c, 0xC640, {0});
    memory(c, 0xC6CD) = 0;
    memory(c, 0xC750) = 0;
    memory(c, 0xC726) = 0;
    memory(c, 0xC6E0) = 0;
    memory(c, 0xDC00) = 0xC9;
  });
  QVContext* c = ctx.get();
  std::vector<uint16_t> cameras;
  for (int frame = 0; frame < 6; ++frame) {
    memory(c, 0xC660) = uint8_t(0x58 + 3 - (word_at(c, 0xFFAF) - 0x0200));
    call_routine(c, kFollowX, Engine::dispatcher);
    cameras.push_back(word_at(c, 0xFFAF));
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
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kFollowY, [&](QVContext* c) {
      area_fixture(c, {0, 4, 0, 4}, 0x20, 0x0280, 0x0280);
      put_word_high_first(c, 0xFFAD, 0x0200);
      memory(c, 0xC63F) = uint8_t(t.pending);
      memory(c, 0xC65F) = t.screen_y;
      memory(c, 0xC687) = t.probe_bits;
      memory(c, 0xC6CC) = t.idle_frames;
      memory(c, 0xC697) = memory(c, 0xC657) = memory(c, 0xC726) = 0;
      memory(c, 0xC63C) = 0;
    });
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << int(t.pending) << " " << std::hex << int(t.screen_y));
    EXPECT_EQ(word_at(c, 0xFFAD), t.camera_after);
    EXPECT_EQ(memory(c, 0xC63C), t.requests);
    EXPECT_EQ(memory(c, 0xC63F), 0);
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
    QVContextPtr ctx = run_level_routine(QV_TEST_COLOUR, kPlaceCamera, [&](QVContext* c) {
      area_fixture(c, t.area, t.kind, t.player_y, t.player_x);
      put(c, 0xFFAD, {0xEE, 0xEE, 0xEE, 0xEE});
      // The stream camera right after, as the callers run it.
      put(c, 0xDC00, {0xCD, uint8_t(kStreamCamera & 0xFF), uint8_t(kStreamCamera >> 8), 0xC9});
      push_word(c, kReturnMarker);
      push_word(c, 0xDC00);
    }, Entry::jump);
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.kind) << " " << t.player_y << " " << t.player_x);
    EXPECT_EQ(word_at(c, 0xFFAD), t.camera_y);
    EXPECT_EQ(word_at(c, 0xFFAF), t.camera_x);
    EXPECT_EQ(word_at(c, 0xC638), t.stream_y);
    EXPECT_EQ(word_at(c, 0xC63A), t.stream_x);
    EXPECT_EQ(memory(c, 0xFFA0), t.scy);
    EXPECT_EQ(memory(c, 0xFFA2), t.scx);
    EXPECT_EQ(c->io[0x42], t.scy);
    EXPECT_EQ(c->io[0x43], t.scx);
  }
}

}  // namespace
