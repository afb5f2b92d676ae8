// Where game state 5 stands in bank 21: its step table, the calls that other
// banks' pieces name by their addresses, the entries that their far calls
// reach and the translated units.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

// Every address from 4000 up in these tests is read in this bank, since that window is switchable
// and the same address in another bank holds other bytes. Operands below 4000 lie in the home
// bank.
constexpr uint8_t kBank = 0x21;
// CALL, JP and LD_HL take three bytes with a 16-bit operand, low byte first; RST_28 and RET take
// one. LD_HL has the same value as kBank, but one is an opcode and the other a bank number.
constexpr uint8_t CALL = 0xCD, JP = 0xC3, LD_HL = 0x21, RST_28 = 0xEF, RET = 0xC9;

TEST(PauseMenuLayout, StepTable) {
  // The index is the sub-state, so order matters: entry 7 is 4CB3, the marks screen's set-up, and
  // entry 27 is 5165, the exit delay. An entry added or dropped would shift every later step.
  // Repeated values such as 3C23, 1B06 and 1DA1 are home-bank steps used at several points.
  const uint16_t steps[] = {0x3C23, 0x1B06, 0x4A7A, 0x1DA1, 0x4B39, 0x3C23, 0x1B06, 0x4CB3, 0x1DA1, 0x4D41,
                            0x3C23, 0x1B06, 0x4D68, 0x1B06, 0x4D9C, 0x1DA1, 0x4E06, 0x1B06, 0x4E34, 0x1DA1,
                            0x5131, 0x514E, 0x3C23, 0x1B06, 0x5151, 0x1DA1, 0x5159, 0x5165};
  // The loop below runs to the array's own size, so a lost last entry would go unchecked without
  // this. 28 words are 56 bytes (hex 38), and 4A42 + 38 is 4A7A.
  static_assert(std::size(steps) == 28);
  // RST 28 is one byte long, so the byte after 4A41 is the table's first, at 4A42.
  expect_fixed_instructions({{0x4A3E, 0x4A41, RST_28, "the dispatch"}}, kBank);
  for (size_t step = 0; step < std::size(steps); ++step) {
    // Step 27 is read at 4A42 + 54 = 4A78, the last word before 4A7A.
    EXPECT_EQ(rom_word(kBank, uint32_t(0x4A42 + 2 * step)), steps[step]) << "step " << step;
  }
  EXPECT_EQ(rom_byte(kBank, 0x4A7A), CALL) << "step 2 follows the table";
}

// Calls that other pieces name by the address of the call.
TEST(PauseMenuLayout, CallsOtherPiecesName) {
  // Each row gives the routine's entry, the instruction's address, its opcode, its operand and a
  // label for the failure. Two calls of one target need a row each because they return to
  // different places: 7D33 is called at 4CCF, returning to 4CD2, and at 4CE2, returning to 4CE5,
  // itself the next call in the table.
  expect_fixed_operands(kBank, {
                                   {0x4A7A, 0x4A84, CALL, 0x517B, "the menu's VBlank handler"},
                                   {0x4A7A, 0x4A9A, CALL, 0x08DB, "the menu's tiles, monochrome model"},
                                   {0x4A7A, 0x4A9D, CALL, 0x057D, "the menu's window map, monochrome model"},
                                   {0x4A7A, 0x4AB0, CALL, 0x7D03, "the menu's maps, colour model"},
                                   {0x4A7A, 0x4AFE, CALL, 0x089F, "the level's text rows"},
                                   {0x4A7A, 0x4B0A, CALL, 0x2165, "the total counter"},
                                   {0x4B39, 0x4B3C, CALL, 0x0C63, "the figure's animation tick"},
                                   {0x4B39, 0x4B3F, CALL, 0x7869, "the menu's sprites"},
                                   {0x4CB3, 0x4CB6, CALL, 0x517B, "the marks screen's VBlank handler"},
                                   {0x4CB3, 0x4CCC, CALL, 0x08DB, "the marks screen's tiles, monochrome model"},
                                   {0x4CB3, 0x4CCF, CALL, 0x7D33, "the marks screen's maps, monochrome model"},
                                   {0x4CB3, 0x4CE2, CALL, 0x7D33, "the marks screen's maps, colour model"},
                                   {0x4CB3, 0x4CE5, CALL, 0x05A5, "the level marks"},
                                   {0x4CB3, 0x4D1B, CALL, 0x0591, "the cursor on the level's mark"},
                                   {0x4CB3, 0x4D3C, LD_HL, w_game_substate, "the sub-state advanced, its return at 4D40"},
                                   {0x4D41, 0x4D47, CALL, 0x51E2, "the cursor's animation"},
                                   {0x4D41, 0x4D4A, CALL, 0x0E35, "the cursor's drawing"},
                                   {0x4D68, 0x4D6B, CALL, 0x6643, "the level's screen restored"},
                                   {0x4D9C, 0x4DA4, CALL, 0x1A11, "the window map cleared"},
                                   {0x4D9C, 0x4DB7, CALL, 0x08DB, "the saving screen's tiles, monochrome model"},
                                   {0x4D9C, 0x4DCA, CALL, 0x06F9, "the saving screen's map"},
                                   {0x4D9C, 0x4DCD, CALL, 0x66E6, "the saving screen's VBlank handler"},
                                   {0x514E, 0x514E, JP, 0x015A, "the restart"},
                                   {0x5151, 0x5151, CALL, 0x3DEE, "the progress screen's set-up"},
                                   {0x5159, 0x5159, CALL, 0x3E16, "the progress screen's actors"},
                                   {0x7869, 0x7869, CALL, 0x0C77, "the figure's drawing"},
                                   {0x7869, 0x786C, CALL, 0x7873, "the cursor's drawing"},
                               });
  // Two of these returns sit directly before the next routine: 4D40 before 4D41, and 7D32 before
  // 7D33. One byte more in either routine would move its neighbour.
  expect_fixed_instructions({{0x4CB3, 0x4D40, RET, "the marks screen's set-up returns"},
                             {0x7D03, 0x7D32, RET, "the menu's colour maps loaded"},
                             {0x7D33, 0x7D66, RET, "the marks screen's maps loaded"}},
                            kBank);
}

