// The level-marks screen's picture grid and marker, and the progress marks on
// the level-selection map: which cells each set bit draws, in which order and
// VRAM bank, the bit sets left as they were, and the levels without a table
// entry, which draw nothing.

#include <array>
#include <map>

#include "support/map_sites.h"
#include "support/screens.h"

namespace {

constexpr uint8_t kUntouched = 0x5A;
constexpr uint16_t kMarker = 0xCBD0;

using LevelSet = std::array<uint8_t, 7>;

LevelSet levels(std::initializer_list<int> numbers) {
  LevelSet set{};
  for (const int k : numbers) set[k >> 3] |= uint8_t(1 << (k & 7));
  return set;
}

void put_set(QVContext* ctx, uint16_t address, const LevelSet& set) {
  for (int i = 0; i < 7; ++i) memory(ctx, uint16_t(address + i)) = set[i];
}

void expect_set(QVContext* ctx, uint16_t address, const LevelSet& set) {
  for (int i = 0; i < 7; ++i) EXPECT_EQ(memory(ctx, uint16_t(address + i)), set[i]) << std::hex << address + i;
}

// The cells a run should have written, by VRAM bank and address; every other
// cell of both BG maps of both banks keeps kUntouched.
using Cells = std::map<std::pair<int, uint16_t>, uint8_t>;

void expect_cells(QVContext* ctx, const Cells& cells) {
  for (int bank = 0; bank < 2; ++bank) {
    for (uint32_t a = 0x9800; a < 0xA000; ++a) {
      const auto it = cells.find({bank, uint16_t(a)});
      ASSERT_EQ(vram_bank_byte(ctx, bank, uint16_t(a)), it == cells.end() ? kUntouched : it->second)
          << "VRAM bank " << bank << " at " << std::hex << a;
    }
  }
}

// A picture's top-left tile, the same in the grid and on the map.
uint8_t picture_tile(int level) { return uint8_t(0x20 * ((level + 1) / 8) + 2 * ((level + 1) % 8)); }

// 2 x 2 cells at `cell`: top, top + 1 over bottom, bottom + 1 (the tile
// numbers), or the same attribute in a row.
void add_tiles(Cells& cells, uint16_t cell, uint8_t top, uint8_t bottom) {
  cells[{0, cell}] = top;
  cells[{0, uint16_t(cell + 1)}] = uint8_t(top + 1);
  cells[{0, uint16_t(cell + 0x20)}] = bottom;
  cells[{0, uint16_t(cell + 0x21)}] = uint8_t(bottom + 1);
}
void add_attributes(Cells& cells, uint16_t cell, uint8_t top, uint8_t bottom) {
  cells[{1, cell}] = cells[{1, uint16_t(cell + 1)}] = top;
  cells[{1, uint16_t(cell + 0x20)}] = cells[{1, uint16_t(cell + 0x21)}] = bottom;
}

// A level's entry (4 bytes) of a table of bank 01.
std::array<uint8_t, 4> entry(uint16_t table, int level) {
  std::array<uint8_t, 4> bytes;
  for (int i = 0; i < 4; ++i) bytes[i] = rom_byte(1, uint16_t(table + 4 * level + i));
  return bytes;
}
uint16_t entry_cell(uint16_t table, int level) {
  const std::array<uint8_t, 4> e = entry(table, level);
  return uint16_t(e[2] << 8 | e[3]);
}

// --- The picture grid --------------------------------------------------------

// The grid cell of level k in the map at 9C00: levels 0 and 1 in row 2 at
// columns 2 and 16, then eight a row in rows 4-14 at columns 2, 4, ..., 16.
uint16_t grid_cell(int level) {
  if (level < 2) return uint16_t(0x9C00 + 32 * 2 + (level == 0 ? 2 : 16));
  return uint16_t(0x9C00 + 32 * (4 + 2 * ((level - 2) / 8)) + 2 + 2 * ((level - 2) % 8));
}

Cells grid_pictures(const std::vector<int>& shown, bool colour) {
  Cells cells;
  for (const int k : shown) {
    add_tiles(cells, grid_cell(k), picture_tile(k), uint8_t(picture_tile(k) + 0x10));
    if (!colour) continue;
    const std::array<uint8_t, 4> attributes = entry(level_picture_attributes, k);
    EXPECT_EQ(attributes[0], attributes[1]) << "level " << k;
    EXPECT_LT(attributes[0], 4) << "level " << k;
    add_attributes(cells, grid_cell(k), attributes[0], attributes[1]);
  }
  return cells;
}

std::vector<int> first_levels(int count) {
  std::vector<int> numbers;
  for (int k = 0; k < count; ++k) numbers.push_back(k);
  return numbers;
}

TEST(PictureGrid, EachSetLevelGetsItsPictureAtItsGridCell) {
  struct Case {
    const char* name;
    LevelSet set;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"no level", {}, {}},
      {"levels 0-49", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}, first_levels(50)},
      {"levels 0, 1, 9, 10 and 49", levels({0, 1, 9, 10, 49}), {0, 1, 9, 10, 49}},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << t.name << (model == QV_TEST_COLOUR ? ", colour" : ", monochrome"));
      Machines m(model);
      call_on_both(
          m, process_level_flag_bits,
          [&](QVContext* c) {
            far_call_caller(c);
            screen_fixture(c, kUntouched);
            put_set(c, w_level_bits1, t.set);
          },
          {});
      QVContext* c = m.dispatched.get();
      expect_cells(c, grid_pictures(t.shown, model == QV_TEST_COLOUR));
      expect_set(c, w_level_bits1, t.set);
      EXPECT_EQ(c->vram_bank, 0);
    }
  }
  EXPECT_EQ(grid_cell(0), 0x9C42);
  EXPECT_EQ(grid_cell(49), 0x9DD0);
}

