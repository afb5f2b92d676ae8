// What stands where other code relies on it in the closing screen's timeline
// engine and final timeline of bank 16: the frame routines, heads and shared
// steps at their addresses, the final timeline's table word for word, the
// window steps' tables, the instructions other code names, and the 54 text
// tables back to back in the tile writers' format.

#include <tuple>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kStoreA = 0xEA, kRst28 = 0xEF;
constexpr uint16_t kWait1E = 0x6E69, kWait3C = 0x6E6D;

TEST(SceneTimelinesLayout, RoutinesStandWhereOtherCodeNamesThem) {
  expect_labels_at(kBank, {
      {0x721C, closing_section_1_frame},    {0x7228, closing_section_1_timeline},
      {0x7266, timeline_hold_96_frames},    {0x726C, next_timeline_step},
      {0x72AA, timeline_hold_f0_frames},    {0x72B3, timeline_exit_left},
      {0x72C5, timeline_exit_bands},        {0x72FF, timeline_hold_78_frames},
      {0x7308, timeline_exit_right},        {0x7317, end_timeline},
      {0x731C, open_timeline_window},       {0x732C, open_timeline_window.wait},
      {0x7335, open_timeline_window.opened}, {0x733C, close_timeline_window},
      {0x734E, start_window_closing},       {0x7355, hold_window_closing},
      {0x7365, reset_window_bands},         {0x7372, finish_window_step},
      {0x737C, fade_in_timeline_actors},    {0x73AA, set_timeline_actor_palette_light},
      {0x73AF, set_timeline_actor_palette_mid}, {0x73B4, set_timeline_actor_palette_dim},
      {0x73B9, set_timeline_actor_palette}, {0x73DC, closing_section_2_frame},
      {0x73E5, closing_section_2_timeline}, {0x74D9, closing_section_3_frame},
      {0x74E2, closing_section_3_timeline}, {0x75F1, closing_section_4_frame},
      {0x75FD, closing_section_4_timeline}, {0x77D9, close_timeline_window_scrolled},
      {0x77E9, close_timeline_window_scrolled.wait}, {0x77FA, close_timeline_window_scrolled.finish},
      {0x780A, final_section_timeline},     {0x7819, final_timeline},
      {0x785D, start_final_section},        {0x788D, show_final_actors},
      {0x78C8, colour_final_number_rows},   {0x7910, raise_final_actors},
      {0x7923, write_first_total_line},     {0x7929, build_first_total},
      {0x792E, build_total},                {0x7967, write_total_on_9c},
      {0x796D, write_second_total_line},    {0x7973, build_second_total},
      {0x797B, write_total_on_9d},          {0x7981, write_third_total_line},
      {0x7987, build_third_total},          {0x798F, skip_record_line},
      {0x79A5, write_record_line},          {0x79AB, build_record_value},
      {0x79E1, write_total_on_9e},          {0x79E7, show_record_actor},
      {0x7A25, wait_final_button},          {0x7A2E, wait_final_button_to_end},
      {0x712C, first_total_line},           {0x713A, second_total_line},
      {0x7144, third_total_line},           {0x7154, record_line},
  });
}

// The frame routines call their head, then the actors' routines, the last by
// a jump; the heads end in the rst right before their tables.
TEST(SceneTimelinesLayout, FrameRoutinesAndHeads) {
  const uint16_t actor7 = 0x434B, actor8 = 0x4373, actor9 = 0x437E, actor3 = 0x4389;
  expect_fixed_operands(kBank, {
      {0x721C, 0x721C, kCall, 0x7228, "section 1's timeline"}, {0x721C, 0x721F, kCall, actor7, "actor 7"},
      {0x721C, 0x7222, kCall, actor8, "actor 8"},               {0x721C, 0x7225, kJump, actor9, "actor 9"},
      {0x73DC, 0x73DC, kCall, 0x73E5, "section 2's timeline"}, {0x73DC, 0x73DF, kCall, actor7, "actor 7"},
      {0x73DC, 0x73E2, kJump, actor8, "actor 8"},               {0x74D9, 0x74D9, kCall, 0x74E2, "section 3's"},
      {0x74D9, 0x74DC, kCall, actor7, "actor 7"},               {0x74D9, 0x74DF, kJump, actor8, "actor 8"},
      {0x75F1, 0x75F1, kCall, 0x75FD, "section 4's timeline"}, {0x75F1, 0x75F4, kCall, actor7, "actor 7"},
      {0x75F1, 0x75F7, kCall, actor8, "actor 8"},               {0x75F1, 0x75FA, kJump, actor9, "actor 9"},
      {0x780A, 0x780A, kCall, 0x7819, "the final timeline"},   {0x780A, 0x780D, kCall, actor7, "actor 7"},
      {0x780A, 0x7810, kCall, actor8, "actor 8"},               {0x780A, 0x7813, kCall, actor9, "actor 9"},
      {0x780A, 0x7816, kJump, actor3, "actor 3"},
  });
  for (const auto& [head, load_step, rst] : {std::tuple{0x7228, 0x722C, 0x722F}, std::tuple{0x73E5, 0x73E9, 0x73EC},
                                             std::tuple{0x74E2, 0x74E6, 0x74E9}, std::tuple{0x75FD, 0x7601, 0x7604},
                                             std::tuple{0x7819, 0x781D, 0x7820}}) {
    expect_fixed_operands(kBank, {{uint16_t(head), uint16_t(head), 0x21, w_timeline_timer, "the timer"},
                                  {uint16_t(head), uint16_t(load_step), 0xFA, w_timeline_step, "the step"}});
    expect_fixed_instructions({{uint16_t(head), uint16_t(rst), kRst28, "the dispatch"}}, kBank);
  }
}

