// The road from level 0 to the scene after level 29, as the game reads its
// levels' data on each model: their maps, unpacked by the home bank's
// unpackers from the header records, name only blocks that their own
// tile-behaviour tables make air, ground, coins, a platform or their doors,
// with ground under the whole walk and no rise the high jump cannot take;
// each entry the levels start at finds its marker; and each level's way out
// leaves it the way the successor table needs: level 0's trigger and level
// 29's with the low nibble 2 (to level 25 and to scene 2), the others with
// doors and levers the usual way.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

constexpr int kWidth = 160, kRows = 48;
constexpr int kWalkRow = 29;  // the row above the road's ground, where the player walks
constexpr uint8_t kMarker = 0x80;

// A level's map as the unpacker leaves it in cartridge-RAM banks 1-3: block
// codes, then the object map's nibble of each block.
struct LevelMap {
  std::array<std::array<uint8_t, kWidth>, kRows> blocks{}, objects{};
};

uint16_t header_of(int level, bool colour) {
  return rom_word(0x0A, uint16_t((colour ? level_headers_colour : level_headers_monochrome) + 2 * level));
}

// The maps of a level, from its header record of the model.
LevelMap unpack_level_map(int level, bool colour) {
  const uint16_t header = header_of(level, colour);
  const auto unpack = [&](uint16_t routine, uint8_t bank, uint16_t stream) {
    return run_on_both_engines(colour ? QV_TEST_COLOUR : QV_TEST_MONOCHROME, routine, [=](QVContext* m) {
      map_rom_bank(m, bank);
      memory(m, w_map_width) = kWidth;
      memory(m, h_sram_bank) = 1;
      qv_write8(m, 0x4100, 1);
      qv_set_hl(m, stream);
    });
  };
  QVContextPtr blocks = unpack(unpack_block_map, rom_byte(0x0A, header + 2u), rom_word(0x0A, header + 3u));
  QVContextPtr objects = unpack(unpack_object_map, 0x0F, rom_word(0x0A, header + 5u));
  LevelMap map;
  for (int row = 0; row < kRows; ++row) {
    const int bank = 1 + row / 32;
    const uint16_t page = uint16_t((0xA0 + row % 32) << 8);
    for (int column = 0; column < kWidth; ++column) {
      map.blocks[row][column] = cartridge_ram(blocks.get(), bank, uint16_t(page | column));
      const uint8_t pair = cartridge_ram(objects.get(), bank, uint16_t(page | (0xB0 + column / 2)));
      map.objects[row][column] = column % 2 ? pair & 0x0F : pair >> 4;
    }
  }
  return map;
}

const LevelMap& unpacked_map(int level, bool colour) {
  static std::map<std::pair<int, bool>, LevelMap> maps;
  const auto key = std::make_pair(level, colour);
  if (!maps.count(key)) maps[key] = unpack_level_map(level, colour);
  return maps[key];
}

// The handler that level `level`'s tile-behaviour table names for `code`.
uint16_t behaviour_of(int level, uint8_t code) {
  const uint16_t table = rom_word(0x20, uint16_t(level_tile_table_ptrs + 2 * level));
  return rom_word(0x20, uint16_t(table + 2 + 2 * (code & 0x7F)));
}

bool solid(int level, uint8_t code) { return behaviour_of(level, code) == solid_tail; }

// The entry record at slot `slot` of a level's entry list (bank 0A).
uint16_t entry_record(int level, int slot) {
  return rom_word(0x0A, uint16_t(rom_word(0, uint16_t(level_entry_lists + 2 * level)) + 2 * slot));
}

struct Block {
  int row, column;
};

// The marker that the player placement finds in the 16 x 16 blocks of an
// entry's square (its first byte: Y section, X section), row by row from the
// top, each from the left; {-1, -1} without one.
Block marker_of_entry(const LevelMap& map, uint16_t record) {
  const uint8_t square = rom_byte(0x0A, record);
  for (int row = 16 * (square >> 4); row < 16 * (square >> 4) + 16; ++row) {
    for (int column = 16 * (square & 0x0F); column < 16 * (square & 0x0F) + 16; ++column) {
      if (map.blocks[row][column] & kMarker) return {row, column};
    }
  }
  return {-1, -1};
}

// The type of the template that an object-map nibble names in level 0's
// object set 4, which every road level's entry names.
uint8_t template_type(uint8_t nibble) {
  const uint16_t templates = uint16_t(colour_set_04 + 2 + 2 + 1);  // after the two streams and the select byte
  return rom_byte(0x3E, rom_word(0x3E, uint16_t(templates + 2 * (nibble & 0x07))));
}

enum class WayOut { door, lever, trigger };

struct RoadLevel {
  int level;
  int end;                // the right wall's first column
  std::vector<uint8_t> blocks;  // the codes of its map but air and ground: walls, coins, doors
  WayOut way_out;
  int way_out_column;
};

constexpr uint8_t kAir = 0x78, kGround = 0x07, kWall = 0x06, kCoin = 0x00, kPlatform = 0x2B;

const RoadLevel kRoad[] = {
    {1, 95, {kWall, kCoin}, WayOut::lever, 92},
    {25, 95, {kWall, 0x74}, WayOut::door, 94},
    {26, 95, {kWall, kCoin, 0x72, 0x73}, WayOut::door, 94},
    {27, 111, {kWall, kCoin, kPlatform, 0x73}, WayOut::door, 110},
    {28, 95, {kWall, kCoin}, WayOut::lever, 92},
    {29, 95, {kWall, kCoin}, WayOut::trigger, 92},
};

