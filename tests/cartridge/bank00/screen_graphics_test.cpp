// The LCD switch-off in VBlank and the screen graphics loaders with their two
// tile-set tables, on the stand-in's streams of banks 23 and 63, which its tile
// sources draw.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/counted_runs.h"
#include "support/drawn_tiles.h"
#include "support/fixtures.h"

namespace {

// The loaders map banks 23 and 63, so finding 0x14 again proves a real restore.
constexpr uint8_t kCallersBank = 0x14;
// Fills the alternate set beforehand; where it is still found, no set was unpacked.
constexpr uint8_t kStaleAlt = 0x99;
// Fills VRAM beforehand and marks the tiles that a loader must not reach.
constexpr uint8_t kOldTiles = 0x77;

TEST(LcdSwitchOff, ReturnsAtOnceWithTheDisplayOff) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, switch_lcd_off, [](QVContext* c) {
    // 0x13 has bit 7 clear, which is the display-off case. The interrupt registers and w_saved_ie
    // then have to keep the values given below.
    qv_write8(c, 0xFF40, 0x13);
    qv_write8(c, 0xFFFF, 0x1F);
    qv_write8(c, 0xFF0F, 0x05);
    memory(c, w_saved_ie) = 0x77;
    // The carry is set beforehand because the bit test does not touch it; the 0x10 in the expected
    // 0xB0 comes from here.
    c->f_c = 1;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(c->io[QV_IO_IE], 0x1F);
  EXPECT_EQ(c->io[QV_IO_IF] & 0x1F, 0x05);
  EXPECT_EQ(memory(c, w_saved_ie), 0x77);
  EXPECT_EQ(c->a, 0x13);
  EXPECT_EQ(flags(c), 0xB0);  // Z and H from the bit test, carry kept
}

TEST(LcdSwitchOff, SwitchesOffAtLine145WithVBlankMaskedAndDropsTheRequests) {
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    qv_write8(c, 0xFFFF, 0x1F);
    push_word(c, kReturnMarker);
    // The run pauses just behind the wait's jump at 1FC3, while VBlank is still masked and the
    // display still on.
    run_until(c, switch_lcd_off, 0x1FC5, engine);  // the wait is over
    // 0x1F without bit 0, the VBlank interrupt, is 0x1E. The other four sources stay enabled
    // during the wait.
    EXPECT_EQ(c->io[QV_IO_IE], 0x1E);
    EXPECT_EQ(c->io[QV_IO_LY], 0x91);
    // LCDC is read at the pause so that the next check can show bit 7 as the one bit that changed.
    const uint8_t lcdc = c->io[QV_IO_LCDC];
    run_until(c, 0x1FC5, kReturnMarker, engine);
    EXPECT_EQ(c->io[QV_IO_LCDC], lcdc & 0x7F);
    EXPECT_EQ(c->io[QV_IO_IF] & 0x1F, 0);
    EXPECT_EQ(c->io[QV_IO_IE], 0x1F);
    EXPECT_EQ(memory(c, w_saved_ie), 0x1F);
    // A is left with the interrupt enable value that was put back from w_saved_ie.
    EXPECT_EQ(c->a, 0x1F);
    EXPECT_EQ(flags(c), 0x80);
  }
}

TEST(LcdSwitchOff, AFrameEndingInTheWaitResumesTheWait) {
  QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  run_to_line(c, 0x10);
  const DispatchedRun run = run_dispatched(c, 0x1FB1);
  EXPECT_EQ(run.passes, 0);
  // This must be an ASSERT, since the next two lines read element 0 and an empty list would be
  // indexed out of range.
  ASSERT_EQ(run.resumed_at.size(), 1u);  // at line 144
  // The resume address may be any instruction of the three-instruction wait, so a range is checked
  // and not one address.
  EXPECT_GE(run.resumed_at[0], 0x1FBF);
  EXPECT_LE(run.resumed_at[0], 0x1FC3);
  EXPECT_EQ(c->io[QV_IO_LCDC] & 0x80, 0);
}