// The entries that the home bank's far calls reach, and where the progress
// screen's B goes on.
TEST(PauseMenuLayout, EntriesOfOtherGameStates) {
  expect_labels_at(kBank, {
                              {0x4A3E, run_pause_menu},
                              {0x4A7A, set_up_pause_menu},
                              {0x4B39, run_pause_menu_frame},
                              {0x4B43, run_pause_menu_input},
                              {0x4CB3, set_up_level_marks_screen},
                              {0x4D41, run_level_marks_screen},
                              {0x4D56, leave_screen_for_menu},
                              {0x4D68, return_from_pause_menu},
                              {0x4D9C, set_up_saving_screen},
                              {0x4E06, draw_saving_dots},
                              {0x5131, wait_after_save},
                              {0x514E, restart_after_save},
                              {0x5151, set_up_progress_screen},
                              {0x5159, run_progress_screen},
                              {0x5165, leave_to_pause_menu},
                              {0x7869, draw_pause_menu_sprites},
                              {0x7D03, load_pause_menu_colour_maps},
                              {0x7D33, load_level_marks_maps},
                          });
  // C2 is JP NZ, taken when the zero flag is clear. It lands on the marks screen's own way out, so
  // both screens leave through the same code.
  expect_fixed_operands(kBank, {{0x5159, 0x5161, 0xC2, 0x4D56, "B on the progress screen"}});
}

// The menu's input keeps the way back to the level and the move to entry 0
// where the game fixes them: each a call whose high operand byte reads as a
// one-byte instruction, then real instructions up to a return.
TEST(PauseMenuLayout, InputRoutineFixedReturns) {
  // The high byte comes last in a call: CALL 1273 at 4BA1 puts 12 at 4BA3, and CALL 4181 at 4C3C
  // puts 41 at 4C3E.
  expect_fixed_operands(kBank, {{0x4B43, 0x4BA1, CALL, 0x1273, "all sound stopped on the way back to the level"},
                                {0x4B43, 0x4C3C, CALL, 0x4181, "the move sound of entry 0"}});
  expect_fixed_instructions({{0x4B43, 0x4BAD, RET, "the way back to the level returns"},
                             {0x4B43, 0x4C53, RET, "the move to entry 0 returns"}},
                            kBank);
  // Entered at 4BA3, the byte 12 reads as LD (DE),A and the next instruction is at 4BA4, where the
  // call also returns. At 4C3E, 41 reads as LD B,C and leads to 4C3F. A high byte that began a
  // longer instruction would swallow the bytes behind it.
  expect_fall_back_in_step(kBank, {{0x4B43, 0x4BA3}, {0x4B43, 0x4C3E}});
  // The first two are the calls' return addresses, 4BA1 + 3 and 4C3C + 3. The third is the next
  // routine's entry, so no instruction decoded from 4B43 may straddle it.
  expect_instruction_starts(kBank, 0x4B43, {0x4BA4, 0x4C3F, 0x4CB3});
}

TEST(PauseMenuLayout, TranslatedUnits) {
  // 4BA3 and 4C3E have rows of their own because they are entered in the middle of a call. 5159 is
  // listed under 4D41 despite the distance, as its jump at 5161 goes to 4D56 there.
  expect_translated_regions(kBank, {
                                       {"body", 0x4A3C, {0x4A3E, 0x4A7A}},
                                       {"body", 0x4B39, {0x4B3C, 0x4B3F}},
                                       {"body", 0x4B43, {}},
                                       {"func", 0x4BA3, {}},
                                       {"func", 0x4C3E, {}},
                                       {"body", 0x4CB3, {0x4CE5, 0x4D1B, 0x4D40}},
                                       {"body", 0x4D41, {0x4D47, 0x4D56, 0x5159}},
                                       {"body", 0x4D68, {0x4D6B}},
                                       {"body", 0x4D9C, {0x4DCD, 0x4E06}},
                                       {"body", 0x5131, {}},
                                       {"func", 0x514E, {}},
                                       {"body", 0x5151, {}},
                                       {"body", 0x5165, {}},
                                       {"body", 0x7869, {0x786C}},
                                       {"body", 0x7D03, {}},
                                       {"body", 0x7D33, {}},
                                   });
}

}  // namespace
