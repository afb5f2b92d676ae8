// The window-map loaders of the pause menu's screens: which banks they read,
// VBK left at 0, and the colour model's attributes and palettes only there.

#include "support/calls.h"
#include "support/fixtures.h"

namespace {

// The level-marks screen's maps: the monochrome model stops after the tile
// map, VBK and the palette loads untouched; the colour model goes on to the
// attributes and the palettes of bank 02.
TEST(PauseMenuLoaders, LevelMarksMapsByModel) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(testing::Message() << "model " << model);
    const bool colour = model == QV_TEST_COLOUR;
    Machines m(model);
    const StoppedCall call = call_on_both(
        m, load_level_marks_maps, [](QVContext* c) {
          map_rom_bank(c, 0x21);
          qv_write8(c, 0xFF4F, 0);
        },
        {decode_run_length_from_bank, load_bg_palettes, load_obj_palettes});
    EXPECT_EQ(call.at(decode_run_length_from_bank).reached, true);
    EXPECT_EQ(call.stops[1].reached, colour) << "BG palettes";
    EXPECT_EQ(call.stops[2].reached, colour) << "OBJ palettes";
    if (colour) {
      EXPECT_EQ(call.stops[1].hl, 0x4000);
    }
    EXPECT_EQ(memory(m.dispatched.get(), w_load_bank), colour ? 2 : 0x3F);
    if (colour) {
      EXPECT_EQ(qv_read8(m.dispatched.get(), 0xFF4F) & 1, 0);
    }
  }
}

// The menu's colour maps: attributes with VBK 1 first, then the tile map,
// then the palettes of bank 22; VBK 0 at the end.
TEST(PauseMenuLoaders, MenuColourMaps) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, load_pause_menu_colour_maps, [](QVContext* c) {
          map_rom_bank(c, 0x21);
          qv_write8(c, 0xFF4F, 0);
        },
                                        {decode_run_length_from_bank, load_bg_palettes, load_obj_palettes});
  EXPECT_EQ(call.at(decode_run_length_from_bank).hl, 0x7A40) << "the attributes come first";
  EXPECT_EQ(call.at(load_bg_palettes).hl, 0x5AC2);
  EXPECT_EQ(call.at(load_obj_palettes).hl, 0x5B02);
  EXPECT_LT(call.at(decode_run_length_from_bank).cycles, call.at(load_bg_palettes).cycles);
  EXPECT_EQ(memory(m.dispatched.get(), w_load_bank), 0x22);
  EXPECT_EQ(qv_read8(m.dispatched.get(), 0xFF4F) & 1, 0);
}

}  // namespace
