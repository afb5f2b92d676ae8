// The run loop: interrupt service, waking and fast-forwarding a halted CPU,
// keeping a stopped CPU ticking, and the debug step.

#include <gtest/gtest.h>

#include "core/switches.h"
#include "cpu/halt_fast_forward.h"
#include "cpu/run_loop.h"
#include "devices/joypad.h"
#include "ppu/ppu.h"
#include "support/rom_context.h"

namespace {

constexpr uint16_t kCode = 0x0200;

QVContextPtr machine_at_code(int model = QV_TEST_MONOCHROME) {
  TestRom rom;
  rom.at(kCode, {0x00, 0x18, 0xFD});  // NOP; JR -3
  QVContextPtr ctx = make_rom_context(rom, model);
  ctx->pc = kCode;
  ctx->sp = 0xDFF0;
  return ctx;
}

// The word at sp, for a stack in work RAM.
uint16_t stacked_word(const QVContext* ctx) {
  const size_t offset = ctx->sp - 0xC000u;
  return static_cast<uint16_t>(ctx->wram[offset] | ctx->wram[offset + 1] << 8);
}

TEST(RunLoop, ReturnsAtOnceWhileTheFrameIsDone) {
  QVContextPtr ctx = machine_at_code();
  ctx->frame_done = 1;
  EXPECT_EQ(qv_run_cycles(ctx.get(), 0), 0u);
  EXPECT_EQ(ctx->pc, kCode);
}

TEST(RunLoop, HaltedCpuWithoutImeWakesWithoutService) {
  QVContextPtr ctx = machine_at_code();
  ctx->halted = 1;
  ctx->io[QV_IO_IE] = 0x04;
  ctx->io[QV_IO_IF] = 0x04;
  qv_run_cycles(ctx.get(), 4);
  EXPECT_EQ(ctx->halted, 0);
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x04, 0x04);
  EXPECT_EQ(ctx->sp, 0xDFF0);
}

TEST(Interrupts, ServiceTakes20CyclesAndPushesTheInterruptedPc) {
  QVContextPtr ctx = machine_at_code();
  ctx->ime = 1;
  ctx->io[QV_IO_IE] = 0x05;
  ctx->io[QV_IO_IF] = 0x04 | 0x01;
  const uint32_t before = ctx->cycles;
  qv_handle_interrupts(ctx.get());
  EXPECT_EQ(ctx->cycles - before, 20u);
  EXPECT_EQ(ctx->pc, 0x0040) << "VBlank comes first";
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x1F, 0x04);
  EXPECT_EQ(ctx->ime, 0);
  EXPECT_EQ(ctx->stopped, 1);
  EXPECT_EQ(ctx->sp, 0xDFEE);
  EXPECT_EQ(stacked_word(ctx.get()), kCode);
}

TEST(Interrupts, PushOntoIeCanCancelTheDispatch) {
  QVContextPtr ctx = machine_at_code();
  ctx->ime = 1;
  ctx->sp = 0x0000;  // the high byte of pc (02) lands on IE
  ctx->io[QV_IO_IE] = 0x01;
  ctx->io[QV_IO_IF] = 0x01;
  const uint32_t before = ctx->cycles;
  qv_handle_interrupts(ctx.get());
  EXPECT_EQ(ctx->cycles - before, 20u);
  EXPECT_EQ(ctx->pc, 0x0000);
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x1F, 0x01) << "a cancelled dispatch leaves IF alone";
}

TEST(Interrupts, PushOntoIfDecidesByTheRequestsAroundTheWrite) {
  {
    // sp FF11: the low byte of pc (00) goes into IF; the choice uses IF from before.
    QVContextPtr ctx = machine_at_code();
    ctx->ime = 1;
    ctx->sp = 0xFF11;
    ctx->io[QV_IO_IE] = 0x04;
    ctx->io[QV_IO_IF] = 0x04;
    qv_handle_interrupts(ctx.get());
    EXPECT_EQ(ctx->pc, 0x0050);
  }
  {
    // sp FF10: the high byte (02, STAT) replaces the timer request in IF and is
    // what gets taken.
    QVContextPtr ctx = machine_at_code();
    ctx->ime = 1;
    ctx->sp = 0xFF10;
    ctx->io[QV_IO_IE] = 0x06;
    ctx->io[QV_IO_IF] = 0x04;
    qv_handle_interrupts(ctx.get());
    EXPECT_EQ(ctx->pc, 0x0048);
  }
}

