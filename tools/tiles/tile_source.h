#pragma once
// Tile sources: graphics drawn as text, one character a pixel, turned into the
// console's tiles (8x8 pixels of two bits in 16 bytes: each row's low bit
// plane, then its high bit plane, the leftmost pixel in bit 7).
//
//   ; a comment, to the end of any line
//   NAME rows       an image: the rows of pixels that follow, all of one width;
//   NAME columns    width and height are multiples of 8. `rows` cuts it into
//                   tiles row by row (a 16x16 block: top left, top right, bottom
//                   left, bottom right); `columns` is the order of 8x16 sprites:
//                   a 16-pixel-high image, each 8-pixel column's top tile and
//                   then its bottom tile, starting on an even tile
//   ..-+#           a row of pixels: colour 0 (.), 1 (-), 2 (+) or 3 (#); on a
//                   sprite colour 0 is transparent
//   at TILE         the next image starts at tile number TILE ($AC, 0xAC, 172)
//   include FILE    the images of the tile source FILE (found next to this
//                   one) from the next free tile on, as if written here; its
//                   tile numbers count from that tile
//
// The images follow each other from the window's first tile; an image ends at
// the first line that is not one of its rows. Names are assembler symbols,
// each used once in a source and the sources it includes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct QVTileError {
  std::string file;
  uint32_t line = 0;  // 0: the file as a whole
  std::string message;
};

// "FILE:LINE: error: TEXT"
std::string qv_tile_error_format(const QVTileError& error);

// Where the tiles go: the decoder's window and the numbers it is drawn by.
struct QVTileWindow {
  int tiles = 0;       // the window's size in tiles
  int first_tile = 0;  // the tile number of its first tile
  std::array<uint8_t, 4> index_of_colour{0, 1, 2, 3};  // the index written for colours 0-3
  // The same for the images in columns, the sprites (colour 0 their clear),
  // where it differs; none: index_of_colour.
  std::optional<std::array<uint8_t, 4>> sprite_index_of_colour = std::nullopt;
};

struct QVTileImage {
  std::string name;
  int tile = 0;           // the tile number of its first tile
  bool included = false;  // drawn by a source that the read one includes
};

struct QVTiles {
  std::vector<uint8_t> bytes;  // the whole window, zero where no image lies
  std::vector<QVTileImage> images;
  std::vector<QVTileError> errors;  // when not empty, bytes and images are incomplete
};

// `file` names the text in errors.
QVTiles qv_read_tiles(const std::string& text, const std::string& file, const QVTileWindow& window);
QVTiles qv_read_tiles_file(const std::string& path, const QVTileWindow& window);

// A number as the sources write it: $AC, 0xAC or 172; nullopt for anything else.
std::optional<int> qv_tile_number(std::string_view word);

// One line "NAME equ $XX" for each image of the source itself, its first
// tile's number; the images of an included source are named by reading that
// source alone, so that the sheets that share it do not name them twice.
std::string qv_tile_names(const QVTiles& tiles);
