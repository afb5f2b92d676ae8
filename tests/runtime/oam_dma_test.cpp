/*
 * Checks the OAM DMA unit: its start delay, its pace of one byte every four cycles, the addresses
 * it denies to the CPU, and a restart during a transfer. The tests fill work RAM pages with
 * recognisable bytes, start a transfer by its source page and advance it by a chosen number of
 * cycles. A full run takes 8 cycles of delay and 640 of copying. All state sits in the context, so
 * a test can stop at any cycle and look at it.
 */
#include "devices/oam_dma.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "ppu/ppu.h"
#include "support/test_context.h"

namespace {

// Fills WRAM page `page` (C0-DF, bank 1 at D000) with bytes that name the page.
void fill_wram_page(QVContext* ctx, uint8_t page) {
  // Page C1 lies at 0x100 and page DE at 0x1000 + 0x0E * 0x100 = 0x1E00. Pages outside C0 to DF
  // must not be passed, since the offset would leave the two banks.
  const uint32_t base = page < 0xD0 ? (page - 0xC0) * 0x100u : 0x1000u + (page - 0xD0) * 0x100u;
  for (uint32_t i = 0; i < 0x100; ++i) ctx->wram[base + i] = static_cast<uint8_t>(page ^ i);
}

// The value that the fill puts at offset i. Two pages differ at every offset, so a byte in OAM
// shows both its source page and its place.
uint8_t wram_byte(uint8_t page, uint32_t i) { return static_cast<uint8_t>(page ^ i); }

TEST(OamDma, StartStoresRegisterAndWaitsEightCycles) {
  auto ctx = make_test_context(QV_TEST_COLOUR);
  qv_dma_start(ctx.get(), 0xC1);
  EXPECT_EQ(ctx->io[QV_IO_DMA], 0xC1);
  EXPECT_EQ(ctx->ppu->dma, 0xC1);
  EXPECT_EQ(ctx->dma.start_delay, 8);
  EXPECT_TRUE(ctx->dma.start_pending);
  // Seven cycles and then one pin the change to the eighth cycle exactly.
  qv_dma_tick(ctx.get(), 7);
  EXPECT_FALSE(ctx->dma.active);
  qv_dma_tick(ctx.get(), 1);
  EXPECT_TRUE(ctx->dma.active);
  EXPECT_FALSE(ctx->dma.start_pending);
  EXPECT_EQ(ctx->dma.progress, 0);
}

TEST(OamDma, CopiesOneByteEveryFourCycles) {
  auto ctx = make_test_context(QV_TEST_COLOUR);
  fill_wram_page(ctx.get(), 0xC1);
  qv_dma_start(ctx.get(), 0xC1);
  // The delay is used up within this tick and the 3 cycles left over count towards the first byte,
  // which needs 4.
  qv_dma_tick(ctx.get(), 8 + 3);
  EXPECT_EQ(ctx->dma.progress, 0);
  qv_dma_tick(ctx.get(), 1);
  EXPECT_EQ(ctx->dma.progress, 1);
  EXPECT_EQ(ctx->oam[0], wram_byte(0xC1, 0));
  // 4 + 635 = 639 cycles give 639 / 4 = 159 whole bytes; the last byte and the end of the transfer
  // come together at 640.
  qv_dma_tick(ctx.get(), 635);  // 639 cycles into the transfer
  EXPECT_EQ(ctx->dma.progress, 159);
  EXPECT_TRUE(ctx->dma.active);
  qv_dma_tick(ctx.get(), 1);
  EXPECT_EQ(ctx->dma.progress, 160);
  EXPECT_FALSE(ctx->dma.active);
  for (uint32_t i = 0; i < 160; ++i) ASSERT_EQ(ctx->oam[i], wram_byte(0xC1, i)) << i;
}

TEST(OamDma, OddTickLengthsKeepTheSameTiming) {
  auto ctx = make_test_context(QV_TEST_MONOCHROME);
  fill_wram_page(ctx.get(), 0xC3);
  qv_dma_start(ctx.get(), 0xC3);
  uint32_t elapsed = 0;
  // The first two steps end exactly with the delay at 8. The sum is 27, so (27 - 8) / 4 = 4 bytes
  // are due, with 3 cycles carried over between ticks; losing such remainders would slow the
  // transfer.
  for (uint32_t step : {3u, 5u, 7u, 1u, 2u, 9u}) {
    qv_dma_tick(ctx.get(), step);
    elapsed += step;
  }
  EXPECT_EQ(ctx->dma.progress, (elapsed - 8) / 4);
  while (ctx->dma.active) qv_dma_tick(ctx.get(), 3);
  EXPECT_EQ(ctx->oam[159], wram_byte(0xC3, 159));
}

TEST(OamDma, BlocksOnlyInTheLastFourCyclesOfTheDelay) {
  for (uint32_t waited = 0; waited < 8; ++waited) {
    auto ctx = make_test_context(QV_TEST_COLOUR);
    qv_dma_start(ctx.get(), 0xC1);
    qv_dma_tick(ctx.get(), waited);
    EXPECT_EQ(qv_oam_dma_blocks_cpu_addr(ctx.get(), 0xC000), waited >= 4) << waited;
    // The source is work RAM, which has its own bus on the colour model, so the cartridge stays
    // reachable throughout.
    EXPECT_FALSE(qv_oam_dma_blocks_cpu_addr(ctx.get(), 0x4000));
  }
}

TEST(OamDma, BlockingFollowsTheSourceBus) {
  // On the colour model the work RAM, video RAM and cartridge buses are separate, and only the one
  // holding the source is denied. On the monochrome model cartridge and work RAM share one bus, so
  // source page C1 also denies 4000 and A000, and OAM is denied whatever the source.
  struct Case {
    int model;
    uint8_t page;
    uint16_t address;
    bool blocked;
  } cases[] = {
      {QV_TEST_COLOUR, 0xC1, 0xC000, true},      {QV_TEST_COLOUR, 0xC1, 0xDFFF, true},
      {QV_TEST_COLOUR, 0xC1, 0xE123, true},      {QV_TEST_COLOUR, 0xC1, 0x4000, false},
      {QV_TEST_COLOUR, 0xC1, 0x8000, false},     {QV_TEST_COLOUR, 0xC1, 0xA000, false},
      {QV_TEST_COLOUR, 0xC1, 0xFE00, false},     {QV_TEST_COLOUR, 0xC1, 0xFF44, false},
      {QV_TEST_COLOUR, 0x80, 0x9FFF, true},      {QV_TEST_COLOUR, 0x80, 0xC000, false},
      {QV_TEST_COLOUR, 0x40, 0x0000, true},      {QV_TEST_COLOUR, 0x40, 0xB000, true},
      {QV_TEST_COLOUR, 0x40, 0xC000, false},     {QV_TEST_COLOUR, 0xA0, 0x7FFF, true},
      {QV_TEST_MONOCHROME, 0xC1, 0xC000, true},  {QV_TEST_MONOCHROME, 0xC1, 0x4000, true},
      {QV_TEST_MONOCHROME, 0xC1, 0xA000, true},  {QV_TEST_MONOCHROME, 0xC1, 0x8000, false},
      {QV_TEST_MONOCHROME, 0xC1, 0xFE00, true},  {QV_TEST_MONOCHROME, 0xC1, 0xFF00, true},
      {QV_TEST_MONOCHROME, 0xC1, 0xFFFF, true},  {QV_TEST_MONOCHROME, 0x80, 0x8000, true},
      {QV_TEST_MONOCHROME, 0x80, 0xC000, false}, {QV_TEST_MONOCHROME, 0x80, 0x4000, false},
      {QV_TEST_MONOCHROME, 0x80, 0xFE9F, true},
  };
  for (const Case& c : cases) {
    auto ctx = make_test_context(c.model);
    qv_dma_start(ctx.get(), c.page);
    // 8 cycles of delay and 12 of copying: the transfer is under way with three bytes done.
    qv_dma_tick(ctx.get(), 20);
    EXPECT_EQ(qv_oam_dma_blocks_cpu_addr(ctx.get(), c.address), c.blocked)
        << "model " << c.model << std::hex << " page " << int(c.page) << " address " << c.address;
    // The DMA register and high RAM stay reachable on both models and for every source; a program
    // waits for the end of the transfer from there.
    for (uint16_t free_address : {0xFF46, 0xFF80, 0xFFFE}) {
      EXPECT_FALSE(qv_oam_dma_blocks_cpu_addr(ctx.get(), free_address));
    }
  }
}

TEST(OamDma, IdleDmaBlocksNothing) {
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    auto ctx = make_test_context(model);
    EXPECT_FALSE(qv_oam_dma_blocks_cpu_addr(ctx.get(), 0xC000));
    EXPECT_FALSE(qv_oam_dma_blocks_cpu_addr(ctx.get(), 0xFE00));
  }
}

