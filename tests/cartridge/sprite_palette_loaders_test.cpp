// The colour model's OBJ palette loaders of bank 14 and the palette numbers
// of the ten scene actor records; the palette blocks they read.

#include <algorithm>

#include "ppu/ppu.h"
#include "support/screen_actors.h"

namespace {

// Bytes a loader leaves alone keep this value, so comparing all 64 bytes checks what was written
// and also that nothing else was touched.
constexpr uint8_t kPreset = 0x5A;
// Byte 3 of each slot. The order matters: an address's position in this array is the index into
// the ten-byte palette-number table.
constexpr uint16_t kAttributes[10] = {w_actor_slot_1 + 3, w_actor_slot_2 + 3, w_actor_slot_3 + 3, w_actor_slot_4 + 3, w_actor_slot_5 + 3,
                                      w_actor_slot_6 + 3, w_actor_slot_7 + 3, w_actor_slot_8 + 3, w_actor_slot_9 + 3, w_actor_slot_10 + 3};

// All 64 bytes, eight palettes of 8 bytes, copied so that a test can compare the whole memory by
// value.
std::vector<uint8_t> obj_palettes(QVContext* c) {
  return std::vector<uint8_t>(c->ppu->obj_palette_ram, c->ppu->obj_palette_ram + 64);
}

// The palettes from `block` written into palettes `first` on.
void put_palettes(std::vector<uint8_t>& palettes, int first, uint16_t block, int count) {
  // A palette is four 2-byte colours, hence 8 bytes. With first 2, block 0x72B4 and count 4, bytes
  // 16 to 47 take 0x72B4 to 0x72D3. No bound is checked, so first + count must not exceed 8.
  for (int i = 0; i < 8 * count; ++i) palettes[8 * first + i] = rom_byte(0x14, uint32_t(block + i));
}

// A loader called with bank 14 mapped, HL and DE its inputs.
struct Loader : ScreenActors {
  Loader(int model, uint8_t alt_flag) : ScreenActors(model) {
    set([&](QVContext* c) {
      map_rom_bank(c, 0x14);
      memory(c, w_alt_scene_flag) = alt_flag;
      for (uint8_t& byte : c->ppu->obj_palette_ram) byte = kPreset;
      // Clears bit 7 of LCDC, which turns the display off; while it draws, the hardware can refuse
      // palette writes.
      qv_write8(c, 0xFF40, qv_read8(c, 0xFF40) & 0x7F);
    });
  }
  // HL, A and B are set ahead of the call, while DE goes in through the callback given to
  // call_on_both, split into its halves: 0x70CD becomes D = 0x70, E = 0xCD.
  void run(uint16_t entry, uint16_t hl = 0, uint16_t de = 0, uint8_t a_value = 0, uint8_t b_value = 0) {
    set([&](QVContext* c) {
      qv_set_hl(c, hl);
      c->a = a_value;
      c->b = b_value;
    });
    call_on_both(m, entry, [&](QVContext* c) {
      c->d = de >> 8;
      c->e = de & 0xFF;
    }, {});
  }
};

TEST(SpritePaletteLoaders, WhatEachLoaderWritesOnTheColourModel) {
  struct Case {
    uint16_t entry, hl;
    uint8_t alt_flag;
    // An empty list means the palettes must all keep the preset.
    std::vector<std::tuple<int, uint16_t, int>> writes;  // first palette, block, palettes
  };
  // The flag changes some entries only. 0x71D4 with flag 1 repeats the block at 0x72DC in palettes
  // 1 to 7, 0x71DE loads the ordinary set even with flag 1, and 0x7217 and 0x722F then write
  // nothing. 0x7240 skips a palette of its block: after the four from 0x7494 it takes 0x76D4, then
  // 0x7494 + 40.
  const Case cases[] = {
      {0x71D4, 0, 0, {{0, 0x72AC, 1}, {2, 0x72B4, 4}}},
      {0x71D4, 0, 1, {{0, 0x72D4, 1}, {1, 0x72DC, 1}, {2, 0x72DC, 1}, {3, 0x72DC, 1}, {4, 0x72DC, 1},
                      {5, 0x72DC, 1}, {6, 0x72DC, 1}, {7, 0x72DC, 1}}},
      {0x71DE, 0, 1, {{0, 0x72AC, 1}, {2, 0x72B4, 4}}},
      {0x7217, 0x7304, 0, {{1, 0x7304, 1}, {6, 0x7304 + 8, 2}}},
      {0x7217, 0x7304, 1, {}},
      {0x722F, 0x73E4, 0, {{2, 0x73E4, 1}}},
      {0x722F, 0x73E4, 1, {}},
      {0x7240, 0, 1, {{0, 0x7494, 4}, {4, 0x76D4, 1}, {5, 0x7494 + 40, 1}}},
      {0x7259, 0x74DC, 1, {{6, 0x74DC, 2}}},
      {0x7265, 0x74C4, 1, {{5, 0x74C4, 3}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "14:" << std::hex << t.entry << " flag " << int(t.alt_flag));
    // A new Loader for each case restores the preset, so no case sees the palettes of the one
    // before.
    Loader l(QV_TEST_COLOUR, t.alt_flag);
    l.run(t.entry, t.hl);
    std::vector<uint8_t> expected(64, kPreset);
    for (const auto& [first, block, count] : t.writes) put_palettes(expected, first, block, count);
    EXPECT_EQ(obj_palettes(l.c()), expected);
  }
}

// 14:71C6 with 0xB0 and 16 bytes fills palettes 6 and 7 and leaves the index
// at 0 (0x40 wraps), auto-increment still set.
TEST(SpritePaletteLoaders, TheRegisterWriterWrapsTheIndex) {
  Loader l(QV_TEST_COLOUR, 0);
  // 0xB0 is the auto-increment bit 0x80 plus index 0x30, which is byte 48, the start of palette 6.
  // Sixteen bytes from there end exactly at byte 63.
  l.run(0x71C6, 0x74DC, 0, 0xB0, 16);
  std::vector<uint8_t> expected(64, kPreset);
  put_palettes(expected, 6, 0x74DC, 2);
  EXPECT_EQ(obj_palettes(l.c()), expected);
  // The mask drops bit 6, which is not part of the index; what remains must be bit 7 with index 0.
  EXPECT_EQ(qv_read8(l.c(), 0xFF6A) & 0xBF, 0x80);
}

// The monochrome model: no loader writes; the palette numbers still do.
TEST(SpritePaletteLoaders, TheMonochromeModelKeepsThePalettes) {
  for (const uint16_t entry : {0x71D4, 0x71DE, 0x7217, 0x722F, 0x7240, 0x7259, 0x7265, 0x72A2}) {
    Loader l(QV_TEST_MONOCHROME, 0);
    // Starts at 0 so that the 2 which 0x72A2 stores on the colour model would show here.
    l.set([](QVContext* c) { memory(c, w_player_attr) = 0; });
    l.run(entry, 0x7304);
    EXPECT_EQ(obj_palettes(l.c()), std::vector<uint8_t>(64, kPreset)) << std::hex << entry;
    EXPECT_EQ(memory(l.c(), w_player_attr), 0);
  }
}

// Bits 0-2 of the ten attribute bytes from the table, the other bits kept
// and the bytes between untouched, on either model.
TEST(SpritePaletteLoaders, PaletteNumbersRewriteOnlyTheLowBitsOfTheTenAttributes) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    Loader l(model, 0);
    l.set([](QVContext* c) {
      // 0x27 has all three palette bits set, so even number 0 must visibly clear them, and bit 5
      // shows that the upper bits survive.
      for (uint16_t a = w_scene_actor_slots; a < w_scene_actor_slots + w_scene_actor_slots.size; ++a) memory(c, a) = 0x27;
    });
    l.run(0x7271, 0, 0x70CD);
    // The same ten bytes as the table at 0x70CD, which is passed in DE.
    const uint8_t numbers[10] = {5, 6, 0, 3, 0, 0, 4, 6, 6, 6};
    for (uint16_t a = w_scene_actor_slots; a < w_scene_actor_slots + w_scene_actor_slots.size; ++a) {
      const auto* slot = std::find(std::begin(kAttributes), std::end(kAttributes), a);
      // The first slot's number 5 gives 0x25 and the third's 0 gives 0x20; an address not in
      // kAttributes must still hold 0x27.
      const uint8_t expected = slot == std::end(kAttributes) ? 0x27 : uint8_t(0x20 | numbers[slot - kAttributes]);
      EXPECT_EQ(memory(l.c(), a), expected) << std::hex << a;
    }
  }
}

