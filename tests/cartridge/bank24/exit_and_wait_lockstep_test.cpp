// The exit's countdown and the waiting states with the level's end in
// lock-step: translated and interpreted machines started from one fixture
// state, compared after every instruction, memory included, frame by frame
// until the state that the countdown or the sequence leads to follows.

#include <functional>
#include <ostream>
#include <string>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

// Frames in lock-step, one at a time, until `reached` holds for the translated
// machine (at most `most`); `before` runs on both machines before each frame.
// Returns the frames run, 0 when it never held.
int lockstep_until(QVContext* translated, QVContext* interpreted, int most,
                   const std::function<bool(QVContext*)>& reached,
                   const std::function<void(QVContext*)>& before = [](QVContext*) {}) {
  for (int frame = 1; frame <= most; ++frame) {
    before(translated);
    before(interpreted);
    expect_lockstep_frames(translated, interpreted, 1, nullptr);
    if (testing::Test::HasFailure()) return 0;
    if (reached(translated)) return frame;
  }
  return 0;
}

// Both machines of the model started to the main loop.
struct LockstepPair {
  explicit LockstepPair(int model) : translated(make_cartridge_context(model)), interpreted(make_cartridge_context(model)) {
    for (QVContext* c : {translated.get(), interpreted.get()}) start_for_fixture(c);
  }
  void apply(const std::function<void(QVContext*)>& fixture) {
    for (QVContext* c : {translated.get(), interpreted.get()}) fixture(c);
  }
  QVContextPtr translated, interpreted;
};

// State 0x0C on the floor, bank 05 mapped (the main loop runs the player's
// update each frame), with and without the return to a stored place: the
// level moves on a sub-state, or the game on a state, in the countdown's 20th
// call. The stand-in's body probe clears w_exit_restore_flag in each update,
// so the test sets it before each frame, as the exit's tile behaviour would.
TEST(ExitCountdownLockstep, MovesTheLevelOnAfterTwentyCalls) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t restore : {0, 1}) {
      SCOPED_TRACE(testing::Message() << model << " " << int(restore));
      LockstepPair m(model);
      m.apply([&](QVContext* c) {
        stand_on_floor(c);
        memory(c, w_player_state) = 0x0C;
        put(c, w_player_anim_counter, {0, 0});
        memory(c, w_player_hold) = 0;
        put(c, w_game_state, {0x03, 0x21});
      });
      EXPECT_GT(lockstep_until(
                    m.translated.get(), m.interpreted.get(), 40,
                    [](QVContext* c) { return memory(c, w_game_substate) != 0x21; },
                    [&](QVContext* c) { memory(c, w_exit_restore_view) = restore; }),
                0);
      QVContext* c = m.translated.get();
      EXPECT_EQ(memory(c, w_player_anim_counter), 0x14);
      if (restore) {
        expect_bytes(c, {{w_game_state, 4}, {w_game_substate, 0}, {w_return_substate, 0x22}});
      } else {
        expect_bytes(c, {{w_game_state, 3}, {w_game_substate, 0x22}});
      }
    }
  }
}

// The level's hand-over after state 0x82's fifth run, as the level play state
// makes it in that frame: bit 7 of the flags, the timer 0x012C, state 0x1C.
void level_takes_over(QVContext* c) {
  if (memory(c, w_progress_flags) != 0x42) return;
  memory(c, w_progress_flags) = 0xC2;
  put(c, w_step_timer, {0x2C, 0x01});
  memory(c, w_player_state) = 0x1C;
  memory(c, w_pause_lock) = 1;
}

// The player idle in state 0x80 with w_progress_mode set, on the floor, bank
// 05 mapped: state 0x82, then, handed over, state 0x1C, whose countdown
// ends the level with the fade-out sub-state 0x50.
TEST(WaitingStatesLockstep, IdleThroughTheLevelsEndToItsFadeOut) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    LockstepPair m(model);
    m.apply([](QVContext* c) {
      stand_on_floor(c);
      memory(c, w_player_hold) = 0;
      put(c, w_game_state, {0x03, 0x21});
      memory(c, w_player_state) = 0x80;
      put(c, w_player_anim_table, {0x54, 0xF9});
      put(c, w_player_anim_counter, {0, 0});
      memory(c, w_player_frame) = 0;
      memory(c, w_player_facing) = 0;
      put(c, w_step_timer, {0, 0});
      wram_byte(c, 1, w_progress_mode) = 1;
      memory(c, w_progress_flags) = 0;
      memory(c, w_fade_active) = 0;
    });
    QVContext* t = m.translated.get();
    QVContext* i = m.interpreted.get();
    EXPECT_GT(lockstep_until(t, i, 320, [](QVContext* c) { return memory(c, w_player_state) == 0x82; }), 0);
    EXPECT_GT(lockstep_until(t, i, 10, [](QVContext* c) { return memory(c, w_progress_flags) == 0x42; }), 0);
    EXPECT_GT(lockstep_until(
                  t, i, 700, [](QVContext* c) { return memory(c, w_game_substate) == 0x50; }, level_takes_over),
              0);
    EXPECT_EQ(memory(t, w_player_state), 0x1C);
    EXPECT_EQ(memory(t, w_progress_flags), 0xC2);
  }
}

}  // namespace
