// The player's states while an object holds him: the end of the drift form
// held and let go (states 0x89, 0x8A) or released alone (0x8B), and the
// scripted sequence 0xA8-0xAE. The tests play the holding object: they write
// its handshake bytes between frames, as its handler would. The lock-step
// runs compare translated and interpreted machines after every instruction,
// memory included, frame by frame through the main loop, which with bank 05
// mapped runs the player's update.

#include <map>
#include <ostream>
#include <string>

#include "support/code_layout.h"
#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr int kBank = 0x24;
constexpr uint16_t kTick = w_player_anim_counter + 1;

// Bytes at an address that other routines of the cartridge rely on, on the
// straight run of code from `routine`.
struct FixedBytes {
  uint16_t routine, address;
  std::vector<uint8_t> bytes;
  const char* what;
};

TEST(HeldByObjectLayout, AddressesOtherRoutinesRelyOn) {
  const FixedBytes fixed[] = {
      {0x4570, 0x458D, {0xFE, 0x08, 0xD8, 0xAF}, "cp 8; ret c; xor a: 458E decodes as LD (AFD8),SP"},
      {0x4570, 0x4599, {0xEA, 0xE2, 0xC6}, "the store of phase 7, the end of 4582-4599"},
      {0x4570, 0x45B4, {0xEA, 0xE2, 0xC6}, "the store of phase 8, the end of 45A2-45B4"},
      {0x4570, 0x45DE, {0xCD, 0x76, 0x28, 0x3E, 0x0F}, "call 2876, its last byte a JR, then a rotate"},
      {0x4EB8, 0x4ECE, {0xCD, 0xB8, 0x2A}, "call 2AB8"},
      {0x4F09, 0x4F42, {0xCD, 0xE0, 0x2A}, "call 2AE0"},
      {0x4F6A, 0x4FB0, {0xCD, 0xE0, 0x2A}, "call 2AE0"},
      {0x4FF6, 0x5026, {0xCD, 0xB8, 0x2A}, "call 2AB8"},
      {0x4FF6, 0x502F, {0xCD, 0xE0, 0x2A}, "call 2AE0"},
      {0x4FF6, 0x5080, {4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3}, "the hop table"},
      {0x5090, 0x5095, {0xCD, 0xB8, 0x2A}, "call 2AB8"},
      {0x5090, 0x50A8, {0xC3, 0xED, 0x29}, "jp 29ED"},
      {0x50D4, 0x50D9, {0xCD, 0x15, 0x2A}, "call 2A15"},
      {0x50D4, 0x5114, {0xC3, 0x3A, 0x26}, "jp 263A, its last operand byte 5116 the routine's end"},
  };
  for (const FixedBytes& f : fixed) {
    SCOPED_TRACE(f.what);
    EXPECT_TRUE(starts_instruction(f.routine, f.address, kBank)) << std::hex << f.address;
    for (size_t i = 0; i < f.bytes.size(); ++i) EXPECT_EQ(rom_byte(kBank, f.address + i), f.bytes[i]) << i;
  }
  // The states' handlers and entries, and 4FEA, which 4737 decodes as a call.
  expect_instruction_starts(kBank, 0x4531, {0x4570, 0x45EE, 0x465A});
  expect_instruction_starts(kBank, 0x4E49,
                            {0x4E86, 0x4E8B, 0x4EB8, 0x4EE2, 0x4F09, 0x4F46, 0x4F6A, 0x4FCD, 0x4FEA, 0x4FF6, 0x5038});
  expect_instruction_starts(kBank, 0x5090, {0x50AB, 0x50D4, 0x5117});
}

