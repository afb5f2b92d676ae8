// Where game state 9's routines and data lie in bank 40: the dispatcher with
// its sixteen steps, the entries the game fixes, the translations that begin
// on operand bytes and fall back in step, the streams at their addresses and
// sizes, the palettes and the cursor's frame.

#include <gtest/gtest.h>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x40;
constexpr uint8_t kCall = 0xCD, kReturn = 0xC9;

TEST(OtherModelSaveLayout, TheDispatcherAndItsSixteenSteps) {
  // 0xFA is LD A,(a16), so the word behind it is the address the dispatcher reads its step number
  // from.
  EXPECT_EQ(rom_byte(kBank, 0x4000), 0xFA);
  EXPECT_EQ(rom_word(kBank, 0x4001), w_game_substate);
  // The table starts at 4004 and holds sixteen words, so it ends at 4004 + 32 = 4024, where scene
  // 0's set-up begins. Each scene takes four steps, the first and third being home-bank routines;
  // step 7 is thus scene 1's run step at 40D8.
  expect_dispatch_tables(kBank, 0x4C01, {{0x4000, 0x4004, {0x1B06, 0x4024, 0x1DA1, 0x408D, 0x1B06, 0x40A1, 0x1DA1,
                                                             0x40D8, 0x1B06, 0x412A, 0x1DA1, 0x4164, 0x1B06, 0x421D,
                                                             0x1DA1, 0x423E}}});
  // Decoding starts on the load's operand here, runs on through the table as if it were code and
  // must still reach 4024 on an instruction boundary.
  EXPECT_TRUE(starts_instruction(0x4001, 0x4024, kBank)) << "the table's bytes fall into scene 0's set-up";
}

TEST(OtherModelSaveLayout, EntriesWhereTheGameFixesThem) {
  // A row gives the routine, the instruction's address, its opcode and its operand word. In scene
  // 1's run step the three-byte call at 40E1 is followed directly by the one at 40E4, so input is
  // handled before the cursor is drawn.
  expect_fixed_operands(kBank, {{0x4024, 0x4024, kCall, 0x1FB1, "scene 0's set-up: LCD off"},
                                {0x40A1, 0x40A1, kCall, 0x1FB1, "scene 1's set-up"},
                                {0x412A, 0x412A, kCall, 0x1FB1, "scene 2's set-up"},
                                {0x421D, 0x421D, kCall, 0x1FB1, "scene 3's set-up"},
                                {0x40D8, 0x40E1, kCall, 0x40EB, "scene 1's input"},
                                {0x4164, 0x416D, kCall, 0x4177, "scene 2's input"},
                                {0x40D8, 0x40E4, kCall, 0x423F, "the cursor"},
                                {0x4BC2, 0x4BC2, kCall, 0x2F97, "the attribute maps cleared"}});
  // These rows fix an opcode without its operand. The returns pin the routines' ends: 408C lies
  // just before scene 0's run step, and 4270 just before the tile set at 4271. Scene 3's run step
  // is a lone return at 423E.
  expect_fixed_instructions({{0x408D, 0x408D, 0x21, "scene 0's run step"},
                             {0x4177, 0x4177, 0xFA, "scene 2's input"},
                             {0x4177, 0x41AB, 0xF3, "the erase's DI"},
                             {0x4177, 0x421C, kReturn, "scene 2's input returns"},
                             {0x421D, 0x423D, kReturn, "scene 3's set-up returns"},
                             {0x423E, 0x423E, kReturn, "scene 3's run step"},
                             {0x423F, 0x4270, kReturn, "the cursor's return"},
                             {0x4024, 0x408C, kReturn, "scene 0's set-up returns"},
                             {0x40A1, 0x40D7, kReturn, "scene 1's set-up returns"},
                             {0x40EB, 0x4129, kReturn, "scene 1's input returns"},
                             {0x4B9D, 0x4B9D, 0xF0, "the palette loader"},
                             {0x4BB3, 0x4BB3, 0x21, "scene 0's map, monochrome"},
                             {0x4BD4, 0x4BD4, 0x21, "scene 1's map"},
                             {0x4BE3, 0x4BE3, 0x21, "scene 3's map"},
                             {0x4BF2, 0x4BF2, 0x21, "scene 2's map"}},
                            kBank);
}

