// Where the number grid's board, digit row, slide and round start lie in
// bank 13: the tables they read, the routines at the addresses other code
// calls, the translated regions with their entry stubs, and every stub on an
// operand or table byte falling back in step.

#include "support/card_game.h"
#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x13;

TEST(NumberGridBoardLayout, TablesHoldTheirData) {
  std::vector<uint8_t> digit_row;
  for (int digit = 0; digit < 10; ++digit) digit_row.insert(digit_row.end(), {uint8_t(0x10 * (digit + 1)), 9});
  std::vector<uint8_t> cells{0x28, 0x00};
  for (int cell = 0; cell < 9; ++cell) cells.insert(cells.end(), {uint8_t(0x38 + 0x10 * (cell / 3)), uint8_t(0x28 + 0x10 * (cell % 3))});
  expect_rom_bytes(kBank, {{0x44AE, digit_row}, {0x55BE, cells}, {0x585F, {0x63, 0x98, 0xA3, 0x98, 0xE3, 0x98}}});
  // Cell 1, cell 5 and cell 9 as the round's steps place the figures.
  EXPECT_EQ(rom_bytes_of(kBank, 0x55C0, 2), (std::vector<uint8_t>{0x38, 0x28}));
  EXPECT_EQ(rom_bytes_of(kBank, 0x55C8, 2), (std::vector<uint8_t>{0x48, 0x38}));
  EXPECT_EQ(rom_bytes_of(kBank, 0x55D0, 2), (std::vector<uint8_t>{0x58, 0x48}));
}

TEST(NumberGridBoardLayout, RoutinesStandWhereTheGameCallsThem) {
  expect_labels_at(kBank, {{0x4443, slide_background},
                           {0x446B, move_digit_marker},
                           {0x446E, move_digit_marker_by},
                           {0x4491, place_digit_marker},
                           {0x44AE, digit_row_table},
                           {0x44C2, uncover_next_cell},
                           {0x4501, open_current_cell},
                           {0x457F, queue_current_level_mark},
                           {0x45A9, cover_current_cell},
                           {0x45CD, close_current_cell},
                           {0x45F0, shuffle_cell_pictures},
                           {0x4680, store_queue_address},
                           {0x55BE, cell_positions},
                           {0x55D2, draw_open_cell_figures},
                           {0x567B, start_grid_round},
                           {0x5692, wait_grid_introduction},
                           {0x56A6, choose_grid_round},
                           {0x570F, start_grid_covering},
                           {0x5739, cover_grid_cells},
                           {0x57C7, cover_all_grid_cells},
                           {0x57E0, draw_hidden_picture_row},
                           {0x585F, cell_row_addresses},
                           {0x5865, start_grid_uncovering}});
  // The uncovering ends with a jump to the placement right behind it.
  EXPECT_EQ(rom_bytes_of(kBank, 0x44FF, 2), (std::vector<uint8_t>{0x18, 0x00}));
}

// The regions of these routines and their stubs; the shuffle's and the round
// steps' stubs lead into the large bodies.
TEST(NumberGridBoardLayout, RegionsAndStubs) {
  expect_translated_regions(
      kBank,
      {{"body", 0x4443, {0x4444, 0x4447, 0x444E, 0x445D, 0x445E}},
       {"body", 0x446B, {0x446C, 0x446E, 0x4470, 0x4471, 0x4478, 0x4481, 0x448A, 0x448C, 0x448E, 0x4491, 0x4497}},
       {"body", 0x44AE, {0x44AF, 0x44C2, 0x44E7, 0x44EA, 0x44FA}},
       {"body", 0x4500, {0x4501, 0x4517}},
       {"body", 0x45A9, {0x45AB, 0x45BC}},
       {"body", 0x45CD, {0x45CF, 0x45D1, 0x45E0, 0x45EA, 0x45ED}},
       {"func", 0x4680, {}},
       {"body", 0x401C, {0x45F0, 0x460E, 0x460F, 0x4621, 0x4623, 0x4628, 0x462A, 0x4634, 0x463C, 0x4676, 0x4678}},
       {"body", 0x4169, {0x55BE, 0x55C2, 0x55C3, 0x55D2, 0x55EA, 0x55F0, 0x55FA, 0x55FE, 0x5600, 0x5611}}});
  EXPECT_EQ(dispatched_function(kBank, 0x457F), "guard_level_mark_in_table");
  EXPECT_EQ(dispatched_function(kBank, 0x57E0), "") << "the hidden picture begins in the interpreter";
  EXPECT_EQ(dispatched_function(kBank, 0x57E4), "func_13_57e4");
}

