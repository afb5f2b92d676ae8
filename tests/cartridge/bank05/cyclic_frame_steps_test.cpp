// The standing idle cycle, the walk cycle and the tick-paced four-frame
// cycles of bank 05, with the walk-or-stand selector of state 0x08.

#include <algorithm>

#include "support/animation_steps.h"
#include "support/code_layout.h"

namespace {

using namespace player;

// Drives the routines one call at a time through AnimationStep and compares the frame, step, tick
// and sound of each AnimCall. The step object keeps its state between calls, so the order of calls
// within a test matters. The idle and walk cycles count their own calls in the tick byte, while
// the cycles in PacedCycle follow h_frame_tick, which the tests set before each call. The table
// test comes first because the expected frames further down are entries of those tables.
std::vector<uint8_t> bank_05_bytes(uint16_t address, size_t count) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < count; ++i) bytes.push_back(rom_byte(5, uint16_t(address + i)));
  return bytes;
}

TEST(CyclicFrameSteps, TablesAndTheAddressesOthersRelyOn) {
  // The first table holds four durations at 7049-704C, then four frames for facing 0 from 704D and
  // four for facing 1 from 7051. The next two hold four frames for each facing in the same order.
  // The layout matters because steps past 3 read on into the neighbouring bytes.
  const std::pair<uint16_t, std::vector<uint8_t>> tables[] = {
      {0x7049, {0x80, 0x08, 0x08, 0x08, 0x00, 0x17, 0x00, 0x17, 0x02, 0x18, 0x02, 0x18}},
      {0x70C0, {0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A}},
      {0x7393, {0x0B, 0x0C, 0x0D, 0x0C, 0x0E, 0x0F, 0x10, 0x0F}},
      {0x73DC, {0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00}},
  };
  for (const auto& [address, bytes] : tables) EXPECT_EQ(bank_05_bytes(address, bytes.size()), bytes) << std::hex << address;
  expect_fixed_instructions({{0x7068, 0x70BC, 0xCD, "call 6F8F, the walk cycle's footstep"},
                             {0x70C8, 0x70F7, 0xCD, "call 6F8F, the footstep walking with an object"},
                             {0x7368, 0x7383, 0xCD, "call 6FAD, the crawl cycle's sound"},
                             {0x7055, 0x7062, 0xEA, "the idle frame's store, its operand at 7063"}},
                            5);
  // The operand of a call is stored low byte first, so 8F 6F is the 6F8F named above. It starts
  // one byte after the CD opcode at 70BC.
  EXPECT_EQ(bank_05_bytes(0x70BD, 2), (std::vector<uint8_t>{0x8F, 0x6F}));
  EXPECT_EQ(bank_05_bytes(0x70F8, 2), (std::vector<uint8_t>{0x8F, 0x6F}));
  EXPECT_EQ(bank_05_bytes(0x7384, 2), (std::vector<uint8_t>{0xAD, 0x6F}));
  // 05:5119 calls 73CD; the dash step's translation starts on the operand 7308
  // of the instruction at 7307.
  expect_instruction_starts(5, 0x73B1, {0x73CD});
  expect_instruction_starts(5, 0x729A, {0x7307});
  EXPECT_FALSE(starts_instruction(0x729A, 0x7308, 5));
}

TEST(StandingIdle, CyclesThroughItsFourStepsAfterTheReset) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    const uint8_t rest = facing ? 0x02 : 0x00, other = facing ? 0x18 : 0x17;
    AnimationStep step(animate_standing, animation(facing));
    // The call that advances a step shows the new step's frame: the first step
    // lasts 127 calls, the steady cycle 128, 8, 8 and 8.
    EXPECT_EQ(step.frames(127 + 24 + 128 + 8),
              frame_runs({{rest, 127}, {other, 8}, {rest, 8}, {other, 8}, {rest, 128}, {other, 8}}));
  }
}

