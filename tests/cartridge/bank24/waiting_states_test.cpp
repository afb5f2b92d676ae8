// The waiting states 0x80-0x82 of bank 24, each handler called once a frame
// on both engines, and the frame loop 24:41AE.

#include "support/handler_calls.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint16_t kAnimTick = w_player_anim_counter + 1;
constexpr uint8_t kBank = 0x24;

uint16_t timer_of(QVContext* c) { return uint16_t(memory(c, w_step_timer + 1) << 8 | memory(c, w_step_timer)); }

// State 0x80 with the idle time at TIMER and the mode MODE, nothing pressed.
std::function<void(QVContext*)> idle(uint16_t timer, uint8_t mode) {
  return [=](QVContext* c) {
    memory(c, w_player_state) = 0x80;
    put(c, w_player_anim_table, {0x54, 0xF9});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_frame) = 0;
    memory(c, w_player_attr) = 0x5A;
    put(c, w_step_timer, {uint8_t(timer), uint8_t(timer >> 8)});
    wram_byte(c, 1, w_progress_mode) = mode;
    memory(c, w_joy_pressed) = 0;
  };
}

std::function<void(QVContext*)> pressed(uint8_t buttons_pressed, uint8_t tick) {
  return [=](QVContext* c) {
    memory(c, w_joy_pressed) = buttons_pressed;
    memory(c, h_frame_tick) = tick;
  };
}

// From the idle time 0 state 0x82 begins on the 1800th run, the 300th with
// w_progress_mode set: the time cleared, frame 5 of the same table, the
// attribute by model.
TEST(IdleWaitState, TakenOverOnThe1800thRunOrThe300th) {
  struct Case {
    int model;
    uint8_t mode;
    int runs;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 0, 1800}, Case{QV_TEST_MONOCHROME, 1, 300}}) {
    SCOPED_TRACE(t.runs);
    HandlerCalls calls(t.model, kBank, idle_wait_state, idle(0, t.mode));
    QVContext* c = calls.c();
    for (int run = 1; run < t.runs; ++run) {
      calls.run(pressed(0, uint8_t(run)));
      ASSERT_EQ(memory(c, w_player_state), 0x80) << run;
    }
    EXPECT_EQ(timer_of(c), t.runs - 1);
    calls.run(pressed(0, 0x01));
    expect_bytes(c, {{w_player_state, 0x82}, {w_player_anim_table, 0x54}, {kTableLow, 0xF9},
                     {w_player_anim_counter, 0}, {kAnimTick, 0},
                     {w_player_frame, 5}, {w_player_attr, uint8_t(t.model == QV_TEST_COLOUR ? 4 : 0)}});
    EXPECT_EQ(timer_of(c), 0);
  }
}

// One run: the limit reached takes the player over whatever is pressed (each
// byte of the time at least the limit's); a press without it wakes him,
// the time and attribute kept.
TEST(IdleWaitState, PressesWakeUnlessTheLimitIsReached) {
  struct Case {
    const char* name;
    uint16_t timer;
    uint8_t mode, pressed, state_after;
    uint16_t timer_after;
  } const cases[] = {
      {"A at the limit", 0x0707, 0, kA, 0x82, 0x0000},
      {"Right", 0x0005, 0, kRight, 0x81, 0x0006},
      {"Start, short limit", 0x0100, 1, 0x08, 0x81, 0x0101},
      {"nothing", 0x0005, 0, 0, 0x80, 0x0006},
      {"0x0800: the low byte below the limit's", 0x07FF, 0, 0, 0x80, 0x0800},
      {"0x0808", 0x0807, 0, kB, 0x82, 0x0000},
      {"0x012C, short limit", 0x012B, 1, kUp, 0x82, 0x0000},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    HandlerCalls calls(QV_TEST_COLOUR, kBank, idle_wait_state, [&](QVContext* c) {
      idle(t.timer, t.mode)(c);
      put(c, w_player_anim_counter, {0x07, 0x09});
    });
    QVContext* c = calls.c();
    calls.run(pressed(t.pressed, 0x01));
    EXPECT_EQ(memory(c, w_player_state), t.state_after);
    EXPECT_EQ(timer_of(c), t.timer_after);
    if (t.state_after == 0x81) {
      expect_bytes(c, {{w_player_anim_table, 0x54},
                       {kTableLow, 0xF9},
                       {w_player_anim_counter, 0},
                       {kAnimTick, 0},
                       {w_player_frame, 0},
                       {w_player_attr, 0x5A}});
    }
  }
}

