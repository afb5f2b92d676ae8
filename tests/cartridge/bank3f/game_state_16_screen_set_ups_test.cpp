// The background set-ups of game state 16's two screens in bank 3F, through
// their far calls from a caller in bank 28 with the LCD off, on both models
// and both engines: the tile map into 9800; on the colour model the menu's
// packed attribute map (every other attribute 0) with its BG and OBJ palettes,
// the second screen's attribute stream with its BG palettes only; VRAM bank 0
// selected on return. And where their data and instructions lie.

#include <vector>

#include "ppu/ppu.h"
#include "support/screens.h"
#include "support/translated_regions.h"

namespace {

constexpr uint8_t kBank = 0x3F;
constexpr uint8_t kScreensCaller = 0x28;
constexpr uint8_t kPreset = 0x5A;       // what the fixture leaves in VRAM maps and palettes
constexpr uint8_t kPaletteIndex = 0x33; // h_kqv_pal_index before the call

// The caller of bank 28 with the LCD off, every map cell of both VRAM banks,
// both palette memories and h_kqv_pal_index preset.
void screen_caller(QVContext* c) {
  far_call_caller(c);
  qv_write8(c, 0x2100, kScreensCaller);
  memory(c, h_rom_bank) = kScreensCaller;
  screen_fixture(c, kPreset);
  for (uint8_t& byte : c->ppu->bg_palette_ram) byte = kPreset;
  for (uint8_t& byte : c->ppu->obj_palette_ram) byte = kPreset;
  memory(c, h_kqv_pal_index) = kPaletteIndex;
}

// The far call on both engines; returns the dispatched machine.
QVContext* set_up(Machines& m, uint16_t far_call) {
  call_on_both(m, far_call, screen_caller, {});
  QVContext* c = m.dispatched.get();
  expect_rom_code_translated(c);
  EXPECT_EQ(c->rom_bank, kScreensCaller) << "the caller's bank mapped again";
  EXPECT_EQ(memory(c, h_rom_bank), kScreensCaller);
  EXPECT_EQ(c->io[0x4F] & 1, 0) << "VRAM bank 0 selected";
  return c;
}

// A palette memory holds the 64 bytes of bank 3F at `palettes`, or the preset
// when `palettes` is 0.
void expect_palettes(const uint8_t* memory_bytes, uint16_t palettes, const char* what) {
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(memory_bytes[i], palettes ? rom_byte(kBank, uint32_t(palettes + i)) : kPreset) << what << " byte " << i;
  }
}

// The attributes of map 9800 that the packed map of bank 1C gives: rows 0-17,
// columns 0-19 from their 2-bit palette numbers, every other cell 0.
std::vector<uint8_t> unpacked_menu_attributes() {
  std::vector<uint8_t> cells(1024, 0);
  for (int row = 0; row < 18; ++row) {
    for (int column = 0; column < 20; ++column) {
      const uint8_t packed = rom_byte(0x1C, uint32_t(0x4AEA + row * 5 + column / 4));
      cells[size_t(row * 32 + column)] = uint8_t(packed >> (6 - 2 * (column % 4)) & 3);
    }
  }
  return cells;
}

void expect_cells(QVContext* c, int vram_bank, uint16_t map, const std::vector<uint8_t>& cells, const char* what) {
  for (size_t i = 0; i < cells.size(); ++i) {
    ASSERT_EQ(vram_bank_byte(c, vram_bank, uint16_t(map + i)), cells[i]) << what << " at " << std::hex << map + i;
  }
}

const std::vector<uint8_t> kPresetMap(1024, kPreset);

TEST(GameState16ScreenSetUps, MenuScreen) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    QVContext* c = set_up(m, set_up_screen_3f_645d);
    expect_map(c, 0, 0x9800, kBank, 0x6C97, 0, "tile map");
    expect_cells(c, 0, 0x9C00, kPresetMap, "map 9C00 untouched");
    // The colour model clears both attribute maps before it writes the packed one.
    expect_cells(c, 1, 0x9800, colour ? unpacked_menu_attributes() : kPresetMap, "attributes 9800");
    expect_cells(c, 1, 0x9C00, colour ? std::vector<uint8_t>(1024, 0) : kPresetMap, "attributes 9C00");
    expect_palettes(c->ppu->bg_palette_ram, colour ? 0x7079 : 0, "BG palettes");
    expect_palettes(c->ppu->obj_palette_ram, colour ? 0x70B9 : 0, "OBJ palettes");
    EXPECT_EQ(memory(c, w_load_bank), colour ? kBank : kLoadBank) << "set on the colour path only";
    EXPECT_EQ(memory(c, h_kqv_pal_index), colour ? 0 : kPaletteIndex) << "the attribute rows' counter";
  }
}

TEST(GameState16ScreenSetUps, SecondScreen) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    QVContext* c = set_up(m, set_up_screen_3f_6485);
    expect_map(c, 0, 0x9800, kBank, 0x6DF1, 0, "tile map");
    expect_cells(c, 0, 0x9C00, kPresetMap, "map 9C00 untouched");
    expect_map(c, 1, 0x9800, kBank, colour ? 0x6F79 : 0, kPreset, "attributes 9800");
    expect_cells(c, 1, 0x9C00, kPresetMap, "attributes 9C00 keep theirs");
    expect_palettes(c->ppu->bg_palette_ram, colour ? 0x70F9 : 0, "BG palettes");
    expect_palettes(c->ppu->obj_palette_ram, 0, "OBJ palettes keep theirs");
    EXPECT_EQ(memory(c, w_load_bank), kBank) << "set on both models";
    EXPECT_EQ(memory(c, h_kqv_pal_index), kPaletteIndex);
  }
}

