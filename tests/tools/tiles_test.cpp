// The tile converter: tile sources into the console's tiles, the tile names,
// the errors of a source, and the two-plane run-length streams, decoded here as
// the cartridge's decoders read them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tiles/tile_source.h"
#include "tools/asm_support.h"
#include "tiles/two_plane_stream.h"

namespace {

std::string errors_text(const QVTiles& tiles) {
  std::string text;
  for (const QVTileError& error : tiles.errors) text += qv_tile_error_format(error) + "\n";
  return text;
}

QVTiles read_clean(const std::string& text, const QVTileWindow& window) {
  QVTiles tiles = qv_read_tiles(text, "t.tiles", window);
  EXPECT_TRUE(tiles.errors.empty()) << errors_text(tiles);
  return tiles;
}

std::vector<uint8_t> tile_bytes(const QVTiles& tiles, int tile) {
  const auto from = tiles.bytes.begin() + tile * 16;
  return {from, from + 16};
}

// The rows of an 8x8 tile of one colour per row, top to bottom: colours 0-3 of
// the legend, then 3-0.
const std::string kStripes = "........\n--------\n++++++++\n########\n########\n++++++++\n--------\n........\n";
const std::vector<uint8_t> kStripeBytes = {0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00};

TEST(TileSource, RowsOfPixelsBecomeTwoPlaneTiles) {
  const QVTiles tiles = read_clean("STRIPES rows\n" + kStripes + "DIAGONAL rows\n#.......\n.#......\n..#.....\n"
                                   "...#....\n....#...\n.....#..\n......#.\n.......-\n",
                                   {3, 0x10});
  ASSERT_EQ(tiles.bytes.size(), 48u);
  EXPECT_EQ(tile_bytes(tiles, 0), kStripeBytes);
  EXPECT_EQ(tile_bytes(tiles, 1), (std::vector<uint8_t>{0x80, 0x80, 0x40, 0x40, 0x20, 0x20, 0x10, 0x10, 0x08, 0x08,
                                                         0x04, 0x04, 0x02, 0x02, 0x01, 0x00}));
  EXPECT_EQ(tile_bytes(tiles, 2), std::vector<uint8_t>(16, 0)) << "the rest of the window is blank";
  EXPECT_EQ(qv_tile_names(tiles), "STRIPES equ $10\nDIAGONAL equ $11\n");
}

// A 16x16 image in rows (a block: top left, top right, bottom left, bottom
// right) and in columns (8x16 sprites: left top, left bottom, right top, right
// bottom), each quarter in a colour of its own.
TEST(TileSource, BlocksByRowsAndSpritesByColumns) {
  std::string quarters;
  for (const char* half : {"--------++++++++\n", "########........\n"}) {
    for (int row = 0; row < 8; ++row) quarters += half;
  }
  const uint8_t kLight = 1, kMid = 2, kDark = 3, kClear = 0;
  struct Case {
    const char* order;
    std::vector<uint8_t> colours;  // of the four tiles, in order
  };
  for (const Case& t : {Case{"rows", {kLight, kMid, kDark, kClear}}, Case{"columns", {kLight, kDark, kMid, kClear}}}) {
    SCOPED_TRACE(t.order);
    const QVTiles tiles = read_clean(std::string("QUARTERS ") + t.order + "\n" + quarters, {4, 0});
    for (int tile = 0; tile < 4; ++tile) {
      const uint8_t low = t.colours[size_t(tile)] & 1 ? 0xFF : 0x00, high = t.colours[size_t(tile)] & 2 ? 0xFF : 0x00;
      std::vector<uint8_t> expected;
      for (int row = 0; row < 8; ++row) expected.insert(expected.end(), {low, high});
      EXPECT_EQ(tile_bytes(tiles, tile), expected) << "tile " << tile;
    }
  }
}

TEST(TileSource, IndexMapCommentsAndPlacement) {
  QVTileWindow window{8, 0xA0};
  window.index_of_colour = {1, 2, 0, 3};  // as a palette register of D2 shows them
  const QVTiles tiles = read_clean("; the stripes, twice\n\nat $A2   ; skips two tiles\nFIRST rows ; a name\n" +
                                       kStripes + "\nat 0xA6\nSECOND rows\n" + kStripes + "at 167\n",
                                   window);
  EXPECT_EQ(qv_tile_names(tiles), "FIRST equ $A2\nSECOND equ $A6\n");
  // Colours 0, 1, 2, 3 as indices 1, 2, 0, 3.
  const std::vector<uint8_t> mapped = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(tile_bytes(tiles, 2), mapped);
  EXPECT_EQ(tile_bytes(tiles, 6), mapped);
  for (int tile : {0, 1, 3, 4, 5, 7}) EXPECT_EQ(tile_bytes(tiles, tile), std::vector<uint8_t>(16, 0)) << tile;
}

// On a sheet of backgrounds and sprites the sprites (images in columns) can
// keep colour 0 as their clear index while the backgrounds take another map.
TEST(TileSource, SpritesTakeAnIndexMapOfTheirOwn) {
  QVTileWindow window{4, 0};
  window.index_of_colour = {1, 2, 0, 3};
  window.sprite_index_of_colour = {0, 1, 2, 3};
  const QVTiles tiles = read_clean("BACKGROUND rows\n" + kStripes + "at 2\nSPRITE columns\n" + kStripes + kStripes, {4, 0});
  const QVTiles mapped = read_clean("BACKGROUND rows\n" + kStripes + "at 2\nSPRITE columns\n" + kStripes + kStripes, window);
  EXPECT_NE(tile_bytes(mapped, 0), tile_bytes(tiles, 0)) << "the background mapped";
  EXPECT_EQ(tile_bytes(mapped, 2), kStripeBytes) << "the sprite as drawn";
  EXPECT_EQ(tile_bytes(mapped, 3), kStripeBytes);
}

TEST(TileSource, ErrorsNameTheLine) {
  const std::string block16 = std::string(16, '#') + "\n";
  std::string sixteen_rows;
  for (int i = 0; i < 16; ++i) sixteen_rows += block16;
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"A rows\n........\n..x.....\n", "t.tiles:3: error: 'x' is not a pixel (. - + #)"},
      {"A rows\n........\n.......\n", "t.tiles:3: error: a row of 7 pixels in an image 8 wide"},
      {"A rows\n........\n", "t.tiles:1: error: image A is 8x1, not a multiple of 8 each way"},
      {"A rows\n\nB rows\n" + kStripes, "t.tiles:1: error: image A has no rows"},
      {"A columns\n" + kStripes, "t.tiles:1: error: image A: columns are 8x16 sprites, 16 pixels high from an even tile"},
      {"A rows\n" + kStripes + "B columns\n" + sixteen_rows,
       "t.tiles:10: error: image B: columns are 8x16 sprites, 16 pixels high from an even tile"},
      {"A rows\n" + kStripes + "A rows\n" + kStripes, "t.tiles:10: error: image A is named twice"},
      {"A rows\n" + sixteen_rows + sixteen_rows, "t.tiles:1: error: image A ends past the window's 4 tiles"},
      {"A rows\n" + kStripes + "at $00\n", "t.tiles:10: error: tile $00 lies before the next free tile $01"},
      {"at $05\n", "t.tiles:1: error: tile $05 lies outside the window"},
      {"at five\n", "t.tiles:1: error: 'five' is not a tile number"},
      {"........\n", "t.tiles:1: error: a row of pixels outside an image"},
      {"A diagonal\n",
       "t.tiles:1: error: expected an image (NAME rows or NAME columns), at TILE, include FILE or a row of pixels"},
      {"1A rows\n",
       "t.tiles:1: error: expected an image (NAME rows or NAME columns), at TILE, include FILE or a row of pixels"},
  };
  for (const Case& t : cases) {
    const QVTiles tiles = qv_read_tiles(t.text, "t.tiles", {4, 0});
    EXPECT_EQ(errors_text(tiles), t.error + "\n") << t.text;
  }
  EXPECT_EQ(errors_text(qv_read_tiles_file("/no/such/file.tiles", {4, 0})),
            "/no/such/file.tiles: error: cannot read the file\n");
}

