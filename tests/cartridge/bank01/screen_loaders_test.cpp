// The whole-screen loaders of bank 01 and the level-selection map's loader of
// bank 02: the maps their streams decode to, which VRAM bank and palettes each
// model gets, and the streams' layout in the image.

#include "support/screens.h"

namespace {

// The fill that screen_fixture gets before each run. Where expect_map is given stream 0, the map
// must still hold this byte, so a stray write shows.
constexpr uint8_t kUntouched = 0x5A;

// One whole-screen loader: the far call that enters it and the bank 01 addresses it must read. The
// palette addresses are compared with HL where the run reaches the palette loaders.
struct Loader {
  uint16_t far_call;
  uint16_t tiles, attributes, bg_palettes, obj_palettes;  // obj_palettes 0: none
};

// The six loaders of bank 01 by their far calls.
const Loader kLoaders[] = {
    {0x0735, 0x55FB, 0x5666, 0x61F4, 0},      {0x0749, 0x57F3, 0x5867, 0x61F4, 0},
    {0x075D, 0x59F4, 0x5A66, 0x61F4, 0x6234}, {0x06F9, 0x5BF3, 0x5C68, 0x6274, 0},
    {0x070D, 0x5DF9, 0x5E6E, 0x6274, 0},      {0x0721, 0x5FFF, 0x6063, 0x6274, 0},
};

TEST(ScreenLoaders, TileMapOnBothModelsAttributesAndPalettesOnTheColourModel) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const bool colour = model == QV_TEST_COLOUR;
    for (const Loader& t : kLoaders) {
      SCOPED_TRACE(testing::Message() << "far call " << std::hex << t.far_call << (colour ? ", colour" : ", monochrome"));
      Machines m(model);
      const StoppedCall call = call_on_both(
          m, t.far_call,
          [](QVContext* c) {
            far_call_caller(c);
            screen_fixture(c, kUntouched);
          },
          {load_bg_palettes, load_obj_palettes});
      QVContext* c = m.dispatched.get();
      // Both maps are checked in both VRAM banks. The second map must stay as filled on either
      // model, and the monochrome model must leave all of bank 1 alone.
      expect_map(c, 0, 0x9800, 1, t.tiles, 0, "tile map");
      expect_map(c, 0, 0x9C00, 1, 0, kUntouched, "second map");
      expect_map(c, 1, 0x9800, 1, colour ? t.attributes : 0, kUntouched, "attribute map");
      expect_map(c, 1, 0x9C00, 1, 0, kUntouched, "second attribute map");
      EXPECT_EQ(memory(c, w_load_bank), 1);
      // VRAM bank 0 must be selected again after the attributes, or later tile writes would land
      // in bank 1.
      EXPECT_EQ(c->vram_bank, 0);
      // An assertion, because the lookup of HL below needs a recorded stop. A failure ends the
      // whole test, with the loaders and models still to come.
      ASSERT_EQ(reached(call, load_bg_palettes), colour);
      if (colour) {
        EXPECT_EQ(call.at(load_bg_palettes).hl, t.bg_palettes);
      }
      // Of the six loaders only far call 075D has object palettes, so this is true for one loader,
      // on the colour model.
      ASSERT_EQ(reached(call, load_obj_palettes), colour && t.obj_palettes != 0);
      if (reached(call, load_obj_palettes)) {
        EXPECT_EQ(call.at(load_obj_palettes).hl, t.obj_palettes);
      }
      expect_caller_bank(c);
    }
  }
}

TEST(MapScreenLoader, SecondMapByProgressModeAndAttributesOnTheColourModel) {
  struct Case {
    int model;
    uint8_t progress_mode;
    uint16_t second_map;
  };
  // Only mode 2 selects 6FBC. Modes 1 and 3 on either side expect 6D9E, so a loader that tested
  // for "2 or more" or for bit 1 alone would fail.
  const Case cases[] = {
      {QV_TEST_MONOCHROME, 0, 0x6D9E}, {QV_TEST_MONOCHROME, 2, 0x6FBC}, {QV_TEST_COLOUR, 1, 0x6D9E},
      {QV_TEST_COLOUR, 2, 0x6FBC},     {QV_TEST_COLOUR, 3, 0x6D9E},
  };
  for (const Case& t : cases) {
    const bool colour = t.model == QV_TEST_COLOUR;
    SCOPED_TRACE(testing::Message() << "progress mode " << int(t.progress_mode) << (colour ? ", colour" : ""));
    Machines m(t.model);
    // 0B28 maps bank 02 around both loaders, then loads the palettes on the colour model.
    call_on_both(
        m, load_bank02_screen_maps,
        [&](QVContext* c) {
          far_call_caller(c);
          screen_fixture(c, kUntouched);
          memory(c, w_progress_mode) = t.progress_mode;
        },
        {});
    QVContext* c = m.dispatched.get();
    expect_map(c, 0, 0x9800, 2, 0x6BC0, 0, "rows 0-31");
    expect_map(c, 0, 0x9C00, 2, t.second_map, 0, "rows 32-63");
    expect_map(c, 1, 0x9800, 2, colour ? 0x6D1B : 0, kUntouched, "attributes of rows 0-31");
    // The attributes of rows 32-63 come from one stream whichever second map the progress mode
    // selects.
    expect_map(c, 1, 0x9C00, 2, colour ? 0x6F1D : 0, kUntouched, "attributes of rows 32-63");
    EXPECT_EQ(memory(c, w_load_bank), 2);
    EXPECT_EQ(c->vram_bank, 0);
  }
}

