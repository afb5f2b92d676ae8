// The scene movers of bank 16: coordinate steppers paced by h_frame_tick, the
// accelerating fall, the rise, the player figure's table motion and the three
// screen shakes, called frame after frame on both engines.

#include <algorithm>
#include <functional>
#include <vector>

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/scene_screens.h"

namespace {

constexpr uint8_t kBank = 0x16;
constexpr uint8_t kNoRequest = 0xEE;
constexpr uint8_t kZeroFlag = 0x80;

void scene_frame(QVContext* c) {
  map_rom_bank(c, kBank);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {kNoRequest, kNoRequest});
}

// Both machines at a scene frame, then `fixture` on each.
struct Movers {
  explicit Movers(int model, const std::function<void(QVContext*)>& fixture = {}) : m(model) {
    on_both(m, [&](QVContext* c) {
      scene_frame(c);
      if (fixture) fixture(c);
    });
  }
  ~Movers() { expect_rom_code_translated(m.dispatched.get()); }

  // One call in the frame whose h_frame_tick is `tick`, with HL when given.
  QVContext* call(uint16_t entry, uint8_t tick, int hl = -1) {
    on_both(m, [&](QVContext* c) {
      memory(c, h_frame_tick) = tick;
      if (hl >= 0) qv_set_hl(c, uint16_t(hl));
    });
    call_again_on_both(m, entry);
    return m.dispatched.get();
  }

  Machines m;
};

// A one-byte mover: the byte it moves (through HL when `takes_hl`), its step,
// the period of frames on which it acts, and whether it returns the byte.
struct ByteMover {
  uint16_t entry, byte;
  int step, period;
  bool takes_hl, returns = true;
};

// Forty frames from a start near the wrap: the byte moves on the frames whose
// tick is a multiple of the period, wraps modulo 256 and comes back in A.
TEST(SceneSequencerMovers, ByteMoversStepOnTheirFrames) {
  const ByteMover movers[] = {
      {0x47BA, w_player_screen_x, -2, 1, false},     {0x47C1, w_player_screen_x, 2, 1, false},
      {0x47C8, w_player_screen_x, -1, 4, false},     {0x47CB, w_scene_actor_5 + 1, -1, 4, true},
      {0x47D4, w_player_screen_x, 1, 1, false},      {0x47DA, w_player_screen_y, -1, 8, false},
      {0x47DD, w_scene_actor_4, -1, 8, true},        {0x48DB, w_scene_actor_2 + 1, -1, 16, false},
      {0x48E7, w_scene_actor_3 + 1, -1, 4, false},   {0x4900, w_scene_actor_6, -3, 1, true},
      {0x4959, w_raster_main_scy_src, -1, 8, false}, {0x49DE, w_scene_actor_1, 1, 2, true, false},
      {0x49E5, w_scene_actor_0 + 1, 1, 2, false},    {0x49EA, w_scene_actor_1 + 1, 1, 2, false},
      {0x49EF, w_scene_actor_2 + 1, 1, 1, false},    {0x49FB, w_scene_actor_6 + 1, 1, 1, true}};
  for (const ByteMover& t : movers) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    uint8_t value = t.step < 0 ? 2 : 0xFE;
    Movers m(QV_TEST_COLOUR, [&](QVContext* c) { memory(c, t.byte) = value; });
    for (int frame = 0; frame < 40; ++frame) {
      const uint8_t tick = uint8_t(0xF0 + frame);
      QVContext* c = m.call(t.entry, tick, t.takes_hl ? t.byte : -1);
      if (tick % t.period == 0) value = uint8_t(value + t.step);
      ASSERT_EQ(memory(c, t.byte), value) << "tick " << int(tick);
      if (t.returns) {
        EXPECT_EQ(c->a, value) << "tick " << int(tick);
      }
    }
  }
}