// Translations that begin on an operand byte meet the real instructions again.
TEST(OtherModelSaveLayout, OperandByteTranslationsFallBackInStep) {
  // The last list of a row holds the starts on operand bytes, the same seven addresses that the
  // next check follows.
  expect_straight_runs(kBank, {{0x4024, {0x4088, 0x408C}, {0x4087}},
                               {0x40A1, {0x40D7}, {0x40D2}},
                               {0x40EB, {0x4115, 0x4118, 0x4123, 0x4126, 0x4129}, {0x4114, 0x4121, 0x4125}},
                               {0x4177, {0x421C}, {0x421A}},
                               {0x421D, {0x423D}, {0x4238}}});
  expect_fall_back_in_step(kBank, {{0x4024, 0x4087}, {0x40A1, 0x40D2}, {0x40EB, 0x4114}, {0x40EB, 0x4121},
                                   {0x40EB, 0x4125}, {0x4177, 0x421A}, {0x421D, 0x4238}});
  // Three of the meeting points by address: the decoding from 421A, for example, arrives at 421C,
  // the return of scene 2's input.
  EXPECT_TRUE(starts_instruction(0x4087, 0x4089, kBank));
  EXPECT_TRUE(starts_instruction(0x40D2, 0x40D5, kBank));
  EXPECT_TRUE(starts_instruction(0x421A, 0x421C, kBank));
}

TEST(OtherModelSaveLayout, StreamsAtTheirAddressesAndSizes) {
  // Both `first` and `last` belong to the stream. 0x1800 bytes are 384 tiles of 16 bytes, and
  // 0x400 are the 32 x 32 cells of one map.
  const struct {
    const char* what;
    uint16_t first, last;
    size_t decoded;
  } streams[] = {
      {"the tile set", 0x4271, 0x4758, 0x1800},         {"scene 0's map, monochrome", 0x4759, 0x4812, 0x400},
      {"scene 0's map, colour", 0x4826, 0x4909, 0x400}, {"scene 1's map", 0x491D, 0x49B0, 0x400},
      {"scene 2's map", 0x4A45, 0x4AF6, 0x400},         {"scene 3's map", 0x49C4, 0x4A31, 0x400},
  };
  for (const auto& s : streams) {
    const DecodedStream decoded = decode_stream(kBank, s.first);
    EXPECT_EQ(decoded.bytes.size(), s.decoded) << s.what;
    // The decoder reports the address after the last byte it consumed: 4759 for the tile set,
    // which is where the first map starts.
    EXPECT_EQ(decoded.end, s.last + 1u) << s.what;
  }
}

// The palettes are eight of four colours each, 15 bits; the cursor's table
// names its one frame, three 8x16 sprites side by side.
TEST(OtherModelSaveLayout, PalettesAndTheCursorsFrame) {
  // The range is 0x80 bytes, or 64 colours: eight background palettes from 4B0A and eight object
  // palettes from 4B4A. Bit 15 carries no colour.
  for (uint16_t at = 0x4B0A; at < 0x4B8A; at += 2) EXPECT_EQ(rom_word(kBank, at) & 0x8000, 0) << std::hex << at;
  EXPECT_EQ(rom_word(kBank, 0x4B8A), 0x4B8C);
  for (int sprite = 0; sprite < 3; ++sprite) {
    const uint16_t entry = uint16_t(0x4B8C + 4 * sprite);
    EXPECT_EQ(rom_byte(kBank, entry), rom_byte(kBank, 0x4B8C)) << "one row";
    // The cast wraps the sum to a byte as the stored offset does, so a row running from 0xF8 to
    // 0x00 would still match.
    EXPECT_EQ(rom_byte(kBank, entry + 1u), uint8_t(rom_byte(kBank, 0x4B8D) + 8 * sprite)) << "side by side";
    // In 8x16 mode the hardware ignores bit 0 of the tile number, so an even number names the
    // upper tile and the next one the lower.
    EXPECT_EQ(rom_byte(kBank, entry + 2u) % 2, 0) << "an 8x16 sprite's tile pair";
  }
  // Three entries of four bytes from 4B8C end at 4B97, which makes this the byte right behind the
  // last sprite.
  EXPECT_EQ(rom_byte(kBank, 0x4B98), 0x80);
}

}  // namespace