// The stubs of each routine: an instruction start or an operand or table
// byte that falls back in step.
TEST(NumberGridBoardLayout, StubsStartOrFallBackInStep) {
  const struct {
    uint16_t from;
    std::vector<uint16_t> stubs;
  } routines[] = {
      {0x4443, {0x4444, 0x4447, 0x444E, 0x445D, 0x445E}},
      {0x446B, {0x446C, 0x446E, 0x4470, 0x4471, 0x4478, 0x4481, 0x448A, 0x448C, 0x448E, 0x4491, 0x4497}},
      {0x44AE, {0x44AF, 0x44C2}},
      {0x44C2, {0x44E7, 0x44EA, 0x44FA, 0x4500}},
      {0x4500, {0x4501, 0x4517}},
      {0x457F, {0x4580, 0x458B, 0x459B}},
      {0x45A9, {0x45AB, 0x45BC}},
      {0x45CD, {0x45CF, 0x45D1, 0x45E0, 0x45EA, 0x45ED}},
      {0x45F0, {0x460E, 0x460F, 0x4621, 0x4623, 0x4628, 0x462A, 0x4634, 0x463C, 0x4676, 0x4678}},
      {0x55BE, {0x55C2, 0x55C3, 0x55D2}},
      {0x55D2, {0x55EA, 0x55F0, 0x55FA, 0x55FE, 0x5600, 0x5611}},
      {0x567B, {0x5680, 0x568A, 0x568E}},
      {0x5692, {0x5693, 0x5698, 0x569E, 0x56A0, 0x56A2}},
      {0x56A6, {0x56A7, 0x56A8, 0x56AE, 0x56B2, 0x56B6, 0x56BE, 0x56C6, 0x56CA, 0x56CD, 0x56D7, 0x56DA, 0x56E0,
                0x56E3, 0x56EA, 0x56FF, 0x5700, 0x5703, 0x5704, 0x570B}},
      {0x570F, {0x5710, 0x5718, 0x571B, 0x572A}},
      {0x5739, {0x573A, 0x5747, 0x5748, 0x574B, 0x5779, 0x577E, 0x577F, 0x578C, 0x5797, 0x57A0, 0x57AF, 0x57B5,
                0x57BC}},
      {0x57C7, {0x57C9, 0x57CB, 0x57CD}},
      {0x57E0, {0x57E4, 0x57EA, 0x57FC, 0x57FF, 0x5800, 0x5811, 0x581E, 0x5821, 0x5828, 0x5836, 0x5838, 0x583E,
                0x5842, 0x5848}},
      {0x585F, {0x5864, 0x5865}},
      {0x5865, {0x5869, 0x5870}},
  };
  for (const auto& r : routines) {
    for (const uint16_t stub : r.stubs) {
      if (!starts_instruction(r.from, stub, kBank)) expect_fall_back_in_step(kBank, {{r.from, stub}});
    }
  }
  // The level mark's routine starts instructions where the game's dispatch
  // rows name its inner starts, its first operand byte between them.
  for (const uint16_t start : {0x458B, 0x459B}) EXPECT_TRUE(starts_instruction(0x457F, start, kBank)) << start;
  EXPECT_FALSE(starts_instruction(0x457F, 0x4580, kBank));
  // The hidden picture's four untranslated instructions are one byte each.
  EXPECT_TRUE(starts_instruction(0x57E0, 0x57E4, kBank));
  EXPECT_EQ(instructions_in(kBank, 0x57E0, 0x57E3), 4);
}

}  // namespace
