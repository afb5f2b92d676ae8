// The two-frame toggles and timed sequences of bank 05's player states.

#include <algorithm>

#include "support/animation_steps.h"
#include "support/code_layout.h"

namespace {

using namespace player;

TEST(TimedFrameSteps, DurationAndFrameTables) {
  const std::pair<uint16_t, std::vector<uint8_t>> tables[] = {
      {0x7473, {0x10, 0x11, 0x12, 0x13}},
      {0x751E, {5, 5, 8, 6, 3, 3, 8, 6}},
      {0x755E, {4, 7, 3, 3}},
  };
  for (const auto& [address, bytes] : tables) {
    for (size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(rom_byte(5, uint16_t(address + i)), bytes[i]) << std::hex << address + i;
  }
}

// The frame ticks 0x20-0x3F; the calls whose tick passes the test change things.
std::vector<AnimCall> over_ticks(AnimationStep& step) {
  std::vector<AnimCall> calls;
  for (int tick = 0x20; tick < 0x40; ++tick) {
    calls.push_back(step.call([&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(tick); }));
  }
  return calls;
}

TEST(TickToggles, FlipFrameBit0EveryEighthTickWithItsSound) {
  AnimationStep step(toggle_frame_bit_0, animation(0, 0, 0, 0x0E));
  const std::vector<AnimCall> calls = over_ticks(step);
  for (size_t i = 0; i < calls.size(); ++i) {
    const int flips = int(i / 8) + 1;  // ticks 0x20, 0x28, 0x30, 0x38
    EXPECT_EQ(calls[i].frame, flips % 2 ? 0x0F : 0x0E) << i;
    EXPECT_EQ(calls[i].sound, i % 8 == 0 ? 0x0C : -1) << i;
  }
}

// Both show base + 2 first, then the base with the stroke 0x0F, 16 frames each;
// 05:73E4 leaves the step byte 1 on base + 2, 05:7477 leaves 2.
TEST(TickToggles, SwimStrokesEverySixteenthTickTheSoundWithTheBase) {
  struct Case {
    uint16_t routine;
    uint8_t facing, base, step_on_base_2;
  };
  const Case cases[] = {{animate_swimming, 0, 0x14, 1}, {animate_swimming, 1, 0x17, 1}, {animate_swimming, 2, 0x14, 1},
                        {animate_climbing, 0, 0x14, 2}, {animate_climbing, 1, 0x17, 2}, {animate_climbing, 2, 0x17, 2}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " facing " << int(t.facing));
    AnimationStep step(t.routine, animation(t.facing));
    const std::vector<AnimCall> calls = over_ticks(step);
    for (size_t i = 0; i < calls.size(); ++i) {
      const bool stroke = i >= 16;
      EXPECT_EQ(calls[i].frame, stroke ? t.base : t.base + 2) << i;
      EXPECT_EQ(calls[i].step, stroke ? 0 : t.step_on_base_2) << i;
      EXPECT_EQ(calls[i].sound, i == 16 ? 0x0F : -1) << i;
    }
  }
}

TEST(TickRhythms, HangingTurnsAtTick20AndAgainAt30) {
  for (const uint8_t facing : {0, 1}) {
    const uint8_t first = facing ? 0x12 : 0x10, second = uint8_t(first + 1);
    AnimationStep step(animate_hanging, animation(facing));
    EXPECT_EQ(step.frames(31 + 16 + 32 + 16),
              frame_runs({{0x5A, 31}, {second, 16}, {first, 32}, {second, 16}}));
  }
}

TEST(TickRhythms, TwoFramesInTwelveCallsWrittenEveryCall) {
  for (const uint8_t facing : {0, 1}) {
    const uint8_t base = facing ? 0x1B : 0x1D;  // the lower pair on facing 1
    AnimationStep step(animate_two_frames, animation(facing));
    EXPECT_EQ(step.frames(5 + 6 + 6 + 6),
              frame_runs({{base, 5}, {uint8_t(base + 1), 6}, {base, 6}, {uint8_t(base + 1), 6}}))
        << "the 12th call clears the tick byte";
  }
}

TEST(TimedSequences, SwimmingDashChangesOnItsSixthAndFourteenthCountsAndAgain256Later) {
  for (const uint8_t facing : {0, 1}) {
    const uint8_t base = facing ? 0x17 : 0x14;
    AnimationStep step(animate_swimming_dash, [&](QVContext* c) {
      animation(facing)(c);
      memory(c, w_ignore_held) = 1;
    });
    std::vector<uint8_t> expected = frame_runs({{0x5A, 5}, {uint8_t(base + 1), 8}, {uint8_t(base + 2), 248},
                                                {uint8_t(base + 1), 8}, {uint8_t(base + 2), 1}});
    std::vector<uint8_t> frames;
    for (int n = 1; n <= 270; ++n) {
      frames.push_back(step.call().frame);
      if (n == 13 || n == 14) {
        EXPECT_EQ(memory(step.c(), w_ignore_held), n == 14 ? 0 : 1) << n;
      }
    }
    EXPECT_EQ(frames, expected);
  }
}

TEST(TimedSequences, FrameAdvancesOnTickCounts10And24) {
  AnimationStep step(advance_frame_on_ticks, animation(0, 0, 0, 0x20));
  EXPECT_EQ(step.frames(36), frame_runs({{0x20, 15}, {0x21, 20}, {0x22, 1}}));
}

// The throws end when the low nibble of h_player_submode, counting completed
// steps from 6, reaches the stop value: the frame advances on every completed
// step but that last one.
TEST(TimedSequences, ThrowsAdvanceByTheirDurationsAndEndOnTheNibble) {
  struct Case {
    uint16_t routine;
    uint8_t submode, tick;
    std::vector<int> advances;  // calls that complete a step and advance the frame
    int end;                    // the call that brings the nibble to the stop value
  };
  const Case cases[] = {
      {animate_throw, 0x06, 0, {5, 10, 18}, 24},
      {animate_throw, 0x46, 0, {3, 6, 14}, 20},
      {animate_air_throw, 0x06, 0, {4}, 11},
      {animate_air_throw, 0x46, 0, {3}, 6},
      {animate_throw, 0x06, 4, {1, 6, 14}, 20},  // a tick byte left by the previous state counts on
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << t.routine << " submode " << int(t.submode) << " tick " << int(t.tick));
    AnimationStep step(t.routine, [&](QVContext* c) {
      animation(0, 0, t.tick, 0x08)(c);
      memory(c, h_player_submode) = t.submode;
    });
    uint8_t frame = 0x08;
    const uint8_t stop = t.routine == animate_throw ? 0x0A : 0x08;
    for (int n = 1; n <= t.end; ++n) {
      const bool advances = std::find(t.advances.begin(), t.advances.end(), n) != t.advances.end();
      if (advances) ++frame;
      const AnimCall call = step.call();
      ASSERT_EQ(call.frame, frame) << n;
      ASSERT_EQ((memory(step.c(), h_player_submode) & 0x0F) == stop, n == t.end) << n;
    }
    EXPECT_EQ(memory(step.c(), h_player_submode) & 0x40, t.submode & 0x40);
  }
}

}  // namespace
