// States 0x83 and 0x84-0x88 in lock-step: translated and interpreted machines
// started from one fixture state, compared after every instruction, memory
// included, one frame of the main loop at a time. With bank 24 mapped the main
// loop calls the action-state dispatcher once a frame. The tests play the
// holding objects: between frames they write the bytes the objects write, and
// each run goes on until the state that follows the held one.

#include <string>
#include <vector>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

struct Lockstep {
  explicit Lockstep(int model, const std::function<void(QVContext*)>& fixture)
      : translated(make_cartridge_context(model)), interpreted(make_cartridge_context(model)) {
    for (QVContext* c : {translated.get(), interpreted.get()}) {
      start_for_fixture(c);
      fixture(c);
      map_rom_bank(c, 0x24);
    }
  }
  // One frame with `input` held (an input script's buttons, "" for none);
  // false after a mismatch.
  bool frame(const std::string& input = "") { return lockstep_frame(translated.get(), interpreted.get(), input); }
  // Frames until the state leaves `state` (at most `limit`); the frames run.
  int until_state_leaves(uint8_t state, int limit, const std::string& input = "") {
    int frames = 0;
    while (memory(translated.get(), w_player_state) == state && frames < limit && frame(input)) ++frames;
    return frames;
  }
  // Both machines alike: the byte an object writes between frames.
  void write(uint16_t address, uint8_t value) {
    memory(translated.get(), address) = value;
    memory(interpreted.get(), address) = value;
  }
  uint8_t state() { return memory(translated.get(), w_player_state); }
  QVContextPtr translated, interpreted;
};

// On the floor of player_level.h, in a level without bands.
void on_level(QVContext* c, uint16_t y) {
  stand_on_floor(c);
  put_position(c, y, kStartX);
  memory(c, w_on_object) = 0;
}

class DriftFormLockstep : public testing::TestWithParam<int> {};

// Attached for 150 frames (the 60-frame sound twice), then the object lets go
// with the form already gone: state 0x17 follows.
TEST_P(DriftFormLockstep, AttachedUntilTheObjectLetsGo) {
  Lockstep run(GetParam(), [](QVContext* c) {
    on_level(c, 0x0060);
    memory(c, w_player_attach) = 0x13;
    memory(c, w_alt_tileset_active) = 0;
    map_rom_bank(c, 0x24);
    const uint16_t pc = c->pc, sp = c->sp;  // back in the main loop after the entry
    call_routine(c, 0x41CC, Engine::interpreter);
    c->pc = pc;
    c->sp = sp;
  });
  EXPECT_EQ(run.until_state_leaves(0x83, 150), 150);
  run.write(w_player_attach, 0);
  EXPECT_EQ(run.until_state_leaves(0x83, 2), 1);
  EXPECT_EQ(run.state(), 0x17);
}

// Held after a contact on the floor: it settles at once, counts its
// timed phase and holds until the object clears the phase; then it drifts,
// lands, rests, creeps right, hops, drifts again and lands.
TEST_P(DriftFormLockstep, HeldThenDriftingRestingCreepingAndHopping) {
  Lockstep run(GetParam(), [](QVContext* c) {
    on_level(c, kFloorY);
    memory(c, w_player_state) = 0x84;
    memory(c, w_player_grab_phase) = 0x84;
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_frame) = 0;
  });
  ASSERT_EQ(run.until_state_leaves(0x84, 100), 100) << "the settling, the timed phase and the hold";
  run.write(w_player_grab_phase, 0);
  EXPECT_EQ(run.until_state_leaves(0x84, 2), 1);
  ASSERT_EQ(run.state(), 0x85);
  EXPECT_LT(run.until_state_leaves(0x85, 200), 200);
  ASSERT_EQ(run.state(), 0x86);
  EXPECT_EQ(run.until_state_leaves(0x86, 20), 20);
  EXPECT_EQ(run.until_state_leaves(0x86, 2, "R"), 1);
  ASSERT_EQ(run.state(), 0x87);
  EXPECT_EQ(run.until_state_leaves(0x87, 60, "R"), 60);
  EXPECT_EQ(run.until_state_leaves(0x87, 2, "RA"), 1);
  ASSERT_EQ(run.state(), 0x88);
  EXPECT_LT(run.until_state_leaves(0x88, 40, "U"), 40);
  ASSERT_EQ(run.state(), 0x85);
  EXPECT_LT(run.until_state_leaves(0x85, 200), 200);
  EXPECT_EQ(run.state(), 0x86);
}

INSTANTIATE_TEST_SUITE_P(Models, DriftFormLockstep, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR),
                         [](const testing::TestParamInfo<int>& param) { return param.param == QV_TEST_COLOUR ? "colour" : "monochrome"; });

}  // namespace
