// The action states' animation steppers of bank 24, called once a frame as
// their states' handlers call them: the calls on which the steps advance, the
// frames they pick and the sounds they request.

#include "support/calls.h"
#include "support/code_layout.h"

namespace {

// The two animation counters are adjacent bytes, the step first and the tick behind it, which is
// why one put of {step, tick} sets both.
constexpr uint16_t kTick = w_player_anim_counter + 1;

// What one call left behind: the three bytes are read after the stepper returns, so a call that
// advances the step shows the new step and its frame.
struct Call {
  uint8_t step, tick, frame;
  int sound;  // requested in this call, -1: none
};

// The stepper at `address` called `calls` times on both engines, from the
// animation counters `step` and `tick` and the frame `frame`; `each` runs
// before every call.
std::vector<Call> run_stepper(uint16_t address, int calls, uint8_t step, uint8_t tick, uint8_t frame,
                              const std::function<void(QVContext*, int)>& each = {}, int model = QV_TEST_COLOUR) {
  Machines m(model);
  // The counters and the frame are set once, before the first call, and then carry over from call
  // to call. A test that needs a value held steady has to write it again in `each`.
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    map_rom_bank(c, 0x24);
    put(c, w_player_anim_counter, {step, tick});
    memory(c, w_player_frame) = frame;
  }
  std::vector<Call> result;
  for (int n = 1; n <= calls; ++n) {
    call_on_both(m, address,
                 [&](QVContext* c) {
                   // The request bytes are refilled before every call, so a sound requested in one
                   // call is not counted again in the next. This comes before `each`, which may
                   // therefore overwrite it.
                   put(c, h_sfx_request, {0x5A, 0x5A});
                   if (each) each(c, n);
                 },
                 {});
    QVContext* c = m.dispatched.get();
    result.push_back(
        {memory(c, w_player_anim_counter), memory(c, kTick), memory(c, w_player_frame), requested_sound_effect(c)});
  }
  expect_rom_code_translated(m.dispatched.get());
  return result;
}

// The calls (counted from 1) on which the step changed.
std::vector<int> advances(const std::vector<Call>& calls, uint8_t first_step) {
  std::vector<int> at;
  uint8_t step = first_step;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].step != step) at.push_back(int(i + 1));
    step = calls[i].step;
  }
  return at;
}

// The calls that requested `sound`.
std::vector<int> sounds(const std::vector<Call>& calls, int sound) {
  std::vector<int> at;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].sound == sound) at.push_back(int(i + 1));
  }
  return at;
}

// An arithmetic series of call numbers: every(10, 10, 8) is 10, 20 and so on up to 80.
std::vector<int> every(int first, int interval, int count) {
  std::vector<int> at;
  for (int i = 0; i < count; ++i) at.push_back(first + i * interval);
  return at;
}

// The first advances at 8, 24, 46 and 52 mean that steps 0 to 3 last 8, 16, 22 and 6 calls. The
// twelfth advance falls on the last of the 142 calls. The byte its frame is read from is also the
// first byte of the stepper at 6563, so a change there would alter this frame.
TEST(TableTimedStepper, WakingStepsOnTheirDurations) {
  const std::vector<Call> calls = run_stepper(0x6513, 142, 0, 0, 0);
  const std::vector<int> at = advances(calls, 0);
  ASSERT_EQ(at.size(), 12u);
  EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 4), std::vector<int>({8, 24, 46, 52}));
  EXPECT_EQ(at.back(), 142) << "step 12";
  EXPECT_EQ(sounds(calls, 0x12).front(), 52) << "the first sound, at step 4";
  EXPECT_EQ(sounds(calls, 0x12).size(), 5u) << "steps 4, 6, 8, 10, 12";
  EXPECT_EQ(calls[23].frame, 0x03);
  EXPECT_EQ(calls.back().frame, rom_byte(0x24, 0x6563)) << "step 12 reads the byte behind the frames";
}

