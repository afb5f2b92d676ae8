#pragma once
// The stand-in's graphics as the tile sources of cartridge/graphics/ draw them:
// what a decoder's window holds once the stream made from a source is decoded.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tiles/tile_source.h"

inline std::vector<uint8_t> drawn_tiles(const std::string& source, const QVTileWindow& window) {
  const QVTiles tiles = qv_read_tiles_file(std::string(QV_SOURCE_DIR) + "/cartridge/graphics/" + source, window);
  EXPECT_TRUE(tiles.errors.empty()) << source;
  return tiles.bytes;
}