// A source that includes another takes its images at the next free tile, as
// if they stood there, its tile numbers counting from there, and names only
// its own; errors name the file they stand in.
TEST(TileSource, IncludedSourcesStandWhereTheyAreIncluded) {
  const ScratchDir dir;
  dir.write("marks/dot.tiles", "; a shared image, a tile after its first\nat 1\nDOT rows\n" + kStripes);
  dir.write("marks/bad.tiles", "BAD rows\n........\n..x.....\n");
  dir.write("marks/loop.tiles", "include loop.tiles\n");
  const auto read = [&](const std::string& name, const std::string& text) {
    return qv_read_tiles_file(dir.write(name, text), {5, 0x10});
  };
  const QVTiles sheet = read("marks/sheet.tiles", "FIRST rows\n" + kStripes + "at $12\ninclude dot.tiles\nLAST rows\n" +
                                                       kStripes);
  ASSERT_TRUE(sheet.errors.empty()) << errors_text(sheet);
  EXPECT_EQ(qv_tile_names(sheet), "FIRST equ $10\nLAST equ $14\n");
  EXPECT_EQ(tile_bytes(sheet, 3), kStripeBytes);
  EXPECT_EQ(tile_bytes(sheet, 2), std::vector<uint8_t>(16, 0));
  const std::string folder = (dir.path / "marks").string() + "/";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"include bad.tiles\n", folder + "bad.tiles:3: error: 'x' is not a pixel (. - + #)"},
      {"include dot.tiles\ninclude dot.tiles\n", folder + "dot.tiles:3: error: image DOT is named twice"},
      {"include none.tiles\n", folder + "case.tiles:1: error: cannot read none.tiles"},
      {"include loop.tiles\n", folder + "loop.tiles:1: error: loop.tiles includes itself"},
  };
  for (const Case& t : cases) EXPECT_EQ(errors_text(read("marks/case.tiles", t.text)), t.error + "\n") << t.text;
}