TEST(TableTimedStepper, AttachedLoopWrapsAndThePacerSoundsEverySixtyCalls) {
  // Step 18 starts with its tick one call short of the end, so the very first call wraps to step 0
  // and the next advance comes on call 17. The sound timer is cleared before call 1 only and then
  // runs on by itself, giving sounds on calls 60 and 120 whatever the steps do.
  const std::vector<Call> calls = run_stepper(0x6582, 120, 18, 0x1F, 0x07, [](QVContext* c, int n) {
    if (n == 1) memory(c, w_step_sound_timer) = 0;
  });
  EXPECT_EQ(calls[0].step, 0);
  EXPECT_EQ(calls[0].frame, 0x00);
  EXPECT_EQ(advances(calls, 18)[1], 1 + 0x10) << "step 0 lasts 0x10 calls";
  EXPECT_EQ(sounds(calls, 0x24), std::vector<int>({60, 120}));
}

TEST(TableTimedStepper, FormChangeSoundsEachStepAndEndsOnTheFollowingStatesFrame) {
  for (const uint8_t facing : {0, 1}) {
    const std::vector<Call> calls =
        run_stepper(0x6654, 160, 0, 0, 0x11, [=](QVContext* c, int) { memory(c, w_player_facing) = facing; });
    // Steps 1 to 8 come every 10 calls and sound 0x27. Step 9 follows 0x30 calls later, on call
    // 128, and step 10 another 0x20 later, on call 160, the last one run. Each of these two has a
    // sound of its own.
    EXPECT_EQ(sounds(calls, 0x27), every(10, 10, 8));
    EXPECT_EQ(sounds(calls, 0x28), std::vector<int>({80 + 0x30}));
    EXPECT_EQ(sounds(calls, 0x12), std::vector<int>({80 + 0x30 + 0x20}));
    EXPECT_EQ(calls.back().step, 10);
    EXPECT_EQ(calls.back().frame, facing ? 0x04 : 0x00);
    EXPECT_EQ(calls[9].frame, facing ? 0x15 : 0x12);
  }
}

TEST(TableTimedStepper, FormEndSoundsOnItsEvenSteps) {
  // Sixteen steps of 4 calls make the 64 calls. Every second advance sounds, on calls 8, 16 and so
  // on up to 64.
  const std::vector<Call> calls = run_stepper(0x6809, 64, 0, 0, 0x0A);
  EXPECT_EQ(advances(calls, 0), every(4, 4, 16));
  EXPECT_EQ(sounds(calls, 0x23), every(8, 8, 8));
  EXPECT_EQ(calls.back().frame, 0x0C);
}

TEST(TableTimedStepper, RisingSoundsOnStepTwoAndStepFiveReadsBehindItsFrames) {
  const std::vector<Call> calls = run_stepper(0x685E, 0x48, 0, 0, 0x00);
  // The five durations are 0x20, 8, 8, 8 and 0x10 calls, which add up to the 0x48 calls run. The
  // sound on call 0x28 belongs to the second advance. The last frame is read from 689C, where the
  // hopping stepper's code begins.
  EXPECT_EQ(advances(calls, 0), std::vector<int>({0x20, 0x28, 0x30, 0x38, 0x48}));
  EXPECT_EQ(sounds(calls, 0x1F), std::vector<int>({0x28}));
  EXPECT_EQ(calls[0x20 - 1].frame, 0x0E);
  EXPECT_EQ(calls.back().frame, rom_byte(0x24, 0x689C));
}

// Kept as the original has it: step 3 of state 0x95 takes its duration from
// the byte behind the three-entry table, the call at 24:6755.
TEST(TableTimedStepper, LandingStepThreeLastsTheByteBehindTheTable) {
  EXPECT_EQ(rom_byte(0x24, 0x6755), 0xCD);
  // The run starts on step 3 with tick 0 and makes 0xCD, or 205, calls, so the single advance must
  // fall on the last one. Another opcode at 6755 would change how long the step lasts.
  const std::vector<Call> calls = run_stepper(0x672F, 0xCD, 3, 0, 0x20);
  EXPECT_EQ(advances(calls, 3), std::vector<int>({0xCD}));
  EXPECT_EQ(calls.back().frame, 0x21) << "one frame on";
}

