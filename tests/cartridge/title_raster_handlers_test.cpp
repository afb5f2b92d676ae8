// The RAM interrupt handlers of game state 0's screens and the re-arms of
// their raster splits: the title screen's VBlank handler and STAT pieces,
// the first intro screen's four bands, the title scene's two phases. The
// handlers run from their installed copies, the re-arms from ROM; both on
// both engines.

#include <vector>

#include "ppu/ppu.h"
#include "support/code_layout.h"
#include "support/fixtures.h"
#include "support/screens.h"

namespace {

constexpr uint8_t kBank = 0x21;
constexpr uint16_t kSplit = w_split_scroll;
constexpr uint16_t kPhaseCounter = 0xCBC8;

std::vector<uint8_t> home_bytes(uint16_t address) { return rom_bytes_of(0, address, 3); }

// The LCD off (STAT reads HBlank), bank 21 mapped, the handler installed by
// `installer` when it is not 0, then `fixture`.
std::function<void(QVContext*)> handler_fixture(uint16_t installer, const std::function<void(QVContext*)>& fixture) {
  return [=](QVContext* c) {
    screen_fixture(c, 0x11);
    map_rom_bank(c, kBank);
    if (installer) call_routine(c, installer, Engine::interpreter);
    fixture(c);
  };
}

TEST(TitleRasterHandlers, TitleVBlankHandlerDrawsOnlyAQueuedPanel) {
  for (const uint8_t request : {0x03, 0x83}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, w_vblank_handler,
                                           handler_fixture(install_title_vblank_handler, [&](QVContext* c) {
                                             memory(c, w_vblank_map_request) = request;
                                             for (int i = 0; i < 36; ++i) memory(c, uint16_t(w_bg_update_tiles + i)) = uint8_t(0x40 + i);
                                             memory(c, w_vblank_done) = 0;
                                           }));
    QVContext* c = ctx.get();
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 32; ++column) {
        const uint16_t cell = uint16_t(0x9B00 + 0x20 * row + column);
        const bool panel = request & 0x80 && row >= 1 && column >= 6 && column <= 14;
        ASSERT_EQ(vram_bank_byte(c, 0, cell), panel ? 0x40 + 9 * (row - 1) + column - 6 : 0x11) << std::hex << cell;
      }
    }
    const std::vector<uint8_t> fifth_row = memory_bytes(c, 0x9B86, 0x9B8F);
    const std::vector<uint8_t> queued = {0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63};
    EXPECT_EQ(fifth_row, request & 0x80 ? queued : std::vector<uint8_t>(9, 0x11));
    EXPECT_EQ(memory(c, w_vblank_map_request), 0x03);
    EXPECT_EQ(memory(c, w_vblank_done), 1);
  }
}

// The first piece at line 0 hands the next interrupt to the second at line
// 48, which makes the first whole again.
TEST(TitleRasterHandlers, TitleStatPiecesAlternate) {
  auto installed = [](QVContext* c) { call_routine(c, install_title_split_bottom, Engine::interpreter); };
  QVContextPtr top = run_on_both_engines(QV_TEST_COLOUR, w_stat_handler, handler_fixture(install_title_split_top, installed));
  EXPECT_EQ(memory_bytes(top.get(), w_stat_handler, w_stat_handler + 3), home_bytes(0x2861));
  EXPECT_EQ(qv_read8(top.get(), 0xFF42), 0x00);
  EXPECT_EQ(qv_read8(top.get(), 0xFF45), 0x30);
  QVContextPtr bottom = run_on_both_engines(QV_TEST_COLOUR, 0xCA80, handler_fixture(install_title_split_top, installed));
  EXPECT_EQ(memory_bytes(bottom.get(), w_stat_handler, w_stat_handler + 3), home_bytes(0x2864));
  EXPECT_EQ(home_bytes(0x2864), rom_bytes_of(kBank, 0x61BE, 3));
  EXPECT_EQ(qv_read8(bottom.get(), 0xFF42), 0x61);
  EXPECT_EQ(qv_read8(bottom.get(), 0xFF45), 0x00);
}