// The scroll x moves on even frames and comes back; on odd frames A is the
// tick itself, which no even target matches.
TEST(SceneSequencerMovers, ScrollRightReturnsTheTickOnOddFrames) {
  Movers m(QV_TEST_MONOCHROME, [](QVContext* c) { memory(c, h_scroll_x) = 0xFF; });
  const uint8_t frames[][3] = {{4, 0, 0}, {5, 0, 5}, {6, 1, 1}, {0x27, 1, 0x27}};  // tick, scroll, A
  for (const auto& [tick, scroll, a] : frames) {
    QVContext* c = m.call(0x4942, uint8_t(tick));
    EXPECT_EQ(memory(c, h_scroll_x), scroll) << tick;
    EXPECT_EQ(c->a, a) << tick;
  }
  // The player figure and the view 2 down each frame; A is the scroll.
  Movers down(QV_TEST_COLOUR, [](QVContext* c) {
    memory(c, w_player_screen_y) = 0xFF;
    memory(c, h_scroll_y) = 0x10;
  });
  QVContext* c = down.call(0x494D, 1);
  EXPECT_EQ(memory(c, w_player_screen_y), 1);
  EXPECT_EQ(memory(c, h_scroll_y), 0x12);
  EXPECT_EQ(c->a, 0x12);
}

// Two-axis movers on the y byte at HL and x just after it: y and x each paced
// on its own; A is y where the mover returns it.
TEST(SceneSequencerMovers, TwoAxisMoversPaceEachAxis) {
  const struct {
    uint16_t entry;
    int y_step, y_period, x_step, x_period;
    bool returns_y;
  } movers[] = {{0x4905, -1, 2, -1, 2, false},
                {0x490F, 1, 4, -1, 8, true},
                {0x4921, -1, 4, -1, 8, true},
                {0x4933, -1, 4, 1, 8, false}};
  for (const auto& t : movers) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    uint8_t y = 0x80, x = 0x01;
    Movers m(QV_TEST_COLOUR, [&](QVContext* c) { put(c, w_scene_actor_4, {y, x}); });
    for (int tick = 0; tick < 24; ++tick) {
      QVContext* c = m.call(t.entry, uint8_t(tick), w_scene_actor_4);
      if (tick % t.y_period == 0) y = uint8_t(y + t.y_step);
      if (tick % t.x_period == 0) x = uint8_t(x + t.x_step);
      ASSERT_EQ(memory_bytes(c, w_scene_actor_4, uint16_t(w_scene_actor_4 + 2)), (std::vector<uint8_t>{y, x}))
          << "tick " << tick;
      if (t.returns_y) {
        EXPECT_EQ(c->a, y);
      }
    }
  }
}

// From a cleared counter the fall moves 0 for 8 frames, then 1, 2 and 3, and
// 4 from the 33rd frame on; the counter wraps after 256 frames and the speed
// starts again from 0. A is the new y.
TEST(SceneSequencerMovers, FallAcceleratesFromItsCounter) {
  Movers m(QV_TEST_COLOUR, [](QVContext* c) { put(c, uint16_t(w_scene_actor_3 - 1), {0, 0x10}); });
  uint8_t y = 0x10;
  for (int n = 0; n < 264; ++n) {
    SCOPED_TRACE(n + 1);
    QVContext* c = m.call(0x48ED, uint8_t(n), w_scene_actor_3);
    y = uint8_t(y + std::min((n % 256) / 8, 4));
    ASSERT_EQ(memory(c, w_scene_actor_3), y);
    EXPECT_EQ(c->a, y);
    EXPECT_EQ(memory(c, uint16_t(w_scene_actor_3 - 1)), uint8_t(n + 1));
  }
}

// The player figure's high arc of scene 5: $39 frames from a counter of $39,
// x one right per frame, ending 48 higher with A = 0 and Z on the last frame.
TEST(SceneSequencerMovers, PlayerHighArcLandsFortyEightHigher) {
  Movers m(QV_TEST_COLOUR, [](QVContext* c) {
    memory(c, w_player_screen_y) = 0x90;
    memory(c, w_player_screen_x) = 0x20;
    memory(c, w_player_motion) = 0x39;
  });
  uint8_t y = 0x90;
  for (int n = 0; n < 0x39; ++n) {
    on_both(m.m, [](QVContext* c) {
      c->d = 0x4E;
      c->e = 0xB5;
      c->c = 1;
    });
    QVContext* c = m.call(0x4799, 0);
    y = uint8_t(y + int8_t(rom_byte(kBank, 0x4E7C + n)));
    ASSERT_EQ(memory(c, w_player_screen_y), y) << n;
    EXPECT_EQ(memory(c, w_player_screen_x), 0x21 + n);
    EXPECT_EQ(c->a, 0x38 - n);
    EXPECT_EQ((flags(c) & kZeroFlag) != 0, n == 0x38);
  }
  EXPECT_EQ(y, 0x90 - 48);
}

