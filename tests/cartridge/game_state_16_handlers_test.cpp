// The RAM code of game state 16's screens, run from its copies as the
// interrupts enter it, on both engines: the play screen's STAT handler at
// CA00 with every raster split's line, scroll and map, and the menu's VBlank
// handler at C800; and the play screen's set-up, map and palette loaders.

#include <vector>

#include "ppu/ppu.h"
#include "support/scene_screens.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint8_t kBank = 0x28;
constexpr uint8_t kLcdcMap9c00 = 0x08;
constexpr uint8_t kLcdcSprites = 0x02;

uint8_t io(QVContext* c, uint8_t reg) { return c->io[reg]; }

void put_bcd_counter6(QVContext* c, uint32_t value) {
  put(c, w_bcd_counter6, {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}

// The play screen's STAT handler installed at CA00 and entered there as the
// interrupt enters it, from code in bank 07, with the LCD off so that the
// HBlank waits pass at once.
void installed_stat_handler(QVContext* c) {
  map_rom_bank(c, kBank);
  call_routine(c, install_play_stat_handler, Engine::interpreter);
  qv_write8(c, 0xFF70, 1);
  c->ime = 0;
  far_call_caller(c);
  qv_write8(c, 0xFF40, 0x13);
  qv_write8(c, 0xFF42, 0x77);
  qv_write8(c, 0xFF45, 0x99);
}

TEST(GameState16Handlers, StatHandlerIsTheTemplatesCopy) {
  Machines m(QV_TEST_COLOUR);
  on_both(m, installed_stat_handler);
  for (int i = 0; i < 0x1C; ++i) {
    EXPECT_EQ(memory(m.dispatched.get(), uint16_t(w_stat_handler + i)), rom_byte(kBank, uint16_t(0x58A0 + i))) << i;
  }
}

// Every split of every group and size through the handler: the next line,
// SCY, the next step and the map and sprite bits; entries 0, 16 and 32 change
// nothing.
TEST(GameState16Handlers, RasterSplitsWriteTheirLinesAndScrolls) {
  const uint8_t top_scroll[3][5] = {{0xB7, 0xBB, 0xBF, 0xC3, 0xC7}, {0xF7, 0xFB, 0xFF, 0x03, 0x07}, {0x37, 0x3B, 0x3F, 0x43, 0x47}};
  const uint8_t middle_scroll[3][5] = {{0xD7, 0xD3, 0xCF, 0xCB, 0xC7}, {0x17, 0x13, 0x0F, 0x0B, 0x07}, {0x57, 0x53, 0x4F, 0x4B, 0x47}};
  constexpr uint8_t kBelow = 0x13;                                   // map 9800, sprites
  constexpr uint8_t kInBox = (kBelow | kLcdcMap9c00) & ~kLcdcSprites;  // map 9C00, no sprites
  struct Split {
    uint8_t step, lyc, scy, next, lcdc_before, lcdc_after;
  };
  std::vector<Split> splits;
  for (uint8_t g = 0; g < 3; ++g) {
    splits.push_back({uint8_t(16 * g), 0x99, 0x77, uint8_t(16 * g), kBelow, kBelow});
    for (uint8_t s = 1; s <= 5; ++s) {
      const uint8_t t = uint8_t(4 * (s - 1));
      const uint8_t top = uint8_t(16 * g + s);
      splits.push_back({top, 0x50, top_scroll[g][s - 1], uint8_t(top + 5), kBelow, kInBox});
      splits.push_back({uint8_t(top + 5), uint8_t(0x58 + t), middle_scroll[g][s - 1], uint8_t(top + 10), kInBox, kInBox});
      splits.push_back({uint8_t(top + 10), uint8_t(0x48 - t), 0x00, top, kInBox, kBelow});
    }
  }
  for (const Split& split : splits) {
    SCOPED_TRACE(testing::Message() << "step " << int(split.step));
    Machines m(QV_TEST_COLOUR);
    on_both(m, [&](QVContext* c) {
      installed_stat_handler(c);
      memory(c, w_stat_step) = split.step;
      qv_write8(c, 0xFF40, split.lcdc_before);
    });
    call_again_on_both(m, w_stat_handler);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(io(c, 0x45), split.lyc);
    EXPECT_EQ(io(c, 0x42), split.scy);
    EXPECT_EQ(memory(c, w_stat_step), split.next);
    EXPECT_EQ(io(c, 0x40), split.lcdc_after);
    expect_caller_bank(c);
    expect_rom_code_translated(c);
  }
}

// The chain of a group stays in its group: 27, 17, 22, 27 and 11, 1, 6, 11.
TEST(GameState16Handlers, ChainsStayInTheirGroup) {
  for (const std::vector<uint8_t>& chain : {std::vector<uint8_t>{27, 17, 22, 27}, std::vector<uint8_t>{11, 1, 6, 11}}) {
    Machines m(QV_TEST_MONOCHROME);
    on_both(m, [&](QVContext* c) {
      installed_stat_handler(c);
      memory(c, w_stat_step) = chain[0];
    });
    for (size_t i = 1; i < chain.size(); ++i) {
      call_again_on_both(m, w_stat_handler);
      EXPECT_EQ(memory(m.dispatched.get(), w_stat_step), chain[i]) << i;
    }
  }
}

// The openers' first split at line 144, in VBlank: its write of SCY comes
// only in the HBlank of line 0 of the next frame, ten lines (4560 cycles) and
// line 0's first two modes later.
TEST(GameState16Handlers, BottomSplitAtLine144WaitsForLineZero) {
  const uint16_t scroll_write = uint16_t(uint16_t(box_bottom_1) + 10);  // past the LYC write and the wait
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(
      m, w_stat_handler,
      [](QVContext* c) {
        installed_stat_handler(c);
        qv_write8(c, 0xFF40, 0x93);
        run_to_line(c, 0x90);
        memory(c, w_stat_step) = 27;
      },
      {scroll_write});
  const Stop& at_write = call.at(scroll_write);
  EXPECT_GT(at_write.cycles, 10u * 456 + 80);
  EXPECT_LT(at_write.cycles, 11u * 456);
  QVContext* c = m.dispatched.get();
  EXPECT_EQ(io(c, 0x42), 0);
  EXPECT_EQ(io(c, 0x45), 0x48);
  EXPECT_EQ(memory(c, w_stat_step), 17);
}

// The menu's handler from its copy at C800 as the VBlank interrupt enters
// it: the scroll, w_bcd_counter6 as five digits of the home bank's counter
// tiles (AC + 2d above AD + 2d) with no blanking, 00000 as five zeros, the
// OAM DMA and the frame's flag; every register kept.
TEST(GameState16Handlers, MenuVBlankHandlerRedrawsTheCounter) {
  struct Case {
    uint32_t counter;
    std::vector<uint8_t> upper, lower;
  };
  for (const Case& t : {Case{0x00000, {0xAC, 0xAC, 0xAC, 0xAC, 0xAC}, {0xAD, 0xAD, 0xAD, 0xAD, 0xAD}},
                        Case{0x01507, {0xAC, 0xAE, 0xB6, 0xAC, 0xBA}, {0xAD, 0xAF, 0xB7, 0xAD, 0xBB}}}) {
    Machines m(QV_TEST_MONOCHROME);
    on_both(m, [&](QVContext* c) {
      map_rom_bank(c, kBank);
      call_routine(c, install_menu_vblank_handler, Engine::interpreter);
      qv_write8(c, 0xFF70, 1);
      qv_write8(c, 0xFF40, 0x13);
      c->ime = 0;
      far_call_caller(c);
      put_bcd_counter6(c, t.counter);
      memory(c, h_scroll_y) = 0x12;
      memory(c, h_scroll_x) = 0x34;
      memory(c, w_vblank_done) = 0;
      memory(c, w_shadow_oam) = 0x77;
    });
    call_again_on_both(m, w_vblank_handler);
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory_bytes(c, 0x99CD, 0x99D2), t.upper);
    EXPECT_EQ(memory_bytes(c, 0x99ED, 0x99F2), t.lower);
    EXPECT_EQ(c->io[0x42], 0x12);
    EXPECT_EQ(c->io[0x43], 0x34);
    EXPECT_EQ(memory(c, w_vblank_done), 1);
    EXPECT_EQ(c->oam[0], 0x77);
    expect_caller_bank(c);
    EXPECT_EQ(flags(c), kCallerFlags);
  }
}

// Both loaders with the LCD off fill every cell of both maps from their
// streams of exactly 1024 cells; on the colour model also both attribute
// maps and all sixteen palettes, VBK 0 again; on the monochrome model the
// main map comes from bank 68, VBK is not written and no palette changes.
TEST(GameState16Handlers, LoadersFillBothMaps) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    on_both(m, [](QVContext* c) {
      map_rom_bank(c, kBank);
      screen_fixture(c, 0x5A);
      qv_write8(c, 0xFF70, 1);
      for (uint8_t& byte : c->ppu->bg_palette_ram) byte = 0x5A;
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
    });
    const uint8_t vbk_before = m.dispatched->io[0x4F];
    call_again_on_both(m, load_play_screen_map);
    call_again_on_both(m, load_play_screen_panels);
    QVContext* c = m.dispatched.get();
    expect_map(c, 0, 0x9800, colour ? 0x28 : 0x68, colour ? 0x7002 : 0x4C21, 0, "main map");
    expect_map(c, 0, 0x9C00, 0x28, 0x6049, 0, "box images");
    expect_map(c, 1, 0x9800, 0x28, colour ? 0x70FB : 0, 0x5A, "main attributes");
    expect_map(c, 1, 0x9C00, 0x28, colour ? 0x6149 : 0, 0x5A, "box attributes");
    EXPECT_EQ(c->io[0x4F], colour ? uint8_t(vbk_before & ~1) : vbk_before);
    EXPECT_EQ(memory(c, w_load_bank), 0x28);
    for (int i = 0; i < 64; ++i) {
      EXPECT_EQ(c->ppu->bg_palette_ram[i], colour ? rom_byte(0x28, uint16_t(0x75B9 + i)) : 0x5A) << i;
      EXPECT_EQ(c->ppu->obj_palette_ram[i], colour ? rom_byte(0x28, uint16_t(0x75F9 + i)) : 0x5A) << i;
    }
  }
}

