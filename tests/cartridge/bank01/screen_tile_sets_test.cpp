// Each screen loader fills its tile area from its model's own stream: after
// the set-up, the tile area holds the decode of the stream at the address,
// in the bank and in the form (plain or two-plane) the screen takes on that
// model, so that a wrong address, bank or decoder shows. Each case runs its
// set-up through the dispatcher and checks VRAM where the set-up returns.

#include "support/screen_graphics.h"

namespace {

struct Stream {
  int bank;
  uint16_t address;
  bool two_plane;  // else plain
};

struct Case {
  const char* screen;
  int bank;  // of the set-up
  uint16_t set_up;
  uint16_t first, last;  // the tile area checked
  size_t skipped;        // bytes the stream decodes before the area, which the set-up overwrites in all or part
  Stream colour, monochrome;
  uint8_t screen_mode = 0;  // w_screen_mode, for the counter screens
  uint8_t alt_tiles = 0;    // w_screen_alt_tiles: 1 for their demonstrations
  uint8_t scene = 0;        // w_scene_select, for the scenes of game state 11
};

// What the stream writes into the area from `first` (a two-plane window of
// the whole area; a plain stream from its own start).
std::vector<uint8_t> decoded(const Stream& stream, const Case& t) {
  const size_t size = size_t(t.last - t.first + 1) + t.skipped;
  std::vector<uint8_t> bytes =
      stream.two_plane ? decode_two_plane(stream.bank, stream.address, size) : decode_plain(stream.bank, stream.address);
  bytes.resize(size);
  return {bytes.begin() + long(t.skipped), bytes.end()};
}

TEST(ScreenTileSets, EachScreenHoldsItsModelsStream) {
  const Stream menu_colour{0x02, 0x5771, false}, menu_monochrome{0x42, 0x52F1, true};
  const Stream map_colour{0x02, 0x4370, false}, map_monochrome{0x42, 0x4000, true};
  const Stream full_colour{0x11, 0x6583, false}, full_monochrome{0x51, 0x67D8, true};
  // The copy-the-moves game's menu takes one stream on both models.
  const Stream copy_the_moves_menu{0x3F, 0x5744, false};
  const Case cases[] = {
      {"level entry screen", 0x22, 0x4000, 0x8000, 0x97FF, 0, menu_colour, menu_monochrome},
      {"save screen", 0x27, 0x48CF, 0x8000, 0x97FF, 0, menu_colour, menu_monochrome},
      {"pause menu", 0x21, 0x4A7A, 0x8000, 0x97FF, 0, menu_colour, menu_monochrome},
      {"map confirmation", 0x21, 0x7789, 0x8000, 0x97FF, 0, menu_colour, menu_monochrome},
      // 8800-89FF take the level's sprite tiles, 8FA0-8FDF the level's picture.
      {"level end", 0x27, 0x471E, 0x8A00, 0x8F9F, 0x200, {0x26, 0x4146, false}, {0x66, 0x5800, false}},
      // 8FA0-8FDF take the level's picture on the card game's screen.
      {"counter screen of game state 4", 0x13, 0x47AE, 0x8000, 0x8F9F, 0, {0x15, 0x4042, false},
       {0x55, 0x4235, false}, 0},
      {"counter screen of game state 10", 0x13, 0x47AE, 0x8000, 0x97FF, 0, {0x15, 0x5D35, false},
       {0x55, 0x5E09, true}, 1},
      // The demonstrations' first 160 tiles over their screens' sets.
      {"demonstration of game state 4", 0x13, 0x47AE, 0x8000, 0x89FF, 0, {0x15, 0x5361, false}, {0x55, 0x5610, true},
       0, 1},
      {"demonstration of game state 10", 0x13, 0x47AE, 0x8000, 0x89FF, 0, {0x15, 0x7294, false},
       {0x55, 0x7072, true}, 1, 1},
      {"level-marks window", 0x55, 0x4042, 0x8000, 0x97FF, 0, {0x15, 0x5D35, false}, {0x55, 0x5E09, true}},
      {"level-selection map", 0x21, 0x6996, 0x8000, 0x97FF, 0, map_colour, map_monochrome},
      {"level-marks screen", 0x21, 0x4CB3, 0x8000, 0x97FF, 0, map_colour, map_monochrome},
      {"game state 12's map", 0x27, 0x4E1A, 0x8000, 0x97FF, 0, map_colour, map_monochrome},
      {"totals screen", 0x27, 0x4FF9, 0x8000, 0x97FF, 0, full_colour, full_monochrome},
      // Scene 2's first screen: its own sprite tiles at 8C00-8DFF.
      {"scene 2's first screen", 0x16, 0x66EB, 0x8C00, 0x8DFF, 0, {0x11, 0x4B90, false}, {0x51, 0x4B79, true}, 0, 0, 2},
      // Scene 1's closing screen over the full tile set: its font and digits
      // at 9000-97FF, which its own sets leave.
      {"scene 1's closing screen", 0x16, 0x6A8F, 0x9000, 0x97FF, 0x1000, full_colour, full_monochrome, 0, 0, 1},
      {"copy-the-moves menu", 0x28, 0x4058, 0x8000, 0x8FFF, 0, copy_the_moves_menu, copy_the_moves_menu},
  };
  for (const Case& t : cases) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      SCOPED_TRACE(testing::Message() << t.screen << (model == QV_TEST_COLOUR ? ", colour" : ", monochrome"));
      QVContextPtr ctx = started_cartridge(model);
      QVContext* c = ctx.get();
      map_rom_bank(c, t.bank);
      qv_write8(c, 0xFF70, 1);
      memory(c, w_screen_mode) = t.screen_mode;
      memory(c, w_screen_alt_tiles) = t.alt_tiles;
      memory(c, w_scene_select) = t.scene;
      call_routine(c, t.set_up, Engine::dispatcher);
      expect_vram(c, 0, t.first, decoded(model == QV_TEST_COLOUR ? t.colour : t.monochrome, t), t.screen);
    }
  }
}

}  // namespace