TEST(FixedDelayStepper, CreepingCyclesFourFramesWithASoundOnTheEvenSteps) {
  // Four steps of 5 calls each; the last puts back frame 0x03, with which the run began, so the
  // cycle closes after 20 calls.
  const std::vector<Call> calls = run_stepper(0x65FF, 20, 0, 0, 0x03);
  EXPECT_EQ(advances(calls, 0), every(5, 5, 4));
  EXPECT_EQ((std::vector<uint8_t>{calls[4].frame, calls[9].frame, calls[14].frame, calls[19].frame}),
            (std::vector<uint8_t>{0x08, 0x04, 0x08, 0x03}));
  EXPECT_EQ(sounds(calls, 0x1D), std::vector<int>({10, 20}));
}

TEST(FixedDelayStepper, HoppingCyclesFourFramesEveryTenCalls) {
  const std::vector<Call> calls = run_stepper(0x689C, 40, 0, 0, 0x00);
  EXPECT_EQ((std::vector<uint8_t>{calls[9].frame, calls[19].frame, calls[29].frame, calls[39].frame}),
            (std::vector<uint8_t>{0x01, 0x02, 0x03, 0x00}));
}

TEST(FixedDelayStepper, TogglersFlipFrameBitZeroWithASoundAsItClears) {
  struct Case {
    uint16_t address;
    int delay, sound;
  };
  // The delays are in calls. With delay 7, frame 0 turns to 1 on call 7 and back on call 14, so
  // the sounds fall on 14 and 28. Frame 3 turns to 2 on call 7, clearing bit 0 at once, so they
  // fall on 7 and 21.
  for (const Case& t : {Case{0x6755, 7, 0x21}, Case{0x67E7, 8, 0x22}}) {
    for (const uint8_t first_frame : {0x00, 0x03}) {
      // Outside the flicker's window, which 24:6755 runs first.
      const std::vector<Call> calls = run_stepper(t.address, 4 * t.delay, 0, 0, first_frame, [](QVContext* c, int) {
        // The countdown is stored high byte first, so this is 0x0200, written again before each
        // call to hold it there.
        put(c, w_timed_state_countdown, {0x02, 0x00});
      });
      SCOPED_TRACE(testing::Message() << std::hex << t.address << " from frame " << int(first_frame));
      EXPECT_EQ(calls[t.delay - 1].frame, first_frame ^ 1);
      EXPECT_EQ(calls[2 * t.delay - 1].frame, first_frame);
      EXPECT_EQ(sounds(calls, t.sound), first_frame & 1 ? every(t.delay, 2 * t.delay, 2)
                                                        : every(2 * t.delay, 2 * t.delay, 2));
    }
  }
}

TEST(FixedDelayStepper, TimedJumpFlickersAndTogglesFramesByFacing) {
  for (const uint8_t facing : {0, 1}) {
    const std::vector<Call> calls = run_stepper(0x67AF, 10, 0, 0, 0x00, [=](QVContext* c, int n) {
      memory(c, w_player_facing) = facing;
      put(c, w_timed_state_countdown, {0x01, 0x20});
      // The counter goes 4, 8, 12 and so on, staying a multiple of 4, while the countdown is held
      // at 0x0120. The flicker is thus active in each call, and the frames must still change on
      // calls 5 and 10.
      memory(c, w_frame_counter) = uint8_t(n * 4);  // a frame that flickers
      memory(c, w_player_attr) = 0x04;
    });
    EXPECT_EQ(calls[4].frame, facing ? 0x05 : 0x04);
    EXPECT_EQ(calls[9].frame, facing ? 0x02 : 0x00);
    EXPECT_EQ(advances(calls, 0), std::vector<int>({5, 10}));
  }
  // A single call is too few to advance the step, which takes five, so the attribute's change from
  // 0x00 to 0x10 shows the flicker at work without any change of frame.
  QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, 0x67AF, [](QVContext* c) {
    map_rom_bank(c, 0x24);
    put(c, w_timed_state_countdown, {0x01, 0x20});
    memory(c, w_frame_counter) = 8;
    memory(c, w_player_attr) = 0x00;
  });
  EXPECT_EQ(memory(ctx.get(), w_player_attr), 0x10) << "the flicker first";
}

// The game tick advances by one before each call.
std::function<void(QVContext*, int)> ticking_from(uint8_t first) {
  // Call n sees tick first + n - 1, cut to eight bits. The tick is set from here because the
  // steppers are called directly, without the main loop that advances it.
  return [=](QVContext* c, int n) { memory(c, h_frame_tick) = uint8_t(first + n - 1); };
}

