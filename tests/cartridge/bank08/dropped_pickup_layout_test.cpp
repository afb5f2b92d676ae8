// The dropped pickup's data and layout: its two child templates, its state
// table, the vertical step tables it reads and the addresses that callers,
// the state table and the translations' entries fix.

#include "support/code_layout.h"

namespace {

// Type, sub-state, contact kind, box top, bottom, left, right; frame,
// attribute; frame table 4003; timer 3, work bytes 4, 4, 0, 2, 0, counter
// flags 0, state 0x19; the handler.
TEST(DroppedPickupLayout, TheTwoTemplatesDifferInKindAttributeAndHandler) {
  struct Template {
    uint16_t address;
    uint8_t kind, attribute;
    uint16_t handler;
  };
  for (const Template& t : {Template{0x4B67, 0x02, 0x01, 0x74C5}, Template{0x4B7C, 0x33, 0x10, 0x74E5}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.address);
    const uint8_t expected[] = {0x00, 0x00, t.kind, 0xF4, 0x00, 0xFC, 0x03, 0x00, t.attribute, 0x03, 0x40,
                                0x03, 0x04, 0x04, 0x00, 0x02, 0x00, 0x00, 0x19, uint8_t(t.handler), uint8_t(t.handler >> 8)};
    for (int i = 0; i < 21; ++i) EXPECT_EQ(rom_byte(0x3E, t.address + i), expected[i]) << "byte " << i;
  }
}

TEST(DroppedPickupLayout, TheStateTableNamesTheRoutinesOfTheStates) {
  const uint16_t entries[27] = {0x75C7, 0x76A7, 0x75D4, 0x76B4, 0x75FF, 0x76DF, 0x760C, 0x76EC, 0x758E,
                                0x766E, 0x759B, 0x767B, 0x774E, 0x77FC, 0x7757, 0x7805, 0x78AA, 0x7933,
                                0x79BC, 0x79CF, 0x7A24, 0x7A2D, 0x79F3, 0x7A06, 0x7A20, 0x755F, 0x756D};
  EXPECT_EQ(rom_byte(0x08, 0x7528), 0xEF) << "rst $28 before the table";
  for (int state = 0; state < 27; ++state) EXPECT_EQ(rom_word(0x08, 0x7529 + 2 * state), entries[state]) << state;
}

// Each table's steps before the end marker 0x80.
TEST(DroppedPickupLayout, TheVerticalStepTablesHoldTheirSteps) {
  auto repeated = [](std::vector<int> steps, int value, int count) {
    steps.insert(steps.end(), count, value);
    return steps;
  };
  struct Table {
    uint16_t address;
    std::vector<int> steps;
  };
  const Table tables[] = {
      {0x4080, repeated(repeated(repeated(repeated({-3, -2, -1, 0}, 1, 6), 2, 3), 3, 7), 4, 11)},
      {0x42C0, repeated(repeated(repeated({}, 1, 6), 2, 3), 3, 5)},
      {0x4300, repeated({-2, -1, -1}, 0, 12)},
      {0x4320, repeated({-3, -2, -2, -1}, 0, 11)},
      {0x4340, repeated({-4, -3, -3, -2, -1}, 0, 10)},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(testing::Message() << std::hex << t.address);
    std::vector<int> steps = t.steps;
    if (t.address == 0x42C0) steps.push_back(4);
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(int8_t(rom_byte(0x08, t.address + i)), steps[i]) << i;
    EXPECT_EQ(rom_byte(0x08, t.address + steps.size()), 0x80);
  }
}

// The handlers, the state routines and the tails the rises share start
// instructions; the body of the drop begins inside the start of the blinking.
TEST(DroppedPickupLayout, FixedAddressesStartInstructions) {
  expect_straight_runs(0x08, {
                                 {0x74C1, {0x74C5, 0x74E5, 0x7528}, {}},
                                 {0x755F, {0x756D}, {}},
                                 {0x758E, {0x759B}, {}},
                                 {0x75C7, {0x75D4}, {}},
                                 {0x75FF, {0x760C, 0x7635}, {}},
                                 {0x766E, {0x767B}, {}},
                                 {0x76A7, {0x76B4}, {}},
                                 {0x76DF, {0x76EC, 0x7715}, {}},
                                 {0x774E, {0x7757}, {}},
                                 {0x77FC, {0x7805}, {}},
                                 {0x78AA, {0x7933}, {}},
                                 {0x79BC, {0x79CF, 0x79F3, 0x7A06, 0x7A20, 0x7A24, 0x7A2D}, {0x7A04}},
                             });
}

}  // namespace