// The final timeline's 30 steps and the window steps' sub-steps word for
// word; the instructions other code names: the Super Quorvel command, the
// colour effects' requests and the operand byte at 790C.
TEST(SceneTimelinesLayout, TheTablesAndTheNamedInstructions) {
  expect_dispatch_tables(kBank, 0x7A3D, {
      {0x7819, 0x7821,
       {0x785D, 0x788D, 0x737C, 0x78C8, 0x7910, kWait3C, 0x7923, 0x7929, kWait1E, 0x7967, kWait3C, 0x796D, 0x7973,
        kWait1E, 0x797B, kWait3C, 0x7981, 0x7987, kWait1E, 0x797B, 0x798F, kWait3C, 0x79A5, 0x79AB, kWait1E, 0x79E1,
        0x79E7, 0x72FF, 0x7A25, 0x7A2E}},
      {0x731C, 0x7324, {0x732C, 0x7B60, 0x7B79, 0x7335}},
      {0x733C, 0x7344, {0x734E, 0x7355, 0x7C12, 0x7C44, 0x7372}},
      {0x77D9, 0x77E1, {0x734E, 0x77E9, 0x7C12, 0x77FA}},
  });
  expect_fixed_operands(kBank, {
      {0x785D, 0x7878, 0x06, 0x0C, "Super Quorvel command $0C"},
      {0x785D, 0x7884, kStoreA, w_kqv_effect, "colour effect 9"},
      {0x73B9, 0x73C4, kStoreA, w_kqv_effect, "colour effect $0B"},
      {0x79E7, 0x7A14, kStoreA, w_kqv_effect, "colour effect 7"},
  });
  expect_straight_runs(kBank, {{0x78C8, {0x790B, 0x790D}, {0x790C}},
                               {0x7266, {0x726C}, {}},
                               {0x72B3, {0x72C5, 0x72D6}, {}},
                               {0x72FF, {0x7308, 0x7317, 0x731C}, {}},
                               {0x7A25, {0x7A2E, 0x7A3D}, {}}});
}

// The 54 text tables from 6FD0 to 721B, back to back: a low address byte,
// the tiles (none of them the end mark, none past the map page) and $80.
TEST(SceneTimelinesLayout, TextTablesBackToBack) {
  const std::vector<std::pair<uint16_t, int>> tables = {
      {0x6FD0, 4},  {0x6FD6, 3},  {0x6FDB, 5},  {0x6FE2, 8},  {0x6FEC, 7},  {0x6FF5, 7},  {0x6FFE, 5},  {0x7005, 10},
      {0x7011, 7},  {0x701A, 5},  {0x7021, 10}, {0x702D, 5},  {0x7034, 6},  {0x703C, 4},  {0x7042, 7},  {0x704B, 10},
      {0x7057, 8},  {0x7061, 7},  {0x706A, 5},  {0x7071, 15}, {0x7082, 8},  {0x708C, 3},  {0x7091, 5},  {0x7098, 11},
      {0x70A5, 8},  {0x70AF, 6},  {0x70B7, 15}, {0x70C8, 14}, {0x70D8, 7},  {0x70E1, 4},  {0x70E7, 12}, {0x70F5, 15},
      {0x7106, 4},  {0x710C, 4},  {0x7112, 8},  {0x711C, 5},  {0x7123, 7},  {0x712C, 12}, {0x713A, 8},  {0x7144, 14},
      {0x7154, 11}, {0x7161, 14}, {0x7171, 11}, {0x717E, 17}, {0x7191, 16}, {0x71A3, 11}, {0x71B0, 16}, {0x71C2, 11},
      {0x71CF, 12}, {0x71DD, 16}, {0x71EF, 11}, {0x71FC, 15}, {0x720D, 9},  {0x7218, 2},
  };
  uint16_t next = 0x6FD0;
  for (const auto& [address, tiles] : tables) {
    SCOPED_TRACE(testing::Message() << std::hex << address);
    EXPECT_EQ(address, next);
    const std::vector<uint8_t> bytes = rom_bytes_of(kBank, address, size_t(tiles + 2));
    EXPECT_EQ(bytes.back(), 0x80);
    for (int i = 1; i <= tiles; ++i) EXPECT_NE(bytes[size_t(i)], 0x80) << i;
    EXPECT_LE(bytes[0] + tiles, 0x100) << "within its map page";
    next = uint16_t(address + tiles + 2);
  }
  EXPECT_EQ(next, 0x721C);
}

}  // namespace
