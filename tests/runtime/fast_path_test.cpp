// Translated code's inline memory fast path: work RAM and high RAM directly,
// everything else through the bus, and the register shortcut of benchmark mode.

#include <gtest/gtest.h>

#include "core/switches.h"
#include "cpu/fast_path.h"
#include "cpu/instruction_semantics.h"
#include "state/data_mod.h"
#include "support/audio_temp_dir.h"
#include "support/cartridge_images.h"
#include "support/data_mod_file.h"
#include "support/test_context.h"

namespace {

TEST(FastPath, WorkRamBanksAndHighRamAreReadAndWrittenDirectly) {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  // Bank 7 puts DFFF at 7 * 0x1000 + 0xFFF = 0x7FFF, the last byte of work RAM.
  ctx->wram_bank = 7;
  vxrt_fast_write8(ctx.get(), 0xDFFF, 0x5A);
  EXPECT_EQ(ctx->wram[0x7FFF], 0x5A);
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0xDFFF), 0x5A);
  vxrt_fast_write8(ctx.get(), 0xFF80, 0x33);
  EXPECT_EQ(ctx->hram[0], 0x33);
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0xE000), ctx->wram[0]) << "echo RAM answers through the bus";
}

// ROM is read from the mapped bank directly, following every bank switch, and
// through the bus's data mod while one applies.
TEST(FastPath, RomReadsFollowTheMappedBankAndTheDataMod) {
  ScopedTempDir dir;
  const std::vector<uint8_t> image = make_image(8 * kRomBank, 0x19);
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  load_image(ctx.get(), image);
  // The first byte of each bank holds its number. Bank 0 can be mapped at 4000 too, and 9 wraps to
  // 1 in an image of eight banks. The order ends with 2 because the data mod below changes that
  // bank.
  for (uint8_t bank : {1, 5, 0, 7, 9, 2}) {
    qv_write8(ctx.get(), 0x2000, bank);
    EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0x4000), bank % 8) << "bank " << int(bank);
    EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0x0000), 0) << "bank " << int(bank);
  }
  // Replaces one byte, the first of bank 2, which the loop left mapped at 4000.
  write_file_bytes("mod.qvdmod", data_mod_file(image, {{2 * kRomBank, 1, 0x99}}));
  ASSERT_EQ(vxrt_data_mod_load_file(ctx.get(), "mod.qvdmod"), QV_DATA_MOD_OK);
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0x4000), 0x99);
  vxrt_data_mod_unload(ctx.get());
  // Unloading brings back the image's own byte, so the fast path must not hold on to the modified
  // one.
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0x4000), 2);
}

TEST(FastPath, DuringOamDmaEverythingGoesThroughTheBus) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  ctx->hram[0] = 0x11;
  ctx->wram[0] = 0x22;
  ctx->dma.active = 1;
  // The transfer reads from page C1, so it occupies the bus that work RAM is on, and a CPU read of
  // C000 cannot see the 0x22 stored there.
  ctx->dma.active_source_high = 0xC1;
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0xFF80), 0x11) << "high RAM stays reachable";
  EXPECT_NE(vxrt_fast_read8(ctx.get(), 0xC000), 0x22) << "the DMA's bus is blocked";
}

TEST(FastPath, BenchmarkModeReadsLcdRegistersFromThePage) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  ctx->io[QV_IO_STAT] = 0x42;  // a stale copy: the PPU has not caught up
  // Moving the clock by 400 cycles without a tick leaves the PPU that far behind, so a read that
  // advances it can be told from one that does not.
  ctx->cycles += 400;
  vxrt_time_base_counters_set(ctx.get());  // time moved by hand, not by ticks
  vxrt_benchmark_fast_tick_enabled = 1;
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0xFF41), 0x42);
  EXPECT_EQ(ctx->last_sync_cycles + 400, ctx->cycles) << "the PPU was not advanced";
  // DIV is the high byte of the 16-bit counter and is taken from there even in benchmark mode.
  EXPECT_EQ(vxrt_fast_read8(ctx.get(), 0xFF04), ctx->div_counter >> 8);
  vxrt_benchmark_fast_tick_enabled = 0;
  // Only the side effect counts here: the read has to bring the PPU up to the current cycle.
  vxrt_fast_read8(ctx.get(), 0xFF41);
  EXPECT_EQ(ctx->last_sync_cycles, ctx->cycles) << "outside benchmark mode the bus advances the PPU";
}

TEST(FastPath, RegisterWritesAlwaysGoThroughTheBus) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  vxrt_benchmark_fast_tick_enabled = 1;
  const uint8_t ly = ctx->io[QV_IO_LY];
  // Writes a value that differs from the current one, so a store straight into the register page
  // would show.
  vxrt_fast_write8(ctx.get(), 0xFF44, static_cast<uint8_t>(ly + 1));
  vxrt_benchmark_fast_tick_enabled = 0;
  EXPECT_EQ(ctx->io[QV_IO_LY], ly) << "LY is read-only";
}

TEST(FastPath, TranslatedTestBreakpointTicksItsCycles) {
  QVContextPtr ctx = make_test_context(QV_TEST_MONOCHROME);
  vxrt_test_breakpoint_enabled = 1;
  const uint32_t before = ctx->cycles;
  const QVOperands operands{0x0200, 0x0201, 0x0201, 0, 0};
  // Opcode 0x40 is LD B,B. With the switch on it stops the machine, but it still takes its 4
  // cycles and leaves PC at the next instruction.
  qv_execute<0x40, QVFastAccess>(ctx.get(), operands);
  vxrt_test_breakpoint_enabled = 0;
  EXPECT_EQ(ctx->cycles - before, 4u);
  EXPECT_EQ(ctx->stopped, 1);
  EXPECT_EQ(ctx->pc, 0x0201);
}

}  // namespace
