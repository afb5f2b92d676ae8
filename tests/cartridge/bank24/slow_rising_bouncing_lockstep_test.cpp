// The slow, rising and bouncing forms in lock-step: translated and interpreted
// machines started from one fixture state, compared after every instruction,
// memory included, a frame of the main loop at a time (with bank 24 mapped it
// calls the action-state dispatcher once a frame). Each run starts as the
// form's contact starter of bank 01 does, through state 0x98, and goes on to
// the form's end; between frames the tests play the contacts and blocks of
// other code by calling their routines on both machines.

#include <string>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

// `routine` of `bank` called on a machine between two frames, its program
// counter, stack and mapped bank kept.
void call_between_frames(QVContext* c, uint8_t bank, uint16_t routine) {
  const uint16_t pc = c->pc, sp = c->sp;
  const uint8_t mapped = memory(c, h_rom_bank);
  map_rom_bank(c, bank);
  call_routine(c, routine, Engine::interpreter);
  map_rom_bank(c, mapped);
  c->pc = pc;
  c->sp = sp;
}

// The level's VBlank handler, its BG-update code and the tile-copy routine
// that state 0x98 uses, installed by bank 27's level set-up.
void install_level_frame_code(QVContext* c) {
  map_rom_bank(c, 0x27);
  memory(c, w_bg_map_updates) = 0;
  memory(c, w_bg_update_addr_len) = 0;
  for (const uint16_t routine : {0x552C, 0x5580, 0x56A2}) call_routine(c, routine, Engine::interpreter);
}

// The form's start: its flags, the form bytes C734-C736, the vector the
// change-over state 0x98 jumps to at its end, and that state.
struct Starter {
  uint16_t flag;
  uint8_t form_bytes[3];
  uint16_t vector;
};

struct FormRun {
  FormRun(int model, const Starter& s, const std::function<void(QVContext*)>& level)
      : translated(make_cartridge_context(model)), interpreted(make_cartridge_context(model)) {
    for (QVContext* c : {translated.get(), interpreted.get()}) {
      start_for_fixture(c);
      const uint16_t pc = c->pc, sp = c->sp;  // in the main loop
      stand_on_floor(c);
      memory(c, w_on_object) = 0;
      level(c);
      memory(c, w_alt_tileset_active) = 1;
      memory(c, s.flag) = 1;
      put(c, w_form_modes, {s.form_bytes[0], s.form_bytes[1], s.form_bytes[2]});
      put(c, w_player_next_routine, {uint8_t(s.vector >> 8), uint8_t(s.vector)});
      install_level_frame_code(c);
      map_rom_bank(c, 0x24);
      call_routine(c, start_player_transition, Engine::interpreter);
      c->pc = pc;
      c->sp = sp;
    }
  }
  // One frame with `input` held (an input script's buttons); false after a
  // mismatch.
  bool frame(const std::string& input = "") {
    const std::string script = "F0:" + input + ":1";
    expect_lockstep_frames(translated.get(), interpreted.get(), 1, input.empty() ? nullptr : script.c_str());
    return !testing::Test::HasFailure();
  }
  // Frames while the state is `state` (at most `limit`); the frames run.
  int frames_in(uint8_t state, int limit, const std::string& input = "") {
    int frames = 0;
    while (this->state() == state && frames < limit && frame(input)) ++frames;
    return frames;
  }
  void call(uint8_t bank, uint16_t routine) {
    for (QVContext* c : {translated.get(), interpreted.get()}) call_between_frames(c, bank, routine);
  }
  uint8_t state() { return memory(translated.get(), w_player_state); }
  // No ROM code of the run fell back to the interpreter.
  ~FormRun() { expect_rom_code_translated(translated.get()); }
  QVContextPtr translated, interpreted;
};

class SlowRisingBouncingLockstep : public testing::TestWithParam<int> {};

