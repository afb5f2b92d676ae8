// Where the grid game's uncovering, guess, reward and closing steps lie in
// bank 13: the tables they read, the entries other code fixes, and every
// entry stub of the large body in these routines starting an instruction or
// falling back in step from its operand byte.

#include <string_view>

#include "support/card_game.h"
#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x13;

std::vector<uint16_t> rom_words(uint16_t address, int count) {
  std::vector<uint16_t> words;
  for (int i = 0; i < count; ++i) words.push_back(rom_word(kBank, uint32_t(address + 2 * i)));
  return words;
}

TEST(NumberGridResultsLayout, StepTablesNameTheSteps) {
  EXPECT_EQ(rom_words(0x587B, 4), (std::vector<uint16_t>{0x5BB1, 0x5C7E, 0x5C7E, 0x5C7E}));
  EXPECT_EQ(rom_words(0x5BB9, 9), (std::vector<uint16_t>{0x5BCB, 0x5BD2, 0x5BE5, 0x5BFB, 0x5C06, 0x5C0D, 0x5BCB,
                                                          0x5C43, 0x5C4B}));
  EXPECT_EQ(rom_words(0x5C86, 5), (std::vector<uint16_t>{0x5C90, 0x5CA3, 0x5CCA, 0x5CD2, 0x5CDB}));
  EXPECT_EQ(rom_words(0x5D3C, 7), (std::vector<uint16_t>{0x598D, 0x59BA, 0x59F6, 0x5A0A, 0x5D4A, 0x5AB7, 0x5ADC}));
  // The machines' dispatches run into their tables.
  expect_fixed_instructions({{0x5875, 0x587A, 0xEF, "rst $28 of the uncovering"},
                             {0x5BB1, 0x5BB8, 0xEF, "rst $28 on request"},
                             {0x5C7E, 0x5C85, 0xEF, "rst $28 continuously"},
                             {0x5D2D, 0x5D3B, 0xEF, "rst $28 of the won screen"}},
                            kBank);
}

TEST(NumberGridResultsLayout, TablesHoldTheirData) {
  // The jump's steps in the order used, read back from 598D.
  const std::vector<int8_t> heights{-3, -3, -2, -2, -2, -1, -1, -1, -1, 0, -1, 0, -1, 0, 0, 0,
                                    0,  0,  0,  1,  0,  1,  0,  1,  1,  1, 1,  2, 2,  2, 3, 3};
  const std::vector<uint8_t> jump = rom_bytes_of(kBank, 0x596D, 32);
  EXPECT_EQ(std::vector<int8_t>(jump.begin(), jump.end()), heights);
  // The level marks' positions: five rows of ten, Y wrapping to 0.
  for (int level = 0; level < 50; ++level) {
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(0x5AE9 + 2 * level), 2),
              (std::vector<uint8_t>{uint8_t(0xC0 + 0x10 * (level / 10)), uint8_t(0x38 + 8 * (level % 10))}))
        << level;
  }
  // The block's cover (one tile, its lower rows from 68A5, $80 bytes after it)
  // and its picture: twelve records each over the same 4x3 block.
  const uint16_t block[12] = {0x98EE, 0x98EF, 0x98F0, 0x98F1, 0x990E, 0x990F,
                              0x9910, 0x9911, 0x992E, 0x992F, 0x9930, 0x9931};
  for (const uint16_t list : {uint16_t(0x6899), uint16_t(0x68CA)}) {
    const std::vector<uint8_t> records = rom_bytes_of(kBank, list, 37);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(uint16_t(records[3 * k] << 8 | records[3 * k + 1]), block[k]) << std::hex << list << " " << k;
      if (list == 0x6899) {
        EXPECT_EQ(records[3 * k + 2], records[2]) << k;
      }
    }
    EXPECT_EQ(records[36], 0x80) << std::hex << list;
  }
  EXPECT_EQ(rom_bytes_of(kBank, 0x68BD, 13), std::vector<uint8_t>(13, 0x80));
}

