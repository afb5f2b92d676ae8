// Where the exit's countdown, the level's end, the entry of state 0x16, the
// bobbing and the waiting states of bank 24 lay their instructions: the
// addresses that other code calls, resumes at or names, and the entries of
// their translations, on instruction starts or inside instructions.

#include "support/code_layout.h"

namespace {

// A translated region's entries: those on instruction starts and those inside
// instructions, decoded from its first instruction.
struct Entries {
  int bank;
  uint16_t from;
  std::vector<uint16_t> starts, inside;
};

TEST(ExitAndWaitLayout, InstructionsStartWhereOtherCodeReliesOnThem) {
  expect_fixed_instructions({{0x4164, 0x4190, 0xC4, "call nz,41A9, the level mode flag", 5},
                             {0x490C, 0x4920, 0xCD, "call 1273, all sound stopped", 5},
                             {0x490C, 0x4923, 0x21, "one sub-state on", 5},
                             {0x5083, 0x508D, 0xC4, "call nz,06BD, the waiting frames of bank 24", 5},
                             {0x5083, 0x509D, 0x21, "the reader of the table 7B02", 5},
                             {0x5083, 0x511A, 0xCD, "the step to sub-state 0x50", 5},
                             {0x4195, 0x4195, 0xCD, "call 41AE", 0x24}});
  EXPECT_EQ(rom_byte(5, 0x4191), 0xA9);
  EXPECT_EQ(rom_byte(5, 0x4921), 0x73);
  EXPECT_EQ(rom_byte(5, 0x4922), 0x12);
  EXPECT_EQ(rom_byte(5, 0x508E), 0xBD);
  EXPECT_EQ(rom_byte(5, 0x509E), 0x02);
  EXPECT_EQ(rom_byte(5, 0x509F), 0x7B);
  EXPECT_EQ(rom_byte(0x24, 0x4196), 0xAE);
  // The stream from 5117 (after the byte at 5116) meets a conditional call
  // of 73CD at 5119.
  EXPECT_TRUE(starts_instruction(0x5116, 0x5119, 5));
  EXPECT_EQ(rom_byte(5, 0x5119) & 0xE7, 0xC4);
  EXPECT_EQ(rom_byte(5, 0x511A), 0xCD);
  EXPECT_EQ(rom_byte(5, 0x511B), 0x73);
  // 24:41B6, the compare's operand 0x10, decodes as STOP.
  EXPECT_FALSE(starts_instruction(0x41AE, 0x41B6, 0x24));
  EXPECT_EQ(rom_byte(0x24, 0x41B6), 0x10);
  // The stream from 42F3, inside state 0x02, jumps to 42C2 of the entry of
  // state 0x16.
  EXPECT_EQ(rom_byte(5, 0x42F3), 0x18);
  EXPECT_EQ(0x42F5 + int8_t(rom_byte(5, 0x42F4)), 0x42C2);
  EXPECT_TRUE(starts_instruction(0x4280, 0x42C2, 5));
}

TEST(ExitAndWaitLayout, EntriesLieOnInstructionStartsOrInsideInstructions) {
  const Entries regions[] = {
      {5, 0x490C, {0x490C, 0x4931, 0x4939}, {0x4912, 0x4921, 0x4942}},
      {5, 0x41A9, {0x41A9, 0x41AE}, {}},
      {5, 0x4280, {0x4280, 0x42B6, 0x42BC, 0x42CC, 0x42D3, 0x42DB, 0x42E0},
       {0x4281, 0x42B8, 0x42C3, 0x42CB, 0x42CD, 0x42CE, 0x42D0, 0x42DC}},
      {5, 0x5018, {0x5018}, {0x5019, 0x502D}},
      {5, 0x5083, {0x5083, 0x50A6, 0x50FE},
       {0x5084, 0x509C, 0x50A5, 0x50CD, 0x50EA, 0x50FA, 0x50FF, 0x5106, 0x5116, 0x511B}},
      {0x24, 0x40DF, {0x40DF, 0x40F0, 0x40F6, 0x40FE, 0x4100, 0x4107, 0x411C, 0x4120, 0x4157},
       {0x40E0, 0x40E1, 0x40E3, 0x4105, 0x4106, 0x410E, 0x4114, 0x4121, 0x4126, 0x414D, 0x4153}},
      {0x24, 0x4173, {0x4173}, {0x4174, 0x4186}},
      {0x24, 0x4195, {0x4195, 0x419C}, {0x4196}},
      {0x24, 0x41AE, {0x41AE, 0x41B8}, {0x41B6}},
  };
  for (const Entries& r : regions) {
    expect_instruction_starts(r.bank, r.from, r.starts);
    for (const uint16_t address : r.inside) {
      EXPECT_FALSE(starts_instruction(r.from, address, r.bank)) << std::hex << r.bank << ":" << address;
    }
  }
  // Where each routine ends: the next one begins.
  expect_instruction_starts(5, 0x490C, {0x494E});
  expect_instruction_starts(5, 0x4280, {0x42E1});
  expect_instruction_starts(5, 0x5018, {0x5038});
  expect_instruction_starts(5, 0x50DE, {0x5123});
  expect_instruction_starts(0x24, 0x4173, {0x4195, 0x41AE, 0x41CC});
}

}  // namespace