TEST(StandingIdle, UpLooksUpAndLeavesTheCycleWhereItStood) {
  for (const uint8_t facing : {0, 1}) {
    // Starts in the middle of a step, so that a reset or a count made while Up is held would show.
    // The tick must still be 5 after Up and become 6 on the first call without it.
    AnimationStep step(animate_standing, animation(facing, 2, 5));
    const AnimCall up = step.call(buttons(kUp));
    EXPECT_EQ(up.frame, facing ? 0x12 : 0x11);
    EXPECT_EQ(up.step, 2);
    EXPECT_EQ(up.tick, 5);
    const AnimCall released = step.call(buttons(0));
    EXPECT_EQ(released.frame, facing ? 0x02 : 0x00) << "step 2 resumed";
    EXPECT_EQ(released.tick, 6);
  }
}

TEST(StandingIdle, StepsAtOrPastTheirDurationAdvanceAndOutOfRangeStepsCountOn) {
  struct Case {
    uint8_t facing, step, tick;
    uint8_t frame, new_step, new_tick;
  };
  // The tick goes up by one and ends the step when it is at or past the duration: 0x90 becomes
  // 0x91, past 0x80, so step 1 starts at tick 0. In the second case 3 becomes 4, short of 8, and
  // the step stays. Step 4 moves on to 5 and is not folded back into 0-3.
  const Case cases[] = {
      {0, 0, 0x90, 0x17, 1, 0},  // a tick byte left high by another state
      {1, 1, 0x03, 0x18, 1, 4},  // the facing changed mid-step: the same step's other frame
      {0, 3, 0x07, 0x00, 0, 0},  // step 3 wraps to 0
      {0, 4, 0x00, 0x18, 5, 0},  // duration 04:704D = 0 ends step 4 at once; frame from 7052
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "step " << int(t.step) << " tick " << int(t.tick));
    AnimationStep step(animate_standing, animation(t.facing, t.step, t.tick));
    const AnimCall call = step.call(buttons(0));
    EXPECT_EQ(call.frame, t.frame);
    EXPECT_EQ(call.step, t.new_step);
    EXPECT_EQ(call.tick, t.new_tick);
  }
}

TEST(WalkCycle, TheRampCounterSetsHowLongEachFrameShows) {
  // The values sit on both sides of each change of pace: 3 and 4, 7 and 8, 0x0B and 0x0C, 0x0F and
  // 0x10.
  const std::pair<uint8_t, int> delays[] = {{3, 9}, {4, 7}, {7, 7}, {8, 5}, {0x0B, 5}, {0x0C, 3}, {0x0F, 3}, {0x10, 2}};
  for (const auto& [ramp, delay] : delays) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "ramp " << int(ramp) << " facing " << int(facing));
      AnimationStep step(animate_walking, [&](QVContext* c) {
        animation(facing)(c);
        memory(c, w_player_state_counter) = ramp;
      });
      const uint8_t base = facing ? 0x07 : 0x03;
      // sounds collects the numbers of the calls that requested a sound, counted from 1, and not
      // the sounds themselves.
      std::vector<uint8_t> frames, sounds;
      for (int i = 0; i < 4 * delay; ++i) {
        const AnimCall call = step.call();
        frames.push_back(call.frame);
        if (call.sound == -1) continue;
        sounds.push_back(uint8_t(i + 1));
        EXPECT_TRUE(call.sound == 4 || call.sound == 5) << call.sound;
      }
      // The frame byte is written only when a step advances, so the preset 0x5A stays for delay -
      // 1 calls. With ramp 3 that is 8 calls, then 9 each of the next three frames, and call 36
      // returns to the base frame.
      EXPECT_EQ(frames, frame_runs({{0x5A, delay - 1}, {uint8_t(base + 1), delay}, {uint8_t(base + 2), delay},
                                    {uint8_t(base + 3), delay}, {base, 1}}));
      EXPECT_EQ(sounds, (std::vector<uint8_t>{uint8_t(4 * delay)})) << "the footstep as the cycle returns to step 0";
    }
  }
}

