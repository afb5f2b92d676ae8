// The level's tile rows printed into a BG map: the record that w_level's
// pointer names, each row at its place, nothing else of either map changed,
// and a level past the table's end still writing only the fixed cells.

#include "support/screen_graphics.h"

namespace {

constexpr uint8_t kBank = 0x22;
constexpr uint16_t kRowPointers = 0x5DCA;
constexpr size_t kRecordSize = 86;

// A row of a record: where it starts in the record, its length and its place
// in the map.
struct Row {
  size_t offset, length;
  uint16_t cell;
};

const std::vector<Row> kEntryMapRows = {{0, 14, 0x9863},  {14, 10, 0x98A5}, {24, 10, 0x98C5}, {34, 10, 0x98E5},
                                        {44, 12, 0x9924}, {56, 10, 0x9965}, {66, 10, 0x9985}, {76, 10, 0x99A5}};
const std::vector<Row> kWindowRows = {{0, 14, 0x9C63}, {56, 10, 0x9C85}, {66, 10, 0x9CA5}, {76, 10, 0x9CC5}};

// The byte at a 16-bit address as the routines read it with bank 22 mapped.
uint8_t read_with_bank_22(uint16_t address) { return rom_byte(address < 0x4000 ? 0 : kBank, address); }

// Where the routines find the record of `level`: the word at the table plus
// twice the level in eight bits.
uint16_t record_of(int level) {
  const uint16_t entry = uint16_t(kRowPointers + (2 * level & 0xFF));
  return uint16_t(read_with_bank_22(entry) | read_with_bank_22(uint16_t(entry + 1)) << 8);
}

void rows_fixture(QVContext* c, int level) {
  map_rom_bank(c, kBank);
  screen_fixture(c, kUnloaded);
  qv_write8(c, 0xFF70, 1);
  wram_byte(c, 1, w_level) = uint8_t(level);
}

// Both maps of both VRAM banks hold the preset, but for the rows of the
// record, each at its cell.
void expect_only_rows(QVContext* c, uint16_t record, const std::vector<Row>& rows) {
  std::vector<uint8_t> expected(0x800, kUnloaded);
  for (const Row& row : rows) {
    for (size_t i = 0; i < row.length; ++i) {
      expected[row.cell - 0x9800 + i] = read_with_bank_22(uint16_t(record + row.offset + i));
    }
  }
  expect_vram(c, 0, 0x9800, expected, "VRAM bank 0");
  expect_vram(c, 1, 0x9800, std::vector<uint8_t>(0x800, kUnloaded), "VRAM bank 1");
}

struct Case {
  const char* name;
  int level;
  uint16_t record;  // 0: the level's own, as the table names it
};

// Level 0's record opens the area, level 10's begins on the last byte of level
// 9's, level 50's ends it; a level above 50 takes the bytes after the table
// as a pointer, and 128 doubles to the pointer of level 0.
const Case kCases[] = {
    {"level 0", 0, 0x5E30}, {"level 10", 10, 0},       {"level 50", 50, 0x6F08},
    {"level 51", 51, 0},    {"level 128", 128, 0x5E30},
};

TEST(LevelTileRows, EntryMapGetsAllEightRows) {
  for (const Case& t : kCases) {
    SCOPED_TRACE(t.name);
    const uint16_t record = t.record ? t.record : record_of(t.level);
    ASSERT_EQ(record_of(t.level), record);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, print_level_tile_rows,
                                           [&](QVContext* c) { rows_fixture(c, t.level); });
    expect_only_rows(ctx.get(), record, kEntryMapRows);
    expect_rom_code_translated(ctx.get());
    EXPECT_EQ(qv_hl(ctx.get()), record + kRecordSize) << "HL past the record";
    EXPECT_EQ(de(ctx.get()), 0x99AF) << "DE past the last row";
  }
}

// The window gets rows 1, 6, 7 and 8: 44 cells of its rows 3-6 (no record
// holds the preset byte).
TEST(LevelTileRows, WindowMapGetsFourRows) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    for (const Case& t : kCases) {
      SCOPED_TRACE(testing::Message() << t.name << ", model " << model);
      QVContextPtr ctx = run_on_both_engines(model, print_level_window_rows,
                                             [&](QVContext* c) { rows_fixture(c, t.level); });
      expect_only_rows(ctx.get(), record_of(t.level), kWindowRows);
      int changed = 0;
      for (uint16_t a = 0x9C00; a < 0xA000; ++a) changed += vram_bank_byte(ctx.get(), 0, a) != kUnloaded;
      if (t.level <= 50) {
        EXPECT_EQ(changed, 44) << "cells changed";
      }
      EXPECT_EQ(qv_hl(ctx.get()), record_of(t.level) + kRecordSize) << "HL past the record";
      EXPECT_EQ(de(ctx.get()), 0x9CCF) << "DE past the last row";
    }
  }
}

}  // namespace
