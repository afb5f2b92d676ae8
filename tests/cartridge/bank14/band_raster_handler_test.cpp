// The band raster handler, run as its copy at CA00 as the LCD-STAT interrupt
// enters it from a caller in bank 07: the installation resets its call target
// to the first split; the first split switches to the middle band (BG map
// 9800, sprites, its scroll) with the second split's line next, the second to
// the bottom band (9C00, no sprites, SCX 0) with the top edge next; each names
// the other as the next target, and the caller's bank is mapped again.

#include "support/scene_screens.h"

namespace {

void installed_bands(QVContext* c) {
  run_in_bank_14(c, install_band_raster_handler);
  c->ime = 0;  // as in the interrupt
  far_call_caller(c);
  qv_write8(c, 0xFF40, 0x09);  // LCD off: no wait for the horizontal blank
  memory(c, w_band_mid_scx) = 0x60;
  memory(c, w_band_mid_scy) = 0xE0;
  memory(c, w_band_bottom_scy) = 0xD8;
  memory(c, w_band_top_end_latched) = 0x1F;
  memory(c, w_band_bottom_start_latched) = 0x6F;
}

uint16_t call_target(QVContext* c) { return uint16_t(memory(c, w_stat_call_target) | memory(c, w_stat_call_target + 1) << 8); }

TEST(BandRasterHandler, InstalledWithTheFirstSplitNext) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, [](QVContext* c) {
    put_word(c, w_stat_call_target, 0x1234);
    installed_bands(c);
  });
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(call_target(c), band_first_split);
  for (int i = 0; i < 0x100; ++i) {
    ASSERT_EQ(memory(c, uint16_t(w_stat_handler + i)), rom_data[0x14 * 0x4000 + 0x10B0 + i]) << i;
  }
}

TEST(BandRasterHandler, TheTwoSplitsAlternate) {
  struct Split {
    uint8_t lcdc, scx, scy, lyc;
    uint16_t next;
  };
  const Split splits[] = {{0x03, 0x60, 0xE0, 0x6F, band_second_split}, {0x09, 0x00, 0xD8, 0x1F, band_first_split}};
  Machines m(QV_TEST_COLOUR);
  on_both(m, installed_bands);
  QVContext* c = m.dispatched.get();
  for (const Split& split : splits) {
    SCOPED_TRACE(testing::Message() << std::hex << split.next);
    call_again_on_both(m, w_stat_handler);
    EXPECT_EQ(c->io[0x40], split.lcdc);
    EXPECT_EQ(c->io[0x43], split.scx);
    EXPECT_EQ(c->io[0x42], split.scy);
    EXPECT_EQ(c->io[0x45], split.lyc);
    EXPECT_EQ(call_target(c), split.next);
    expect_caller_bank(c);
  }
}

}  // namespace
