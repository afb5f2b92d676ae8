// The run loop: interrupt service, waking and fast-forwarding a halted CPU,
// keeping a stopped CPU ticking, and the debug step.

#include <gtest/gtest.h>

#include "cpu/run_loop.h"
#include "devices/joypad.h"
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

}  // namespace