TEST(WalkCycle, AStepByteOutOfRangeCountsOnThroughTheBytesBehindTheTable) {
  AnimationStep step(animate_walking, [](QVContext* c) {
    // Tick 8 becomes 9 on this call, which completes the delay and advances step 4 to 5. The frame
    // read there belongs to the other facing, and no footstep sounds because the step did not
    // return to 0.
    animation(0, 4, 8)(c);
    memory(c, w_player_state_counter) = 0;  // 9 calls a frame
  });
  const AnimCall call = step.call();
  EXPECT_EQ(call.step, 5);
  EXPECT_EQ(call.frame, 0x08) << "70C0 + 5";
  EXPECT_EQ(call.sound, -1);
}

// The tick-paced cycles: each advances only on the ticks its pace picks, the
// frame from the step by the facing.
struct PacedCycle {
  const char* name;
  uint16_t routine;
  std::function<void(QVContext*)> setting;
  // Compared with the low four bits of h_frame_tick, so the list describes a pattern that repeats
  // every 16 ticks.
  std::vector<uint8_t> advancing_ticks;  // of 0-15
  uint8_t facing_0[4], facing_1[4];
};

TEST(TickPacedCycles, AdvanceOnTheirTicksWithTheFramesOfTheFacing) {
  const auto none = [](QVContext*) {};
  const PacedCycle cycles[] = {
      {"walking with an object", animate_walking_holding, none, {0, 4, 8, 12}, {0x18, 0x19, 0x1A, 0x1B},
       {0x1C, 0x1D, 0x1E, 0x1F}},
      {"walking with an object, bit 7", animate_walking_holding,
       [](QVContext* c) { memory(c, h_player_submode) = 0x80; }, {0, 8},
       {0x18, 0x19, 0x1A, 0x1B}, {0x1C, 0x1D, 0x1E, 0x1F}},
      {"dash", animate_dash, none, {1, 3, 5, 7, 9, 11, 13, 15}, {0, 1, 2, 3}, {4, 5, 6, 7}},
      {"dash, carried", animate_dash, [](QVContext* c) { memory(c, w_player_carried) = 1; }, {0, 4, 8, 12},
       {0, 1, 2, 3}, {4, 5, 6, 7}},
      {"dash jump", animate_dash_jump, none, {0, 4, 8, 12}, {8, 9, 0x0A, 0x0B}, {0x0C, 0x0D, 0x0E, 0x0F}},
      {"crawling", animate_crawling, none, {0, 8}, {0x0B, 0x0C, 0x0D, 0x0C}, {0x0E, 0x0F, 0x10, 0x0F}},
      {"sliding", animate_sliding, none, {0, 4, 8, 12}, {7, 6, 5, 4}, {3, 2, 1, 0}},
  };
  for (const PacedCycle& cycle : cycles) {
    for (const uint8_t facing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << cycle.name << " facing " << int(facing));
      AnimationStep step(cycle.routine, [&](QVContext* c) {
        animation(facing, 3)(c);
        cycle.setting(c);
      });
      // Starting at step 3 makes the first advance test the wrap to 0. Until then the preset frame
      // must survive: the dash leaves 0x5A at tick 0x20 and shows its step 0 frame at 0x21.
      uint8_t expected_step = 3, expected_frame = 0x5A;
      for (int tick = 0x20; tick < 0x40; ++tick) {
        const AnimCall call = step.call([&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(tick); });
        const auto& advancing = cycle.advancing_ticks;
        if (std::find(advancing.begin(), advancing.end(), tick & 15) != advancing.end()) {
          expected_step = uint8_t((expected_step + 1) % 4);
          expected_frame = (facing ? cycle.facing_1 : cycle.facing_0)[expected_step];
        }
        // A mismatch ends the whole test here, since the expected step carries over from tick to
        // tick and later comparisons would fail as a consequence.
        ASSERT_EQ(call.step, expected_step) << "tick " << tick;
        ASSERT_EQ(call.frame, expected_frame) << "tick " << tick;
      }
    }
  }
}