TEST(RunLoop, DebugStepOfAHaltedCpuTicksFourCycles) {
  QVContextPtr ctx = machine_at_code();
  ctx->halted = 1;
  EXPECT_EQ(qv_debug_step(ctx.get(), 0), 4u);
  EXPECT_EQ(ctx->halted, 1);
}

TEST(RunLoop, StoppedCpuTicksUntilASelectedButtonIsPressed) {
  QVContextPtr ctx = machine_at_code();
  uint8_t lines[2] = {0xFF, 0xFF};
  ctx->joypad_state = lines;
  ctx->stop_mode_active = 1;
  ctx->io[QV_IO_P1] = 0x10;  // buttons selected
  EXPECT_EQ(qv_run_cycles(ctx.get(), 40), 40u);
  EXPECT_EQ(ctx->stop_mode_active, 1);
  EXPECT_EQ(ctx->pc, kCode);
  lines[1] = 0xFE;  // A pressed
  qv_run_cycles(ctx.get(), 8);
  EXPECT_EQ(ctx->stop_mode_active, 0);
}

// The fast-forward step straight from PPU states.
struct HaltStepCase {
  const char* name;
  int model;
  uint32_t mode;
  uint32_t mode_cycles;
  uint8_t line;
  bool benchmark;
  uint32_t budget;
  uint32_t expected;
};

TEST(HaltFastForward, StepsToTheNextPpuEvent) {
  const HaltStepCase cases[] = {
      {"mode 2 at dot 10", 0, QV_PPU_OAM_SCAN, 10, 5, false, 0, 68},
      {"colour model never skips", 1, QV_PPU_OAM_SCAN, 10, 5, false, 0, 4},
      {"mode 3 crossed 4 at a time", 0, QV_PPU_DRAWING, 30, 5, false, 0, 4},
      {"HBlank to its end", 0, QV_PPU_HBLANK, 4, 5, false, 0, 200},
      {"VBlank line 153 before dot 4", 0, QV_PPU_VBLANK, 1, 153, false, 0, 4},
      {"VBlank line to its end", 0, QV_PPU_VBLANK, 56, 150, false, 0, 400},
      {"benchmark: line 10 dot 100 to VBlank", 0, QV_PPU_DRAWING, 20, 10, true, 0, 61004},
      {"clamped to 6 left", 0, QV_PPU_OAM_SCAN, 10, 5, false, 6, 4},
      {"clamped to 3 left", 0, QV_PPU_OAM_SCAN, 10, 5, false, 3, 3},
  };
  for (const HaltStepCase& test : cases) {
    QVContextPtr ctx = machine_at_code(test.model);
    QVPpu* ppu = ctx->ppu;
    ppu->mode = test.mode;
    ppu->mode_cycles = test.mode_cycles;
    ppu->line = test.line;
    ppu->hblank_dots = 204;
    ppu->mode3_dots = 172;
    ctx->io[QV_IO_LCDC] = 0x91;
    ctx->io[QV_IO_IE] = 0x01;
    ctx->io[QV_IO_IF] = 0x00;
    vxrt_benchmark_fast_tick_enabled = test.benchmark;
    EXPECT_EQ(vxrt_halted_step(ctx.get(), test.budget, ctx->cycles), test.expected) << test.name;
    vxrt_benchmark_fast_tick_enabled = 0;
  }
}

TEST(HaltFastForward, AnythingElseRunningKeepsFourCycleSteps) {
  QVContextPtr ctx = machine_at_code();
  ctx->ppu->mode = QV_PPU_OAM_SCAN;
  ctx->ppu->mode_cycles = 10;
  ctx->io[QV_IO_LCDC] = 0x91;
  ASSERT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 68u);
  ctx->io[QV_IO_TAC] = 0x04;
  EXPECT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 4u) << "timer running";
  ctx->io[QV_IO_TAC] = 0;
  ctx->serial_active = 1;
  EXPECT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 4u) << "serial transfer";
  ctx->serial_active = 0;
  ctx->io[QV_IO_LCDC] = 0x00;
  EXPECT_EQ(vxrt_halted_step(ctx.get(), 0, ctx->cycles), 4u) << "LCD off";
}

}  // namespace