TEST(TickPacedToggler, ActsOnTicksThatAreMultiplesOfItsPeriod) {
  struct Case {
    uint16_t address;
    int period;
    std::vector<uint8_t> frames;  // after the first actions, facing 0
    int sound;                    // on the action that clears the step
  };
  const Case cases[] = {{0x6563, 32, {0x01, 0x00}, 0x37},
                        {0x65D8, 16, {0x08, 0x07}, -1},
                        {0x6703, 16, {0x0E, 0x00}, -1},
                        {0x66CB, 8, {0x01, 0x02, 0x03, 0x00}, 0x9B}};
  for (const Case& t : cases) {
    const int actions = int(t.frames.size());
    const std::vector<Call> calls = run_stepper(t.address, actions * t.period, 0, 0, 0x00, ticking_from(0));
    SCOPED_TRACE(testing::Message() << std::hex << t.address);
    // Starting from tick 0, a period of 32 acts on calls 1 and 33, so the result of action i is in
    // calls[i * period].
    EXPECT_EQ(advances(calls, 0), every(1, t.period, actions)) << "the first call acts on tick 0";
    for (int i = 0; i < actions; ++i) EXPECT_EQ(calls[i * t.period].frame, t.frames[i]);
    if (t.sound >= 0) {
      // The last action in the list brings the step back to 0 and makes the sound: call 33 for
      // 6563, with two actions 32 apart, and call 25 for 66CB, with four actions 8 apart. A sound
      // of -1 in the table means that none is checked.
      EXPECT_EQ(sounds(calls, t.sound), std::vector<int>({(actions - 1) * t.period + 1}));
    }
  }
  // Started from tick 1, the same stepper does nothing until tick 32, which is call 32. The action
  // hangs on the tick's value, not on the number of calls made.
  const std::vector<Call> late = run_stepper(0x6563, 32, 0, 0, 0x00, ticking_from(1));
  EXPECT_EQ(advances(late, 0), std::vector<int>({32}));
}

TEST(TickPacedToggler, FormWalkAndArcPickTheFacingsFrames) {
  for (const auto& [address, frame] : {std::pair<uint16_t, uint8_t>{0x66CB, 0x05}, {0x6703, 0x0F}}) {
    const std::vector<Call> calls = run_stepper(address, 1, 0, 0, 0x04, [](QVContext* c, int) {
      memory(c, w_player_facing) = 1;
      // Tick 0x10 is a multiple of both periods, 8 and 16, so one call is enough to act. The test
      // above has 0x01 and 0x0E as the first frames of these two steppers for facing 0.
      memory(c, h_frame_tick) = 0x10;
    });
    EXPECT_EQ(calls[0].frame, frame) << std::hex << address;
  }
}

TEST(FramePicker, DriftingFrameByCounterAndFacing) {
  struct Case {
    uint8_t counter, facing, frame;
  };
  // The counter's threshold lies between 0x1A and 0x1B: up to 0x1A the facing chooses frame 0x06
  // or 0x05, and from 0x1B on the frame is 0x08 for both. The values 0x00 and 0xFF cover the ends
  // of the range.
  for (const Case& t : {Case{0x1A, 0, 0x06}, Case{0x1A, 1, 0x05}, Case{0x00, 1, 0x05}, Case{0x1B, 0, 0x08},
                        Case{0x1B, 1, 0x08}, Case{0xFF, 1, 0x08}}) {
    // Step 2 and tick 3 are arbitrary non-zero values, so that a picker that cleared or advanced
    // the counters would be noticed by the checks below.
    const std::vector<Call> calls = run_stepper(0x6634, 1, 2, 3, 0x00, [&](QVContext* c, int) {
      memory(c, w_player_state_counter) = t.counter;
      memory(c, w_player_facing) = t.facing;
    });
    EXPECT_EQ(calls[0].frame, t.frame) << std::hex << int(t.counter) << " facing " << int(t.facing);
    EXPECT_EQ(calls[0].step, 2);
    EXPECT_EQ(calls[0].tick, 3);
    EXPECT_EQ(calls[0].sound, -1);
  }
}

}  // namespace
