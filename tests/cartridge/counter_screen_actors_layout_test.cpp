// What stands where other code relies on it among the counter screens' set-up
// services, figures, palette routines and update-list clearers: the entries
// the steps call, the state tables the runners dispatch through, the setters'
// shared tail, the frame store, and the quiet flags' addresses.

#include <algorithm>
#include <map>
#include <set>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x13;

TEST(CounterScreenActorsLayout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4B06, draw_digit_picture},          {0x4B2B, centre_grid_five},
      {0x4B50, choose_grid_demo},            {0x4B74, apply_patch_list},
      {0x4B80, build_permutation},           {0x4BCE, fill_random_pool},
      {0x4BE7, number_eight_bytes},          {0x4BEF, repeat_sound_request},
      {0x6032, request_figure_frame_sound},  {0x6046, run_card_actor1},
      {0x6068, turn_card_over},              {0x608A, draw_card_actor1},
      {0x6096, set_actor1_state},            {0x6099, set_counter_figure_state},
      {0x60A4, run_card_actor2},             {0x60E9, request_payment_sound},
      {0x6153, set_card_actor2_state},       {0x6159, run_card_actor3},
      {0x61A8, set_card_actor3_state},       {0x61CC, run_card_actor5},
      {0x61F3, set_card_actor5_state},       {0x61F9, run_card_actor4},
      {0x6245, set_card_actor4_state},       {0x624B, run_grid_actor1},
      {0x627D, store_frame_and_draw},        {0x62C2, set_grid_actor1_state},
      {0x62C8, run_grid_actor2},             {0x630C, draw_grid_actor2},
      {0x6320, set_grid_actor2_state},       {0x6326, run_grid_actor3},
      {0x634A, set_grid_actor3_state},       {0x6350, run_grid_actor4},
      {0x6399, set_grid_actor4_state},       {0x639F, run_grid_actor5},
      {0x63CD, set_grid_actor5_state},       {0x63D3, draw_grid_actor6},
      {0x63F3, set_actor6_state},            {0x63F9, run_actor7_figure},
      {0x6424, set_actor7_state},            {0x642A, run_actor8_figure},
      {0x6461, set_actor8_state},            {0x68EF, colour_card_actor1},
      {0x690E, colour_card_actor2},          {0x693D, colour_card_actor3},
      {0x6962, colour_card_actor5},          {0x6977, colour_card_actor4},
      {0x6995, colour_grid_actor1},          {0x6A21, colour_grid_actor4},
      {0x6A44, colour_grid_actor5},          {0x6A6C, colour_actor9},
      {0x6A7D, colour_actor8},               {0x6FCC, clear_used_attr_queue},
      {0x6FD5, clear_used_tile_queue},       {0x6FD8, clear_used_queue}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(uint16_t(w_cnt_quiet_1), 0xD02C);
  EXPECT_EQ(uint16_t(w_cnt_quiet_2), 0xD02B);
}

// The figures' state tables: address and number of entries.
struct StateTable {
  uint16_t address;
  int entries;
  uint16_t end() const { return uint16_t(address + 2 * entries); }
};

constexpr StateTable kStateTables[] = {{0x6056, 5}, {0x60B4, 12}, {0x6169, 7}, {0x61DC, 4}, {0x6209, 6},
                                       {0x625B, 12}, {0x62DD, 4}, {0x633B, 4}, {0x6360, 6}, {0x63AF, 5},
                                       {0x63E8, 2}, {0x6409, 2}, {0x643A, 2}};

// Each runner ends in rst 28 right before its state table, whose entries
// start instructions; state 0 returns at once, and the card's state 2 is the
// turn-over.
TEST(CounterScreenActorsLayout, StateTablesFollowTheirRunners) {
  for (const StateTable& t : kStateTables) {
    SCOPED_TRACE(testing::Message() << std::hex << t.address);
    EXPECT_EQ(rom_byte(kBank, t.address - 1u), 0xEF) << "rst 28";
    EXPECT_EQ(rom_byte(kBank, rom_word(kBank, t.address)), 0xC9) << "state 0 returns";
    for (int i = 1; i < t.entries; ++i) {
      const uint16_t handler = rom_word(kBank, t.address + 2u * i);
      EXPECT_TRUE(handler >= 0x6032 && handler <= 0x646C) << "state " << i << " at " << handler;
    }
  }
  EXPECT_EQ(rom_word(kBank, 0x6056 + 4), 0x6068) << "the card's turn-over";
}