// The idle loop's sound, requested by the stepper before the buttons are
// looked at, stays requested in the frame that wakes the player.
TEST(IdleWaitState, TheStepSoundOfTheWakingFrameStays) {
  HandlerCalls calls(QV_TEST_COLOUR, kBank, idle_wait_state, [](QVContext* c) {
    idle(0x10, 0)(c);
    memory(c, w_player_anim_counter) = 1;
    put(c, h_sfx_request, {0x5A, 0x5A});
  });
  calls.run(pressed(kA, 0x20));
  EXPECT_EQ(requested_sound_effect(calls.c()), 0x37);
  EXPECT_EQ(memory(calls.c(), w_player_state), 0x81);
}

// From its entry state 0x81 reaches step 12 on its 142nd run: the waking
// sound, the form's tiles given up and the tile swap to the standing reset.
TEST(WakingState, StandsAgainOnThe142ndRun) {
  HandlerCalls calls(QV_TEST_COLOUR, kBank, waking_state, [](QVContext* c) {
    memory(c, w_player_state) = 0x81;
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_alt_tileset_active) = 1;
    put(c, w_player_next_routine, {0x5A, 0x5A});
  });
  QVContext* c = calls.c();
  for (int run = 1; run < 142; ++run) {
    calls.run();
    ASSERT_EQ(memory(c, w_player_state), 0x81) << run;
    ASSERT_LT(memory(c, w_player_anim_counter), 0x0C) << run;
  }
  calls.run([](QVContext* m) { put(m, h_sfx_request, {0x5A, 0x5A}); });
  expect_bytes(c, {{w_player_state, 0x98},
                   {w_alt_tileset_active, 0},
                   {w_player_next_routine, 0x0F},
                   {w_player_next_routine + 1, 0x2F}});
  EXPECT_EQ(requested_sound_effect(c), 0x16);
}

// State 0x82 from its entry: the frame loop each run, and the fifth run writes
// exactly 0x42 to the level's flags and clears the step.
TEST(TakenOverState, TheFifthRunHandsThePlayerToTheLevel) {
  HandlerCalls calls(QV_TEST_MONOCHROME, kBank, taken_over_state, [](QVContext* c) {
    memory(c, w_player_state) = 0x82;
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_frame) = 5;
    memory(c, w_progress_flags) = 0x91;
  });
  QVContext* c = calls.c();
  for (int run = 1; run <= 4; ++run) {
    calls.run();
    expect_bytes(c, {{w_player_anim_counter, uint8_t(run)}, {kAnimTick, uint8_t(run)}, {w_progress_flags, 0x91}});
  }
  calls.run();
  expect_bytes(c, {{w_player_anim_counter, 0},
                   {kAnimTick, 5},
                   {w_progress_flags, 0x42},
                   {w_player_state, 0x82},
                   {w_player_frame, 5}});
}

// The frame loop: each frame for 16 calls; from 5 through 8 and back to 5, a
// frame below 5 counted up, any from 9 on after the step becomes 5.
TEST(WaitingFrameLoop, StepsFramesFiveToEight) {
  std::vector<int> frames;
  HandlerCalls calls(QV_TEST_COLOUR, kBank, step_waiting_frames, [](QVContext* c) {
    memory(c, w_player_frame) = 3;
    memory(c, kAnimTick) = 0;
  });
  for (int call = 1; call <= 16 * 8; ++call) {
    calls.run();
    if (call % 16 == 0) frames.push_back(memory(calls.c(), w_player_frame));
    EXPECT_EQ(memory(calls.c(), kAnimTick), call % 16) << call;
  }
  EXPECT_EQ(frames, (std::vector<int>{4, 5, 6, 7, 8, 5, 6, 7}));
  HandlerCalls past(QV_TEST_COLOUR, kBank, step_waiting_frames, [](QVContext* c) {
    memory(c, w_player_frame) = 0x20;
    memory(c, kAnimTick) = 0x0F;
  });
  past.run();
  EXPECT_EQ(memory(past.c(), w_player_frame), 5);
}

}  // namespace