// The translated functions' entries lie where their regions say: on the
// routines' instructions, or inside them.
TEST(HeldByObjectLayout, EntriesLieOnOrInsideInstructions) {
  struct Region {
    uint16_t first;
    std::vector<uint16_t> starts, inside;
  } const regions[] = {
      {0x4531, {0x454E, 0x4562}, {0x4532}},
      {0x4570, {0x457A, 0x45CD}, {0x4571, 0x458E, 0x459B, 0x45A9, 0x45CE, 0x45D1, 0x45DA, 0x45E0, 0x45EA}},
      {0x45EE, {0x4619}, {0x45F3, 0x460E, 0x4618, 0x4628, 0x4637, 0x4643}},
      {0x4E49, {0x4E69, 0x4E78, 0x4E82}, {0x4E5B, 0x4E70, 0x4E81}},
      {0x4E86, {0x4EB4}, {0x4E87, 0x4EAF, 0x4EB3}},
      {0x4EB8, {0x4EC3, 0x4ED6, 0x4EEA, 0x4EFA}, {0x4EC0, 0x4ECD, 0x4ECF, 0x4EDF, 0x4EE3}},
      {0x4F09,
       {0x4F1A, 0x4F3D, 0x4F48, 0x4F4D, 0x4F55},
       {0x4F0F, 0x4F11, 0x4F20, 0x4F28, 0x4F2E, 0x4F3A, 0x4F3C, 0x4F3E, 0x4F4A, 0x4F54}},
      {0x4F6A,
       {0x4FA0, 0x4FA4, 0x4FB8, 0x4FC1},
       {0x4F73, 0x4F8F, 0x4FA3, 0x4FC3, 0x4FC6, 0x4FC9, 0x4FCB, 0x4FD5, 0x4FE0}},
      {0x4FF6, {0x4FFA, 0x503E}, {0x4FF7, 0x5011, 0x502B, 0x5043}},
      {0x5090, {0x509C, 0x50A5}, {0x50AA}},
      {0x50D4, {0x50EA, 0x5107}, {0x50D5, 0x50FA, 0x5106}},
  };
  for (const Region& r : regions) {
    expect_instruction_starts(kBank, r.first, r.starts);
    for (const uint16_t address : r.inside) {
      EXPECT_FALSE(starts_instruction(r.first, address, kBank)) << std::hex << address << " starts an instruction";
    }
  }
}

// The player on the floor of player_level.h in bank-24 state `state`, facing
// `facing`, a form's tile set shown, the band his Y lies in shown.
void in_state(QVContext* c, uint8_t state, uint8_t facing) {
  stand_on_floor(c);
  memory(c, w_player_facing) = facing;
  memory(c, w_player_state) = state;
  memory(c, w_view_band) = 5;
  memory(c, w_alt_tileset_active) = 1;
}

// One frame of the update on both engines, `object` first writing the holding
// object's bytes; the state after it.
uint8_t frame(Frames& f, const std::function<void(QVContext*)>& object = [](QVContext*) {}) {
  f.run(object);
  return memory(f.c(), w_player_state);
}

// ---- States 0x89-0x8B ----

// As the contact code leaves it for state 0x89.
void drift_form_held(QVContext* c, uint8_t facing) {
  in_state(c, 0x89, facing);
  memory(c, w_form_flag_0b) = 1;
  memory(c, w_player_link_phase) = 0x81;  // phase 1 with the kind bit of contact kind 0x0E
  put(c, w_player_anim_counter, {0x5A, 0x5A});
}

std::function<void(QVContext*)> link_phase(uint8_t value) {
  return [value](QVContext* c) { memory(c, w_player_link_phase) = value; };
}

// The end of the drift form: the level-state reset (sound 0x13, the link and
// the form cleared), then state 0x98 with the standing reset to follow.
void expect_form_ended(QVContext* c) {
  EXPECT_EQ(memory(c, w_player_state), 0x98);
  EXPECT_EQ(word_at(c, w_player_next_routine), 0x0F2F);
  EXPECT_EQ(memory(c, w_player_link_phase), 0);
  EXPECT_EQ(memory(c, w_form_flag_0b), 0);
  EXPECT_EQ(requested_sound_effect(c), 0x13);
}

// State 0x89 is the entry of state 0x8A, which waits for the object; the
// object takes the player with phase 6, and each later phase lasts 8 frames,
// the kind bit kept throughout.
TEST(HeldAndReleaseStates, TheHandshakeWithTheHoldingObject) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    Frames f(facing ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, [&](QVContext* c) { drift_form_held(c, facing); });
    QVContext* c = f.c();
    EXPECT_EQ(frame(f), 0x8A);
    expect_bytes(c, {{w_player_link_phase, 0x85}, {w_object_pass_hold, 1}, {w_player_anim_table, 0x53},
                     {kTableLow, 0xD2}, {w_player_anim_counter, 0},
                     {kTick, 0}, {w_player_frame, 2}, {w_player_hitbox, 0xF8}, {w_player_hitbox + 1, 0xFF},
                     {w_player_hitbox + 2, 0xF5},
                     {w_player_hitbox + 3, 0x0B}});
    // Nothing on the player's side ends phase 5.
    for (int n = 0; n < 100; ++n) frame(f);
    expect_bytes(c, {{w_player_state, 0x8A}, {w_player_link_phase, 0x85}, {w_player_frame, 2}, {kTick, 0}});
    for (int n = 1; n <= 8; ++n) {
      frame(f, n == 1 ? link_phase(0x86) : [](QVContext*) {});
      EXPECT_EQ(memory(c, w_player_link_phase), n < 8 ? 0x86 : 0x87) << n;
      EXPECT_EQ(memory(c, w_player_frame), n < 8 ? 1 : 0) << n;
    }
    for (int n = 1; n <= 8; ++n) {
      frame(f);
      EXPECT_EQ(memory(c, w_player_link_phase), n < 8 ? 0x87 : 0x88) << n;
    }
    expect_bytes(c, {{w_player_anim_table, 0x42}, {kTableLow, 0xBD}, {w_player_frame, uint8_t(facing ? 2 : 0)}});
    for (int n = 1; n < 8; ++n) EXPECT_EQ(frame(f), 0x8A) << n;
    frame(f);
    expect_form_ended(c);
  }
}

