#pragma once
// The text of the screens drawn with the full tile set (the closing screen,
// the totals screen) as a viewer reads it: each BG tile as the character of
// the font whose glyph it draws.

#include <algorithm>
#include <array>
#include <vector>

#include "drawn_tiles.h"

// The character a viewer reads in each BG tile 00-7F of the full tile set (BG
// tile n is its tile $100 + n with the 8800-97FF addressing): the font's
// character whose glyph the tile draws, a space for a tile with nothing
// drawn, and '#' for anything else.
inline std::array<char, 0x80> characters_of_the_full_tile_set() {
  constexpr size_t kTileBytes = 16;
  constexpr int kFontCharacters = 0x5A - 0x20 + 1;
  const std::vector<uint8_t> set = drawn_tiles("full_tile_set.tiles", QVTileWindow{384, 0});
  const std::vector<uint8_t> font = drawn_tiles("font.tiles", QVTileWindow{kFontCharacters, 0});
  std::array<char, 0x80> characters{};
  for (size_t tile = 0; tile < characters.size(); ++tile) {
    const auto drawn = set.begin() + long((0x100 + tile) * kTileBytes);
    characters[tile] = '#';
    if (std::all_of(drawn, drawn + kTileBytes, [](uint8_t b) { return b == 0; })) characters[tile] = ' ';
    for (int c = 1; c < kFontCharacters && characters[tile] == '#'; ++c) {
      if (std::equal(drawn, drawn + kTileBytes, font.begin() + long(size_t(c) * kTileBytes))) {
        characters[tile] = char(0x20 + c);
      }
    }
  }
  return characters;
}