// The horizontal wobble: one step every 4th frame through the scroll start
// + 1, start, start - 1, start, with effect $22 on the three steps that leave
// a phase other than 0; Z when it is off or back at phase 0.
TEST(SceneSequencerMovers, HorizontalWobbleRunsASixteenFrameCycle) {
  Movers m(QV_TEST_COLOUR, [](QVContext* c) {
    memory(c, w_shake_flags) = 1;
    memory(c, w_shake_phase_x) = 0;
    memory(c, h_scroll_x) = 0x40;
  });
  const uint8_t scrolls[] = {0x41, 0x40, 0x3F, 0x40};
  for (int tick = 0; tick < 32; ++tick) {
    SCOPED_TRACE(tick);
    on_both(m.m, [](QVContext* c) { put(c, h_sfx_request, {kNoRequest, kNoRequest}); });
    QVContext* c = m.call(0x495F, uint8_t(tick));
    const int steps = tick / 4 + 1, phase = steps % 4;
    EXPECT_EQ(memory(c, h_scroll_x), scrolls[(steps - 1) % 4]);
    EXPECT_EQ(memory(c, w_shake_phase_x), phase);
    const bool stepped = tick % 4 == 0;
    EXPECT_EQ(memory(c, h_sfx_request + 1), stepped && (steps - 1) % 4 != 0 ? 0x22 : kNoRequest);
    EXPECT_EQ((flags(c) & kZeroFlag) != 0, stepped && phase == 0);
  }
  // Off: Z on every frame, nothing moves.
  on_both(m.m, [](QVContext* c) { memory(c, w_shake_flags) = 0x12; });
  for (const int tick : {0, 1, 4}) {
    QVContext* c = m.call(0x495F, uint8_t(tick));
    EXPECT_NE(flags(c) & kZeroFlag, 0) << tick;
    EXPECT_EQ(memory(c, h_scroll_x), 0x40);
  }
}

// The vertical wobble: the same offsets every 8th frame on the scroll y,
// silent, while bit 1 is set.
TEST(SceneSequencerMovers, VerticalWobbleRunsAThirtyTwoFrameCycle) {
  Movers m(QV_TEST_MONOCHROME, [](QVContext* c) {
    memory(c, w_shake_flags) = 2;
    memory(c, w_shake_phase_y) = 0;
    memory(c, h_scroll_y) = 0;
  });
  const uint8_t scrolls[] = {0x01, 0x00, 0xFF, 0x00};
  for (int tick = 0; tick < 64; ++tick) {
    QVContext* c = m.call(0x4996, uint8_t(tick));
    const int steps = tick / 8 + 1;
    ASSERT_EQ(memory(c, h_scroll_y), scrolls[(steps - 1) % 4]) << tick;
    EXPECT_EQ(memory(c, w_shake_phase_y), steps % 4);
    EXPECT_EQ(memory(c, h_sfx_request + 1), kNoRequest);
  }
  on_both(m.m, [](QVContext* c) { memory(c, w_shake_flags) = 1; });
  EXPECT_EQ(memory(m.call(0x4996, 0), h_scroll_y), 0);
}

// The jolt from a cleared count: eight moves 4 frames apart, +1 first and
// then alternating, back where the scroll started; the ninth step, 32 frames
// after the first, clears every shake flag without moving.
TEST(SceneSequencerMovers, JoltEndsOnItsNinthStep) {
  Movers m(QV_TEST_COLOUR, [](QVContext* c) {
    memory(c, w_shake_flags) = 0x13;
    memory(c, w_shake_phase_x) = 0;
    memory(c, h_scroll_y) = 0x20;
  });
  for (int tick = 0; tick <= 32; ++tick) {
    SCOPED_TRACE(tick);
    QVContext* c = m.call(0x49BF, uint8_t(tick));
    const int steps = tick / 4 + 1;
    EXPECT_EQ(memory(c, w_shake_phase_x), steps);
    EXPECT_EQ(memory(c, h_scroll_y), steps < 9 && steps % 2 == 1 ? 0x21 : 0x20);
    EXPECT_EQ(memory(c, w_shake_flags), steps < 9 ? 0x13 : 0);
  }
}

}  // namespace