// The stream as the cartridge's decoders read it: the window's even bytes,
// then its odd bytes; the end byte must follow the last odd byte.
std::vector<uint8_t> decode_two_plane(const std::vector<uint8_t>& stream, size_t window) {
  std::vector<uint8_t> out(window, 0xA5);
  size_t at = 0, written = 0;
  const auto put = [&](uint8_t byte) {
    const size_t half = window / 2;
    out[written < half ? 2 * written : 2 * (written - half) + 1] = byte;
    ++written;
  };
  while (at < stream.size() && stream[at] != 0 && written < window) {
    const uint8_t control = stream[at++];
    if (control & 0x80) {
      for (int i = 0; i < (control & 0x7F); ++i) put(stream[at++]);
    } else {
      for (int i = 0; i < control; ++i) put(stream[at]);
      ++at;
    }
  }
  EXPECT_EQ(written, window) << "the stream fills its window";
  EXPECT_EQ(at + 1, stream.size()) << "the end byte follows";
  EXPECT_EQ(stream.back(), 0);
  return out;
}

TEST(TwoPlaneStream, EvenBytesThenOddBytesAsRunsAndCopies) {
  std::vector<uint8_t> tile;
  for (uint8_t row = 0; row < 8; ++row) tile.insert(tile.end(), {0x3C, uint8_t(0x10 + row)});
  EXPECT_EQ(qv_two_plane_stream(tile), (std::vector<uint8_t>{0x08, 0x3C, 0x88, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15,
                                                             0x16, 0x17, 0x00}));
  // Two equal bytes stay in a copy; a run longer than 0x7F splits.
  const std::vector<uint8_t> pair = {0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00};
  EXPECT_EQ(qv_two_plane_stream(pair), (std::vector<uint8_t>{0x84, 0x01, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00}));
  EXPECT_EQ(qv_two_plane_stream(std::vector<uint8_t>(512, 0)),
            (std::vector<uint8_t>{0x7F, 0x00, 0x7F, 0x00, 0x7F, 0x00, 0x7F, 0x00, 0x04, 0x00, 0x00}));
}

TEST(TwoPlaneStream, DecodesToItsWindow) {
  std::vector<uint8_t> window(0xA00);
  uint32_t seed = 12345;
  for (size_t i = 0; i < window.size(); ++i) {
    seed = seed * 1103515245 + 12345;
    // Long runs of zeros, short runs and single bytes, as tiles have them.
    window[i] = (i / 64) % 3 == 0 ? 0 : (seed >> 16) % 4 == 0 ? uint8_t(seed >> 24) : uint8_t(i / 5);
  }
  EXPECT_EQ(decode_two_plane(qv_two_plane_stream(window), window.size()), window);
}

// The plain stream holds the bytes in order; a further run may follow the
// window's, and the zeros may be written in shorter runs to make an exact
// size, the trailing ones first, which a window without enough of them cannot
// make.
TEST(ShapedStream, PlainOverrunAndExactSize) {
  const std::vector<uint8_t> window = {1, 2, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(qv_shaped_stream(window, false, {}), (std::vector<uint8_t>{0x82, 1, 2, 0x04, 3, 0x06, 0, 0x00}));
  EXPECT_EQ(qv_shaped_stream(window, false, {.overrun = 4}),
            (std::vector<uint8_t>{0x82, 1, 2, 0x04, 3, 0x06, 0, 0x04, 0x00, 0x00}));
  const std::vector<uint8_t> two_plane = *qv_shaped_stream(window, true, {});
  EXPECT_EQ(decode_two_plane(two_plane, window.size()), window);
  std::vector<uint8_t> running_on = two_plane;
  running_on.insert(running_on.end() - 1, {0x04, 0x00});
  EXPECT_EQ(qv_shaped_stream(window, true, {.overrun = 4}), running_on);
  EXPECT_EQ(qv_shaped_stream(window, false, {.size = 13}),
            (std::vector<uint8_t>{0x82, 1, 2, 0x04, 3, 0x82, 0, 0, 0x02, 0, 0x02, 0, 0x00}));
  EXPECT_EQ(qv_shaped_stream(window, false, {.size = 14}),
            (std::vector<uint8_t>{0x82, 1, 2, 0x04, 3, 0x02, 0, 0x02, 0, 0x01, 0, 0x01, 0, 0x00}));
  EXPECT_EQ(qv_shaped_stream(window, false, {.size = 7}), std::nullopt) << "too short for the zeros";
  EXPECT_EQ(qv_shaped_stream(window, false, {.size = 20}), std::nullopt) << "more runs than zeros";
  // The trailing zeros' three runs of one, then the eight inner zeros as a
  // copy of two and a run of six.
  const std::vector<uint8_t> inner = {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
  EXPECT_EQ(qv_shaped_stream(inner, false, {.size = 16}),
            (std::vector<uint8_t>{0x81, 1, 0x82, 0, 0, 0x06, 0, 0x81, 2, 0x01, 0, 0x01, 0, 0x01, 0, 0x00}));
}

}  // namespace
