// Where sub-mode 2 of the scene screens stands: the entries that the step
// lists, frame handlers and other sub-modes reach, the dispatchers just
// before their tables, and the step list and script tables word for word.

#include "support/code_layout.h"

namespace {

// Pins sub-mode 2's stretch of bank 9, $5A61 to $5F6E, to the ROM at three levels: routine
// entries, whole dispatch tables, then single instructions with their operands. The tests run no
// game code and share only this bank number, so they can run in any order. A routine that moves
// usually shows up in more than one of them, since the same addresses recur as labels, table words
// and call targets.
constexpr int kBank = 0x09;

TEST(SceneSubMode2Layout, RoutinesStandWhereTheScenesReachThem) {
  // Some entries are tails inside a step and appear in no table below, so only this list holds
  // them in place: $5BA0, for example, lies between the steps at $5B91 and $5BA6.
  expect_labels_at(kBank, {{0x5A61, run_sub_mode2},
                           {0x5A93, run_sub_mode2_scene1},
                           {0x5AA6, run_sub_mode2_scene2},
                           {0x5AAF, run_carriers_and_loads},
                           {0x5AEE, carry_actor6_on_actor3},
                           {0x5AF9, carry_actor5_on_actor2},
                           {0x5B04, carry_actor4_on_actor1},
                           {0x5B0D, carry_load},
                           {0x5B26, fade_in_sub_mode2_scene3},
                           {0x5B30, run_sub_mode2_scene3},
                           {0x5B43, hold_and_draw_column_top},
                           {0x5B4E, hold_column_top},
                           {0x5B68, run_sub_mode2_scene1_script},
                           {0x5BA0, sm2_set_figure_and_advance},
                           {0x5C04, run_sub_mode2_scene2_script},
                           {0x5DB5, run_sub_mode2_scene3_scripts},
                           {0x5EDA, sm2_set_figure_and_next_step},
                           {0x5EEA, run_sm2_actor2_walk},
                           {0x5F04, sm2_set_actor2_and_advance},
                           {0x5F29, run_sm2_actor3_walk},
                           {0x5F4E, sm2_set_actor3_and_advance}});
  // $C9 is the one-byte ret, so the next free address is $5F6F, the limit handed to the table
  // check below.
  EXPECT_EQ(rom_byte(kBank, 0x5F6E), 0xC9) << "the last step's return ends the range";
}

// Each dispatcher ends with its rst $28 right before its table, whose words
// are the steps in the order the scenes take them.
TEST(SceneSubMode2Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  // Each row gives the dispatcher, its table and the words. The first dispatcher is a three-byte
  // load plus the one-byte rst, so its table starts at $5A65; 23 words take $2E bytes and end at
  // $5A93, exactly where scene 1's handler begins. An added or dropped word would therefore shift
  // the code behind it. Counting from 0, words 7, 13 and 19 are the three scene handlers.
  expect_dispatch_tables(kBank, 0x5F6F, {
      {0x5A61, 0x5A65, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x5A93, 0x1C20, 0x4261, 0x3D9E, 0x4281,
                        0x1EFB, 0x5AA6, 0x1C20, 0x4261, 0x3D9E, 0x4281, 0x5B26, 0x5B30, 0x3DC6, 0x41AD, 0x4023}},
      {0x5B68, 0x5B70, {0x41CA, 0x5B8C, 0x5B91, 0x41C1, 0x5BA6, 0x41B8, 0x5BCE, 0x5BD8, 0x41C1, 0x5BE2, 0x5BE7, 0x5BF1,
                        0x41CA, 0x5BFC}},
      {0x5C04, 0x5C0C, {0x4200, 0x5C4C, 0x5C5B, 0x5C70, 0x5C7C, 0x5CA3, 0x5CBA, 0x41E5, 0x5CC2, 0x41F7, 0x540D,
                        0x53FD, 0x41E5, 0x5CCB, 0x53FD, 0x41E5, 0x5CE2, 0x41E5, 0x53F2, 0x53FD, 0x5CF1, 0x5D00,
                        0x5D0E, 0x5D22, 0x5D3C, 0x5D45, 0x5D5A, 0x5D6E, 0x5D8E, 0x5DA0, 0x4200, 0x5DAD}},
      {0x5DB5, 0x5DCD, {0x4200, 0x5DEF, 0x5E1D, 0x5E37, 0x5E45, 0x5E54, 0x5E6F, 0x5E7A, 0x5E96, 0x5EA5, 0x5EB8,
                        0x41F7, 0x5EC2, 0x5EC7, 0x5ED1, 0x4200, 0x5EE0}},
      {0x5EEA, 0x5EEE, {0x5EF6, 0x5F0A, 0x5F14, 0x5F1F}},
      {0x5F29, 0x5F2D, {0x5F37, 0x5F40, 0x5F54, 0x5F5E, 0x5F69}}
  });
}

// What the dispatchers read and count, and the calls and frame ends of the
// handlers: scene 3's script runs both sub-scripts first.
TEST(SceneSubMode2Layout, HandlersCallTheirScriptsAndFrameEnds) {
  // Each row names the routine, the instruction's address, its opcode and its operand. $C3 is a
  // jump, so a handler returns to its caller through the frame end. $C4 calls only while the zero
  // flag is clear, so either sub-script of scene 3 can be skipped on a given frame.
  expect_fixed_operands(kBank, {{0x5A61, 0x5A61, 0xFA, w_game_substate, "the step list on w_game_substate"},
                                {0x5A93, 0x5A93, 0xCD, 0x5B68, "scene 1's script"},
                                {0x5A93, 0x5AA3, 0xC3, 0x4061, "scene 1's frame end"},
                                {0x5AA6, 0x5AA6, 0xCD, 0x5C04, "scene 2's script"},
                                {0x5AA6, 0x5AA9, 0xCD, 0x5AAF, "scene 2's actor pass"},
                                {0x5AA6, 0x5AAC, 0xC3, 0x4061, "scene 2's frame end"},
                                {0x5B26, 0x5B26, 0xCD, 0x1EFB, "scene 3's fade-in"},
                                {0x5B30, 0x5B30, 0xCD, 0x5DB5, "scene 3's scripts"},
                                {0x5B30, 0x5B40, 0xC3, 0x407D, "scene 3's frame end"},
                                {0x5B68, 0x5B68, 0x21, w_script_timer, "script 1's timer"},
                                {0x5C04, 0x5C04, 0x21, w_script2_timer, "script 2's timer"},
                                {0x5DB5, 0x5DBA, 0xC4, 0x5EEA, "the first sub-script"},
                                {0x5DB5, 0x5DC2, 0xC4, 0x5F29, "the second sub-script"},
                                {0x5DB5, 0x5DC5, 0x21, w_script2_timer, "script 2's timer"},
                                {0x5EEA, 0x5EEA, 0xFA, w_script3_state, "actor 2's walk on w_script3_state"},
                                {0x5F29, 0x5F29, 0xFA, w_script4_state, "actor 3's walk on w_script4_state"}});
}

}  // namespace
