// A byte added to a pointer, the step that moves a state's step list on, and
// the Super Quorvel command gate that it passes.

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/fixtures.h"

namespace {

TEST(PointerSteps, AddAToAPointerWithTheCarryOfTheHighByte) {
  struct Case {
    uint16_t routine;
    uint16_t pointer;
    uint8_t a;
    uint16_t result;
    uint8_t flags;
  };
  // The low bytes are added first and their carry goes into the high byte: 0xF0 + 0x20 = 0x110, so
  // 0x12F0 becomes 0x1310. 0xFFF0 + 0x20 runs past the end and wraps to 0x0010.
  const Case cases[] = {
      {0x3C15, 0x12F0, 0x20, 0x1310, 0x00}, {0x3C15, 0xFFF0, 0x20, 0x0010, 0xB0},  // Z H C
      {0x3C1C, 0x1234, 0x00, 0x1234, 0x00}, {0x3C1C, 0x34F0, 0x10, 0x3500, 0x00},
  };
  for (const Case& t : cases) {
    const bool hl = t.routine == 0x3C15;
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, t.routine, [&](QVContext* c) {
      // The pair that is not under test gets a recognisable filler, 0x5555 in HL or 0x6666 in DE,
      // and must come back unchanged.
      qv_set_hl(c, hl ? t.pointer : 0x5555);
      c->d = uint8_t((hl ? 0x6666 : t.pointer) >> 8);
      c->e = uint8_t(hl ? 0x6666 : t.pointer);
      c->b = 0x77;
      c->c = 0x88;
      c->a = t.a;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(hl ? qv_hl(c) : de(c), t.result) << std::hex << t.routine << " " << t.pointer;
    EXPECT_EQ(hl ? de(c) : qv_hl(c), hl ? 0x6666 : 0x5555);
    // A does not survive: the high byte is worked out in it last.
    EXPECT_EQ(c->a, t.result >> 8);
    // The flags are those of the high byte's addition. 0x34F0 + 0x10 carries out of the low byte,
    // yet 0x34 + 1 = 0x35 sets none.
    EXPECT_EQ(flags(c), t.flags);
    EXPECT_EQ(bc(c), 0x7788);
  }
}

TEST(SubstateStep, ClearsTheSceneTimerAndAdvancesTheStep) {
  // 0xFF is the wrap: the step becomes 0, with no upper limit applied.
  for (const uint8_t step : {0x03, 0xFF}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, next_substate, [&](QVContext* c) {
      memory(c, w_game_substate) = step;
      memory(c, w_scene_timer) = 0x33;
      c->b = 0x11;
      c->c = 0x22;
      c->d = 0x33;
      c->e = 0x44;
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_game_substate), uint8_t(step + 1));
    EXPECT_EQ(memory(c, w_scene_timer), 0);
    // The A that cleared the scene timer is left at 0, and HL still points at the step that was
    // incremented.
    EXPECT_EQ(c->a, 0);
    EXPECT_EQ(qv_hl(c), w_game_substate);
    EXPECT_EQ(flags(c), step == 0xFF ? 0xA0 : 0x00);  // Z and H of the wrap
    EXPECT_EQ(bc(c), 0x1122);
    EXPECT_EQ(de(c), 0x3344);
  }
}

TEST(XqvCommandGate, WithoutASuperQuorvelReturnsAfterItsTest) {
  QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  c->a = 0x07;
  EXPECT_EQ(instructions_until_return(c, 0x312A), 4);
  EXPECT_EQ(c->a, 0);
  // The command is moved to B before A is used for the test, so it is not lost on the early
  // return.
  EXPECT_EQ(c->b, 0x07);
  EXPECT_EQ(c->f_z, 1);
}

// With a Super Quorvel: the command goes to 17:4000 with bank 17 mapped, and the
// caller's bank comes back. The sub-state step sends command 1 first.
TEST(XqvCommandGate, WithASuperQuorvelCallsBank17AndRestoresTheCallersBank) {
  struct Case {
    uint16_t routine;
    uint8_t command;
  };
  for (const Case t : {Case{0x312A, 0x05}, Case{0x3C23, 0x01}}) {
    // The engines are driven by hand because the run has to pause halfway, at the entry of bank
    // 17.
    for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
      QVContext* c = ctx.get();
      memory(c, h_xqv_flag) = 1;
      memory(c, w_game_substate) = 2;
      // The bank number in h_rom_bank and the bank really mapped must agree before the call, as
      // both are compared afterwards.
      memory(c, h_rom_bank) = 0x14;
      qv_write8(c, 0x2100, 0x14);
      c->a = t.command;
      // The marker acts as the caller's return address, so reaching it means that the routine has
      // returned with the stack balanced.
      push_word(c, kReturnMarker);
      // Stopping at 0x4000, before bank 17 runs its first instruction, shows the bank and the
      // command just as they are handed over.
      run_until(c, t.routine, 0x4000, engine);
      EXPECT_EQ(c->rom_bank, 0x17);
      EXPECT_EQ(memory(c, h_rom_bank), 0x17);
      EXPECT_EQ(c->a, t.command);
      run_until(c, 0x4000, kReturnMarker, engine);
      EXPECT_EQ(c->rom_bank, 0x14);
      EXPECT_EQ(memory(c, h_rom_bank), 0x14);
      EXPECT_EQ(memory(c, w_game_substate), t.routine == 0x3C23 ? 3 : 2);
    }
  }
}

TEST(PointerSteps, InstructionsThatTheDispatcherResumesAt) {
  // A row gives a routine, an address, the opcode expected there and its role. Code that moves by
  // one byte fails here.
  expect_fixed_instructions({
      {0x312A, 0x312E, 0xC8, "ret z without a Super Quorvel"},
      {0x312A, 0x313A, 0xCD, "call of 17:4000"},
      {0x312A, 0x313D, 0xF1, "return point of 17:4000"},
      {0x312A, 0x3143, 0xC9, "the return"},
      {0x3C15, 0x3C1C, 0x83, "DE += A"},
      {0x3C1C, 0x3C23, 0xF0, "the sub-state step"},
      {0x3C23, 0x3C26, 0x28, "jr z past the command"},
      {0x3C23, 0x3C2A, 0xCD, "call of the gate"},
      {0x3C23, 0x3C2D, 0xAF, "return point of the gate"},
      {0x3C23, 0x3C31, 0x21, "ld hl,w_game_substate"},
      {0x3C23, 0x3C34, 0x34, "inc (hl)"},
      {0x3C23, 0x3C35, 0xC9, "the return"},
  });
  EXPECT_EQ(rom_data[0x3C2F], 0x10) << "the scene timer's address decoded as STOP";
  // Addresses are stored low byte first, so 0xF2 follows the opcode 0x21 at 3C31.
  EXPECT_EQ(rom_data[0x3C32], 0xF2) << "the step's address decoded as LDH A,(C)";
}

}  // namespace