TEST(OamDma, HighSourcePagesByModel) {
  struct Case {
    int model;
    uint8_t page;
    // Zero can serve as the mark because no work RAM page has that number. On the monochrome model
    // the source is 0x20 pages lower, FE to DE and E0 to C0.
    uint8_t wram_page;  // the page the bytes come from, 0 for FF bytes
  } cases[] = {
      {QV_TEST_MONOCHROME, 0xFE, 0xDE},
      {QV_TEST_MONOCHROME, 0xE0, 0xC0},
      {QV_TEST_COLOUR, 0xFE, 0},
      {QV_TEST_COLOUR, 0xE0, 0},
  };
  for (const Case& c : cases) {
    auto ctx = make_test_context(c.model);
    // Both pages are filled for every case, so that a colour transfer wrongly reading work RAM
    // would not find FF there by chance.
    fill_wram_page(ctx.get(), 0xDE);
    fill_wram_page(ctx.get(), 0xC0);
    qv_dma_start(ctx.get(), c.page);
    qv_dma_tick(ctx.get(), 8 + 640);
    for (uint32_t i = 0; i < 160; ++i) {
      ASSERT_EQ(ctx->oam[i], c.wram_page ? wram_byte(c.wram_page, i) : 0xFF) << std::hex << int(c.page) << " " << i;
    }
  }
}