TEST(NumberGridResultsLayout, EntriesWhereTheGameFixesThem) {
  expect_labels_at(kBank, {{0x5875, uncover_cells_by_mode}, {0x5883, start_guess}, {0x58A4, choose_digit},
                           {0x58B2, confirm_guess_sound}, {0x58C9, open_remaining_covers},
                           {0x58E9, wait_covers_still}, {0x58F1, judge_guess}, {0x591E, branch_on_guess},
                           {0x5947, start_reward_jump}, {0x595D, reward_jump_step}, {0x598D, start_reward_picture},
                           {0x59BA, show_grid_reward_picture}, {0x59C8, start_reward_song},
                           {0x59E7, start_reward_loop}, {0x59F6, wait_before_climb}, {0x59FF, climb_reward_figure},
                           {0x5A0A, start_slide_down}, {0x5A20, aim_at_level_mark}, {0x5A33, place_mark_figure},
                           {0x5A47, lower_onto_level_mark}, {0x5A54, draw_won_level_mark},
                           {0x5A66, show_mark_figure}, {0x5A8A, celebrate_all_marks},
                           {0x5AB7, wait_closing_button}, {0x5ADC, end_number_grid_screen},
                           {0x5AE1, wait_presenter_after_leaving}, {0x5AE9, level_mark_positions},
                           {0x5BB1, uncover_on_request}, {0x5BCB, wait_presenter_still}, {0x5BD2, set_cell_price},
                           {0x5BE5, pay_cell_price}, {0x5BF2, next_uncovering_substep}, {0x5BFB, open_paid_cell},
                           {0x5C06, wait_cell_opened}, {0x5C0D, offer_after_cell}, {0x5C43, wait_before_offer},
                           {0x5C4B, offer_another_cell}, {0x5C7E, uncover_continuously},
                           {0x5C90, introduce_continuous_uncovering}, {0x5CA3, answer_introduction},
                           {0x5CCA, wait_presenter_done}, {0x5CD2, wait_before_paying},
                           {0x5CDB, pay_cells_continuously}, {0x5D12, end_continuous_uncovering},
                           {0x5D2D, run_grid_won_level_steps}, {0x5D4A, show_won_screen_figure},
                           {0x68CA, grid_reward_picture}});
  // The level's bit is set by the call at 5918; the wrong guess's tail starts
  // at 593E; the position lookup that bank 55 calls ends before 5A47.
  expect_fixed_operands(kBank, {{judge_guess, 0x5918, 0xCD, 0x0B7C, "set the level's bit"}});
  expect_instruction_starts(kBank, branch_on_guess, {0x593E});
  expect_fixed_instructions({{place_mark_figure, 0x5A46, 0xC9, "the lookup's return"}}, kBank);
}