TEST(LcdSwitchOff, AtLine145AlreadyTheWaitReadsLyOnce) {
  QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
  QVContext* c = ctx.get();
  run_to_line(c, 0x91);
  // A second pass of the wait would make it 21, so 18 shows that the first read of LY was enough.
  EXPECT_EQ(instructions_until_return(c, 0x1FB1), 18);  // 7 before the wait, one pass of 3, 8 after
  EXPECT_EQ(c->io[QV_IO_LCDC] & 0x80, 0);
}

// Whether `count` bytes at `bytes` (the address `first` on) hold `expected`
// from its byte `from` on.
std::string tiles_mismatch(const uint8_t* bytes, uint16_t first, const std::vector<uint8_t>& expected, size_t from,
                           size_t count) {
  // The first difference ends the search, and an empty string means that all bytes match, so a
  // failing EXPECT_EQ against "" prints the address and both values. `from` shifts `expected`
  // alone, and from + count must not exceed its size: 0x400 + 0x600 uses up the 0xA00 bytes of the
  // player's tiles.
  for (size_t i = 0; i < count; ++i) {
    if (bytes[i] != expected[from + i]) {
      char text[64];
      std::snprintf(text, sizeof text, "%04X holds %02X, not %02X", unsigned(first + i), bytes[i], expected[from + i]);
      return text;
    }
  }
  return {};
}

// The two VRAM banks lie one behind the other, 0x2000 bytes each: address 0x8400 of bank 1 is at
// offset 0x2000 + 0x400 = 0x2400. The address has to be within 8000-9FFF.
const uint8_t* vram(QVContext* ctx, int bank, uint16_t address) { return &ctx->vram[bank * 0x2000 + address - 0x8000]; }

// The tiles that the loaders leave, by their streams: the player's sprite
// tiles in 8000-89FF (banks 23 and 63, the tile block of bank 23), VRAM bank 1
// blank, the player's form in the alternate set 1, colours 2 and 3 swapped.
struct LoadedTiles {
  // 160 tiles of 16 bytes are 0xA00 bytes, the length of 8000-89FF; the 64 tiles of the form below
  // are 0x400.
  std::vector<uint8_t> player = drawn_tiles("player.tiles", {160, 0x00});
  std::vector<uint8_t> player_form = drawn_tiles("player.tiles", {64, 0x00, {0, 1, 3, 2}});
  std::vector<uint8_t> blank = std::vector<uint8_t>(0xA00, 0x00);
  std::vector<uint8_t> stale = std::vector<uint8_t>(0x400, kStaleAlt);
};

const LoadedTiles& loaded_tiles() {
  // Built at the first call and kept until the program ends, so tests share one drawing and may
  // hold references into it.
  static const LoadedTiles tiles;
  return tiles;
}

void loader_fixture(QVContext* ctx, uint8_t select, uint8_t active) {
  // With the display off VRAM can be written at any time, so the result does not depend on the
  // line at which a loader starts.
  qv_write8(ctx, 0xFF40, 0x00);
  std::fill(ctx->vram, ctx->vram + 0x4000, kOldTiles);
  // Both buffers are 0x400 bytes long and get different fillers, so a copy into the wrong one can
  // be recognised.
  for (int i = 0; i < 0x400; ++i) {
    memory(ctx, uint16_t(w_saved_tiles + i)) = 0x88;
    memory(ctx, uint16_t(w_alt_tileset + i)) = kStaleAlt;
  }
  memory(ctx, w_tileset_select) = select;
  memory(ctx, w_alt_tileset_active) = active;
  // The stored bank number and the mapper are set together; a loader that restored just one of
  // them would fail in expect_callers_bank.
  memory(ctx, h_rom_bank) = kCallersBank;
  qv_write8(ctx, 0x2100, kCallersBank);
  // VRAM bank 1 is left selected. The colour loader has to choose its own banks, and tests that
  // want bank 0 write this register again after the fixture.
  qv_write8(ctx, 0xFF4F, 1);
}

void expect_callers_bank(QVContext* ctx, const std::string& name) {
  // The bank is compared in three places: A, which still holds it on return, the copy in
  // h_rom_bank and the bank really mapped.
  EXPECT_EQ(ctx->a, kCallersBank) << name;
  EXPECT_EQ(memory(ctx, h_rom_bank), kCallersBank) << name;
  EXPECT_EQ(ctx->rom_bank, kCallersBank) << name;
}

