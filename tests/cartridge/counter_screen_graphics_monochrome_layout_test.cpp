// Where the monochrome model's counter-screen graphics stand in bank 55: the
// loader's instructions at the addresses the game fixes, its jump table, the
// plain stream loader with its second entry, the four tile sets with their
// exact places and the translated units.

#include <algorithm>
#include <vector>

#include "support/code_layout.h"
#include "support/screen_graphics.h"
#include "support/translated_regions.h"

namespace {

// Holds bank 55's graphics loader and its tile data to fixed places by reading the ROM. The loader
// stores the screen family, calls for its map and jumps by w_screen_mode to one of two branches;
// each loads its mode's tiles and, if w_screen_alt_tiles is 1, a second set over the start of the
// first. The tests compare this code, decode the streams at the addresses the branches put in HL,
// and check the names and units against the same addresses, so a moved set has to be changed in
// several tests.
constexpr uint8_t kBank = 0x55;
// The first seven carry an operand, one byte for LD_A and CP and two for the rest; RST_28, RET_NZ
// and RET are single bytes and go into the instruction table instead.
constexpr uint8_t LD_A = 0x3E, LD_TO = 0xEA, LD_A_FROM = 0xFA, CALL = 0xCD, LD_HL = 0x21, LD_BC = 0x01, CP = 0xFE,
                  RST_28 = 0xEF, RET_NZ = 0xC0, RET = 0xC9;

TEST(CounterScreenGraphicsMonochromeLayout, LoaderInItsOrder) {
  // Together with the next table this covers the code without a gap, from 4000 to the rst 28 at
  // 400B and from 4010 to 4035. The order matters: the alternate set's 8000-89FF lies inside the
  // window of the mode's own tiles, so it has to be loaded after them.
  expect_fixed_operands(kBank, {
                                   {0x4000, 0x4000, LD_A, 0x03, "screen family 3"},
                                   {0x4000, 0x4002, LD_TO, w_screen_family, "w_screen_family"},
                                   {0x4000, 0x4005, CALL, 0x3C52, "the map of family 3"},
                                   {0x4000, 0x4008, LD_A_FROM, w_screen_mode, "w_screen_mode"},
                                   {0x4010, 0x4010, LD_HL, 0x4235, "mode 0's tiles"},
                                   {0x4010, 0x4013, CALL, 0x4036, "plain, from bank 55"},
                                   {0x4010, 0x4016, LD_A_FROM, w_screen_alt_tiles, "w_screen_alt_tiles"},
                                   {0x4010, 0x4019, CP, 0x01, "only the value 1"},
                                   {0x4010, 0x401C, LD_HL, 0x5610, "mode 0's alternate tiles"},
                                   {0x4010, 0x401F, CALL, 0x17F7, "two-plane into 8000-89FF"},
                                   {0x4023, 0x4023, LD_HL, 0x5E09, "mode 1's tiles"},
                                   {0x4023, 0x4026, CALL, 0x1783, "two-plane into 8000-97FF"},
                                   {0x4023, 0x4029, LD_A_FROM, w_screen_alt_tiles, "w_screen_alt_tiles"},
                                   {0x4023, 0x402C, CP, 0x01, "only the value 1"},
                                   {0x4023, 0x402F, LD_HL, 0x7072, "mode 1's alternate tiles"},
                                   {0x4023, 0x4032, CALL, 0x17F7, "two-plane into 8000-89FF"},
                               });
  expect_fixed_instructions({{0x4000, 0x400B, RST_28, "the jump by mode"},
                             {0x4010, 0x401B, RET_NZ, "no alternate tiles"},
                             {0x4010, 0x4022, RET, "mode 0 done"},
                             {0x4023, 0x402E, RET_NZ, "no alternate tiles"},
                             {0x4023, 0x4035, RET, "mode 1 done"}},
                            kBank);
  // The table has two words, and the first branch's code begins right behind them at 4010, so the
  // mode has to be 0 or 1.
  EXPECT_EQ(rom_word(kBank, 0x400C), 0x4010) << "mode 0";
  EXPECT_EQ(rom_word(kBank, 0x400E), 0x4023) << "mode 1";
}

// 4036 sets bank 55 and runs on into 4038, the entry with the bank in A; the
// window screen's body begins at 403F, inside the decoder's call.
TEST(CounterScreenGraphicsMonochromeLayout, PlainStreamLoader) {
  expect_fixed_operands(kBank, {
                                   {0x4036, 0x4036, LD_A, 0x55, "bank 55"},
                                   {0x4036, 0x4038, LD_TO, w_load_bank, "w_load_bank"},
                                   {0x4036, 0x403B, LD_BC, 0x8000, "into 8000"},
                                   {0x4036, 0x403E, CALL, 0x2BCC, "from the bank w_load_bank names"},
                               });
  expect_fixed_instructions({{0x4036, 0x4041, RET, "the loader's return"}}, kBank);
  // The call at 403E takes three bytes, up to 4040, so 403F is the low byte of its operand.
  EXPECT_FALSE(starts_instruction(0x4036, 0x403F, kBank));
  EXPECT_TRUE(starts_instruction(0x4036, 0x4042, kBank)) << "the window screen follows";
}

// Each set ends at the last byte of its place, in its format, and fills its
// window; the bytes between and after the sets are zero; no two sets draw the
// same tiles where their windows meet.
TEST(CounterScreenGraphicsMonochromeLayout, TileSetsInTheirPlaces) {
  struct Set {
    uint16_t first, last;
    bool two_plane;
    size_t window;
  };
  // Both addresses of a set are inclusive. A window of 1800 bytes is 8000-97FF, 384 tiles of 16
  // bytes; A00 is 8000-89FF, 160 tiles.
  const Set sets[] = {{0x4235, 0x560F, false, 0x1800},
                      {0x5610, 0x5E07, true, 0xA00},
                      {0x5E09, 0x706A, true, 0x1800},
                      {0x7072, 0x7638, true, 0xA00}};
  std::vector<std::vector<uint8_t>> windows;
  for (const Set& s : sets) {
    SCOPED_TRACE(testing::Message() << std::hex << s.first);
    const DecodedStream decoded = decode_stream(kBank, s.first);
    // The decoder's end is one past the last byte it read: the first set must give 5610, where the
    // second begins at once.
    EXPECT_EQ(decoded.end, s.last + 1u) << "its end byte is its place's last";
    if (s.two_plane) {
      EXPECT_GE(decoded.bytes.size(), s.window) << "the decoder stops where the window is full";
    } else {
      EXPECT_EQ(decoded.bytes.size(), s.window);
    }
    windows.push_back(s.two_plane ? decode_two_plane(kBank, s.first, s.window) : decoded.bytes);
  }
  for (size_t i = 0; i < windows.size(); ++i) {
    for (size_t j = i + 1; j < windows.size(); ++j) {
      // A window of 1800 bytes and one of A00 are compared over the first A00 bytes, which also
      // keeps std::equal from reading past the shorter one.
      const size_t shared = std::min(windows[i].size(), windows[j].size());
      EXPECT_FALSE(std::equal(windows[i].begin(), windows[i].begin() + shared, windows[j].begin()))
          << "sets " << i << " and " << j;
    }
  }
  struct Zeros {
    uint16_t first, last;
  };
  // These ranges fill what the sets leave free, such as the seven bytes from 706B to 7071, so that
  // from 4235 to the bank's end each byte is accounted for.
  for (const Zeros& z : {Zeros{0x5E08, 0x5E08}, Zeros{0x706B, 0x7071}, Zeros{0x7639, 0x7FFF}}) {
    const size_t count = size_t(z.last - z.first + 1);
    EXPECT_EQ(rom_bytes_of(kBank, z.first, count), std::vector<uint8_t>(count, 0)) << std::hex << z.first;
  }
}

TEST(CounterScreenGraphicsMonochromeLayout, EntriesAndTranslatedUnits) {
  expect_labels_at(kBank, {{0x4000, load_counter_screen_graphics_monochrome},
                           {0x4235, counter_screen_0_tiles_monochrome},
                           {0x5610, counter_screen_0_alternate_tiles_monochrome},
                           {0x5E09, counter_screen_1_tiles_monochrome},
                           {0x7072, counter_screen_1_alternate_tiles_monochrome}});
  // 4010 and 4023 are the jump table's two targets: the first is a resume point of the loader's
  // body, the second starts a body of its own.
  expect_translated_regions(kBank, {{"body", 0x4000, {0x4010}}, {"body", 0x4023, {}}});
}

}  // namespace
