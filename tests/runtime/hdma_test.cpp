/*
 * Checks the VRAM DMA by starting transfers, stepping HBlanks by hand and comparing what reached
 * VRAM with a byte pattern planted in work RAM. The copying tests get their source and destination
 * from one helper, then start a general transfer, which finishes inside the start call, or an
 * HBlank transfer, which moves 16 bytes per step. Progress is read back through the status, the
 * register page, the VRAM contents and the stall cycles. No PPU runs between the calls, so an
 * HBlank happens only where a test makes one.
 */
#include "devices/hdma.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "support/test_context.h"

namespace {

// WRAM C000-CFFF holds a pattern; the registers point at it and at `dest`.
QVContextPtr hdma_context(uint16_t dest) {
  auto ctx = make_test_context(QV_TEST_COLOUR);
  for (uint32_t i = 0; i < 0x1000; ++i) ctx->wram[i] = static_cast<uint8_t>(i * 7 + 1);
  qv_hdma_write_register(ctx.get(), 0xFF51, 0xC0);
  qv_hdma_write_register(ctx.get(), 0xFF52, 0x0F);                                    // low nibble ignored
  // The extra bits are there to be dropped: for dest 0x0800 this writes 0xE8, and the transfer
  // still lands at 0x0800.
  qv_hdma_write_register(ctx.get(), 0xFF53, static_cast<uint8_t>(dest >> 8 | 0xE0));  // upper bits ignored
  qv_hdma_write_register(ctx.get(), 0xFF54, static_cast<uint8_t>(dest | 0x0F));
  return ctx;
}

uint8_t pattern(uint32_t i) { return static_cast<uint8_t>(i * 7 + 1); }

// Bytes copied into VRAM bank 0 at `offset`, counting from the source start.
uint32_t copied_bytes(const QVContext* ctx, uint32_t offset) {
  // The count ends at the first byte that breaks the pattern. Untouched VRAM is zero, and the
  // pattern is not zero at 16, 32 or 64, so the count stops exactly where those transfers do. It
  // is zero at 73, so a check of exactly 73 bytes could overcount.
  uint32_t count = 0;
  while (offset + count < 0x2000 && ctx->vram[offset + count] == pattern(count)) ++count;
  return count;
}

TEST(Hdma, GeneralTransferCopiesAtOnce) {
  auto ctx = hdma_context(0x0800);
  EXPECT_EQ(ctx->io[QV_IO_HDMA1 + 1], 0x0F);
  // Bit 7 clear asks for a general transfer of (3 + 1) * 16 = 64 bytes. The source and destination
  // registers then read C040 and 0840, each moved on by 0x40.
  qv_hdma_start(ctx.get(), 0x03);
  EXPECT_EQ(copied_bytes(ctx.get(), 0x0800), 64u);
  EXPECT_EQ(qv_hdma_status_read(ctx.get()), 0xFF);
  EXPECT_EQ(ctx->io[QV_IO_HDMA5], 0xFF);
  EXPECT_EQ(ctx->io[QV_IO_HDMA1], 0xC0);
  EXPECT_EQ(ctx->io[QV_IO_HDMA1 + 1], 0x40);
  EXPECT_EQ(ctx->io[QV_IO_HDMA1 + 2], 0x08);
  EXPECT_EQ(ctx->io[QV_IO_HDMA1 + 3], 0x40);
}

TEST(Hdma, GeneralTransferUsesTheCurrentVramBank) {
  auto ctx = hdma_context(0x0000);
  ctx->vram_bank = 1;
  qv_hdma_start(ctx.get(), 0x00);
  // Bank 1 begins at 0x2000 in the VRAM array. One block fills 0x2000-0x200F and leaves the same
  // offset in bank 0 untouched.
  EXPECT_EQ(ctx->vram[0x2000], pattern(0));
  EXPECT_EQ(ctx->vram[0x200F], pattern(15));
  EXPECT_EQ(ctx->vram[0x2010], 0);
  EXPECT_EQ(ctx->vram[0x0000], 0);
}

TEST(Hdma, TransferStopsAtTheEndOfVram) {
  auto ctx = hdma_context(0x1FE0);
  // Eight blocks are asked for, but only 0x2000 - 0x1FE0 = 32 bytes are left. The rest is dropped
  // and does not wrap round to offset 0.
  qv_hdma_start(ctx.get(), 0x07);
  EXPECT_EQ(copied_bytes(ctx.get(), 0x1FE0), 32u);
  EXPECT_EQ(ctx->hdma.blocks_remaining, 0);
  EXPECT_EQ(qv_hdma_status_read(ctx.get()), 0xFF);
  EXPECT_EQ(ctx->vram[0], 0);

  auto hblank = hdma_context(0x1FF0);
  qv_hdma_start(hblank.get(), 0x85);
  vxrt_hdma_hblank(hblank.get());
  EXPECT_EQ(copied_bytes(hblank.get(), 0x1FF0), 16u);
  EXPECT_EQ(qv_hdma_status_read(hblank.get()), 0xFF);
  EXPECT_FALSE(hblank->hdma.hblank_mode);
}

TEST(Hdma, HblankTransferCopiesOneBlockPerHblank) {
  auto ctx = hdma_context(0x0100);
  qv_hdma_start(ctx.get(), 0x83);
  // With bit 7 set the start copies nothing. The status is the blocks left minus one, with bit 7
  // clear while the transfer is active.
  EXPECT_EQ(copied_bytes(ctx.get(), 0x0100), 0u);
  EXPECT_EQ(qv_hdma_status_read(ctx.get()), 0x03);
  for (uint8_t block = 1; block <= 4; ++block) {
    vxrt_hdma_hblank(ctx.get());
    EXPECT_EQ(copied_bytes(ctx.get(), 0x0100), block * 16u);
    EXPECT_EQ(ctx->stall_cycles, block * 32u);
    // After the first block three are left, which reads as 2; the fourth ends the transfer and
    // reads FF.
    EXPECT_EQ(ctx->io[QV_IO_HDMA5], block == 4 ? 0xFF : 3 - block);
  }
  vxrt_hdma_hblank(ctx.get());
  EXPECT_EQ(copied_bytes(ctx.get(), 0x0100), 64u);
  EXPECT_EQ(ctx->stall_cycles, 128u);
}

TEST(Hdma, CancelKeepsTheBlocksLeftReadable) {
  auto ctx = hdma_context(0x0100);
  qv_hdma_start(ctx.get(), 0x83);
  vxrt_hdma_hblank(ctx.get());
  // With an HBlank transfer active, a value with bit 7 clear cancels it and starts no general
  // copy. Three blocks were left, so the status is 2 with bit 7 set: 0x82.
  qv_hdma_start(ctx.get(), 0x00);
  EXPECT_EQ(qv_hdma_status_read(ctx.get()), 0x82);
  EXPECT_EQ(ctx->io[QV_IO_HDMA5], 0x82);
  vxrt_hdma_hblank(ctx.get());
  EXPECT_EQ(copied_bytes(ctx.get(), 0x0100), 16u);
}

TEST(Hdma, NoBlockWhileHaltedOrStopped) {
  auto ctx = hdma_context(0x0100);
  qv_hdma_start(ctx.get(), 0x81);
  ctx->halted = 1;
  vxrt_hdma_hblank(ctx.get());
  // Cleared first, so that the second HBlank is held back by stop mode alone.
  ctx->halted = 0;
  ctx->stop_mode_active = 1;
  vxrt_hdma_hblank(ctx.get());
  EXPECT_EQ(copied_bytes(ctx.get(), 0x0100), 0u);
  EXPECT_EQ(ctx->stall_cycles, 0u);
  EXPECT_EQ(qv_hdma_status_read(ctx.get()), 0x01);
  ctx->stop_mode_active = 0;
  vxrt_hdma_hblank(ctx.get());
  EXPECT_EQ(copied_bytes(ctx.get(), 0x0100), 16u);
}

TEST(Hdma, DoubleSpeedStallsTwiceAsManyCycles) {
  auto ctx = hdma_context(0x0100);
  ctx->kqv_double_speed = 1;
  qv_hdma_start(ctx.get(), 0x81);
  vxrt_hdma_hblank(ctx.get());
  EXPECT_EQ(ctx->stall_cycles, 64u);
}

TEST(Hdma, OnlyInColourNativeMode) {
  for (auto [model, compatibility] : {std::pair{QV_TEST_MONOCHROME, 0}, std::pair{QV_TEST_COLOUR, 1}}) {
    auto ctx = make_test_context(model, static_cast<uint8_t>(compatibility));
    ctx->io[QV_IO_HDMA1] = 0xC0;
    qv_hdma_start(ctx.get(), 0x80);
    EXPECT_FALSE(ctx->hdma.hblank_mode);
    EXPECT_EQ(ctx->hdma.blocks_remaining, 0);
    // Forces an active transfer that the start refused, to show that the HBlank step checks the
    // model and mode itself.
    ctx->hdma.hblank_mode = 1;
    ctx->hdma.blocks_remaining = 1;
    vxrt_hdma_hblank(ctx.get());
    EXPECT_EQ(ctx->hdma.blocks_remaining, 1);
    EXPECT_EQ(qv_hdma_status_read(ctx.get()), 0xFF);
  }
}

}  // namespace
