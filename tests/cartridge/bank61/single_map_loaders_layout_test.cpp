// Where the monochrome model's single-map loaders of banks 61 and 62 stand:
// the ten bytes of each loader, its map right behind it with the exact size
// of its stream, the same cells as the colour model's map of the screen, and
// the translated units.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

struct Loader {
  const char* name;
  uint8_t bank;
  uint8_t target_high;          // the BG map the loader writes: 9C or 98
  uint16_t stream_end;          // the address after the stream's end byte
  int colour_bank;              // the colour model's map of the same screen
  uint16_t colour_stream;
};

const Loader kLoaders[] = {
    {"pause window, 61:400A-414E", 0x61, 0x9C, 0x414F, 0x21, 0x78FB},
    {"entry screen, 62:400A-40E8", 0x62, 0x98, 0x40E9, 0x22, 0x6F89},
};

// HL = 400A, BC = the target map, call 00:1F94, ret.
TEST(SingleMapLoadersLayout, LoaderBytes) {
  for (const Loader& l : kLoaders) {
    SCOPED_TRACE(l.name);
    expect_rom_bytes(l.bank, {{0x4000, {0x21, 0x0A, 0x40, 0x01, 0x00, l.target_high, 0xCD, 0x94, 0x1F, 0xC9}}});
  }
  expect_labels_at(0x61, {{0x4000, load_pause_window_map_monochrome}, {0x400A, pause_window_map_monochrome}});
  expect_labels_at(0x62, {{0x4000, load_entry_screen_map_monochrome}, {0x400A, entry_screen_map_monochrome}});
}

// Each stream decodes to one whole map and ends where the Part's size puts
// its end; the monochrome screen shows the colour screen's tile numbers.
TEST(SingleMapLoadersLayout, MapsOfTheirExactSizes) {
  for (const Loader& l : kLoaders) {
    SCOPED_TRACE(l.name);
    const DecodedStream map = decode_stream(l.bank, 0x400A);
    EXPECT_EQ(map.bytes.size(), 1024u);
    EXPECT_EQ(map.end, l.stream_end);
    EXPECT_EQ(map.bytes, decode_stream(l.colour_bank, l.colour_stream).bytes);
  }
  EXPECT_EQ(rom_bytes_of(0x62, 0x40E9, 0x8000 - 0x40E9), std::vector<uint8_t>(0x8000 - 0x40E9, 0))
      << "zero bytes to the bank's end";
}

// Each unit also decodes its map as instructions, bank 61's on past its
// stream, bank 62's to the bank's end; bank 61's entries include the
// loader's operand byte and its call. The home bank's last zero bytes are a
// unit of their own, from 3FC7 and 3FD6.
TEST(SingleMapLoadersLayout, TranslatedUnits) {
  expect_translated_regions(0x61, {{"body", 0x4000, {0x4001, 0x4006, 0x400A, 0x4058}}});
  expect_translated_regions(0x62, {{"body", 0x4000, {0x400A}}});
  EXPECT_EQ(dispatched_function(0x61, 0x4150), "func_61_4058") << "the bytes behind the map";
  EXPECT_EQ(dispatched_function(0x62, 0x7FFF), "func_62_400a") << "the bank's last byte";
  EXPECT_EQ(dispatched_function(0, 0x3FC7), "func_3fc7");
  EXPECT_EQ(dispatched_function(0, 0x3FD6), "func_3fd6");
  EXPECT_EQ(dispatched_function(0, 0x3FFF), "func_3fd6");
  expect_rom_bytes(0, {{0x3FC7, std::vector<uint8_t>(0x4000 - 0x3FC7, 0)}});
}

}  // namespace