// An object that clears the phase while it holds the player sends state 0x8A
// into its last step; the step timer goes on from where phase 6 left it.
TEST(HeldAndReleaseStates, AnObjectLettingGoEndsTheFormOnTheStepTimer) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { drift_form_held(c, 0); });
  frame(f);
  for (int n = 0; n < 3; ++n) frame(f, n == 0 ? link_phase(0x86) : [](QVContext*) {});
  EXPECT_EQ(memory(f.c(), kTick), 3);
  for (int n = 1; n < 5; ++n) EXPECT_EQ(frame(f, n == 1 ? link_phase(0) : [](QVContext*) {}), 0x8A) << n;
  frame(f);
  expect_form_ended(f.c());
}

// State 0x8B as the contact code enters it: three steps of 8 frames.
TEST(HeldAndReleaseStates, TheReleaseWithoutAnObject) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_state(c, 0x8B, 1);
    memory(c, w_form_flag_0b) = 1;
    memory(c, w_object_pass_hold) = 1;
    put(c, w_player_anim_table, {0x53, 0xD2});
    put(c, w_player_anim_counter, {0, 0});
    memory(c, w_player_state_counter) = 0;
    memory(c, w_player_frame) = 2;
  });
  QVContext* c = f.c();
  struct Step {
    uint8_t frame_during, counter_after, frame_after, table_high_after;
  } const steps[] = {{1, 1, 0, 0x53}, {0, 2, 2, 0x42}};
  for (const Step& s : steps) {
    for (int n = 1; n <= 8; ++n) {
      EXPECT_EQ(frame(f), 0x8B);
      if (n < 8) {
        EXPECT_EQ(memory(c, w_player_frame), s.frame_during) << n;
      }
    }
    expect_bytes(c, {{w_player_state_counter, s.counter_after},
                     {w_player_frame, s.frame_after},
                     {w_player_anim_table, s.table_high_after},
                     {kTick, 0}});
  }
  for (int n = 1; n < 8; ++n) EXPECT_EQ(frame(f), 0x8B) << n;
  frame(f);
  expect_form_ended(c);
  EXPECT_EQ(memory(c, w_player_state_counter), 0);
}

// ---- States 0xA8-0xAE ----

// After the contact and the tile swap, the entry 4E49 run: the object holds
// the player, who faces `facing`; a ceiling at row 3, the floor at row 10.
// The form's classes show whether the level-state reset runs.
void held_by_object(QVContext* c, uint8_t facing) {
  in_state(c, 0x98, facing);
  put_position(c, 0x0070, kStartX);
  for (int column = 0; column < 32; ++column) block(c, 3, column) = kSolid;
  memory(c, w_object_pass_hold) = 1;
  memory(c, w_top_exit_armed) = 0;
  memory(c, w_form_modes) = 0x77;
  memory(c, w_view_band) = 6;
  map_rom_bank(c, kBank);
  const uint16_t pc = c->pc;  // the call returns to a marker; a run goes on from here
  call_routine(c, 0x4E49, Engine::interpreter);
  c->pc = pc;
  map_bank_05(c);
}

TEST(HeldByObjectSequence, TheEntryOfState0xA8) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const uint8_t facing : {0, 1}) {
      QVContextPtr c = started_cartridge(model);
      held_by_object(c.get(), facing);
      expect_bytes(c.get(), {{w_player_attach, 1}, {w_player_state, 0xA8}, {w_player_anim_table, 0x57},
                             {kTableLow, 0x4F}, {w_player_anim_counter, 0},
                             {kTick, 0}, {w_player_attr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)},
                             {w_player_frame, uint8_t(facing ? 0x0B : 0x08)}});
    }
  }
}