// What each code of the road's maps must mean in its level's table.
uint16_t expected_behaviour(uint8_t code, int level) {
  if (code == kAir) return passable_tail;
  if (code == kGround || code == kWall) return solid_tail;
  if (code == kCoin) return collectable_block_78;
  if (code == kPlatform) return platform_block;
  return level == 26 && code == 0x72 ? uint16_t(return_exit) : uint16_t(door_block_1);
}

// The blocks of the road's maps mean what the levels draw them as, the
// ground lies under the whole walk between the walls, and no column stands
// more than two blocks above its neighbour: the high jump (arc 2, Up held)
// rises 36 pixels.
TEST(RoadLevels, MapsHoldGroundWallsCoinsAndDoorsTheirTablesName) {
  for (const bool colour : {true, false}) {
    for (const RoadLevel& road : kRoad) {
      SCOPED_TRACE("level " + std::to_string(road.level) + (colour ? " colour" : " monochrome"));
      const LevelMap& map = unpacked_map(road.level, colour);
      std::vector<int> heights;
      for (int column = 0; column < kWidth; ++column) {
        ASSERT_TRUE(solid(road.level, map.blocks[kWalkRow + 1][column])) << "ground at column " << column;
        int height = 0;
        while (height <= kWalkRow && solid(road.level, map.blocks[size_t(kWalkRow - height)][size_t(column)])) ++height;
        heights.push_back(height);
        for (int row = 0; row < kRows; ++row) {
          const uint8_t code = map.blocks[row][column] & 0x7F;
          const bool listed = code == kAir || code == kGround ||
                              std::find(road.blocks.begin(), road.blocks.end(), code) != road.blocks.end();
          ASSERT_TRUE(listed) << std::hex << "code " << int(code) << std::dec << " at row " << row << ", column "
                              << column;
          EXPECT_EQ(behaviour_of(road.level, code), expected_behaviour(code, road.level)) << std::hex << int(code);
        }
      }
      EXPECT_EQ(heights[0], kWalkRow + 1) << "the left wall";
      EXPECT_EQ(heights[size_t(road.end)], kWalkRow + 1) << "the right wall";
      for (int column = 1; column + 1 < road.end; ++column) {
        EXPECT_LE(std::abs(heights[size_t(column + 1)] - heights[size_t(column)]), 2) << "column " << column;
      }
    }
  }
}

// Each level starts at its list's first entry, whose square holds the marker
// at row 29, column 4, the entry's kind 0 in the object map (facing right).
// Level 26's card game's door (4FBE: back through the area change) leads back
// at the entry of the screen 16 pixels above the player in it, X section +
// 10 x Y section, whose marker lies right of the door; level 29's alternative
// entry (0A:4323, entry 16) is its start again.
TEST(RoadLevels, EntriesFindTheirMarkers) {
  for (const RoadLevel& road : kRoad) {
    SCOPED_TRACE("level " + std::to_string(road.level));
    const LevelMap& map = unpacked_map(road.level, true);
    const Block start = marker_of_entry(map, entry_record(road.level, 0));
    EXPECT_EQ(start.row, kWalkRow);
    EXPECT_EQ(start.column, 4);
    EXPECT_EQ(map.objects[size_t(start.row)][size_t(start.column)], 0) << "entry kind";
  }
  const LevelMap& level_26 = unpacked_map(26, true);
  const int door_column = 64, feet = 16 * (kWalkRow + 1), x = 16 * door_column + 8;
  ASSERT_EQ(level_26.blocks[kWalkRow][door_column], 0x72);
  const int slot = x / 256 + 10 * ((feet - 16) / 256);
  const Block back = marker_of_entry(level_26, entry_record(26, slot));
  EXPECT_EQ(back.row, kWalkRow);
  EXPECT_GT(back.column, door_column + 1) << "back beside the door, not in it";
  EXPECT_EQ(entry_record(29, 16), entry_record(29, 0));
}

// Doors of 20:4F3A leave with the low nibble 1, levers too; the trigger of
// type 0x4B spawns the child of type 0x41, which writes 2: level 0's leads
// through its successor row to level 25, level 29's to scene 2.
TEST(RoadLevels, WaysOutLeaveAsTheSuccessorTableNeeds) {
  for (const RoadLevel& road : kRoad) {
    SCOPED_TRACE("level " + std::to_string(road.level));
    const LevelMap& map = unpacked_map(road.level, true);
    if (road.way_out == WayOut::door) {
      EXPECT_EQ(behaviour_of(road.level, map.blocks[kWalkRow][road.way_out_column]), door_block_1);
      continue;
    }
    const uint8_t nibble = map.objects[kWalkRow][size_t(road.way_out_column)];
    ASSERT_TRUE(nibble & 0x08) << "armed";
    EXPECT_EQ(template_type(nibble), road.way_out == WayOut::lever ? 0x0E : 0x4B);
  }
  EXPECT_EQ(rom_byte(0x3E, second_level_end_trigger_template), 0x4B);
  EXPECT_EQ(rom_byte(0x3E, second_level_end_child_template), 0x41);
  const LevelMap& level_0 = unpacked_map(0, true);
  EXPECT_EQ(template_type(level_0.objects[kWalkRow][156]), 0x4B) << "level 0's second way out";
  constexpr uint16_t kSuccessorRows = 0x4B1A;
  EXPECT_EQ(rom_word(0x27, kSuccessorRows + 2 * 0), choose_successor_level.level_25);
  EXPECT_EQ(rom_word(0x27, kSuccessorRows + 2 * 29), choose_successor_level.scene_2);
}

}  // namespace