// The translation's guard: the bytes after the tables are no pictures. The
// interpreter has no guard and draws from them.
TEST(PictureGrid, LevelsWithoutAnEntryDrawNothing) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_routine(model, process_level_flag_bits, Engine::dispatcher, [](QVContext* c) {
      far_call_caller(c);
      screen_fixture(c, kUntouched);
      put_set(c, w_level_bits1, levels({3, 50, 51, 52, 53, 54, 55}));
    });
    QVContext* c = ctx.get();
    expect_cells(c, grid_pictures({3}, model == QV_TEST_COLOUR));
    expect_set(c, w_level_bits1, levels({3, 50, 51, 52, 53, 54, 55}));
    expect_caller_bank(c);
  }
}

TEST(PictureGrid, MarkerRecordOnTheCellOfTheLevel) {
  struct Case {
    uint8_t level;
    uint8_t y, x;
  };
  // Cells 9C42 (row 2, column 2), 9CC2 (row 6, column 2), 9DD0 (row 14, column 16).
  for (const Case t : {Case{0, 0x21, 0x18}, Case{10, 0x41, 0x18}, Case{49, 0x81, 0x88}}) {
    Machines m(QV_TEST_COLOUR);
    call_on_both(
        m, set_up_level_from_table,
        [&](QVContext* c) {
          far_call_caller(c);
          put(c, kMarker, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
          memory(c, w_level) = t.level;
        },
        {});
    QVContext* c = m.dispatched.get();
    SCOPED_TRACE(testing::Message() << "level " << int(t.level));
    expect_bytes(c, {{0xCBD0, 0}, {0xCBD1, t.y}, {0xCBD2, 0}, {0xCBD3, t.x}, {0xCBD4, 0x0B}, {0xCBD5, 0},
                     {0xCBD6, 0}, {0xCBD7, 0}});
    EXPECT_EQ(c->d, t.y);
    EXPECT_EQ(c->e, t.x);
  }
}

// The translation's guard; the interpreter places the marker from the bytes
// after the table.
TEST(PictureGrid, LevelWithoutAnEntryPlacesNoMarker) {
  for (const uint8_t level : {50, 63, 0xFF}) {
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, set_up_level_from_table, Engine::dispatcher, [&](QVContext* c) {
      far_call_caller(c);
      put(c, kMarker, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
      memory(c, w_level) = level;
    });
    QVContext* c = ctx.get();
    expect_bytes(c, {{0xCBD0, 0x11}, {0xCBD1, 0x22}, {0xCBD2, 0x33}, {0xCBD3, 0x44}, {0xCBD4, 0x55},
                     {0xCBD5, 0x66}, {0xCBD6, 0x77}, {0xCBD7, 0x88}});
    expect_caller_bank(c);
  }
}

TEST(PictureGrid, MapCellToSpritePosition) {
  struct Case {
    uint16_t cell;
    uint8_t y, x;
  };
  // Map 9800: Y = 8 x row + 16; map 9C00, rows 2-14: Y = 8 x row + 17; X = 8 x column + 8.
  const Case cases[] = {
      {0x9842, 0x20, 0x18}, {0x9A6F, 0xA8, 0x80}, {0x9C42, 0x21, 0x18}, {0x9D90, 0x71, 0x88},
  };
  for (const Case t : cases) {
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, map_cell_to_sprite, [&](QVContext* c) {
      map_rom_bank(c, 1);
      c->d = uint8_t(t.cell >> 8);
      c->e = uint8_t(t.cell);
    });
    QVContext* c = ctx.get();
    EXPECT_EQ(c->d, t.y) << std::hex << t.cell;
    EXPECT_EQ(c->e, t.x) << std::hex << t.cell;
    EXPECT_EQ(c->c, uint8_t(t.cell)) << std::hex << t.cell;
    EXPECT_EQ(c->b, 0) << std::hex << t.cell;
  }
}

