// Where game state 1's steps stand in bank 21: the step table, the calls and
// return points that other banks and the cursor routines rely on, the
// translations that begin on operand bytes, and the translated units.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Pins the bank-21 addresses behind game state 1: its entry, its step table, the calls and returns
// inside the steps, and the entry points of their translations. The tests share no state and can
// run in any order, but they describe the same bytes, so one moved instruction can fail several of
// them. Control in the ROM goes from the entry at 684B through the rst at 6851 to one of 15 table
// targets. The later tests fix points inside those targets, including places where decoding starts
// in the middle of an instruction.
constexpr uint8_t kBank = 0x21;
// CALL and JP take three bytes, the opcode and then a 16-bit target with its low byte first; RST
// and RET take one. The address sums below rest on these lengths.
constexpr uint8_t CALL = 0xCD, JP = 0xC3, RST_28 = 0xEF, RET = 0xC9;

TEST(LevelSelectionMapLayout, RoutinesAtTheirAddresses) {
  // Six of these labels are also targets in the step table. The other two are the entry, 684B, and
  // 6944, which no table slot points to.
  expect_labels_at(kBank, {
                              {0x684B, run_level_selection_map},
                              {0x6870, set_up_map_entry_screen},
                              {0x6944, open_entry_screen_to_map},
                              {0x698D, wait_to_open_map},
                              {0x6996, set_up_map_screen},
                              {0x6AFE, run_map_screen},
                              {0x7789, set_up_map_confirmation},
                              {0x7803, run_map_confirmation},
                          });
}

// The 15 steps behind the entry's rst, as the map's step machine names them.
TEST(LevelSelectionMapLayout, StepTable) {
  const uint16_t steps[] = {0x1B06, 0x6870, 0x1DA1, 0x6968, 0x1DA1, 0x698D, 0x3C23, 0x1B06,
                            0x6996, 0x1DA1, 0x6AFE, 0x1B06, 0x7789, 0x1DA1, 0x7803};
  expect_fixed_operands(kBank, {{0x684B, 0x684B, CALL, 0x16CD, "the d-pad repeat"}});
  // An rst pushes the address of the byte after it, so with the rst at 6851 the pushed address is
  // 6852, the start of the table. Moving either one alone would break that link.
  expect_fixed_instructions({{0x684B, 0x6851, RST_28, "the dispatch"}}, kBank);
  // Two bytes per step: step 8's word is at 6852 + 16 = 6862. Step 14's is at 686E, so the table
  // ends at 6870, exactly where step 1's routine begins, and an added step would have to displace
  // that code.
  for (size_t step = 0; step < std::size(steps); ++step) {
    EXPECT_EQ(rom_word(kBank, uint32_t(0x6852 + 2 * step)), steps[step]) << "step " << step;
  }
}

// Calls and returns that other pieces name by their addresses.
TEST(LevelSelectionMapLayout, InstructionsOtherBanksName) {
  // Each row ties an opcode and its target to one address, so inserted bytes fail as surely as a
  // changed target. Step 10 is pinned whole: calls at 6AFE, 6B01, 6B04 and 6B07, three bytes each,
  // lead straight to its return at 6B0A.
  expect_fixed_operands(kBank, {
                                   {0x6870, 0x6883, CALL, 0x08DB, "the entry screen's monochrome tiles"},
                                   {0x6870, 0x68DB, CALL, 0x0749, "the picture without a kept level"},
                                   {0x6870, 0x68E7, CALL, 0x0735, "the kept level's picture"},
                                   {0x6870, 0x6901, CALL, 0x0735, "the unreached picture load"},
                                   {0x698D, 0x6993, JP, 0x28E0, "step 5's way to the map"},
                                   {0x6996, 0x69AC, CALL, 0x08DB, "the map's monochrome tiles"},
                                   {0x6996, 0x69AF, CALL, 0x0B28, "the map's tile maps, monochrome"},
                                   {0x6996, 0x69C2, CALL, 0x0B28, "the map's tile maps, colour"},
                                   {0x6996, 0x69C5, CALL, 0x06D1, "the level marks"},
                                   {0x6996, 0x69C8, CALL, 0x5243, "the map's VBlank handler"},
                                   {0x6996, 0x69F4, CALL, 0x6B53, "the level's cursor routine"},
                                   {0x6AFE, 0x6AFE, CALL, 0x6B0B, "A and Start on the map"},
                                   {0x6AFE, 0x6B01, CALL, 0x671E, "the figures' animations"},
                                   {0x6AFE, 0x6B04, CALL, 0x0B14, "the blinking cursor"},
                                   {0x6AFE, 0x6B07, CALL, 0x1A1D, "the sprites not drawn"},
                                   {0x7789, 0x779C, CALL, 0x08DB, "the confirmation's monochrome tiles"},
                                   {0x7789, 0x77AF, CALL, 0x66AF, "the confirmation's VBlank handler"},
                                   {0x7789, 0x77EF, CALL, 0x075D, "the confirmation's picture"},
                                   {0x7803, 0x7803, CALL, 0x780D, "the confirmation's input"},
                                   {0x7803, 0x7806, CALL, 0x78BB, "the confirmation's cursor"},
                               });
  // The call at 69F4 is three bytes long, so it pushes 69F4 + 3 = 69F7.
  expect_instruction_starts(kBank, 0x6996, {0x69F7});  // where the cursor routine returns in the set-up
  expect_fixed_instructions({{0x6870, 0x6900, RET, "step 1's return"},
                             {0x6944, 0x6967, RET, "the tail's return"},
                             {0x6996, 0x6AFD, RET, "step 8's return"},
                             {0x6AFE, 0x6B0A, RET, "step 10's return"},
                             {0x7789, 0x7802, RET, "step 12's return"},
                             {0x7803, 0x780C, RET, "step 14's return"}},
                            kBank);
}

