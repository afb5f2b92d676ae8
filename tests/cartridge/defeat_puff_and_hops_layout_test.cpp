// Where the defeat puff and the sideways hops of bank 08 start and what
// stands where other code relies on it: the far jumps' targets, the spawn
// and release calls, the block queries before the returns that resume the
// hops, the end tails decoded from operand bytes and the hops' rise
// tables.

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr uint8_t kCall = 0xCD, kJump = 0xC3;

// Every routine's entry on the straight run from the one before, and the
// calls at the addresses other parts of the cartridge name, the release's
// behind its guard.
TEST(DefeatPuffAndHopsLayout, EntriesAndFixedCalls) {
  expect_straight_runs(0x08, {
                                 {0x517C, {0x517C}, {}},
                                 {0x5184, {0x5184, 0x5188, 0x5194, 0x5197}, {0x5185}},
                                 {0x519A, {0x519A, 0x51A2, 0x51A5, 0x51C3, 0x51CD, 0x51DE}, {0x519B}},
                                 {0x51FC, {0x5208}, {}},
                                 {0x5208, {0x521C, 0x5221, 0x5235, 0x523A, 0x524E, 0x52A7, 0x52C9, 0x52E4, 0x52E9}, {0x52E3}},
                                 {0x52EC, {0x5300, 0x5305, 0x5319, 0x531E, 0x5332, 0x538B, 0x53AA, 0x53C5}, {0x53C2}},
                             });
  EXPECT_EQ(rom_byte(0x08, 0x53CA), kJump);
  EXPECT_EQ(rom_word(0x08, 0x53CB), 0x3710) << "the right half ends at 53CC";
  expect_fixed_operands(0x08, {
                                  {0x519A, 0x51A2, kCall, 0x37D5, "the pickup's spawn"},
                                  {0x5184, 0x5194, kCall, 0x130D, "the release to the object map"},
                                  {0x5184, 0x5188, kCall, 0x51E1, "the animation step"},
                                  {0x519A, 0x51D1, kCall, 0x51E1, "the animation step"},
                                  {0x5208, 0x52A4, kCall, 0x1481, "the head test"},
                                  {0x5208, 0x52C6, kCall, 0x14B8, "the side test"},
                                  {0x52EC, 0x5388, kCall, 0x1481, "the head test"},
                                  {0x52EC, 0x53A7, kCall, 0x14B8, "the side test"},
                              });
  expect_fall_back_in_step(0x08, {{0x52E0, 0x52E3}, {0x53C1, 0x53C2}});
  EXPECT_EQ(dispatched_function(0x08, 0x5194), "guard_defeat_puff_frees_a_child") << "the release's call";
}

// The hops' rise tables, each a row for normal objects and one for objects
// with props bit 7, ended by 80 (the puff's pairs: PreStepLayout).
TEST(DefeatPuffAndHopsLayout, RiseTables) {
  struct Row {
    uint16_t address;
    std::vector<int8_t> rise;
  };
  for (const Row& row : {Row{0x4300, {-2, -1, -1}}, {0x4310, {-1}}, {0x4320, {-3, -2, -2, -1}}, {0x4330, {-2, -1}},
                         {0x4340, {-4, -3, -3, -2, -1}}, {0x4350, {-3, -2}}}) {
    for (int k = 0; k < 15; ++k) {
      const int8_t step = k < int(row.rise.size()) ? row.rise[k] : 0;
      EXPECT_EQ(int8_t(rom_byte(0x08, row.address + k)), step) << std::hex << row.address + k;
    }
    EXPECT_EQ(rom_byte(0x08, row.address + 15), 0x80) << std::hex << row.address;
  }
}

}  // namespace