// --- The level-selection map ---------------------------------------------------

struct MapSets {
  LevelSet plain, pictures, extra;
  uint8_t scenes;
};

void put_map_sets(QVContext* ctx, const MapSets& sets) {
  put_set(ctx, w_level_bits3, sets.plain);
  put_set(ctx, w_level_bits1, sets.pictures);
  put_set(ctx, w_level_bits2, sets.extra);
  memory(ctx, w_scene_bits) = sets.scenes;
}

void expect_map_sets(QVContext* ctx, const MapSets& sets) {
  expect_set(ctx, w_level_bits3, sets.plain);
  expect_set(ctx, w_level_bits1, sets.pictures);
  expect_set(ctx, w_level_bits2, sets.extra);
  EXPECT_EQ(memory(ctx, w_scene_bits), sets.scenes);
}

void add_map_picture(Cells& cells, int level, bool colour) {
  const uint16_t cell = entry_cell(map_cells, level);
  add_tiles(cells, cell, picture_tile(level), uint8_t(picture_tile(level) + 0x10));
  if (!colour) return;
  const std::array<uint8_t, 4> attributes = entry(map_cell_attributes, level);
  EXPECT_EQ(attributes[0], entry(level_picture_attributes, level)[0]) << "level " << level;
  EXPECT_EQ(attributes[1], entry(level_picture_attributes, level)[1]) << "level " << level;
  add_attributes(cells, cell, attributes[0], attributes[1]);
}

TEST(MapMarks, PlainMarksPicturesExtraTilesAndSceneMarksInTurn) {
  struct Case {
    const char* name;
    MapSets sets;
    std::function<Cells(bool colour)> cells;
  };
  const Case cases[] = {
      {"no bit", {}, [](bool) { return Cells{}; }},
      {"level 0's extra tile", {{}, {}, levels({0}), 0}, [](bool) { return Cells{{{0, 0x9887}, 0xEF}}; }},
      {"level 4's picture, across a page",
       {{}, levels({4}), {}, 0},
       [](bool colour) {
         Cells cells;
         EXPECT_EQ(entry_cell(map_cells, 4), 0x99E8);
         add_map_picture(cells, 4, colour);
         return cells;
       }},
      {"level 4's plain mark and extra tile",
       {levels({4}), {}, levels({4}), 0},
       [](bool) {
         Cells cells;
         add_tiles(cells, 0x99E8, 0x00, 0x10);
         cells[{0, 0x9A07}] = 0xEF;
         return cells;
       }},
      {"pictures over plain marks, then the extra tiles",
       {levels({0, 7, 30, 50}), levels({7, 30, 49}), levels({7, 50}), 0},
       [](bool colour) {
         Cells cells;
         add_tiles(cells, 0x9868, 0x00, 0x10);
         add_tiles(cells, 0x9F91, 0x00, 0x10);
         for (const int k : {7, 30, 49}) add_map_picture(cells, k, colour);
         cells[{0, uint16_t(entry_cell(map_cells, 7) + 0x1F)}] = 0xEF;
         cells[{0, 0x9FB0}] = 0xEF;
         return cells;
       }},
      {"the five scene marks",
       {{}, {}, {}, 0x1F},
       [](bool) {
         Cells cells;
         for (const uint16_t cell : {0x9FC8, 0x9971, 0x9CCE, 0x9F02, 0x9F11}) add_tiles(cells, cell, 0xEB, 0xFB);
         return cells;
       }},
  };
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t : cases) {
      SCOPED_TRACE(testing::Message() << t.name << (model == QV_TEST_COLOUR ? ", colour" : ", monochrome"));
      Machines m(model);
      call_on_both(
          m, run_bank01_updates,
          [&](QVContext* c) {
            far_call_caller(c);
            screen_fixture(c, kUntouched);
            put_map_sets(c, t.sets);
          },
          {});
      QVContext* c = m.dispatched.get();
      expect_cells(c, t.cells(model == QV_TEST_COLOUR));
      expect_map_sets(c, t.sets);
      EXPECT_EQ(c->vram_bank, 0);
      expect_caller_bank(c);
    }
  }
}

