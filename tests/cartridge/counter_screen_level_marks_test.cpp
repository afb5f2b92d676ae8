// The level marks of the number grid: the table's records, every mark drawn
// into the map for the bits set, and the current level's mark queued.

#include "support/calls.h"
#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr int kLevels = 50;

constexpr uint8_t kNoMark = 0x00;

uint16_t mark_address(int level) { return uint16_t(0x9A85 + 0x40 * (level / 10) + level % 10); }

// Each record: upper tile, that + 10 below, the upper half's map address; the
// tiles are the level's own mark, those of the level-marks window (55:414D).
TEST(GridLevelMarks, TableHoldsARecordPerLevel) {
  EXPECT_EQ(level_mark_table.address, 0x46E6);
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const uint16_t record = uint16_t(0x46E6 + 4 * level);
    EXPECT_EQ(rom_byte(0x13, record + 1u), uint8_t(rom_byte(0x13, record) + 0x10));
    EXPECT_EQ(rom_byte(0x13, record), rom_byte(0x55, uint32_t(0x414D + 4 * level)));
    EXPECT_EQ(rom_byte(0x13, record + 2u) << 8 | rom_byte(0x13, record + 3u), mark_address(level));
    EXPECT_LT(rom_byte(0x13, record + 3u), 0xE0) << "the lower half stays in the page";
  }
  EXPECT_EQ(mark_address(0), 0x9A85);
  EXPECT_EQ(mark_address(49), 0x9B8E);
}

// The marks drawn for a set of level bits; every other map byte keeps the
// fill 00, a tile no mark has.
std::map<uint16_t, uint8_t> marks_drawn(const std::vector<uint8_t>& bits) {
  Machines m(QV_TEST_MONOCHROME);
  call_on_both(m, draw_level_marks, [&](QVContext* c) {
        map_rom_bank(c, 0x13);
        qv_write8(c, 0xFF70, 1);
        qv_write8(c, 0xFF40, 0);  // the set-up draws them with the LCD off
        for (uint16_t at = 0x9800; at < 0x9C00; ++at) vram_bank_byte(c, 0, at) = kNoMark;
        for (size_t i = 0; i < 7; ++i) memory(c, uint16_t(w_level_bits2 + i)) = i < bits.size() ? bits[i] : 0;
      },
               {});
  std::map<uint16_t, uint8_t> drawn;
  for (uint16_t at = 0x9800; at < 0x9C00; ++at) {
    const uint8_t tile = vram_bank_byte(m.dispatched.get(), 0, at);
    if (tile != kNoMark) drawn[at] = tile;
  }
  EXPECT_EQ(memory_bytes(m.dispatched.get(), w_level_bits2, uint16_t(w_level_bits2 + bits.size())), bits)
      << "the bits stay";
  return drawn;
}

std::map<uint16_t, uint8_t> expected_marks(const std::vector<int>& levels) {
  std::map<uint16_t, uint8_t> marks;
  for (const int level : levels) {
    const uint8_t upper = rom_byte(0x13, uint32_t(0x46E6 + 4 * level));
    marks[mark_address(level)] = upper;
    marks[uint16_t(mark_address(level) + 0x20)] = uint8_t(upper + 0x10);
  }
  return marks;
}

TEST(GridLevelMarks, DrawnForTheBitsSet) {
  EXPECT_TRUE(marks_drawn({}).empty());
  EXPECT_EQ(marks_drawn({0x03}), expected_marks({0, 1})) << "levels 0 and 1";
  EXPECT_EQ(marks_drawn({0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0xFE}), expected_marks({15, 49}))
      << "the bits above level 49 draw nothing";
  std::vector<int> all;
  for (int level = 0; level < kLevels; ++level) all.push_back(level);
  EXPECT_EQ(marks_drawn({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}).size(), 100u);
  EXPECT_EQ(marks_drawn({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), expected_marks(all));
}

// The current level's mark as an update list: ready byte, two records, end.
TEST(GridLevelMarks, CurrentLevelQueued) {
  for (const int level : {0, 49}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, queue_current_level_mark, [&](QVContext* c) {
          map_rom_bank(c, 0x13);
          qv_write8(c, 0xFF70, 1);
          memory(c, w_level) = uint8_t(level);
        },
                 {});
    const uint8_t upper = rom_byte(0x13, uint32_t(0x46E6 + 4 * level));
    const uint16_t at = mark_address(level);
    EXPECT_EQ(memory_bytes(m.dispatched.get(), w_vram_queue, uint16_t(w_vram_queue + 8)),
              (std::vector<uint8_t>{1, uint8_t(at >> 8), uint8_t(at), upper, uint8_t(at >> 8), uint8_t(at + 0x20),
                                    uint8_t(upper + 0x10), 0x80}));
  }
}

// A level of 50 or more has no record: on the translation its guard returns
// before the routine's first instruction (for a player's image too), and the
// list stays as it was.
TEST(GridLevelMarks, LevelsWithoutARecordQueueNothing) {
  for (const int level : {50, 0xFF}) {
    SCOPED_TRACE(level);
    QVContextPtr ctx = run_routine(QV_TEST_COLOUR, queue_current_level_mark, Engine::dispatcher, [&](QVContext* c) {
      map_rom_bank(c, 0x13);
      qv_write8(c, 0xFF70, 1);
      memory(c, w_level) = uint8_t(level);
      for (uint16_t at = w_vram_queue; at < w_vram_queue + 0x40; ++at) memory(c, at) = uint8_t(at);
    });
    for (uint16_t at = w_vram_queue; at < w_vram_queue + 0x40; ++at) {
      EXPECT_EQ(memory(ctx.get(), at), uint8_t(at)) << std::hex << at;
    }
  }
}

}  // namespace