// The menu's whole set-up step: the tiles and the map in VRAM bank 0 with the
// best score's digits drawn over the map after the far call (so VRAM bank 0
// was selected again), and on the colour model the palettes written here
// taken as the fade-in's targets.
TEST(GameState16ScreenSetUps, MenuSetUpDrawsOverTheMapAndFadesToItsPalettes) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    call_on_both(m, menu_set_up, [](QVContext* c) {
      map_rom_bank(c, kScreensCaller);
      qv_write8(c, 0xFF70, 1);
      screen_fixture(c, kPreset);
      put(c, w_best_score, {0x12, 0x34});
    }, {});
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);
    expect_cells(c, 0, 0x8000, decode_stream(kBank, 0x5744).bytes, "tiles");
    const std::vector<uint8_t> map = decode_stream(kBank, 0x6C97).bytes;
    expect_cells(c, 0, 0x9800, std::vector<uint8_t>(map.begin(), map.begin() + 10 * 32), "rows 0-9");
    // 1, 2, 3 and 4 from row 10, column 15 on: the upper halves, then the lower.
    const uint8_t best_score_tiles[8] = {0x92, 0x81, 0x81, 0x82, 0x92, 0x91, 0x93, 0x92};
    for (int i = 0; i < 8; ++i) {
      const uint16_t cell = uint16_t(0x994F + (i / 4) * 32 + i % 4);
      EXPECT_EQ(vram_bank_byte(c, 0, cell), best_score_tiles[i]) << std::hex << cell;
      EXPECT_EQ(vram_bank_byte(c, 1, cell), colour ? 2 : kPreset) << "the counters' panel palette";
    }
    if (colour) {
      EXPECT_EQ(memory_bytes(c, w_bg_palettes, uint16_t(w_bg_palettes + 64)), rom_bytes_of(kBank, 0x7079, 64));
      EXPECT_EQ(memory_bytes(c, w_obj_palettes, uint16_t(w_obj_palettes + 64)), rom_bytes_of(kBank, 0x70B9, 64));
    }
  }
}

// The data at their addresses and sizes: each stream ends where the next
// begins, the tile streams fill 8000-8FFF, the maps 1024 cells.
TEST(GameState16ScreenSetUpsLayout, DataFillItsPlaces) {
  expect_labels_at(kBank, {{0x5744, menu_screen_tiles},
                           {0x645D, set_up_menu_screen_map},
                           {0x6485, set_up_second_screen_map},
                           {0x64AE, second_screen_tiles},
                           {0x6C97, menu_screen_tile_map},
                           {0x6DF1, second_screen_tile_map},
                           {0x6F79, second_screen_attribute_map},
                           {0x7079, menu_screen_bg_palettes},
                           {0x70B9, menu_screen_obj_palettes},
                           {0x70F9, second_screen_bg_palettes}});
  expect_labels_at(0x1C, {{0x4AEA, menu_screen_packed_attributes}});
  struct Stream {
    uint16_t address;
    size_t decoded;
    uint16_t end;
  };
  for (const Stream& s : {Stream{0x5744, 4096, 0x645D}, Stream{0x64AE, 4096, 0x6C97}, Stream{0x6C97, 1024, 0x6DF1},
                          Stream{0x6DF1, 1024, 0x6F79}, Stream{0x6F79, 1024, 0x7079}}) {
    const DecodedStream decoded = decode_stream(kBank, s.address);
    EXPECT_EQ(decoded.bytes.size(), s.decoded) << std::hex << s.address;
    EXPECT_EQ(decoded.end, s.end) << std::hex << s.address;
  }
}

// The calls that other code names, the translated bodies with their entries,
// the entries on operand bytes back in step, and the tile stream's end decoded
// as instructions in step with the set-up at 645D.
TEST(GameState16ScreenSetUpsLayout, InstructionsAndEntries) {
  expect_fixed_operands(kBank, {{0x645D, 0x6463, 0xCD, 0x1F94, "the menu's map decoded in the mapped bank"},
                                {0x645D, 0x646A, 0xCD, 0x2F97, "both attribute maps cleared"},
                                {0x645D, 0x6470, 0xCD, 0x2EA0, "the packed attribute map"},
                                {0x6485, 0x6490, 0xCD, 0x2BCC, "the second screen's map"},
                                {0x6485, 0x64A1, 0xCD, 0x2BCC, "its attributes"},
                                {0x6485, 0x64AA, 0xCD, 0x2D56, "its BG palettes"}});
  expect_translated_regions(kBank, {{"body", 0x63E7, {0x63F0, 0x63F5, 0x6446, 0x6458, 0x645D, 0x6463, 0x6464, 0x6467,
                                                      0x6477}},
                                    {"body", 0x6485, {0x6486, 0x648C, 0x6490}}});
  expect_fall_back_in_step(kBank, {{0x645D, 0x6464}, {0x645D, 0x6467}, {0x645D, 0x6477},
                                   {0x6485, 0x6486}, {0x6485, 0x648C}});
  EXPECT_TRUE(starts_instruction(0x6458, 0x645D, kBank));
  EXPECT_EQ(rom_byte(kBank, 0x6484), 0xC9);
  EXPECT_EQ(rom_byte(kBank, 0x64AD), 0xC9);
}

}  // namespace