// The intro's re-arm starts the chain at the first split line that is not 0,
// doing the bands' work above it; with all four 0 it writes nothing.
TEST(TitleRasterHandlers, IntroBandsReArmFromTheFirstBandOnScreen) {
  struct Case {
    std::vector<uint8_t> lines;  // C745-C748
    uint8_t tick;
    std::vector<uint8_t> scx_bytes;  // C73B-C73D after, from 10, 20, 30
    uint8_t scx, lyc;
    uint16_t patch;  // 0: CA00 unchanged
  };
  const Case cases[] = {
      {{0x1F, 0x27, 0x37, 0x47}, 0x00, {0x10, 0x20, 0x30}, 0x00, 0x1F, 0x2864},
      {{0x01, 0x00, 0x00, 0x00}, 0x00, {0x10, 0x20, 0x30}, 0x00, 0x01, 0x2864},
      {{0x00, 0x27, 0x37, 0x47}, 0x10, {0x0F, 0x20, 0x30}, 0x0F, 0x27, 0x2867},
      {{0x00, 0x27, 0x37, 0x47}, 0x08, {0x10, 0x20, 0x30}, 0x10, 0x27, 0x2867},
      {{0x00, 0x00, 0x37, 0x47}, 0x08, {0x10, 0x21, 0x30}, 0x21, 0x37, 0x2861},
      {{0x00, 0x00, 0x00, 0x47}, 0x04, {0x10, 0x20, 0x31}, 0x31, 0x47, 0x286A},
      {{0x00, 0x00, 0x00, 0x00}, 0x00, {0x10, 0x20, 0x30}, 0x99, 0x99, 0},
  };
  for (const Case& t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, re_arm_intro_bands, handler_fixture(0, [&](QVContext* c) {
                                             put(c, kSplit, {0x10, 0x20, 0x30});
                                             for (size_t i = 0; i < 4; ++i) memory(c, uint16_t(0xC745 + i)) = t.lines[i];
                                             memory(c, h_frame_tick) = t.tick;
                                             put(c, w_stat_handler, {0xAA, 0xBB, 0xCC});
                                             qv_write8(c, 0xFF43, 0x99);
                                             qv_write8(c, 0xFF45, 0x99);
                                           }));
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.lines[0]) << int(t.lines[1]) << int(t.lines[2]) << " tick "
                                    << int(t.tick));
    EXPECT_EQ(memory_bytes(c, kSplit, kSplit + 3), t.scx_bytes);
    EXPECT_EQ(qv_read8(c, 0xFF43), t.scx);
    EXPECT_EQ(qv_read8(c, 0xFF45), t.lyc);
    const std::vector<uint8_t> unchanged = {0xAA, 0xBB, 0xCC};
    EXPECT_EQ(memory_bytes(c, w_stat_handler, w_stat_handler + 3), t.patch ? home_bytes(t.patch) : unchanged);
  }
}

// The title scene's re-arm: phase 1 with the top band's scroll; phase 2 from
// SCY of byte 7, to CB00 with the dropping band shown, else straight to CB40.
TEST(TitleRasterHandlers, TitleSplitReArmByPhase) {
  struct Case {
    uint8_t counter, drop_line;
    uint8_t scx, scy, lyc;
    uint16_t patch;
  };
  for (const Case& t : {Case{0x2F, 0x00, 0x05, 0x35, 0x2F, 0x2861}, Case{0x30, 0x00, 0x00, 0xFF, 0x00, 0x2870},
                        Case{0x30, 0x10, 0x00, 0xFF, 0x02, 0x286D}}) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_MONOCHROME, re_arm_title_split, handler_fixture(0, [&](QVContext* c) {
                                             memory(c, kPhaseCounter) = t.counter;
                                             put(c, kSplit, {0x05});
                                             memory(c, 0xC740) = 0x35;
                                             memory(c, 0xC742) = 0xFF;
                                             memory(c, 0xC746) = 0x2F;
                                             memory(c, 0xC748) = 0x02;
                                             memory(c, 0xC749) = t.drop_line;
                                           }));
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << std::hex << int(t.counter) << " " << int(t.drop_line));
    EXPECT_EQ(qv_read8(c, 0xFF43), t.scx);
    EXPECT_EQ(qv_read8(c, 0xFF42), t.scy);
    EXPECT_EQ(qv_read8(c, 0xFF45), t.lyc);
    EXPECT_EQ(memory_bytes(c, w_stat_handler, w_stat_handler + 3), home_bytes(t.patch));
  }
}

// The intro's VBlank handler re-arms the bands through the far call, sets SCY
// and, on the colour model alone, uploads the fade buffer's palettes.
TEST(TitleRasterHandlers, IntroVBlankHandlerByModel) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_on_both_engines(model, w_vblank_handler, handler_fixture(install_intro_vblank_handler, [](QVContext* c) {
                                             memory(c, h_scroll_y) = 0x42;
                                             memory(c, 0xC745) = 0x1F;
                                             memory(c, w_vblank_done) = 0;
                                             memory(c, h_rom_bank) = 0x07;
                                             qv_write8(c, 0x2100, 0x07);
                                             for (int i = 0; i < 64; ++i) wram_byte(c, 3, uint16_t(0xD000 + i)) = uint8_t(i);
                                           }));
    QVContext* c = ctx.get();
    SCOPED_TRACE(model);
    EXPECT_EQ(qv_read8(c, 0xFF42), 0x42);
    EXPECT_EQ(memory_bytes(c, w_stat_handler, w_stat_handler + 3), home_bytes(0x2864));
    EXPECT_EQ(memory(c, h_rom_bank), 0x07);
    EXPECT_EQ(memory(c, w_vblank_done), 1);
    if (model == QV_TEST_COLOUR) {
      EXPECT_EQ(std::vector<uint8_t>(c->ppu->bg_palette_ram, c->ppu->bg_palette_ram + 8),
                (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
  }
}

}  // namespace