// The position at the start of each state, and the frames each state lasted.
struct SequenceRun {
  std::map<uint8_t, uint16_t> y_at, x_at;
  std::map<uint8_t, int> frames;
};

// Runs the sequence from state 0xA8 to state 0x98, the object letting go
// before frame `held` + 1; `each` checks the n-th frame of a state after it ran.
SequenceRun run_sequence(Frames& f, int held,
                         const std::function<void(uint8_t state, int n)>& each = [](uint8_t, int) {}) {
  SequenceRun run;
  QVContext* c = f.c();
  uint8_t state = memory(c, w_player_state);
  run.y_at[state] = y_of(c);
  run.x_at[state] = x_of(c);
  for (int n = 0; state != 0x98 && n < 1000; ++n) {
    const uint8_t next = frame(f, [&](QVContext* m) {
      if (n == held) memory(m, w_player_attach) = 0;
    });
    each(state, ++run.frames[state]);
    if (next != state) {
      run.y_at[next] = y_of(c);
      run.x_at[next] = x_of(c);
    }
    state = next;
  }
  EXPECT_EQ(state, 0x98) << "the sequence did not end";
  return run;
}

TEST(HeldByObjectSequence, EachStateLastsItsFramesAndMovesAlongThePath) {
  for (const uint8_t facing : {0, 1}) {
    SCOPED_TRACE(int(facing));
    Frames f(facing ? QV_TEST_MONOCHROME : QV_TEST_COLOUR, [&](QVContext* c) { held_by_object(c, facing); });
    QVContext* c = f.c();
    const SequenceRun run = run_sequence(f, 30, [&](uint8_t state, int n) {
      if (state == 0xA8) {
        EXPECT_EQ(y_of(c), 0x0070) << "held";
      }
      if (state == 0xAA) {
        EXPECT_EQ(memory(c, w_player_sprite_off), 1);
      }
      if (state != 0xAC) return;
      EXPECT_EQ(memory(c, w_player_sprite_off), n < 88 ? 1 : 0) << n;
      if (n == 88) {
        EXPECT_EQ(requested_sound_effect(c), 0x84);
        EXPECT_EQ(memory(c, w_player_frame), 0);
      }
    });
    EXPECT_EQ(run.frames.at(0xA8), 31);
    EXPECT_EQ(run.frames.at(0xA9), 12);
    EXPECT_EQ(run.frames.at(0xAA), 18);
    EXPECT_EQ(run.frames.at(0xAB), 152);
    EXPECT_EQ(run.frames.at(0xAC), 103);
    EXPECT_EQ(run.frames.at(0xAE), 72);
    // 0xA9: 4 up and 6 away from the facing; 0xAA: on that way 2 a frame and 1
    // in its ninth, with 3 down in each of nine frames; 0xAB: 40 right and 16
    // down whatever the facing; 0xAC: 16 right, 20 up and 12 down.
    const int away = facing ? -1 : 1;
    EXPECT_EQ(run.y_at.at(0xAA) - run.y_at.at(0xA9), -4);
    EXPECT_EQ(run.x_at.at(0xAA) - run.x_at.at(0xA9), 6 * away);
    EXPECT_EQ(run.y_at.at(0xAB) - run.y_at.at(0xAA), 27);
    EXPECT_EQ(run.x_at.at(0xAB) - run.x_at.at(0xAA), 17 * away);
    EXPECT_EQ(run.y_at.at(0xAC) - run.y_at.at(0xAB), 16);
    EXPECT_EQ(run.x_at.at(0xAC) - run.x_at.at(0xAB), 40);
    EXPECT_EQ(run.y_at.at(0xAD) - run.y_at.at(0xAC), -8);
    EXPECT_EQ(run.x_at.at(0xAD) - run.x_at.at(0xAC), 16);
    // 0xAD rises 3 a frame until the head meets the ceiling.
    EXPECT_GT(run.frames.at(0xAD), 1);
    EXPECT_EQ(run.y_at.at(0xAE) - run.y_at.at(0xAD), -3 * run.frames.at(0xAD));
    // 0xAE falls back to the floor. The end skips the level-state reset.
    EXPECT_EQ(y_of(c), kFloorY);
    expect_bytes(c, {{w_object_pass_hold, 0},
                     {w_alt_tileset_active, 0},
                     {w_top_exit_armed, 1},
                     {w_player_flash_timer, 0x10},
                     {w_form_modes, 0x77},
                     {w_player_attach, 0}});
    EXPECT_EQ(word_at(c, w_player_next_routine), 0x0F2F);
  }
}