TEST(OamDma, RestartKeepsOldTransferDuringDelay) {
  auto ctx = make_test_context(QV_TEST_COLOUR);
  fill_wram_page(ctx.get(), 0xC1);
  fill_wram_page(ctx.get(), 0xC2);
  qv_dma_start(ctx.get(), 0xC1);
  qv_dma_tick(ctx.get(), 8 + 40);
  ASSERT_EQ(ctx->dma.progress, 10);
  // The register takes the new page at once, but the running transfer keeps its own source until
  // the delay is over.
  qv_dma_start(ctx.get(), 0xC2);
  EXPECT_EQ(ctx->dma.active_source_high, 0xC1);
  // The 8 cycles of the new delay still copy bytes 10 and 11 from the old page; then the new
  // transfer begins at byte 0 with its full 640 cycles.
  qv_dma_tick(ctx.get(), 8);
  EXPECT_EQ(ctx->oam[11], wram_byte(0xC1, 11));
  EXPECT_EQ(ctx->dma.active_source_high, 0xC2);
  EXPECT_EQ(ctx->dma.progress, 0);
  EXPECT_EQ(ctx->dma.cycles_remaining, 640);
  qv_dma_tick(ctx.get(), 640);
  EXPECT_FALSE(ctx->dma.active);
  for (uint32_t i = 0; i < 160; ++i) ASSERT_EQ(ctx->oam[i], wram_byte(0xC2, i)) << i;
}

}  // namespace
