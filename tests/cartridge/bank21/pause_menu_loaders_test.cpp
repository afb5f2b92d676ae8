// The window-map loaders of the pause menu's screens: which banks they read,
// VBK left at 0, and the colour model's attributes and palettes only there;
// what they and the colour model's screen set-ups decode lands in VRAM, with
// cartridge RAM still enabled after them.

#include "support/calls.h"
#include "support/fixtures.h"
#include "support/screen_graphics.h"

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

// The decodes take their output address in BC: with BC left at 0, as the
// program's calls find it, an output to DE instead would run over the bank
// controller's registers and switch cartridge RAM off before the save.
void graphics_fixture(QVContext* c) {
  map_rom_bank(c, 0x21);
  screen_fixture(c, kUnloaded);
  for (uint32_t a = 0x8000; a < 0x9800; ++a) vram_bank_byte(c, 0, uint16_t(a)) = kUnloaded;
  for (uint16_t a = w_level_bits1; a < w_level_bits1 + w_level_bits1.size; ++a) memory(c, a) = 0;  // no marks
  c->b = c->c = 0;
}

struct Decoded {
  int vram_bank;
  uint16_t address;
  int rom_bank;
  uint16_t stream;
};

TEST(PauseMenuLoaders, DecodesLandInVramAndLeaveCartridgeRamOn) {
  struct Case {
    const char* name;
    int model;
    uint16_t routine;
    std::vector<Decoded> decoded;
  };
  const Case cases[] = {
      {"menu maps", QV_TEST_COLOUR, load_pause_menu_colour_maps, {{1, 0x9C00, 0x21, 0x7A40}, {0, 0x9C00, 0x21, 0x78FB}}},
      {"level-marks maps, monochrome", QV_TEST_MONOCHROME, load_level_marks_maps, {{0, 0x9C00, 0x3F, 0x4000}}},
      {"level-marks maps, colour", QV_TEST_COLOUR, load_level_marks_maps,
       {{0, 0x9C00, 0x3F, 0x4000}, {1, 0x9C00, 0x3F, 0x4179}}},
      {"menu screen", QV_TEST_COLOUR, set_up_pause_menu, {{0, 0x8000, 0x02, 0x5771}, {1, 0x9C00, 0x21, 0x7A40}}},
      {"level-marks screen", QV_TEST_COLOUR, set_up_level_marks_screen,
       {{0, 0x8000, 0x02, 0x4370}, {1, 0x9C00, 0x3F, 0x4179}}},
      {"saving screen", QV_TEST_COLOUR, set_up_saving_screen, {{0, 0x8000, 0x02, 0x5771}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    QVContextPtr ctx = run_on_both_engines(t.model, t.routine, graphics_fixture);
    for (const Decoded& d : t.decoded) expect_vram(ctx.get(), d.vram_bank, d.address, decode_plain(d.rom_bank, d.stream), t.name);
    EXPECT_TRUE(ctx->ram_enabled) << "cartridge RAM still enabled";
  }
}

// Each of the level-marks screen's streams fills the whole 32 x 32 window map
// and ends inside its room of bank 3F: the tile map before the attributes, the
// attributes before the next data.
TEST(PauseMenuLoaders, LevelMarksStreamsFillTheWindowMapInsideTheirRoom) {
  struct Case {
    const char* name;
    uint16_t stream, room_end;
  };
  for (const Case& t : {Case{"tile map", 0x4000, 0x4179}, Case{"attributes", 0x4179, 0x4230}}) {
    SCOPED_TRACE(t.name);
    const DecodedStream decoded = decode_stream(0x3F, t.stream);
    EXPECT_EQ(decoded.bytes.size(), 1024u);
    EXPECT_LE(decoded.end, t.room_end);
  }
}

}  // namespace
