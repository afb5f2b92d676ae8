// The executors for code in RAM: the OAM-DMA routine in closed form, control
// flow in the I/O page, and the instructions run straight from work RAM.

#include <gtest/gtest.h>

#include "cpu/dispatcher.h"
#include "cpu/ram_executors.h"
#include "support/rom_context.h"

namespace {

// The stack pointer stands at DFF0, which is wram[0x1FF0] because work RAM starts at C000. The
// address lies there low byte first, as a RET pops it: 1234 is stored as 34, 12.
QVContextPtr machine_with_return(uint16_t return_address) {
  TestRom rom;
  QVContextPtr ctx = make_rom_context(rom);
  ctx->sp = 0xDFF0;
  ctx->wram[0x1FF0] = static_cast<uint8_t>(return_address);
  ctx->wram[0x1FF1] = static_cast<uint8_t>(return_address >> 8);
  return ctx;
}

TEST(OamDmaRoutine, RunsInClosedFormAndReturns) {
  QVContextPtr ctx = machine_with_return(0x1234);
  std::copy(std::begin(QV_OAM_DMA_ROUTINE), std::end(QV_OAM_DMA_ROUTINE), ctx->hram);
  ctx->a = 0xC1;
  const uint32_t before = ctx->cycles;
  ASSERT_TRUE(vxrt_try_execute_hram_stub(ctx.get(), 0xFF80));
  EXPECT_EQ(ctx->cycles - before, 672u);
  EXPECT_EQ(ctx->dma.source_high, 0xC1);
  EXPECT_EQ(ctx->pc, 0x1234);
  EXPECT_EQ(ctx->a, 0);
  EXPECT_TRUE(ctx->f_z && ctx->f_n && !ctx->f_h);
}

TEST(OamDmaRoutine, LoopAloneCountsDownTheAItFinds) {
  // Each round costs 16 cycles and the last one 4 fewer, as its jump is not taken. A = 1 makes one
  // round, 12 cycles; A = 0 wraps to FF at the first decrement and makes 256 rounds, 256 * 16 - 4
  // = 4092.
  for (const auto& [a, loop_cycles] : {std::pair<uint8_t, uint32_t>{1, 12}, {0, 4092}}) {
    QVContextPtr ctx = machine_with_return(0x1234);
    std::copy(std::begin(QV_OAM_DMA_ROUTINE) + 4, std::end(QV_OAM_DMA_ROUTINE), ctx->hram + 4);
    ctx->a = a;
    const uint32_t before = ctx->cycles;
    ASSERT_TRUE(vxrt_try_execute_hram_stub(ctx.get(), 0xFF84));
    // The 16 cycles on top are the RET.
    EXPECT_EQ(ctx->cycles - before, loop_cycles + 16) << "A = " << int(a);
  }
}

TEST(OamDmaRoutine, AYieldDuringTheWaitLeavesTheReturnForLater) {
  QVContextPtr ctx = machine_with_return(0x1234);
  std::copy(std::begin(QV_OAM_DMA_ROUTINE), std::end(QV_OAM_DMA_ROUTINE), ctx->hram);
  // 100 cycles run out inside the wait, yet the wait is finished as a whole and just the RET is
  // left over: pc stands on it and sp has not moved.
  ctx->run_budget = 100;
  ctx->run_budget_start = ctx->cycles;
  ASSERT_TRUE(vxrt_try_execute_hram_stub(ctx.get(), 0xFF80));
  EXPECT_EQ(ctx->pc, 0xFF87);
  EXPECT_EQ(ctx->sp, 0xDFF0);
  ctx->run_budget = 0;
  ctx->stopped = 0;
  EXPECT_FALSE(vxrt_try_execute_hram_stub(ctx.get(), 0xFF87)) << "no pattern starts at the RET";
  EXPECT_TRUE(vxrt_try_execute_ram_stub(ctx.get(), 0xFF87));
  EXPECT_EQ(ctx->pc, 0x1234);
}

TEST(HighMemoryExecutor, EiTakesEffectAtOnce) {
  QVContextPtr ctx = machine_with_return(0);
  // On the hardware EI acts one instruction late; here ime is set directly, so nothing may be left
  // in ime_pending.
  ctx->io[0x08] = 0xFB;  // FF08 stores any byte
  ASSERT_TRUE(vxrt_try_execute_highmem_stub(ctx.get(), 0xFF08));
  EXPECT_EQ(ctx->ime, 1);
  EXPECT_EQ(ctx->ime_pending, 0);
  EXPECT_EQ(ctx->pc, 0xFF09);
}

TEST(RamExecutor, RefusesWorkRamDuringOamDmaButRunsHighRam) {
  QVContextPtr ctx = machine_with_return(0);
  ctx->wram[0x100] = 0x00;
  ctx->hram[0x10] = 0x00;
  // Both addresses hold a NOP, so with the DMA active the address alone decides.
  ctx->dma.active = 1;
  EXPECT_FALSE(vxrt_try_execute_ram_stub(ctx.get(), 0xC100));
  EXPECT_TRUE(vxrt_try_execute_ram_stub(ctx.get(), 0xFF90));
}

TEST(RamExecutor, RefusesOperandsThatWouldWrapPastFFFF) {
  QVContextPtr ctx = machine_with_return(0);
  ctx->hram[0x7D] = 0xC2;  // JP NZ,a16 at FFFD would read FFFE-FFFF
  ctx->hram[0x7E] = 0xC2;  // and at FFFE past FFFF
  EXPECT_TRUE(vxrt_try_execute_ram_stub(ctx.get(), 0xFFFD));
  EXPECT_FALSE(vxrt_try_execute_ram_stub(ctx.get(), 0xFFFE));
}

TEST(RamExecutor, ALoopOfHandledInstructionsRunsWithoutTheInterpreter) {
  QVContextPtr ctx = machine_with_return(0);
  put_wram(ctx.get(), 0xC100, {0x3D, 0x20, 0xFD, 0x40});  // DEC A; JR NZ,-3; LD B,B
  ctx->a = 5;
  ctx->single_step = 0;
  // Four rounds of 4 + 12 cycles, a last one of 4 + 8 as the jump falls through, and 4 for the LD
  // B,B: 64 + 12 + 4 = 80.
  ctx->run_budget = 80;  // five rounds of the loop and the LD B,B
  ctx->run_budget_start = ctx->cycles;
  qv_dispatch(ctx.get(), 0xC100);
  EXPECT_EQ(ctx->interpreter_entries, 0u);
  EXPECT_EQ(ctx->a, 0);
  EXPECT_EQ(ctx->pc, 0xC104);
}

}  // namespace