TEST(ScreenGraphics, LoaderDecodesSavesAndWritesBackTheChosenBlock) {
  const LoadedTiles& tiles = loaded_tiles();
  struct Case {
    int model;
    uint8_t select, active;
    // A reference into the shared tiles, which outlive the table, so no vector is copied per row.
    const std::vector<uint8_t>& alt;  // w_alt_tileset afterwards
  };
  // Set 1 unpacks the player's form. Sets 0, 15 and 16 unpack nothing and leave the filler, even
  // when the alternate set is active.
  const Case cases[] = {
      {QV_TEST_MONOCHROME, 0, 0, tiles.stale},       {QV_TEST_MONOCHROME, 0, 1, tiles.stale},
      {QV_TEST_MONOCHROME, 1, 1, tiles.player_form}, {QV_TEST_MONOCHROME, 16, 0, tiles.stale},
      {QV_TEST_COLOUR, 1, 0, tiles.player_form},     {QV_TEST_COLOUR, 0, 1, tiles.stale},
      {QV_TEST_COLOUR, 1, 1, tiles.player_form},     {QV_TEST_COLOUR, 15, 1, tiles.stale},
  };
  for (const Case& t : cases) {
    const bool colour = t.model == QV_TEST_COLOUR;
    const std::string name = std::string(colour ? "colour" : "monochrome") + " set " + std::to_string(t.select) +
                             (t.active ? " active" : "");
    QVContextPtr ctx = run_on_both_engines(t.model, load_screen_graphics,
                                           [&](QVContext* c) { loader_fixture(c, t.select, t.active); });
    QVContext* c = ctx.get();
    // `active` decides what ends up at 8000-83FF. With set 0 and active 1 that is the stale 0x99
    // filler, since the alternate buffer is copied whether or not it was unpacked.
    const std::vector<uint8_t>& shown = t.active ? t.alt : tiles.player;
    // The saved copy is taken from the decoded tiles before the chosen block is written over them,
    // so it holds the player's tiles in every row.
    EXPECT_EQ(tiles_mismatch(&memory(c, w_saved_tiles), w_saved_tiles, tiles.player, 0, 0x400), "") << name << ": saved tiles";
    EXPECT_EQ(tiles_mismatch(&memory(c, w_alt_tileset), w_alt_tileset, t.alt, 0, 0x400), "") << name << ": alternate set";
    EXPECT_EQ(tiles_mismatch(vram(c, 0, 0x8000), 0x8000, shown, 0, 0x400), "") << name << ": 8000";
    // The write-back covers 0x400 bytes; from 8400 on the decoded tiles remain, compared from
    // offset 0x400 of the same data.
    EXPECT_EQ(tiles_mismatch(vram(c, 0, 0x8400), 0x8400, tiles.player, 0x400, 0x600), "") << name << ": 8400";
    // The first byte behind the block must still be old, which catches a decoder that runs too
    // far.
    EXPECT_EQ(*vram(c, 0, 0x8A00), kOldTiles) << name;
    if (colour) {
      EXPECT_EQ(tiles_mismatch(vram(c, 1, 0x8000), 0x8000, tiles.blank, 0, 0xA00), "") << name << ": VRAM bank 1";
      // Bank 0 is selected again at the end although the fixture selected bank 1. The mask leaves
      // out the register's other bits.
      EXPECT_EQ(c->io[QV_IO_VBK] & 1, 0) << name;
    }
    expect_callers_bank(c, name);
  }
}

TEST(ScreenGraphics, AlternateSetOneOfBank23OnBothModels) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_on_both_engines(model, load_alt_tileset_1, [](QVContext* c) {
      // Set 7 and inactive are both different from the result, so the two 1s checked below were
      // written by the routine.
      loader_fixture(c, 7, 0);
      qv_write8(c, 0xFF4F, 0);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, w_tileset_select), 1);
    EXPECT_EQ(memory(c, w_alt_tileset_active), 1);
    const std::vector<uint8_t>& form = loaded_tiles().player_form;
    EXPECT_EQ(tiles_mismatch(&memory(c, w_alt_tileset), w_alt_tileset, form, 0, 0x400), "");
    EXPECT_EQ(tiles_mismatch(vram(c, 0, 0x8000), 0x8000, form, 0, 0x400), "");
    EXPECT_EQ(*vram(c, 0, 0x8400), kOldTiles);
    expect_callers_bank(c, "alternate set 1");
  }
}

