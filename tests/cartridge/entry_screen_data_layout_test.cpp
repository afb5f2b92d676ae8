// Where the levels' tile rows and the entry screen's background stand in bank
// 22: the routines at the addresses the game fixes, the loader's 43 bytes in
// its order, the data areas with their exact sizes and the translated units.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr uint8_t kBank = 0x22;
constexpr uint8_t LD_A = 0x3E, LDH_TO = 0xE0, LD_HL = 0x21, LD_BC = 0x01, LD_TO = 0xEA, CALL = 0xCD, XOR_A = 0xAF,
                  RET = 0xC9, LD_A_FROM = 0xFA;

TEST(EntryScreenDataLayout, RoutinesAndData) {
  expect_labels_at(kBank, {
                              {0x41A1, print_level_tile_rows},
                              {0x41F0, print_level_window_rows},
                              {0x5AC2, entry_screen_bg_palettes},
                              {0x5B02, entry_screen_obj_palettes},
                              {0x5DCA, level_tile_row_pointers},
                              {0x6F5E, load_entry_screen_colour_maps},
                              {0x6F89, entry_screen_tile_map},
                              {0x7068, entry_screen_attribute_map},
                          });
}

// The loader's instructions in the order of its steps, 6F5E-6F88; 6F7F, 6F85
// and 6F88 are entries, and the entries on operand bytes (6F66, 6F6E, 6F87)
// fall back in step with it.
TEST(EntryScreenDataLayout, LoaderInItsOrder) {
  expect_fixed_operands(kBank, {
                                   {0x6F5E, 0x6F5E, LD_A, 0x01, "VRAM bank 1"},
                                   {0x6F5E, 0x6F60, LDH_TO, 0x4F, "VBK"},
                                   {0x6F5E, 0x6F62, LD_HL, 0x7068, "the attribute stream"},
                                   {0x6F5E, 0x6F65, LD_BC, 0x9800, "into 9800"},
                                   {0x6F5E, 0x6F68, LD_A, 0x22, "bank 22"},
                                   {0x6F5E, 0x6F6A, LD_TO, w_load_bank, "w_load_bank"},
                                   {0x6F5E, 0x6F6D, CALL, 0x2BCC, "the attributes decoded"},
                                   {0x6F5E, 0x6F71, LDH_TO, 0x4F, "VRAM bank 0"},
                                   {0x6F5E, 0x6F73, LD_HL, 0x6F89, "the tile-map stream"},
                                   {0x6F5E, 0x6F76, LD_BC, 0x9800, "into 9800"},
                                   {0x6F5E, 0x6F79, CALL, 0x2BCC, "the tile map decoded"},
                                   {0x6F5E, 0x6F7C, LD_HL, 0x5AC2, "the BG palettes"},
                                   {0x6F5E, 0x6F7F, CALL, 0x2D56, "BG palettes 0-7"},
                                   {0x6F5E, 0x6F82, LD_HL, 0x5B02, "the OBJ palettes"},
                                   {0x6F5E, 0x6F85, CALL, 0x2DF1, "OBJ palettes 0-7"},
                               });
  expect_fixed_instructions({{0x6F5E, 0x6F70, XOR_A, "A = 0"}, {0x6F5E, 0x6F88, RET, "the loader's return"}}, kBank);
  EXPECT_EQ(instructions_in(kBank, 0x6F5E, 0x6F88), 17);
  expect_fall_back_in_step(kBank, {{0x6F5E, 0x6F66}, {0x6F5E, 0x6F6E}, {0x6F5E, 0x6F87}});
}

// The row routines fill their spans; 4220 lies inside 41F0's last call.
TEST(EntryScreenDataLayout, RowRoutines) {
  expect_fixed_operands(kBank, {{0x41A1, 0x41A1, LD_A_FROM, w_level, "w_level"},
                                {0x41F0, 0x41F0, LD_A_FROM, w_level, "w_level"}});
  expect_fixed_instructions({{0x41A1, 0x41EF, RET, "all rows printed"}, {0x41F0, 0x4222, RET, "four rows printed"}},
                            kBank);
  expect_straight_runs(kBank, {{0x41F0, {0x4222}, {0x4220}}});
}

// 51 pointers to records in level order from 5E30 to 6F08, each 85-88 bytes
// after the one before; the two streams decode to whole maps and end where
// the next data begins; nothing but zero bytes after them.
TEST(EntryScreenDataLayout, DataAreas) {
  EXPECT_EQ(rom_word(kBank, 0x5DCA), 0x5E30) << "level 0";
  EXPECT_EQ(rom_word(kBank, 0x5E2E), 0x6F08) << "level 50, whose last byte is 6F5D";
  for (int level = 1; level <= 50; ++level) {
    const int stride = rom_word(kBank, 0x5DCA + 2u * level) - rom_word(kBank, 0x5DCA + 2u * (level - 1));
    EXPECT_GE(stride, 85) << "level " << level;
    EXPECT_LE(stride, 88) << "level " << level;
  }
  struct Stream {
    uint16_t start, end;
  };
  for (const Stream& s : {Stream{0x6F89, 0x7068}, Stream{0x7068, 0x7088}}) {
    const DecodedStream decoded = decode_stream(kBank, s.start);
    EXPECT_EQ(decoded.bytes.size(), 1024u) << std::hex << s.start;
    EXPECT_EQ(decoded.end, s.end) << std::hex << s.start;
  }
  EXPECT_EQ(rom_bytes_of(kBank, 0x7088, 0x8000 - 0x7088), std::vector<uint8_t>(0x8000 - 0x7088, 0));
  for (uint16_t colour = 0x5AC2; colour < 0x5B42; colour += 2) {
    EXPECT_EQ(rom_byte(kBank, colour + 1u) & 0x80, 0) << "a 15-bit colour at " << std::hex << colour;
  }
}

TEST(EntryScreenDataLayout, TranslatedUnits) {
  expect_translated_regions(kBank, {
                                       {"body", 0x41F0, {}},
                                       {"body", 0x4361, {0x6F5E, 0x6F66, 0x6F6E, 0x6F7F, 0x6F85, 0x6F87, 0x6F88}},
                                   });
}

}  // namespace