// The sounds of the cycles: the footstep at each return to step 0, the crawl's
// 0x12 as its cycle wraps, the dash's count on every call, the slide's every
// 8th tick.
TEST(TickPacedCycles, RequestTheirSounds) {
  {
    // From step 3, tick 7 leaves the cycle alone, tick 8 wraps it to step 0 with the sound, and
    // tick 0x10 advances to step 1 silently.
    AnimationStep step(animate_crawling, animation(1, 3));
    EXPECT_EQ(step.call([](QVContext* c) { memory(c, h_frame_tick) = 7; }).sound, -1);
    const AnimCall wrap = step.call([](QVContext* c) { memory(c, h_frame_tick) = 8; });
    EXPECT_EQ(wrap.sound, 0x12);
    EXPECT_EQ(wrap.frame, 0x0E);
    EXPECT_EQ(step.call([](QVContext* c) { memory(c, h_frame_tick) = 0x10; }).sound, -1) << "step 1";
  }
  {
    AnimationStep step(animate_walking_holding, animation(0, 3));
    const AnimCall wrap = step.call([](QVContext* c) { memory(c, h_frame_tick) = 4; });
    EXPECT_TRUE(wrap.sound == 4 || wrap.sound == 5) << wrap.sound;
    EXPECT_EQ(step.call([](QVContext* c) { memory(c, h_frame_tick) = 8; }).sound, -1);
  }
  {
    // Counted on ticks that do not advance the dash too.
    AnimationStep step(animate_dash, [](QVContext* c) {
      animation(0)(c);
      // The count goes from 4 to 5 on the first call, which is silent, and to 6 on the second,
      // which sounds. Both ticks are even, so the step stays at 0 throughout.
      memory(c, w_step_sound_timer) = 4;
    });
    EXPECT_EQ(step.call([](QVContext* c) { memory(c, h_frame_tick) = 2; }).sound, -1);
    const AnimCall sixth = step.call([](QVContext* c) { memory(c, h_frame_tick) = 4; });
    EXPECT_TRUE(sixth.sound == 8 || sixth.sound == 9) << sixth.sound;
    EXPECT_EQ(sixth.step, 0) << "no advance on an even tick";
  }
  {
    AnimationStep step(animate_sliding, animation(0));
    // Tick 4 advances the slide but is not a multiple of 8, so it is silent; 0x18 is one.
    EXPECT_EQ(step.call([](QVContext* c) { memory(c, h_frame_tick) = 4; }).sound, -1);
    const AnimCall eighth = step.call([](QVContext* c) { memory(c, h_frame_tick) = 0x18; });
    EXPECT_EQ(eighth.sound, 0x0B);
  }
}

TEST(WalkOrStand, ChoosesByPostureAndDirection) {
  struct Case {
    uint8_t crouching, held, pressed, facing;
    uint8_t frame, step, tick;
  };
  // From step 2, tick 6 with a ramp of 0: a held direction runs the cycle on.
  const Case cases[] = {
      {0, kLeft | kRight, kLeft, 0, 0x03, 0, 0}, {0, kRight, kRight, 1, 0x07, 0, 0},
      {0, kRight, 0, 1, 0x5A, 2, 7},             {0, 0, 0, 0, 0x00, 0, 0},
      {0, kUp, 0, 1, 0x02, 0, 0},                {1, kLeft, kLeft, 0, 0x0B, 0, 0},
      {1, kRight, 0, 1, 0x5A, 2, 6},             {1, 0, 0, 1, 0x0E, 0, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "crouching " << int(t.crouching) << " held " << int(t.held) << " pressed "
                                    << int(t.pressed) << " facing " << int(t.facing));
    AnimationStep step(animate_walk_or_stand, [&](QVContext* c) {
      animation(t.facing, 2, 6)(c);
      memory(c, w_player_crouch) = t.crouching;
      memory(c, w_player_state_counter) = 0;
      // Tick 1 is not one of the crawl's advancing ticks, so the held crouching case keeps step 2
      // and frame 0x5A. Its tick byte stays at 6 because the crawl does not count there, whereas
      // the walk makes it 7, still short of 9.
      memory(c, h_frame_tick) = 1;
    });
    const AnimCall call = step.call(buttons(t.held, t.pressed));
    EXPECT_EQ(call.frame, t.frame);
    EXPECT_EQ(call.step, t.step);
    EXPECT_EQ(call.tick, t.tick);
  }
}

}  // namespace
