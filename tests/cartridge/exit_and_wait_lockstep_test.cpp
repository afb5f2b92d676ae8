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

constexpr uint16_t kGameState = 0xC6F1, kGameSubstate = 0xC6F2, kRestoreFlag = 0xC6CE, kResumeSubstate = 0xC6CF;
constexpr uint16_t kStepTimer = 0xC610, kProgressFlags = 0xC6A7, kProgressMode = 0xD512, kLevel = 0xD510;
constexpr uint16_t kFadeActive = 0xC6FE;

// Frames in lock-step, one at a time, until `reached` holds for the translated
// machine (at most `most`); returns the frames run, 0 when it never held.
int lockstep_until(QVContext* translated, QVContext* interpreted, int most,
                   const std::function<bool(QVContext*)>& reached) {
  for (int frame = 1; frame <= most; ++frame) {
    expect_lockstep_frames(translated, interpreted, 1, nullptr);
    if (testing::Test::HasFailure()) return 0;
    if (reached(translated)) return frame;
  }
  return 0;
}

// Both machines of the model started to the main loop.
struct LockstepPair {
  explicit LockstepPair(int model) : translated(make_cartridge_context(model)), interpreted(make_cartridge_context(model)) {
    for (QVContext* c : {translated.get(), interpreted.get()}) run_to_main_loop(c);
  }
  void apply(const std::function<void(QVContext*)>& fixture) {
    for (QVContext* c : {translated.get(), interpreted.get()}) fixture(c);
  }
  QVContextPtr translated, interpreted;
};

// State 0x0C on the floor, bank 05 mapped (the main loop runs the player's
// update each frame), with and without the return to a stored place: the
// level moves on a sub-state, or the game on a state, in the 20th frame.
TEST(ExitCountdownLockstep, MovesTheLevelOnAfterTwentyFrames) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t restore : {0, 1}) {
      SCOPED_TRACE(testing::Message() << model << " " << int(restore));
      LockstepPair m(model);
      m.apply([&](QVContext* c) {
        stand_on_floor(c);
        memory(c, kState) = 0x0C;
        put(c, kAnimStep, {0, 0});
        memory(c, kHold) = 0;
        memory(c, kRestoreFlag) = restore;
        put(c, kGameState, {0x03, 0x21});
      });
      const int frames = lockstep_until(m.translated.get(), m.interpreted.get(), 40, [](QVContext* c) {
        return memory(c, kGameSubstate) != 0x21;
      });
      EXPECT_EQ(frames, 20);
      QVContext* c = m.translated.get();
      if (restore) {
        expect_bytes(c, {{kGameState, 4}, {kGameSubstate, 0}, {kResumeSubstate, 0x22}});
      } else {
        expect_bytes(c, {{kGameState, 3}, {kGameSubstate, 0x22}});
      }
    }
  }
}

// Level 2 set up and in play, then the player idle in state 0x80 with
// w_progress_mode set, on a floor: state 0x82 after 300 frames, the level
// takes him over into state 0x1C, and its countdown ends the level with the
// fade-out sub-state 0x50.
TEST(WaitingStatesLockstep, IdleThroughTheLevelsEndToItsFadeOut) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    LockstepPair m(model);
    m.apply([](QVContext* c) {
      map_rom_bank(c, 0x27);
      memory(c, kLevel) = 2;
      memory(c, 0xC620) = 0;
      memory(c, 0xC70A) = 0;
      put(c, kGameState, {0x03, 0x0D});
      for (int frame = 0; frame < 300 && (memory(c, kGameSubstate) & 0x0F) != 1; ++frame) run_frames(c, 1);
      for (int frame = 0; frame < 60 && memory(c, kFadeActive) != 0; ++frame) run_frames(c, 1);
      // A floor under the player's feet, wherever the level put him.
      const int row = y_of(c) / 16, column = x_of(c) / 16;
      for (int x = column - 2; x <= column + 2; ++x) block(c, row, x) = kSolid;
      memory(c, kState) = 0x80;
      put(c, kTableHigh, {0x54, 0xF9});
      put(c, kAnimStep, {0, 0});
      memory(c, kFrame) = 0;
      memory(c, kFacing) = 0;
      put(c, kStepTimer, {0, 0});
      wram_byte(c, 1, kProgressMode) = 1;
      memory(c, kProgressFlags) = 0;
    });
    ASSERT_EQ(memory(m.translated.get(), kGameSubstate) & 0x0F, 1) << "the level is not in play";
    QVContext* t = m.translated.get();
    QVContext* i = m.interpreted.get();
    EXPECT_EQ(lockstep_until(t, i, 310, [](QVContext* c) { return memory(c, kState) == 0x82; }), 300);
    EXPECT_GT(lockstep_until(t, i, 10, [](QVContext* c) { return memory(c, kState) == 0x1C; }), 0);
    EXPECT_EQ(memory(t, kProgressFlags), 0xC2);
    EXPECT_GT(lockstep_until(t, i, 700, [](QVContext* c) { return memory(c, kGameSubstate) == 0x50; }), 0);
  }
}

}  // namespace