TEST(ScreenGraphics, TileBlockGoesToTheSelectedVramBank) {
  // The fixture's VRAM bank 1 is kept here: the routine selects none itself, so the tiles land
  // there and bank 0 stays old.
  QVContextPtr ctx =
      run_on_both_engines(QV_TEST_COLOUR, load_tile_block, [](QVContext* c) { loader_fixture(c, 0, 0); });
  QVContext* c = ctx.get();
  EXPECT_EQ(tiles_mismatch(vram(c, 1, 0x8000), 0x8000, loaded_tiles().player, 0, 0xA00), "");
  EXPECT_EQ(*vram(c, 0, 0x8000), kOldTiles);
  expect_callers_bank(c, "tile block");
}

TEST(ScreenGraphics, WriteBackLeavesItsRegisters) {
  QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, write_back_tileset, [](QVContext* c) {
    loader_fixture(c, 0, 1);
    qv_write8(c, 0xFF4F, 0);
    // Marks the last byte of the source, which must arrive at 83FF; a copy that is one byte short
    // would miss it.
    memory(c, w_alt_tileset + 0x3FF) = 0x3C;
  });
  QVContext* c = ctx.get();
  EXPECT_EQ(*vram(c, 0, 0x83FF), 0x3C);
  // HL and DE stand one past their blocks, 0x8000 + 0x400 = 0x8400 for the target, BC has counted
  // down to 0 and A holds the last byte copied.
  EXPECT_EQ(qv_hl(c), w_alt_tileset + 0x400);
  EXPECT_EQ(de(c), 0x8400);
  EXPECT_EQ(bc(c), 0);
  EXPECT_EQ(c->a, 0x3C);
}

TEST(ScreenGraphics, TileSetTablesAndTheirEntries) {
  struct Table {
    uint16_t unpacker, table;
    uint16_t entries[17];
    // Indexed by set number, so element 0 is a filler that is never compared.
    uint16_t streams[15];  // of sets 1-14
  };
  const Table tables[] = {
      {0x2057,
       0x205B,
       {0x207F, 0x2080, 0x2085, 0x208A, 0x208F, 0x2094, 0x2099, 0x209E, 0x20A3, 0x20A8, 0x20AD, 0x20B2, 0x20B7,
        0x20BC, 0x20C1, 0x207D, 0x207D},
       {0, 0x578C, 0x59FD, 0x559B, 0x5EDF, 0x6280, 0x5BC6, 0x6609, 0x695A, 0x6B7B, 0x6EB4, 0x7225, 0x7336, 0x7617,
        0x78F8}},
      {0x20DF,
       0x20E3,
       {0x207F, 0x2105, 0x210A, 0x210F, 0x2114, 0x2119, 0x211E, 0x2123, 0x2128, 0x212D, 0x2132, 0x2137, 0x213C,
        0x2141, 0x2147, 0x207D, 0x207D},
       {0, 0x4B42, 0x4DCB, 0x4931, 0x52C5, 0x568E, 0x4FA4, 0x5A0F, 0x5D68, 0x5F91, 0x6302, 0x668B, 0x679C, 0x6A85,
        0x6D76}},
  };
  for (const Table& t : tables) {
    // The table directly follows the one-byte rst, so its address is also fixed by the code before
    // it: 2057 + 3 + 1 = 205B.
    EXPECT_EQ(rom_data[t.table - 1], 0xEF) << "rst $28 before the table";
    // 17 pointers of two bytes, low byte first, take 0x22 bytes. The first table thus ends at
    // 207D, where sets 15 and 16 enter, and the second at 2105, the entry of its set 1.
    for (int i = 0; i < 17; ++i) {
      EXPECT_EQ(rom_data[t.table + 2 * i] | rom_data[t.table + 2 * i + 1] << 8, t.entries[i]) << i;
    }
    // Set 0 leads to a bare ret and sets 15 and 16 to a jump that reaches it, so these three have
    // no stream to compare.
    for (int set = 1; set <= 14; ++set) {
      const uint16_t entry = t.entries[set];
      EXPECT_EQ(rom_data[entry], 0x21) << std::hex << entry << ": ld hl";
      // The stream's address is the operand of ld hl, low byte first, right behind the opcode.
      EXPECT_EQ(rom_data[entry + 1] | rom_data[entry + 2] << 8, t.streams[set]) << std::hex << entry;
    }
  }
  // The last two entries of the second table need jp: a jr at 2144 would have to go back 130 bytes
  // from 2146 to 20C4, beyond its reach of 128. The one at 213F needs 125 and still fits.
  expect_fixed_instructions({
      {0x207D, 0x207D, 0x18, "jr to the next instruction"},
      {0x207D, 0x207F, 0xC9, "ret"},
      {0x20BC, 0x20BF, 0x18, "jr to the common tail"},
      {0x20C1, 0x20C4, 0xCD, "the common tail, run into"},
      {0x20C4, 0x20C7, 0xC9, "return point of the decoder"},
      {0x213C, 0x213F, 0x18, "jr to the common tail"},
      {0x2141, 0x2144, 0xC3, "jp to the common tail"},
      {0x2147, 0x214A, 0xC3, "jp to the common tail"},
  });
}

