// The cycle at which each instruction touches memory, and the control-flow and
// stack rules shared by every executor.

#include <gtest/gtest.h>

#include "core/switches.h"
#include "cpu/interpreter.h"
#include "cpu/timed_flow.h"
#include "support/rom_context.h"

namespace {

constexpr uint16_t kCode = 0x0200;

struct Machine {
  QVContextPtr ctx;

  explicit Machine(std::initializer_list<uint8_t> code, int model = QV_TEST_MONOCHROME) {
    TestRom rom;
    rom.at(kCode, code);
    ctx = make_rom_context(rom, model);
    ctx->sp = 0xDFF0;
    ctx->pc = kCode;
  }

  // Runs one instruction at the code address; returns the cycles it took.
  uint32_t step() {
    const uint32_t before = ctx->cycles;
    ctx->single_step = 1;
    ctx->stopped = 0;
    qv_interpret(ctx.get(), ctx->pc);
    return ctx->cycles - before;
  }
};

struct AccessCase {
  const char* name;
  std::initializer_list<uint8_t> code;
  uint32_t cycle;  // cycles elapsed when the access happens
};

// A write to FF46 starts the OAM DMA's 8-cycle delay, so the delay left at the
// end of the instruction tells how many cycles followed the write.
TEST(AccessTiming, WritesLandOnTheirCycle) {
  const AccessCase cases[] = {
      {"LD (HL),A", {0x77}, 7},        {"LD (BC),A", {0x02}, 7},        {"LD (a16),A", {0xEA, 0x46, 0xFF}, 15},
      {"LDH (a8),A", {0xE0, 0x46}, 11}, {"LD (C),A", {0xE2}, 7},         {"LD (HL),n8", {0x36, 0x12}, 11},
      {"LD (HL+),A", {0x22}, 7},       {"INC (HL)", {0x34}, 8},         {"SET 0,(HL)", {0xCB, 0xC6}, 12},
      {"PUSH BC", {0xC5}, 11},         {"CALL a16", {0xCD, 0x00, 0x10}, 19}, {"RST $38", {0xFF}, 11},
  };
  for (const AccessCase& test : cases) {
    Machine machine(test.code);
    QVContext* ctx = machine.ctx.get();
    qv_set_hl(ctx, 0xFF46);
    ctx->b = 0xFF;
    ctx->c = 0x46;
    ctx->sp = 0xFF47;  // a push's first byte lands on FF46
    const uint32_t cycles = machine.step();
    EXPECT_TRUE(ctx->dma.start_pending) << test.name;
    EXPECT_EQ(ctx->dma.start_delay, 8 - (cycles - test.cycle)) << test.name;
  }
}

// TIMA counts every 16 cycles with TAC 05; placing the divider so that the count
// falls after exactly k cycles shows whether a read came before or after it.
TEST(AccessTiming, ReadsLandOnTheirCycle) {
  const AccessCase cases[] = {
      {"LD A,(HL)", {0x7E}, 7},      {"LD A,(a16)", {0xFA, 0x05, 0xFF}, 15}, {"LDH A,(a8)", {0xF0, 0x05}, 11},
      {"LD A,(C)", {0xF2}, 7},       {"LD A,(HL+)", {0x2A}, 7},              {"ADD A,(HL)", {0x86}, 7},
      {"LD A,(BC)", {0x0A}, 7},      {"OR (HL)", {0xB6}, 7},
  };
  for (const AccessCase& test : cases) {
    for (uint32_t edge : {test.cycle, test.cycle + 1}) {
      Machine machine(test.code);
      QVContext* ctx = machine.ctx.get();
      qv_set_hl(ctx, 0xFF05);
      ctx->b = 0xFF;
      ctx->c = 0x05;
      ctx->a = 0;
      ctx->io[QV_IO_TAC] = 0x05;
      ctx->io[QV_IO_TIMA] = 0;
      ctx->div_counter = static_cast<uint16_t>(16 - edge);
      machine.step();
      EXPECT_EQ(ctx->a, edge <= test.cycle ? 1 : 0) << test.name << " with the count after " << edge;
    }
  }
}

TEST(TimedFlow, PushAndPopOfAfKeepOnlyTheFlagBits) {
  Machine machine({0xF5, 0xF1});  // PUSH AF; POP AF
  QVContext* ctx = machine.ctx.get();
  ctx->a = 0x12;
  ctx->f_z = 1;
  ctx->f_n = 0;
  ctx->f_h = 0;
  ctx->f_c = 1;
  machine.step();
  EXPECT_EQ(ctx->wram[0x1FEE], 0x90);  // F low byte at DFEE
  EXPECT_EQ(ctx->wram[0x1FEF], 0x12);
  ctx->wram[0x1FEE] = 0xFF;
  machine.step();
  EXPECT_EQ(ctx->a, 0x12);
  EXPECT_EQ(ctx->f, 0xF0);
  EXPECT_TRUE(ctx->f_z && ctx->f_n && ctx->f_h && ctx->f_c);
}

TEST(TimedFlow, RetiWithAnInterruptPendingYields) {
  Machine machine({0xD9});
  QVContext* ctx = machine.ctx.get();
  ctx->io[QV_IO_IE] = 0x04;
  ctx->io[QV_IO_IF] = 0x04;
  EXPECT_EQ(machine.step(), 16u);
  EXPECT_EQ(ctx->ime, 1);
  EXPECT_EQ(ctx->ime_pending, 0);
  EXPECT_EQ(ctx->stopped, 1);
}

TEST(TimedFlow, EiTakesEffectAfterTheNextInstructionsTick) {
  Machine machine({0xFB, 0x00, 0xF3});  // EI; NOP; DI
  QVContext* ctx = machine.ctx.get();
  ctx->io[QV_IO_IE] = 0x01;
  ctx->io[QV_IO_IF] = 0x01;
  machine.step();
  EXPECT_EQ(ctx->ime, 1);
  EXPECT_EQ(ctx->stopped, 0) << "EI's own tick checks before IME is set";
  machine.step();
  EXPECT_EQ(ctx->stopped, 1) << "the next instruction's tick sees the interrupt";
  ctx->ime_pending = 1;
  machine.step();
  EXPECT_EQ(ctx->ime, 0);
  EXPECT_EQ(ctx->ime_pending, 0);
}

TEST(TimedFlow, StopSwitchesSpeedOnTheColourModelWhenArmed) {
  Machine colour({0x10, 0x00}, QV_TEST_COLOUR);
  colour.ctx->io[QV_IO_KEY1] = 0x01;
  // The switch comes before STOP's own 4 cycles, which already run at double speed.
  EXPECT_EQ(colour.step(), 2u);
  EXPECT_EQ(colour.ctx->kqv_double_speed, 1);
  EXPECT_EQ(colour.ctx->io[QV_IO_KEY1] & 1, 0);
  EXPECT_EQ(colour.ctx->stop_mode_active, 0);
  EXPECT_EQ(colour.ctx->stopped, 1);
  EXPECT_EQ(colour.ctx->pc, kCode + 2);

  Machine monochrome({0x10, 0x00});
  monochrome.step();
  EXPECT_EQ(monochrome.ctx->stop_mode_active, 1);
  EXPECT_EQ(monochrome.ctx->stopped, 1);
  EXPECT_EQ(monochrome.ctx->pc, kCode + 2);
}

TEST(TimedFlow, HaltWithoutImeAndAPendingInterruptTakesTheHaltBug) {
  Machine machine({0x76, 0x3C});  // HALT; INC A
  QVContext* ctx = machine.ctx.get();
  ctx->io[QV_IO_IE] = 0x01;
  ctx->io[QV_IO_IF] = 0x01;
  ctx->a = 0;
  machine.step();
  EXPECT_EQ(ctx->halted, 0);
  EXPECT_EQ(ctx->halt_bug, 1);
  machine.step();  // INC A runs without advancing pc...
  EXPECT_EQ(ctx->pc, kCode + 1);
  machine.step();  // ...and then once more
  EXPECT_EQ(ctx->a, 2);

  Machine halting({0x76});
  halting.ctx->ime = 1;
  halting.ctx->io[QV_IO_IE] = 0x01;
  halting.ctx->io[QV_IO_IF] = 0x01;
  halting.step();
  EXPECT_EQ(halting.ctx->halted, 1);
  EXPECT_EQ(halting.ctx->halt_bug, 0);
}

TEST(TimedFlow, TestBreakpointTicksItsCyclesAndStops) {
  Machine machine({0x40});
  vxrt_test_breakpoint_enabled = 1;
  EXPECT_EQ(machine.step(), 4u);
  vxrt_test_breakpoint_enabled = 0;
  EXPECT_EQ(machine.ctx->stopped, 1);
  EXPECT_EQ(machine.ctx->pc, kCode + 1);
}

TEST(TimedFlow, StackPointerOffsetFlagsComeFromTheLowByte) {
  struct Case {
    uint16_t sp;
    uint8_t e;
    uint16_t result;
    uint8_t h, c;
  };
  const Case cases[] = {{0x0000, 0xFF, 0xFFFF, 0, 0}, {0x0001, 0xFF, 0x0000, 1, 1}, {0x00F8, 0x08, 0x0100, 1, 1},
                        {0xFFF8, 0x02, 0xFFFA, 0, 0}};
  for (const Case& test : cases) {
    Machine add({0xE8, test.e});
    add.ctx->sp = test.sp;
    EXPECT_EQ(add.step(), 16u);
    EXPECT_EQ(add.ctx->sp, test.result);
    EXPECT_EQ(add.ctx->f_h, test.h);
    EXPECT_EQ(add.ctx->f_c, test.c);
    EXPECT_EQ(add.ctx->f_z, 0);

    Machine load({0xF8, test.e});
    load.ctx->sp = test.sp;
    EXPECT_EQ(load.step(), 12u);
    EXPECT_EQ(qv_hl(load.ctx.get()), test.result);
    EXPECT_EQ(load.ctx->sp, test.sp);
    EXPECT_EQ(load.ctx->f_c, test.c);
  }
}

}  // namespace