// Step 6 with the LCD off: the model's tile set (68:4000 two-plane into
// 8000-97FF on the monochrome model, 28:621A plain from 8000 on the colour
// model), both maps, the arc sprites below the screen, the LCD on with LCDC
// 93 and the fade-in next.
TEST(GameState16PlayScreen, SetUpDecodesTheModelsTileSet) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    QVContextPtr ctx = run_on_both_engines(model, play_screen_set_up, [](QVContext* c) {
      map_rom_bank(c, kBank);
      qv_write8(c, 0xFF70, 1);
      memory(c, w_game_substate) = 6;
      screen_fixture(c, kUnloaded);
      for (uint32_t a = 0x8000; a < 0x9800; ++a) vram_bank_byte(c, 0, uint16_t(a)) = kUnloaded;
    });
    QVContext* c = ctx.get();
    expect_rom_code_translated(c);
    EXPECT_EQ(memory(c, w_game_substate), 7);
    EXPECT_EQ(c->io[QV_IO_LCDC], 0x93);
    EXPECT_EQ(memory(c, w_s16_arc_sprite_a), 0xC0);
    EXPECT_EQ(memory(c, w_s16_arc_sprite_b), 0xC0);
    const std::vector<uint8_t> tiles = colour ? decode_plain(0x28, 0x621A) : decode_two_plane(0x68, 0x4000, 0x1800);
    ASSERT_EQ(tiles.size(), colour ? 0x1000u : 0x1800u) << "the stream fills the screen's tile area";
    expect_vram(c, 0, 0x8000, tiles, "the play screen's tiles");
    expect_map(c, 0, 0x9800, colour ? 0x28 : 0x68, colour ? 0x7002 : 0x4C21, 0, "the play screen's map");
    expect_map(c, 0, 0x9C00, 0x28, 0x6049, 0, "the boxes");
  }
}

}  // namespace