// The translation's guards: levels 51-55 have no cell; the interpreter draws
// at the addresses the bytes after the tables hold.
TEST(MapMarks, LevelsWithoutAnEntryDrawNothing) {
  const LevelSet beyond = levels({51, 52, 53, 54, 55});
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    QVContextPtr ctx = run_routine(model, run_bank01_updates, Engine::dispatcher, [&](QVContext* c) {
      far_call_caller(c);
      screen_fixture(c, kUntouched);
      put_map_sets(c, {beyond, beyond, beyond, 0});
    });
    QVContext* c = ctx.get();
    expect_cells(c, {});
    expect_map_sets(c, {beyond, beyond, beyond, 0});
    expect_caller_bank(c);
  }
}

TEST(MapMarks, TablesWhereTheMarksLie) {
  // The scene marks' cells, high byte first; entries 5-7 are 0000.
  const uint8_t scene_marks[16] = {0x9F, 0xC8, 0x99, 0x71, 0x9C, 0xCE, 0x9F, 0x02, 0x9F, 0x11};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(rom_byte(1, uint16_t(0x79C1 + i)), scene_marks[i]) << i;
  // Level 50: tiles 0 and 0 at 9F91, attributes 0 and 0.
  EXPECT_EQ(entry(map_cells, 50), (std::array<uint8_t, 4>{0, 0, 0x9F, 0x91}));
  EXPECT_EQ(entry(map_cell_attributes, 50), (std::array<uint8_t, 4>{0, 0, 0x9F, 0x91}));
  // Every third row and column; the second row of levels 4, 5, 15, 30 and 31
  // on the next page; each level's 2 x 2 cells centred where the cursor
  // stands on its site.
  for (int k = 0; k <= 50; ++k) {
    const int offset = entry_cell(map_cells, k) - 0x9800;
    EXPECT_EQ(offset / 32 % 3, 0) << "level " << k;
    EXPECT_EQ(offset % 32 % 3, 2) << "level " << k;
    EXPECT_EQ(uint8_t(offset / 32 * 8 + 8), kSites[k].y) << "level " << k;
    EXPECT_EQ(offset % 32 * 8 + 8, kSites[k].x) << "level " << k;
    EXPECT_EQ(entry_cell(map_cell_attributes, k), entry_cell(map_cells, k)) << "level " << k;
    const bool crosses = (offset & 0xFF) >= 0xE0;
    EXPECT_EQ(crosses, k == 4 || k == 5 || k == 15 || k == 30 || k == 31) << "level " << k;
    if (k < 50) {
      EXPECT_EQ(entry(map_cells, k)[0], picture_tile(k)) << "level " << k;
    }
  }
}

TEST(LevelMarksLayout, EntriesOtherCodeReliesOn) {
  expect_fixed_instructions(
      {
          {0x74D3, 0x74D3, 0x01, "the grid's walk"},
          {0x74D3, 0x74ED, 0xE5, "the picture of one level"},
          {0x76C5, 0x76C5, 0xFA, "the marker"},
          {0x76C5, 0x76EC, 0x4B, "the map cell's sprite position"},
          {0x76C5, 0x770A, 0xCD, "the map marks"},
          {0x76C5, 0x7717, 0x01, "the plain marks' walk"},
          {0x76C5, 0x7731, 0xE5, "a plain mark"},
          {0x76C5, 0x7755, 0x01, "the map pictures' walk"},
          {0x76C5, 0x776F, 0xE5, "a map picture"},
          {0x76C5, 0x77BF, 0x01, "the extra tiles' walk"},
          {0x76C5, 0x77D9, 0xE5, "an extra tile"},
          {0x798E, 0x798E, 0x01, "the scene walk"},
          {0x798E, 0x79A0, 0xE5, "a scene mark"},
          {0x798E, 0x79A1, 0x21, "its load of the scene table"},
      },
      1);
  // A translation begins on the load's operand, C1 79, and joins the code at 79A4.
  EXPECT_TRUE(starts_instruction(0x79A2, 0x79A4, 1));
  EXPECT_TRUE(starts_instruction(0x79A0, 0x79A4, 1));
}

}  // namespace
