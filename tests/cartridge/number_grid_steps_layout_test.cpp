// Where game state 10's steps, its round machine and its too-few-units
// // machine lie in bank 13: the two step tables, the calls and jumps the game
// fixes, and every entry of the units in these routines starting an
// instruction or falling back in step from its operand byte.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x13;

TEST(NumberGridStepsLayout, RoutinesStandWhereTheGameFixesThem) {
  expect_labels_at(kBank, {{0x5488, play_number_grid},           {0x5496, draw_number_grid_figures},
                           {0x54BF, close_number_grid},          {0x54D0, play_number_grid_too_few},
                           {0x54E0, close_number_grid_screen},   {0x54F6, wait_after_number_grid_start},
                           {0x5512, play_number_grid_demo},      {0x5571, draw_grid_covers},
                           {0x5614, play_number_grid_won_level}, {0x5622, run_number_grid_round},
                           {0x5631, number_grid_round_steps},    {0x5B4D, run_too_few_grid_steps},
                           {0x5B5C, too_few_grid_steps},         {0x5B6C, too_few_grid_start},
                           {0x5B88, wait_grid_presenter_still},  {0x5B90, wait_too_few_grid_button},
                           {0x5BA0, too_few_grid_farewell},      {0x5D74, run_number_grid_demo}});
}

// The round machine's 37 steps (the first handler right behind the table) and
// the too-few machine's 8, each table behind its machine's rst $28.
TEST(NumberGridStepsLayout, StepTablesNameTheSteps) {
  const uint16_t round[37] = {0x567B, 0x5692, 0x56A6, 0x570F, 0x5739, 0x58E9, 0x57C7, 0x57E0, 0x5865, 0x5875,
                              0x5883, 0x58A4, 0x58B2, 0x58C9, 0x58E9, 0x58F1, 0x591E, 0x5947, 0x595D, 0x598D,
                              0x59BA, 0x59C8, 0x59E7, 0x59F6, 0x59FF, 0x5A0A, 0x5A20, 0x5A47, 0x5A54, 0x5A66,
                              0x5A8A, 0x5AB7, 0x5ADC, 0x5AE1, 0x5A0A, 0x5AB7, 0x5ADC};
  for (int i = 0; i < 37; ++i) EXPECT_EQ(rom_word(kBank, uint32_t(0x5631 + 2 * i)), round[i]) << i;
  const uint16_t too_few[8] = {0x5B6C, 0x5B88, 0x5B90, 0x5BA0, 0x5B88, 0x5A0A, 0x5AB7, 0x5ADC};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rom_word(kBank, uint32_t(0x5B5C + 2 * i)), too_few[i]) << i;
  expect_fixed_instructions({{0x5622, 0x5630, 0xEF, "the round machine's rst $28"},
                             {0x5B4D, 0x5B5B, 0xEF, "the too-few machine's rst $28"}},
                            kBank);
}