// Each stub of the large body in these routines starts an instruction or, on
// an operand byte, decodes back into step; a stub in a table decodes into
// the routine after it.
TEST(NumberGridResultsLayout, BodyStubsStartOrFallBackInStep) {
  struct Stubs {
    uint16_t from;
    std::vector<uint16_t> addresses;
  };
  for (const Stubs& t : std::vector<Stubs>{
           {uncover_cells_by_mode, {0x5875, 0x5876}},
           {start_guess, {0x5883, 0x589A, 0x58A3}},
           {choose_digit, {0x58A4, 0x58B0}},
           {confirm_guess_sound, {0x58B2, 0x58C0, 0x58C3, 0x58C6}},
           {open_remaining_covers, {0x58C9, 0x58CA, 0x58CD, 0x58D6, 0x58DE, 0x58E0, 0x58E7}},
           {wait_covers_still, {0x58E9, 0x58F0}},
           {judge_guess, {0x58F1, 0x58F2, 0x58F5, 0x5902, 0x5909, 0x5912}},
           {branch_on_guess, {0x591E, 0x591F, 0x5920}},
           {start_reward_jump, {0x5947, 0x5948, 0x5949}},
           {reward_jump_step, {0x595D, 0x595E, 0x595F}},
           {start_reward_picture, {0x598D, 0x59B4}},
           {show_grid_reward_picture, {0x59BA, 0x59BB}},
           {start_reward_song, {0x59C8, 0x59C9, 0x59CD, 0x59E0}},
           {start_reward_loop, {0x59E7, 0x59E8, 0x59EA}},
           {wait_before_climb, {0x59F6, 0x59F7, 0x59FD}},
           {climb_reward_figure, {0x59FF, 0x5A00, 0x5A02, 0x5A08}},
           {start_slide_down, {0x5A0A, 0x5A0F, 0x5A1A}},
           {aim_at_level_mark, {0x5A20, 0x5A21, 0x5A26}},
           {lower_onto_level_mark, {0x5A47, 0x5A49, 0x5A4A}},
           {draw_won_level_mark, {0x5A54, 0x5A55, 0x5A5A, 0x5A5B}},
           {show_mark_figure, {0x5A66, 0x5A67, 0x5A6B}},
           {celebrate_all_marks, {0x5A8A, 0x5A8B}},
           {wait_closing_button, {0x5AB7, 0x5AB8, 0x5ABD, 0x5AC3, 0x5ACA}},
           {wait_presenter_after_leaving, {0x5AE1, 0x5AE2, 0x5AE5, 0x5AE6, 0x5AE7}},
           {wait_presenter_still, {0x5BCB, 0x5BCD}},
           {set_cell_price, {0x5BD2, 0x5BD3, 0x5BE2}},
           {pay_cell_price, {0x5BE5, 0x5BEA}},
           {next_uncovering_substep, {0x5BF2}},
           {open_paid_cell, {0x5BFB, 0x5BFC}},
           {wait_cell_opened, {0x5C06, 0x5C07}},
           {offer_after_cell, {0x5C0D, 0x5C0E, 0x5C2C, 0x5C3E}},
           {wait_before_offer, {0x5C43, 0x5C44}},
           {introduce_continuous_uncovering, {0x5C90, 0x5C92}},
           {answer_introduction, {0x5CA3, 0x5CA4}},
           {wait_presenter_done, {0x5CCA, 0x5CCB, 0x5CCD}},
           {wait_before_paying, {0x5CD2, 0x5CD3}},
           {pay_cells_continuously, {0x5CDB, 0x5CDC, 0x5CEA}},
           {end_continuous_uncovering, {0x5D12, 0x5D13, 0x5D2A}},
           {show_won_screen_figure, {0x5D4A, 0x5D4D, 0x5D59, 0x5D5F, 0x5D68, 0x5D69, 0x5D6D}},
       }) {
    for (const uint16_t address : t.addresses) {
      if (!starts_instruction(t.from, address, kBank)) expect_fall_back_in_step(kBank, {{t.from, address}});
    }
  }
  struct InTable {
    uint16_t stub, routine;
  };
  for (const InTable& t : {InTable{0x587B, start_guess}, InTable{0x5980, start_reward_picture},
                           InTable{0x5982, start_reward_picture}, InTable{0x5AE9, 0x5B4D}, InTable{0x5AFA, 0x5B4D},
                           InTable{0x5B01, 0x5B4D}, InTable{0x5B4B, 0x5B4D}, InTable{0x5BBC, wait_presenter_still},
                           InTable{0x5BC6, wait_presenter_still}, InTable{0x5C8B, introduce_continuous_uncovering},
                           InTable{0x5D49, show_won_screen_figure}}) {
    EXPECT_TRUE(starts_instruction(t.stub, t.routine, kBank)) << std::hex << t.stub;
    for (uint32_t at = t.stub; at < t.routine; at = decode_to(kBank, at, at + 1)) {
      const uint8_t opcode = rom_byte(kBank, at);
      EXPECT_FALSE((opcode & 0xC7) == 0xC7 || std::string_view(qv_opcodes[opcode].mnemonic) == "UNDEFINED")
          << std::hex << t.stub << " decodes " << qv_opcodes[opcode].mnemonic << " at " << at;
    }
  }
}

// The uncovering machines' own units: both dispatchers and the offer, the
// offer's A-held branch forwarding into the large body, and the decodes from
// the operand bytes of the machine's counter and of the shared advance,
// which fall back in step.
TEST(NumberGridResultsLayout, UncoveringMachinesHaveTheirUnits) {
  expect_fall_back_in_step(kBank, {{uncover_on_request, 0x5BB2}, {next_uncovering_substep, 0x5BF4}});
  expect_instruction_starts(kBank, offer_another_cell, {0x5C61});
  expect_translated_regions(kBank, {{"func", 0x5BB1, {}},
                                    {"func", 0x5BB2, {}},
                                    {"func", 0x5BF4, {}},
                                    {"body", 0x5C4B, {}},
                                    {"body", 0x5C7E, {}},
                                    {"body", 0x401C, {0x5C61}}});
}

}  // namespace