TEST(ScreenGraphics, InstructionsThatCallersAndReturnsRelyOn) {
  // A call takes three bytes, so the decoder called at 1FE6 returns to 1FE9. Where the last row of
  // a group names the next routine, it also fixes the length of the one before.
  expect_fixed_instructions({
      {0x1FB1, 0x1FB5, 0xC8, "ret z with the display off"},
      {0x1FB1, 0x1FB6, 0xF0, "read of IE"},
      {0x1FB1, 0x1FC3, 0x20, "the wait's jump"},
      {0x1FB1, 0x1FD4, 0xF0, "the screen graphics loader"},
      {0x1FD4, 0x1FD7, 0x20, "jr nz to the colour path"},
      {0x1FD4, 0x1FD9, 0xF0, "the monochrome path"},
      {0x1FD9, 0x1FE6, 0xCD, "call of the decoder"},
      {0x1FD9, 0x1FE9, 0x21, "return point"},
      {0x1FD9, 0x1FF5, 0xCD, "return point"},
      {0x1FD9, 0x1FF8, 0xCD, "return point"},
      {0x1FD9, 0x1FFB, 0xF1, "return point"},
      {0x1FD9, 0x2002, 0xF0, "the colour path"},
      {0x2002, 0x2013, 0xCD, "call of the decoder, VRAM bank 1"},
      {0x2002, 0x2016, 0xAF, "return point"},
      {0x2002, 0x201C, 0xCD, "call of the decoder, VRAM bank 0"},
      {0x2002, 0x201F, 0x21, "return point"},
      {0x2002, 0x202B, 0xCD, "return point"},
      {0x2002, 0x202E, 0xCD, "return point"},
      {0x2002, 0x2031, 0xF1, "return point"},
      {0x2002, 0x2038, 0xF0, "alternate set 1"},
      {0x2038, 0x204D, 0xCD, "return point"},
      {0x2038, 0x2050, 0xF1, "return point"},
      {0x2038, 0x2057, 0xFA, "the unpacker of bank 23"},
      {0x20C8, 0x20D5, 0xCD, "call of the decoder"},
      {0x20C8, 0x20D8, 0xF1, "return point"},
      {0x20C8, 0x20DF, 0xFA, "the unpacker of bank 63"},
      {0x214D, 0x2151, 0x20, "jr nz to the alternate set"},
      {0x214D, 0x2156, 0x18, "jr to the copy"},
      {0x214D, 0x2164, 0xC9, "return point of the copy"},
      {0x214D, 0x2165, 0xFA, "the total counter's digits"},
  });
}

}  // namespace
