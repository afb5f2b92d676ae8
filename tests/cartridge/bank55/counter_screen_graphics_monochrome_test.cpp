// The counter screens' graphics on the monochrome model, run from fixture
// state through the family-3 far call on both engines: the map request of
// family 3, then the tile set of the mode and, only when w_screen_alt_tiles
// is 1, the alternate first 160 tiles over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/calls.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint8_t kBank = 0x55, kMapBank = 0x52;

struct Case {
  uint8_t mode, alt_tiles;
  uint16_t tiles;      // 8000-97FF: a plain stream in mode 0, a two-plane one in mode 1
  uint16_t alternate;  // two-plane, 8000-89FF over them; 0: none
};

TEST(CounterScreenGraphicsMonochrome, TheModesTileSetAndItsAlternateTiles) {
  const Case cases[] = {{0, 0, 0x4235, 0}, {0, 1, 0x4235, 0x5610}, {0, 2, 0x4235, 0},
                        {1, 0, 0x5E09, 0}, {1, 1, 0x5E09, 0x7072}, {1, 2, 0x5E09, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << " alt " << int(k.alt_tiles));
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(
        m, load_family_3_screen_for_model,
        [&](QVContext* c) { request_fixture(c, {.mode = k.mode, .alt_tiles = k.alt_tiles}); },
        {load_screen_maps_from_bank_b, decode_tiles_8000_89ff});
    QVContext* c = m.dispatched.get();
    expect_rom_code_translated(c);

    const Stop& map = call.at(load_screen_maps_from_bank_b);
    EXPECT_EQ(map.bc >> 8, kMapBank) << "the map loader of bank 52";
    EXPECT_EQ(map.arrivals, 1);
    EXPECT_EQ(memory(c, w_screen_family), 3);

    std::vector<uint8_t> tiles = k.mode ? decode_two_plane(kBank, k.tiles, 0x1800) : decode_plain(kBank, k.tiles);
    const Stop& alternate = call.stops[1];
    EXPECT_EQ(alternate.reached, k.alternate != 0) << "the alternate tiles' decode";
    if (k.alternate) {
      EXPECT_EQ(alternate.hl, k.alternate);
      EXPECT_EQ(alternate.rom_bank, kBank);
      const std::vector<uint8_t> first = decode_two_plane(kBank, k.alternate, 0xA00);
      std::copy(first.begin(), first.end(), tiles.begin());
    }
    expect_vram(c, 0, 0x8000, tiles, "the counter screen's tiles");
    if (k.mode == 0) {
      EXPECT_EQ(memory(c, w_load_bank), kBank) << "the plain stream's bank";
    }
  }
}

}  // namespace