// What the steps call and where they move on, in the order the game fixes.
TEST(NumberGridStepsLayout, StepsCallWhatTheGameFixes) {
  expect_fixed_operands(kBank, {{0x5481, 0x5481, 0xCD, 0x1DB4, "fade-in step"},
                                {0x5481, 0x5484, 0xCD, 0x5496, "the figures"},
                                {0x5488, 0x5488, 0xCD, 0x5622, "the round machine"},
                                {0x5488, 0x548B, 0xCD, 0x5496, "the figures"},
                                {0x5488, 0x548E, 0xFA, w_screen_activity, "the screen's activity"},
                                {0x5488, 0x5493, 0xC3, 0x4169, "next sub-state"},
                                {0x5496, 0x5496, 0xF0, 0xFE, "the model"},
                                {0x54BF, 0x54BF, 0xCD, 0x5496, "the figures"},
                                {0x54BF, 0x54C2, 0x21, w_scene_timer, "w_scene_timer"},
                                {0x54BF, 0x54C7, 0xFE, 0x28, "40 frames"},
                                {0x54BF, 0x54CA, 0xCD, 0x1273, "all sound stopped"},
                                {0x54BF, 0x54CD, 0xC3, 0x4169, "next sub-state"},
                                {0x54D0, 0x54D0, 0xCD, 0x5B4D, "the too-few machine"},
                                {0x54D0, 0x54D3, 0xCD, 0x5496, "the figures"},
                                {0x54E0, 0x54E0, 0x3E, 0x80, "the activity kept at $80"},
                                {0x54E0, 0x54E5, 0xCD, 0x5496, "the figures"},
                                {0x54F6, 0x54F9, 0xFA, w_actor1 + 4, "the presenter's timer"},
                                {0x54F6, 0x5509, 0xFE, 0x40, "64 frames"},
                                {0x5512, 0x5512, 0xCD, 0x5D74, "the demonstration's machine"},
                                {0x5512, 0x5515, 0xFA, 0xD135, "w_actor4's state"},
                                {0x5512, 0x5518, 0xEA, w_demo_actor_state, "its copy"},
                                {0x5512, 0x551B, 0xCD, 0x5496, "the figures"},
                                {0x5512, 0x5527, 0xFE, 0x10, "progress mode $10"},
                                {0x5512, 0x5554, 0xC3, 0x4169, "next sub-state"},
                                {0x5614, 0x5614, 0xCD, 0x5D2D, "the level-already-won machine"},
                                {0x5614, 0x5617, 0xCD, 0x5496, "the figures"},
                                {0x5614, 0x561F, 0xC3, 0x4169, "next sub-state"},
                                {0x5622, 0x5622, 0xFA, w_scroll_slide, "the slide asked for"},
                                {0x5622, 0x5626, 0xC4, 0x4443, "its step"},
                                {0x5622, 0x5629, 0x21, w_state10_step_timer, "the step's frames"},
                                {0x5622, 0x562D, 0xFA, w_state10_step, "the step"},
                                {0x5B4D, 0x5B4D, 0xFA, w_scroll_slide, "the slide asked for"},
                                {0x5B4D, 0x5B51, 0xC4, 0x4443, "its step"},
                                {0x5B6C, 0x5B6F, 0xFE, 0x10, "frame 16"},
                                {0x5B6C, 0x5B7D, 0xCD, 0x62C2, "the presenter's state"},
                                {0x5B6C, 0x5B85, 0xC3, 0x41A4, "next step"},
                                {0x5B88, 0x5B88, 0xFA, w_actor1 + 4, "the presenter's timer"},
                                {0x5B90, 0x5B9A, 0xFE, 0x40, "64 frames"},
                                {0x5BA0, 0x5BAB, 0xCD, 0x62C2, "the presenter's state"},
                                {0x5BA0, 0x5BAE, 0xC3, 0x41A4, "next step"}});
}

// Every entry of the units in these routines starts an instruction or, begun
// on an operand byte, comes back in step with it.
TEST(NumberGridStepsLayout, EntriesStartOrFallBackInStep) {
  struct Routine {
    uint16_t from;
    std::vector<uint16_t> entries;
  };
  const Routine routines[] = {
      {0x54BF, {0x54C3, 0x54CD}},
      {0x54D0, {0x54DE}},
      {0x54F6, {0x5500, 0x5506, 0x550A}},
      {0x5512, {0x552A, 0x552C, 0x5536, 0x553E, 0x5540, 0x5541, 0x5542, 0x5545}},
      {0x5614, {0x5614, 0x5618, 0x5621, 0x5622}},
      {0x5622, {0x5623}},
      {0x5B4D, {0x5B4D, 0x5B4E}},
      {0x5B6C, {0x5B6C, 0x5B88, 0x5B89, 0x5B90, 0x5B91, 0x5BA0, 0x5BA7, 0x5BAA}}};
  for (const Routine& routine : routines) {
    std::vector<OutOfStep> entries;
    for (const uint16_t entry : routine.entries) entries.push_back({routine.from, entry});
    expect_fall_back_in_step(kBank, entries);
  }
  expect_instruction_starts(kBank, 0x5488, {0x5496, 0x54BF, 0x54D0, 0x54E0, 0x54F6, 0x5512, 0x5557});
  // The sub-state table, decoded from the operand byte of the dispatcher's
  // call, runs in step into the fade-in step; the ending wait's unit starts
  // on an instruction of its own.
  expect_fall_back_in_step(kBank, {{0x544C, 0x544E}});
  expect_instruction_starts(kBank, 0x5453, {0x5481});
  expect_instruction_starts(kBank, 0x5A8A, {0x5AAF});
  expect_instruction_starts(kBank, 0x5614, {0x5622, 0x5631});
  expect_instruction_starts(kBank, 0x5B4D, {0x5B5C});
  expect_instruction_starts(kBank, 0x5B6C, {0x5B88, 0x5B90, 0x5BA0, 0x5BB1});
  // The table's head, decoded as instructions in the sub-state steps' body,
  // ends on that body's last byte.
  expect_instruction_starts(kBank, 0x5631, {0x563B});
}

