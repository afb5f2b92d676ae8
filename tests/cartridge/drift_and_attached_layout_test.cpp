// Where the instructions of bank 24's states 0x83-0x88 start: the far calls
// and jumps that the home bank's trampolines list as their callers, the call
// whose answer the head check's callers ignore, the far-call targets, and the
// operand that decodes as DEC B.

#include "support/code_layout.h"

namespace {

struct FixedTransfer {
  uint16_t from, address;
  uint8_t opcode;
  uint16_t target;
  const char* what;
};

TEST(DriftAndAttachedLayout, FixedInstructionsStartWhereCallersExpect) {
  const FixedTransfer transfers[] = {
      {0x41FE, 0x4208, 0xCD, 0x0D73, "the head check, its answer unused"},
      {0x41FE, 0x421B, 0xC3, 0x29ED, "the band change up"},
      {0x41FE, 0x422B, 0xC3, 0x2A01, "state 0x17"},
      {0x432E, 0x439E, 0xCD, 0x2AF4, "the sinking step"},
      {0x432E, 0x4405, 0xCD, 0x29ED, "the band change up on landing"},
      {0x4450, 0x4458, 0xC3, 0x42F6, "state 0x86 to the descent"},
      {0x448B, 0x4496, 0xC3, 0x42F6, "state 0x87 to the descent"},
      {0x445B, 0x44BF, 0xCD, 0x0A10, "the creep's step left"},
      {0x445B, 0x44D4, 0xCD, 0x0A24, "the creep's step right"},
      {0x450C, 0x451C, 0xCD, 0x2A15, "the hop's arc step"},
      {0x450C, 0x451F, 0xCD, 0x2939, "the hop's walking step"},
      {0x450C, 0x452E, 0xC3, 0x42F6, "state 0x88 to the descent"},
  };
  for (const FixedTransfer& t : transfers) {
    SCOPED_TRACE(t.what);
    expect_fixed_instructions({{t.from, t.address, t.opcode, t.what}}, 0x24);
    EXPECT_EQ(rom_byte(0x24, t.address + 1) | rom_byte(0x24, t.address + 2) << 8, t.target);
  }
  // The choice of the routine after state 0x98 reads the mode flag at 4231.
  expect_fixed_instructions({{0x41FE, 0x4231, 0xFA, "the mode flag's load"}}, 0x24);
  EXPECT_EQ(rom_byte(0x24, 0x4232) | rom_byte(0x24, 0x4233) << 8, 0xC6F0);
  // The entry of state 0x85 ends LD A,5 (its operand DEC B), the frame's store
  // and the return.
  expect_fixed_instructions({{0x42F6, 0x4328, 0x3E, "the frame 5"}}, 0x24);
  EXPECT_EQ(std::vector<uint8_t>({rom_byte(0x24, 0x4329), rom_byte(0x24, 0x432A), rom_byte(0x24, 0x432D)}),
            std::vector<uint8_t>({0x05, 0xEA, 0xC9}));
}

// The routines that state 0x98, the far calls and the handlers enter start
// where the callers enter them, each on the straight run of its routine.
TEST(DriftAndAttachedLayout, EntriesStartTheirRoutines) {
  expect_instruction_starts(0x24, 0x41CC, {0x41CC, 0x41E0, 0x41F0, 0x41FA, 0x41FD});
  expect_instruction_starts(0x24, 0x41FE, {0x4208, 0x421E, 0x4235, 0x423E, 0x424E});
  expect_instruction_starts(0x24, 0x42F6, {0x42FB, 0x4328});
  expect_instruction_starts(0x24, 0x432E, {0x4360, 0x4375, 0x4377, 0x437C, 0x43DB, 0x43E8, 0x43F8, 0x440C});
  expect_instruction_starts(0x24, 0x440C, {0x4411, 0x4418, 0x442E, 0x4430, 0x443E, 0x4447, 0x4450, 0x445B});
  expect_instruction_starts(0x24, 0x4499, {0x44CD, 0x44D8, 0x44EA, 0x44F0, 0x450C});
}

}  // namespace
