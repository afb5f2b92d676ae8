// The monochrome model's single-map loaders, each run through its far call on
// both engines: the map behind the loader into its one BG map, the other map
// and the tiles as the caller left them, w_load_bank untouched and the
// caller's bank mapped again.

#include "support/calls.h"
#include "support/screen_graphics.h"

namespace {

struct Loader {
  const char* name;
  uint16_t far_call;
  uint8_t bank;
  uint16_t map, other_map;
};

void caller_with_lcd_off(QVContext* c) {
  far_call_caller(c);
  screen_fixture(c, kUnloaded);
  for (uint32_t a = 0x8000; a < 0x9800; ++a) vram_bank_byte(c, 0, uint16_t(a)) = kUnloaded;
}

TEST(SingleMapLoaders, EachWritesExactlyItsMap) {
  const Loader loaders[] = {
      {"61:4000", decode_mono_tile_map_9c00, 0x61, 0x9C00, 0x9800},
      {"62:4000", decode_mono_tile_map_9800, 0x62, 0x9800, 0x9C00},
  };
  for (const Loader& l : loaders) {
    SCOPED_TRACE(l.name);
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, l.far_call, caller_with_lcd_off, {0x4000, decode_run_length});
    EXPECT_EQ(call.at(0x4000).rom_bank, l.bank);
    EXPECT_EQ(call.at(decode_run_length).hl, 0x400A) << "the map behind the loader";
    EXPECT_EQ(call.at(decode_run_length).bc, l.map);
    QVContext* c = m.dispatched.get();
    expect_map(c, 0, l.map, l.bank, 0x400A, 0, "the loader's map");
    expect_map(c, 0, l.other_map, 0, 0, kUnloaded, "the other map");
    expect_unloaded(c, 0x8000, 0x97FF, "the tiles");
    expect_caller_bank(c);
    EXPECT_EQ(memory(c, w_load_bank), kLoadBank);
    expect_rom_code_translated(c);
  }
}

}  // namespace