// Every translated function of the figures' area starts an instruction of the
// straight run from the routine, handler or table end before it, or, begun on
// an operand byte, falls back in step with it; one begun on a table's last
// byte decodes into step at the table's end. The palette routines and the
// clearers begin one byte or a list before their first entry.
TEST(CounterScreenActorsLayout, FigureRegionsStartInStepOrFallBack) {
  std::set<uint16_t> straight_starts = {0x6032, 0x6046, 0x608A, 0x6096, 0x60A4, 0x60E9, 0x6153, 0x6159,
                                        0x61A8, 0x61CC, 0x61F3, 0x61F9, 0x6245, 0x624B, 0x627D, 0x62C2,
                                        0x62C8, 0x630C, 0x6320, 0x6326, 0x634A, 0x6350, 0x6399, 0x639F,
                                        0x63CD, 0x63D3, 0x63F3, 0x63F9, 0x6424, 0x642A, 0x6461};
  for (const StateTable& t : kStateTables) {
    straight_starts.insert(t.end());
    for (int i = 0; i < t.entries; ++i) straight_starts.insert(rom_word(kBank, t.address + 2u * i));
  }
  int checked = 0;
  for (const uint16_t function : generated_functions_of_bank(kBank, " {")) {
    if (function < 0x6032 || function > 0x646C) continue;
    ++checked;
    const auto table = std::find_if(std::begin(kStateTables), std::end(kStateTables), [&](const StateTable& t) {
      return function >= t.address && function < t.end();
    });
    if (table != std::end(kStateTables)) {
      EXPECT_TRUE(starts_instruction(function, table->end(), kBank)) << std::hex << function << " in a state table";
      continue;
    }
    const uint16_t from = *std::prev(straight_starts.upper_bound(function));
    if (!starts_instruction(from, function, kBank)) expect_fall_back_in_step(kBank, {{from, function}});
  }
  EXPECT_GT(checked, 0) << "the generated units were read";
  EXPECT_TRUE(starts_instruction(0x68D0, 0x68EF, kBank)) << "the grid's reward list decodes into the palettes";
  EXPECT_TRUE(starts_instruction(0x6902, 0x690E, kBank));
  EXPECT_TRUE(starts_instruction(0x6FCB, 0x6FCC, kBank)) << "the pose routine's last byte";
}

// The calls the Parts fix: 4BEF's request, 6032's frames from the mark figure,
// the clearers' fill and the blanking lists of the reward figure's setter.
TEST(CounterScreenActorsLayout, CallsNameWhatTheGameFixes) {
  expect_fixed_operands(kBank, {{0x63F9, 0x63F9, 0x01, w_scene_actor9, "the mark figure's record"},
                                {0x642A, 0x642A, 0x01, w_scene_actor8, "the total figure's record"},
                                {0x6FCC, 0x6FD0, 0x21, w_vram_queue_attr, "the attribute list"},
                                {0x6FD5, 0x6FD5, 0x21, w_vram_queue, "the tile list"},
                                {0x6FD8, 0x6FDC, 0x06, 0x3F, "63 bytes"},
                                {0x6FD8, 0x6FDE, 0xCD, 0x1AAA, "filled by 00:1AAA"}});
  for (const uint16_t list : {0x64CF, 0x64DB}) {
    bool named = false;
    for (uint16_t a = 0x61A8; a < 0x61CC; ++a) named |= rom_byte(kBank, a) == 0x21 && operand_of(kBank, a) == list;
    EXPECT_TRUE(named) << std::hex << list;
  }
}

}  // namespace