// The translations that begin on operand bytes meet the steps' own
// instructions again within a few instructions.
TEST(LevelSelectionMapLayout, OperandByteTranslationsFallBackInStep) {
  // The second address of each pair is the entry on an operand byte, and each recurs as an entry
  // in the translated units below. The entry at 7800, for example, has just two bytes before step
  // 12's return at 7802.
  expect_fall_back_in_step(
      kBank,
      {{0x68F0, 0x68FA}, {0x68F0, 0x68FE}, {0x6956, 0x695A}, {0x6956, 0x6960}, {0x6AF1, 0x6AFA}, {0x77F2, 0x7800}});
}

TEST(LevelSelectionMapLayout, TranslatedUnits) {
  // A unit's start address need not be near its other entries: the one at 497D also holds step 3
  // (6968) and the input routines at 6B0B and 780D.
  expect_translated_regions(
      kBank,
      {
          {"func", 0x684B, {}},
          {"body",
           0x684D,
           {0x6870, 0x6889, 0x688D, 0x688E, 0x68AE, 0x68CD, 0x68E0, 0x68E8, 0x6901, 0x690E, 0x693F, 0x6944}},
          {"func", 0x68FA, {}},
          {"func", 0x68FE, {}},
          {"func", 0x695A, {}},
          {"func", 0x6960, {}},
          {"body", 0x698D, {0x698E}},
          {"body", 0x6996, {0x6997, 0x69FA, 0x6A00, 0x6A2E, 0x6A93, 0x6AE0}},
          {"body", 0x6245, {0x6AFA}},
          {"body", 0x6AFE, {0x6AFF}},
          {"body", 0x497D, {0x6968, 0x6969, 0x696E, 0x6989, 0x6B0B, 0x6B0C, 0x6B0E, 0x6B20, 0x6B2A, 0x6B2B, 0x6B2E,
                            0x6B35, 0x6B39, 0x6B53, 0x6B54, 0x6B57, 0x6B62, 0x6B66, 0x780D, 0x780E, 0x7810, 0x7819,
                            0x7821, 0x7822, 0x7825, 0x782D, 0x782F, 0x783E, 0x7844, 0x7845, 0x784F}},
          {"body",
           0x7789,
           {0x778A, 0x779C, 0x77A2, 0x77AE, 0x77AF, 0x77BF, 0x77CA, 0x77CB, 0x77CD, 0x77D2, 0x77EA, 0x77EB, 0x77EE,
            0x77F0, 0x7801}},
          {"func", 0x7800, {}},
          {"body", 0x7803, {0x7804, 0x780B}},
      });
  // Each key lies one to seven bytes past the entry in its function's name. The nearest lower
  // entry is not always the one expected: 68FF belongs to 68FA although 68FE is closer, while 6900
  // belongs to 68FE.
  const std::map<uint16_t, const char*> served = {
      {0x68FC, "func_21_68fa"}, {0x68FF, "func_21_68fa"}, {0x6900, "func_21_68fe"},
      {0x695B, "func_21_695a"}, {0x695F, "func_21_695a"}, {0x6962, "func_21_6960"},
      {0x6967, "func_21_6960"}, {0x6AFD, "func_21_6afa"}, {0x7866, "func_21_7861"}};
  for (const auto& [address, function] : served) {
    EXPECT_EQ(dispatched_function(kBank, address), function) << std::hex << address;
  }
}

}  // namespace