TEST(SpritePaletteLoaders, TheScenePlayerTakesPalette2OnTheColourModel) {
  Loader l(QV_TEST_COLOUR, 0);
  l.run(0x72A2);
  EXPECT_EQ(memory(l.c(), w_player_attr), 2);
}

// The palette blocks: 149 palettes of four 15-bit colours (bit 15 clear) at
// 72AC-7753, zero bytes to the end of the bank.
TEST(PaletteBlocks, FifteenBitColoursThenZeros) {
  // Steps by one colour, a 2-byte word: 0x7754 - 0x72AC is 1192 bytes, or 149 times 8.
  for (uint32_t a = 0x72AC; a < 0x7754; a += 2) EXPECT_EQ(rom_word(0x14, a) & 0x8000, 0) << std::hex << a;
  // ASSERT stops at the first nonzero byte; EXPECT could report up to 2220 of them.
  for (uint32_t a = 0x7754; a < 0x8000; ++a) ASSERT_EQ(rom_byte(0x14, a), 0) << std::hex << a;
}

// The palette-number tables, byte for byte.
TEST(PaletteBlocks, ThePaletteNumberTables) {
  struct Table {
    uint16_t address;
    std::vector<uint8_t> numbers;
  };
  // Within each run the tables lie 10 bytes apart: 0x70C3 to 0x7127, 0x718A to 0x71BC and 0x4BD7
  // to 0x4CA9. The second run ends right before the register writer at 0x71C6. Each number is at
  // most 7, so it fits bits 0-2 of an attribute.
  const Table tables[] = {
      {0x70C3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {0x70CD, {5, 6, 0, 3, 0, 0, 4, 6, 6, 6}},
      {0x70D7, {5, 0, 0, 6, 7, 0, 4, 0, 0, 0}}, {0x70E1, {0, 0, 0, 0, 0, 0, 4, 0, 0, 0}},
      {0x70EB, {5, 0, 0, 6, 6, 0, 4, 0, 0, 0}}, {0x70F5, {0, 0, 0, 3, 3, 3, 0, 0, 0, 0}},
      {0x70FF, {0, 0, 0, 3, 3, 3, 4, 6, 0, 0}}, {0x7109, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {0x7113, {5, 0, 0, 3, 3, 3, 4, 6, 6, 6}}, {0x711D, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x7127, {0, 0, 0, 3, 0, 0, 0, 0, 0, 0}}, {0x718A, {0, 0, 5, 3, 1, 1, 0, 4, 4, 4}},
      {0x7194, {0, 0, 0, 6, 1, 1, 0, 4, 4, 4}}, {0x719E, {0, 0, 0, 3, 1, 1, 0, 4, 4, 4}},
      {0x71A8, {0, 0, 0, 6, 1, 1, 7, 4, 4, 4}}, {0x71B2, {0, 0, 5, 3, 1, 1, 0, 4, 4, 4}},
      {0x71BC, {0, 0, 5, 3, 1, 1, 0, 4, 4, 4}},
      {0x4BD7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {0x4BE1, {0, 0, 0, 3, 0, 0, 0, 0, 0, 0}},
      {0x4BEB, {0, 6, 7, 0, 0, 0, 0, 0, 0, 0}}, {0x4BF5, {1, 1, 6, 7, 7, 0, 0, 0, 0, 0}},
      {0x4BFF, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {0x4C09, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}},
      {0x4C13, {0, 0, 0, 3, 0, 0, 0, 0, 0, 0}}, {0x4C1D, {0, 0, 0, 3, 3, 3, 7, 0, 0, 0}},
      {0x4C27, {6, 7, 0, 0, 0, 0, 0, 0, 0, 0}}, {0x4C31, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}},
      {0x4C3B, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}}, {0x4C45, {0, 0, 0, 0, 0, 0, 4, 0, 0, 0}},
      {0x4C4F, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}}, {0x4C59, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0x4C63, {0, 0, 0, 7, 0, 0, 0, 0, 0, 0}}, {0x4C6D, {0, 0, 0, 3, 3, 3, 0, 0, 0, 0}},
      {0x4C77, {1, 2, 7, 6, 6, 6, 0, 0, 0, 0}}, {0x4C81, {0, 0, 0, 6, 3, 3, 4, 0, 0, 0}},
      {0x4C8B, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}}, {0x4C95, {0, 0, 0, 3, 3, 3, 4, 0, 0, 0}},
      {0x4C9F, {0, 0, 0, 6, 0, 0, 0, 0, 0, 0}}, {0x4CA9, {0, 0, 0, 0, 0, 0, 0, 0, 7, 0}},
  };
  for (const Table& t : tables) EXPECT_EQ(rom_bytes_of(0x14, t.address, 10), t.numbers) << std::hex << t.address;
}

}  // namespace