// The phase the object reads in w_object_pass_hold: 2 from state 0xA9, 0x10
// from 0xAB, 0x20 from 0xAC; w_exit_upward is set from 0xAD on.
TEST(HeldByObjectSequence, ThePhasesTheObjectWaitsFor) {
  Frames f(QV_TEST_COLOUR, [](QVContext* c) { held_by_object(c, 0); });
  const std::map<uint8_t, uint8_t> phase = {{0xA8, 1},    {0xA9, 2},    {0xAA, 2}, {0xAB, 0x10},
                                            {0xAC, 0x20}, {0xAD, 0x20}, {0xAE, 0x20}};
  run_sequence(f, 0, [&](uint8_t, int) {
    const uint8_t state = memory(f.c(), w_player_state);
    if (state == 0x98) return;
    EXPECT_EQ(memory(f.c(), w_object_pass_hold), phase.at(state)) << std::hex << int(state);
    EXPECT_EQ(memory(f.c(), w_top_exit_armed), state >= 0xAD ? 1 : 0) << std::hex << int(state);
    EXPECT_EQ(memory(f.c(), w_alt_tileset_active), 1);
  });
}

// A block right above the head ends state 0xAD in its first frame.
TEST(HeldByObjectSequence, ARiseUnderABlockLastsOneFrame) {
  Frames f(QV_TEST_MONOCHROME, [](QVContext* c) {
    in_state(c, 0xAD, 0);
    put_position(c, 0x0070, kStartX);
    put(c, w_player_hitbox, {0xF0, 0xFF, 0xF7, 0x09});
    block(c, 5, 16) = kSolid;
  });
  EXPECT_EQ(frame(f), 0xAE);
  expect_bytes(f.c(),
               {{w_player_action_timer, 0x18}, {w_player_facing, 0}, {w_player_frame, 0}, {w_player_state_counter, 0}});
}

// ---- Lock-step runs until the sequence hands the player to state 0x98 ----

struct ObjectCase {
  std::string name;
  int model;
  std::function<void(QVContext*)> fixture;
  // The holding object's writes before frame `n` (0 first).
  std::function<void(QVContext*, int n)> object;
};

void PrintTo(const ObjectCase& t, std::ostream* os) { *os << t.name; }

std::vector<ObjectCase> object_cases() {
  return {
      {"monochrome_HeldThenTaken", QV_TEST_MONOCHROME, [](QVContext* c) { drift_form_held(c, 0); },
       [](QVContext* c, int n) {
         if (n == 20) memory(c, w_player_link_phase) = 0x86;
       }},
      {"colour_Released", QV_TEST_COLOUR,
       [](QVContext* c) {
         in_state(c, 0x8B, 1);
         memory(c, w_form_flag_0b) = 1;
         put(c, w_player_anim_counter, {0, 0});
         memory(c, w_player_state_counter) = 0;
       },
       [](QVContext*, int) {}},
      {"colour_HeldByObjectFacingLeft", QV_TEST_COLOUR, [](QVContext* c) { held_by_object(c, 0); },
       [](QVContext* c, int n) {
         if (n == 20) memory(c, w_player_attach) = 0;
       }},
      {"monochrome_HeldByObjectFacingRight", QV_TEST_MONOCHROME, [](QVContext* c) { held_by_object(c, 1); },
       [](QVContext* c, int n) {
         if (n == 5) memory(c, w_player_attach) = 0;
       }},
  };
}

class HeldByObjectLockstep : public testing::TestWithParam<ObjectCase> {};

TEST_P(HeldByObjectLockstep, NoMismatchUntilState0x98Follows) {
  const ObjectCase& t = GetParam();
  QVContextPtr translated = make_cartridge_context(t.model);
  QVContextPtr interpreted = make_cartridge_context(t.model);
  for (QVContext* c : {translated.get(), interpreted.get()}) {
    start_for_fixture(c);
    t.fixture(c);
  }
  constexpr int kFrameLimit = 600;
  int n = 0;
  for (; n < kFrameLimit && !HasFailure(); ++n) {
    for (QVContext* c : {translated.get(), interpreted.get()}) t.object(c, n);
    expect_lockstep_frames(translated.get(), interpreted.get(), 1, nullptr);
    if (memory(translated.get(), w_player_state) == 0x98) break;
  }
  EXPECT_LT(n, kFrameLimit) << "state 0x98 never followed; state " << std::hex
                            << int(memory(translated.get(), w_player_state));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HeldByObjectLockstep, testing::ValuesIn(object_cases()),
                         [](const testing::TestParamInfo<ObjectCase>& param) { return param.param.name; });

}  // namespace