// The data the round's steps read and the entries other code fixes in them:
// the cell positions, the picture rows, the progress modes' and sub-steps'
// tables, the reward jump, the won screen's steps, the marks' positions by
// level; the call that sets the level's grid bit, the lookup that bank 55
// reaches, the closing button wait, the end of the screen.
TEST(NumberGridStepsLayout, RoundDataAndFixedEntries) {
  EXPECT_EQ(rom_bytes_of(kBank, 0x55BE, 2), (std::vector<uint8_t>{0x28, 0x00}));
  for (int cell = 1; cell <= 9; ++cell) {
    const int row = (cell - 1) / 3, column = (cell - 1) % 3;
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(0x55BE + 2 * cell), 2),
              (std::vector<uint8_t>{uint8_t(0x38 + 0x10 * row), uint8_t(0x28 + 0x10 * column)}))
        << "cell " << cell;
  }
  struct Words {
    uint16_t address;
    std::vector<uint16_t> words;
  };
  for (const Words& t : {Words{0x585F, {0x9863, 0x98A3, 0x98E3}}, Words{0x587B, {0x5BB1, 0x5C7E, 0x5C7E, 0x5C7E}},
                         Words{0x5BB9, {0x5BCB, 0x5BD2, 0x5BE5, 0x5BFB, 0x5C06, 0x5C0D, 0x5BCB, 0x5C43, 0x5C4B}},
                         Words{0x5C86, {0x5C90, 0x5CA3, 0x5CCA, 0x5CD2, 0x5CDB}},
                         Words{0x5D3C, {0x598D, 0x59BA, 0x59F6, 0x5A0A, 0x5D4A, 0x5AB7, 0x5ADC}}}) {
    for (size_t i = 0; i < t.words.size(); ++i) {
      EXPECT_EQ(rom_word(kBank, uint32_t(t.address + 2 * i)), t.words[i]) << std::hex << t.address << " " << i;
    }
  }
  const std::vector<int8_t> jump = {-3, -3, -2, -2, -2, -1, -1, -1, -1, 0, -1, 0, -1, 0, 0, 0,
                                    0,  0,  0,  1,  0,  1,  0,  1,  1,  1, 1,  2, 2,  2, 3, 3};
  for (int i = 0; i < 32; ++i) EXPECT_EQ(int8_t(rom_byte(kBank, uint32_t(0x596D + i))), jump[size_t(i)]) << i;
  for (int level = 0; level < 50; ++level) {
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(0x5AE9 + 2 * level), 2),
              (std::vector<uint8_t>{uint8_t(0xC0 + 0x10 * (level / 10)), uint8_t(0x38 + 8 * (level % 10))}))
        << "level " << level;
  }
  expect_fixed_operands(kBank, {{0x58F1, 0x5918, 0xCD, 0x0B7C, "the level's grid bit set"}});
  expect_instruction_starts(kBank, 0x57E0, {0x57E4});
  expect_instruction_starts(kBank, 0x5A20, {0x5A33});
  expect_instruction_starts(kBank, 0x5A8A, {0x5AB7, 0x5ADC, 0x5AE1, 0x5AE9});
}

TEST(NumberGridStepsLayout, UnitsHoldTheEntries) {
  expect_translated_regions(kBank, {{"body", 0x4169, {0x54C3, 0x54CD, 0x54DE, 0x5500, 0x5506, 0x550A, 0x552A, 0x552C,
                                                      0x5536, 0x553E, 0x5540, 0x5541, 0x5542, 0x5545, 0x5618, 0x5621,
                                                      0x5622, 0x5623, 0x5631}},
                                    {"body", 0x401C, {0x565F, 0x5660, 0x5664, 0x567A, 0x5B4D, 0x5B4E, 0x5B6B, 0x5B6C,
                                                      0x5B88, 0x5B89, 0x5B90, 0x5B91, 0x5BA0, 0x5BA7, 0x5BAA}},
                                    {"body", 0x544E, {0x5481}},
                                    {"body", 0x5496, {}},
                                    {"body", 0x5557, {}},
                                    {"body", 0x5571, {}},
                                    {"func", 0x5AAF, {}},
                                    {"func", 0x5D74, {}}});
}

}  // namespace
