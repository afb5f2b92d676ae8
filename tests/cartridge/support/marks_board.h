#pragma once
// The board that the level marks lie on, in the number grid's map (its first
// place at 9A85) and in the level-marks window's (at 9C85): five rows of ten
// places, each two tiles high, in a frame one cell around them
// (graphics/counter_screens.tiles). A won level's mark is written over its
// place.

#include <map>
#include <vector>

#include "fixtures.h"

inline constexpr uint16_t kNumberGridFirstPlace = 0x9A85, kWindowFirstPlace = 0x9C85;

// The board's tiles: the frame's corners and edges from kBoardFrame (top left,
// top, top right, left, right, bottom left, bottom, bottom right), then a
// place's upper and lower tile.
inline constexpr uint8_t kBoardFrame = 0x30, kBoardPlace = 0x38, kBoardPlaceBelow = 0x39;

// Exactly the levels `won` have their bit set in w_level_bits2, the marks
// that the screens draw.
inline void win_levels(QVContext* c, const std::vector<int>& won) {
  for (int i = 0; i < 7; ++i) memory(c, uint16_t(w_level_bits2 + i)) = 0;
  for (const int level : won) memory(c, uint16_t(w_level_bits2 + level / 8)) |= uint8_t(1 << level % 8);
}

// Level n's mark from `first_place` + 40 r + c (row r = n / 10, column c =
// n % 10), its lower half one map row below; the upper tiles run 2E, 2F,
// 40-4F, 60-6F, 80-8F, each lower one 10 further.
inline std::map<uint16_t, uint8_t> level_marks_at(uint16_t first_place, const std::vector<int>& levels) {
  std::map<uint16_t, uint8_t> cells;
  for (const int n : levels) {
    const uint8_t upper = uint8_t(n < 2 ? 0x2E + n : n < 18 ? 0x40 + n - 2 : n < 34 ? 0x60 + n - 18 : 0x80 + n - 34);
    const uint16_t at = uint16_t(first_place + 0x40 * (n / 10) + n % 10);
    cells[at] = upper;
    cells[uint16_t(at + 0x20)] = uint8_t(upper + 0x10);
  }
  return cells;
}

// Every cell of the board from `first_place`, the marks of `won` over their
// places.
inline std::map<uint16_t, uint8_t> marks_board_cells(uint16_t first_place, const std::vector<int>& won) {
  std::map<uint16_t, uint8_t> cells;
  const uint16_t top_left = uint16_t(first_place - 0x21);
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 12; ++column) {
      const bool top = row == 0, bottom = row == 11, left = column == 0, right = column == 11;
      uint8_t tile = row % 2 ? kBoardPlace : kBoardPlaceBelow;
      if (top) tile = uint8_t(kBoardFrame + (left ? 0 : right ? 2 : 1));
      else if (bottom) tile = uint8_t(kBoardFrame + (left ? 5 : right ? 7 : 6));
      else if (left) tile = uint8_t(kBoardFrame + 3);
      else if (right) tile = uint8_t(kBoardFrame + 4);
      cells[uint16_t(top_left + 0x20 * row + column)] = tile;
    }
  }
  for (const auto& [at, tile] : level_marks_at(first_place, won)) cells[at] = tile;
  return cells;
}

// The BG map in VRAM bank 0 holds the board from `first_place` with the marks
// of `won`.
inline void expect_marks_board(QVContext* c, uint16_t first_place, const std::vector<int>& won) {
  for (const auto& [at, tile] : marks_board_cells(first_place, won)) {
    EXPECT_EQ(vram_bank_byte(c, 0, at), tile) << "the board's cell " << std::hex << at;
  }
}