// The song of w_level from the table 02:71E6 (the index doubled in 8 bits),
// high byte first in w_level_music, then the song start, which leaves a running
// sound alone; the start mark cleared in any case.
TEST(LevelSong, FromTheTableOfTheLevel) {
  for (const uint8_t level : {0, 7, 50, 0x80}) {
    // Level 50 gives 71E6 + 0x64 = 724A. Level 0x80 doubles to 0x100, which wraps to 0, so it
    // reads the entry of level 0.
    const uint16_t entry = uint16_t(0x71E6 + uint8_t(2 * level));
    const uint16_t song = uint16_t(rom_byte(2, entry) | rom_byte(2, uint16_t(entry + 1)) << 8);
    // Each song read lies in 0100-0132, so its high byte is 1 and its low byte at most 0x32. The
    // 0x5A and 0x33 preset below can't be mistaken for either.
    EXPECT_GE(song, 0x0100);
    EXPECT_LE(song, 0x0132);
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(
        m, set_level_song,
        [&](QVContext* c) {
          far_call_caller(c);
          memory(c, w_level) = level;
          put(c, w_level_music, {0x5A, 0x5A});
          memory(c, w_song_start_mark) = 0x5A;
          memory(c, w_sound_stopped) = 0;
          put(c, h_sfx_request, {0x00, 0x33});
        },
        {restart_level_song});
    QVContext* c = m.dispatched.get();
    SCOPED_TRACE(testing::Message() << "level " << int(level));
    EXPECT_TRUE(reached(call, restart_level_song));
    // The song start is entered with bank 02 still mapped; the caller's bank is back only at the
    // end.
    EXPECT_EQ(call.at(restart_level_song).rom_bank, 2);
    // The table holds the low byte first, so the two bytes are stored in the opposite order.
    expect_bytes(c, {{w_level_music, uint8_t(song >> 8)}, {0xC6D1, uint8_t(song)}, {w_song_start_mark, 0}});
    // With the sound running the song start leaves the request and the flag.
    expect_bytes(c, {{w_sound_stopped, 0}, {h_sfx_request, 0x00}, {0xFFAC, 0x33}});
    expect_caller_bank(c);
  }
}

// The test above looks at memory only after the call, so it would also pass if the song were
// stored late. This one stops at the entry of the song start, where both bytes must already be in
// place.
TEST(LevelSong, StoredBeforeTheSongStart) {
  for (const Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    QVContextPtr ctx = started_cartridge(QV_TEST_MONOCHROME);
    QVContext* c = ctx.get();
    far_call_caller(c);
    memory(c, w_level) = 50;  // the table's last entry, 724A-724B
    // The run begins at the routine itself, so the return address that a call would leave is
    // pushed by hand.
    push_word(c, kReturnMarker);
    run_until(c, set_level_song, restart_level_song, engine);
    EXPECT_EQ(memory(c, w_level_music), rom_byte(2, 0x724B));
    EXPECT_EQ(memory(c, 0xC6D1), rom_byte(2, 0x724A));
  }
}

// A stream's end must equal the next start, which leaves no gap or overlap between streams. The
// first, for example, packs the 1024 bytes of a 32 by 32 map into 55FB-5665, 107 bytes.
TEST(ScreenMaps, EveryStreamFillsOneMapAndEndsWhereTheNextBegins) {
  struct Streams {
    int bank;
    std::vector<uint16_t> starts;  // the last: one past the last stream's end byte
  };
  // Bank 01 has a tile map and then its attributes for each of the six loaders, and ends at 61F4,
  // where the first background palettes begin. Bank 02 has five streams, as its two second maps
  // share one set of attributes.
  const Streams sets[] = {
      {1, {0x55FB, 0x5666, 0x57F3, 0x5867, 0x59F4, 0x5A66, 0x5BF3, 0x5C68, 0x5DF9, 0x5E6E, 0x5FFF, 0x6063, 0x61F4}},
      {2, {0x6BC0, 0x6D1B, 0x6D9E, 0x6F1D, 0x6FBC, 0x7147}},
  };
  for (const Streams& set : sets) {
    // Stops one short of the end, since the last address only closes the stream before it.
    for (size_t i = 0; i + 1 < set.starts.size(); ++i) {
      const DecodedStream stream = decode_stream(set.bank, set.starts[i]);
      EXPECT_EQ(stream.bytes.size(), 1024u) << std::hex << set.starts[i];
      EXPECT_EQ(stream.end, set.starts[i + 1]) << std::hex << set.starts[i];
    }
  }
}

// Each row pins an opcode to its address: 3E is ld a,n, FA is ld a,(nn) and AF is xor a. The last
// argument is the ROM bank.
TEST(ScreenLoadersLayout, EntriesOtherCodeReliesOn) {
  expect_fixed_instructions(
      {
          {0x62F4, 0x62F4, 0x3E, "the picture with a kept level"},
          {0x62F4, 0x631D, 0x3E, "the picture without one"},
          {0x62F4, 0x6346, 0x3E, "the two-way choice screen"},
          {0x62F4, 0x6375, 0x3E, "the screen before game state 5's save"},
          {0x62F4, 0x639E, 0x3E, "the screen before game state 3's save"},
          {0x62F4, 0x63C7, 0x3E, "the screen after a save"},
      },
      1);
  expect_fixed_instructions(
      {
          {0x4080, 0x4080, 0x3E, "the map's rows 0-31"},
          {0x4080, 0x40A3, 0xFA, "its rows 32-63"},
          {0x424E, 0x424E, 0xFA, "the level song"},
          {0x424E, 0x4264, 0xAF, "the return point of the song start"},
      },
      2);
}

}  // namespace