// Slow: out of the change-over in the air, a fall onto a one-way platform, the
// drop through it onto the floor below, a walk, a stun by a side contact, and
// the wearing off by the block of bank 20 into the normal standing state.
TEST_P(SlowRisingBouncingLockstep, SlowWithAPlatformDropAndAStun) {
  FormRun run(GetParam(), {w_form_bc_active, {3, 3, 2}, 0x57AC}, [](QVContext* c) {
    put_position(c, 0x0070, kStartX);
    for (int column = 0; column < 32; ++column) {
      block(c, kFloorRow, column) = 0x40;
      block(c, kFloorRow + 3, column) = kSolid;
    }
  });
  ASSERT_LT(run.frames_in(0x98, 20), 20) << "the change-over";
  ASSERT_EQ(run.state(), 0xBC);
  EXPECT_LT(run.frames_in(0xBC, 3), 3);
  EXPECT_LT(run.frames_in(0xBF, 40), 40);
  ASSERT_EQ(run.state(), 0xC0);
  EXPECT_EQ(run.frames_in(0xC0, 20), 5);
  ASSERT_EQ(run.state(), 0xC1);
  EXPECT_LT(run.frames_in(0xC1, 40), 40);
  EXPECT_EQ(run.frames_in(0xC0, 60), 42);
  ASSERT_EQ(run.state(), 0xBC);
  EXPECT_EQ(run.frames_in(0xBC, 2, "R"), 1);
  EXPECT_EQ(run.frames_in(0xBD, 30, "R"), 30);
  run.call(0x01, form_26_charge_hit);
  ASSERT_EQ(run.state(), 0xC2);
  EXPECT_EQ(run.frames_in(0xC2, 40, "R"), 32);
  ASSERT_EQ(run.state(), 0xBC);
  run.call(0x20, enter_form_end_state);
  ASSERT_EQ(run.state(), 0xC3);
  EXPECT_LE(run.frames_in(0xC3, 70), 64);
  ASSERT_EQ(run.state(), 0x98);
  EXPECT_EQ(word_at(run.translated.get(), w_player_next_routine), 0x0F2F);
  EXPECT_LT(run.frames_in(0x98, 20), 20);
  EXPECT_EQ(run.state(), 0x00) << "standing in the normal form";
}

// Rising: the start, the rise steered right with a turn on the way, and the
// head against the ceiling, until player control's fall after state 0x98.
TEST_P(SlowRisingBouncingLockstep, Rising) {
  FormRun run(GetParam(), {w_form_c4_active, {1, 2, 1}, 0x591C}, [](QVContext* c) {
    for (int column = 0; column < 32; ++column) block(c, 5, column) = kSolid;
  });
  ASSERT_LT(run.frames_in(0x98, 20), 20) << "the change-over";
  EXPECT_EQ(run.frames_in(0xC4, 50), 40);
  EXPECT_EQ(run.frames_in(0xC5, 30, "R"), 30);
  EXPECT_EQ(run.frames_in(0xC5, 2, "L"), 1);
  EXPECT_EQ(run.frames_in(0xC6, 20), 10);
  EXPECT_LT(run.frames_in(0xC5, 100, "L"), 100);
  ASSERT_EQ(run.state(), 0xC7);
  EXPECT_EQ(run.frames_in(0xC7, 80), 64);
  ASSERT_EQ(run.state(), 0x98);
  EXPECT_EQ(word_at(run.translated.get(), w_player_next_routine), 0x2925);
  EXPECT_LT(run.frames_in(0x98, 20), 20);
  EXPECT_NE(run.state(), 0x98);
}

// Bouncing with A held: the first fall, then high jumps with landings of one
// frame, until the form's end in the 600th counted call of states 0xCE and
// 0xCF.
TEST_P(SlowRisingBouncingLockstep, BouncingToThe600thCountedCall) {
  FormRun run(GetParam(), {w_form_cc_active, {1, 2, 1}, 0x5AB0}, [](QVContext* c) {
    put(c, w_timed_state_countdown, {0x02, 0x58});
    put_position(c, 0x0060, kStartX);
  });
  ASSERT_LT(run.frames_in(0x98, 20), 20) << "the change-over";
  int calls = 0;
  for (int frame = 0; run.state() != 0x98 && frame < 1200; ++frame) {
    const uint8_t state = run.state();
    if (!run.frame("A")) break;
    if (state == 0xCE || state == 0xCF) ++calls;
  }
  EXPECT_EQ(run.state(), 0x98);
  EXPECT_EQ(calls, 600);
  EXPECT_EQ(word_at(run.translated.get(), w_player_next_routine), 0x2925);
}

INSTANTIATE_TEST_SUITE_P(Models, SlowRisingBouncingLockstep, testing::Values(QV_TEST_MONOCHROME, QV_TEST_COLOUR),
                         [](const testing::TestParamInfo<int>& param) {
                           return param.param == QV_TEST_COLOUR ? "colour" : "monochrome";
                         });

}  // namespace
