// Where the swimmer's rise, charges and carries end: the exits whose second
// translations, begun on the operand byte that holds the substate or the
// prestep value, serve the dispatch rows of the stores and returns after it.

#include "support/code_layout.h"

namespace {

// The addresses below lie in the switchable ROM window 0x4000-0x7FFF, so an address identifies
// code only together with this bank.
constexpr int kBank = 0x30;
// The load and the high-page store are two bytes long, opcode then operand; the return is one
// byte.
constexpr uint8_t kLoadA = 0x3E, kStoreHigh = 0xE0, kReturn = 0xC9;

TEST(SwimmerSubstatesLayout, ExitsStoreTheirCodeAndReturn) {
  // Each row gives the opcode at the address and the operand in the byte after it, so 0x6EF0 holds
  // 0x3E and 0x6EF1 holds 0x04.
  expect_fixed_operands(kBank, {
      {swimmer_rising, 0x6EF0, kLoadA, 0x04, "the rise's push to the right"},
      {swimmer_charging_right, 0x6FB7, kLoadA, 0x09, "the charge's walk to the right"},
      {swimmer_charging_right, 0x6FBC, kLoadA, 0x0F, "the charge's turn to the left"},
      {swimmer_carrying_left, 0x7023, kLoadA, 0xBF, "the carry's release to the left"},
      {swimmer_carrying_left, 0x7027, kLoadA, 0x0B, "the sink drifting right"},
      {swimmer_carrying_right, 0x708C, kLoadA, 0xBF, "the carry's release to the right"},
      {swimmer_carrying_right, 0x7090, kLoadA, 0x0A, "the sink drifting left"},
  });
  // These addresses follow from the lengths: load at 0x6EF0, store at 0x6EF2, return at 0x6EF4. A
  // carry's release has two load and store pairs, so its return comes eight bytes after its first
  // load, 0x7023 to 0x702B.
  expect_fixed_instructions({{swimmer_rising, 0x6EF2, kStoreHigh, "the store of code 4"},
                             {swimmer_rising, 0x6EF4, kReturn, "the rise's end"},
                             {swimmer_charging_right, 0x6FB9, kStoreHigh, "the store of code 9"},
                             {swimmer_charging_right, 0x6FBB, kReturn, "the walk's return"},
                             {swimmer_charging_right, 0x6FBE, kStoreHigh, "the store of code 0x0F"},
                             {swimmer_charging_right, 0x6FC0, kReturn, "the turn's return"},
                             {swimmer_carrying_left, 0x7025, kStoreHigh, "the store of the prestep"},
                             {swimmer_carrying_left, 0x702B, kReturn, "the release's return"},
                             {swimmer_carrying_right, 0x708E, kStoreHigh, "the store of the prestep"},
                             {swimmer_carrying_right, 0x7094, kReturn, "the release's return"},
                             {swimmer_set_up, 0x7097, 0x2E, "the set-up's load of the props' address"},
                             {swimmer_set_up, 0x70AF, kReturn, "the set-up's return"}},
                            kBank);
  // Decoding from an operand byte must meet the normal instruction boundaries again. At 0x6EF1 the
  // operand 0x04 reads as the one-byte inc b, so the next instruction is the store at 0x6EF2, as
  // in the normal reading.
  expect_fall_back_in_step(kBank, {{0x6EF0, 0x6EF1}, {0x6FB7, 0x6FB8}, {0x6FBC, 0x6FBD}, {0x7023, 0x7024},
                                   {0x7029, 0x702A}, {0x708C, 0x708D}, {swimmer_set_up, 0x7096}});
}

}  // namespace
