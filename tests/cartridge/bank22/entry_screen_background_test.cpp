// The entry screen's colour background: the attribute map, then the tile map
// into 9800-9BFF, all sixteen palettes from bank 22, VBK 0 and bank 22 named
// in h_rom_bank afterwards, 9C00-9FFF of both VRAM banks as they were.

#include "ppu/ppu.h"
#include "support/screen_graphics.h"

namespace {

constexpr uint8_t kBank = 0x22;

void background_fixture(QVContext* c) {
  map_rom_bank(c, kBank);
  screen_fixture(c, kUnloaded);
  memory(c, w_load_bank) = kUnloaded;
  for (uint8_t& byte : c->ppu->bg_palette_ram) byte = kUnloaded;
  for (uint8_t& byte : c->ppu->obj_palette_ram) byte = kUnloaded;
}

TEST(EntryScreenBackground, MapsThenPalettes) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, load_entry_screen_colour_maps, background_fixture,
                                        {decode_run_length_from_bank, load_bg_palettes, load_obj_palettes});
  EXPECT_EQ(call.at(decode_run_length_from_bank).hl, 0x7068) << "the attributes come first";
  EXPECT_EQ(call.at(decode_run_length_from_bank).bc, 0x9800);
  EXPECT_LT(call.at(decode_run_length_from_bank).cycles, call.at(load_bg_palettes).cycles);
  EXPECT_LT(call.at(load_bg_palettes).cycles, call.at(load_obj_palettes).cycles);

  QVContext* c = m.dispatched.get();
  expect_map(c, 1, 0x9800, kBank, 0x7068, 0, "attributes");
  expect_map(c, 0, 0x9800, kBank, 0x6F89, 0, "tile map");
  expect_map(c, 0, 0x9C00, 0, 0, kUnloaded, "9C00 map");
  expect_map(c, 1, 0x9C00, 0, 0, kUnloaded, "9C00 attributes");
  EXPECT_EQ(std::vector<uint8_t>(c->ppu->bg_palette_ram, c->ppu->bg_palette_ram + 64), rom_bytes_of(kBank, 0x5AC2, 64));
  EXPECT_EQ(std::vector<uint8_t>(c->ppu->obj_palette_ram, c->ppu->obj_palette_ram + 64),
            rom_bytes_of(kBank, 0x5B02, 64));
  EXPECT_EQ(qv_read8(c, 0xFF4F) & 1, 0) << "VRAM bank 0 selected";
  expect_bytes(c, {{w_load_bank, kBank}, {h_rom_bank, kBank}});
  EXPECT_EQ(c->rom_bank, kBank);
  expect_rom_code_translated(c);
}

}  // namespace
