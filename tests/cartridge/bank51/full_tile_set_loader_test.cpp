// The full tile-set loader 51:67BD, run through 00:3E02 on both engines: on
// the colour model bank 11's set into the VRAM bank the caller selected with
// w_load_bank left at $11, on the monochrome model the two-plane set of bank
// 51 into 8000-97FF; the maps as they were and the caller's bank mapped again.

#include "support/calls.h"
#include "support/screen_graphics.h"

namespace {

constexpr size_t kTileArea = 0x1800;  // 8000-97FF, 384 tiles

void caller_with_lcd_off(QVContext* c, int vram_bank) {
  far_call_caller(c);
  request_fixture(c, {});
  memory(c, w_load_bank) = kLoadBank;
  qv_write8(c, 0xFF4F, uint8_t(vram_bank));
}

// Both BG maps of both VRAM banks as the fixture left them.
void expect_maps_unloaded(QVContext* c) {
  for (int bank = 0; bank < 2; ++bank) {
    expect_vram(c, bank, 0x9800, std::vector<uint8_t>(0x800, kUnloaded), "the BG maps");
  }
}

TEST(FullTileSetLoader, ColourModelLoadsBank11sSetIntoTheSelectedVramBank) {
  const std::vector<uint8_t> tiles = decode_plain(0x11, 0x6583);
  ASSERT_EQ(tiles.size(), kTileArea) << "the stream ends with the tile area";
  for (const int vram_bank : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "VRAM bank " << vram_bank);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, load_full_tile_set, [&](QVContext* c) { caller_with_lcd_off(c, vram_bank); },
                                          {load_model_full_tile_set, decode_run_length_from_bank});
    EXPECT_EQ(call.at(load_model_full_tile_set).rom_bank, 0x51);
    EXPECT_EQ(call.at(decode_run_length_from_bank).hl, 0x6583);
    QVContext* c = m.dispatched.get();
    expect_vram(c, vram_bank, 0x8000, tiles, "the tile area");
    expect_vram(c, 1 - vram_bank, 0x8000, std::vector<uint8_t>(kTileArea, kUnloaded), "the other VRAM bank");
    expect_maps_unloaded(c);
    EXPECT_EQ(memory(c, w_load_bank), 0x11);
    expect_caller_bank(c);
    expect_rom_code_translated(c);
  }
}

TEST(FullTileSetLoader, MonochromeModelLoadsTheTwoPlaneSetBehindTheLoader) {
  Machines m(QV_TEST_MONOCHROME);
  const StoppedCall call = call_on_both(m, load_full_tile_set, [](QVContext* c) { caller_with_lcd_off(c, 0); },
                                        {decode_tiles_8000_97ff, decode_run_length_from_bank});
  EXPECT_EQ(call.at(decode_tiles_8000_97ff).hl, 0x67D8);
  EXPECT_EQ(call.at(decode_tiles_8000_97ff).rom_bank, 0x51);
  EXPECT_FALSE(call.stops[1].reached) << "no decode from w_load_bank";
  QVContext* c = m.dispatched.get();
  expect_vram(c, 0, 0x8000, decode_two_plane(0x51, 0x67D8, kTileArea), "the tile area");
  expect_maps_unloaded(c);
  EXPECT_EQ(memory(c, w_load_bank), kLoadBank);
  expect_caller_bank(c);
  expect_rom_code_translated(c);
}

}  // namespace
