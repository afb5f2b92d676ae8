/*
 * Checks which byte qv_direct_read_dma_source returns for a DMA source address. A shared helper
 * builds a colour machine with a different marker in each RAM bank used, so the value read tells
 * which bank answered. The tests set the bank fields directly and do not go through the cartridge
 * or I/O registers.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/context.h"
#include "memory/bus.h"
#include "support/test_context.h"

namespace {

QVContextPtr context_with_ram() {
  auto ctx = make_test_context(QV_TEST_COLOUR);
  ctx->eram_size = 0x4000;  // two banks
  ctx->eram = static_cast<uint8_t*>(std::calloc(ctx->eram_size, 1));
  ctx->eram[0x0123] = 0x11;
  // External RAM banks are 0x2000 bytes long, so A123 in bank 1 is 0x2000 + 0x123.
  ctx->eram[0x2123] = 0x22;
  ctx->vram[0x0456] = 0x33;
  ctx->vram[0x2456] = 0x44;
  ctx->wram[0x0789] = 0x55;
  ctx->wram[0x1789] = 0x66;
  // Work RAM banks are 0x1000 bytes long, so D789 with bank 3 is 0x3000 + 0x789.
  ctx->wram[0x3789] = 0x77;
  return ctx;
}

TEST(DmaSourceRead, FollowsTheCurrentBanks) {
  auto ctx = context_with_ram();
  ctx->ram_enabled = 1;
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0x8456), 0x33);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xA123), 0x11);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xC789), 0x55);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xD789), 0x66);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xE789), 0x55);  // echo
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xF789), 0x66);
  ctx->vram_bank = 1;
  ctx->ram_bank = 1;
  ctx->wram_bank = 3;
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0x8456), 0x44);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xA123), 0x22);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xD789), 0x77);
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xF789), 0x77);
}

TEST(DmaSourceRead, UnmappedReadsFF) {
  auto ctx = context_with_ram();
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xA123), 0xFF);  // RAM disabled
  ctx->ram_enabled = 1;
  // Bank 2 would begin at 0x4000, exactly the size of the RAM, so the read falls past its end.
  ctx->ram_bank = 2;
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0xA123), 0xFF);  // beyond the RAM
  EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), 0x0150), 0xFF);  // no image
  // OAM, the I/O registers and high RAM give FF here, whatever they hold.
  for (uint16_t address : {0xFE00, 0xFE9F, 0xFF00, 0xFF80, 0xFFFF}) {
    EXPECT_EQ(qv_direct_read_dma_source(ctx.get(), address), 0xFF) << std::hex << address;
  }
}

}  // namespace
