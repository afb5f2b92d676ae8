// Where sub-mode 4 of the scene screens stands: the entries the step list,
// the script table and the shared tails reach, both dispatchers just before
// their tables, and both tables word for word.

#include <vector>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode4Layout, RoutinesStandWhereTheTablesReachThem) {
  expect_labels_at(kBank, {{0x63D0, run_sub_mode4},
                           {0x63EA, run_sub_mode4_scene},
                           {0x6432, run_sub_mode4_script},
                           {0x6484, sm4_walk_in_actor7},
                           {0x648D, sm4_set_actor7_and_advance},
                           {0x64A7, sm4_walk_on_actor7},
                           {0x64E5, sm4_set_actor3_and_advance},
                           {0x6515, sm4_hold_timer},
                           {0x6560, sm4_hops_overlap},
                           {0x6632, sm4_pan},
                           {0x663C, sm4_end_scene}});
  EXPECT_EQ(rom_byte(kBank, 0x6643), 0xC9) << "the last step's return ends the range";
  // The shared tails and the start of the overlapping hop, on the straight
  // runs that fall or jump into them.
  expect_instruction_starts(kBank, 0x6484, {0x648D});
  expect_instruction_starts(kBank, 0x64CD, {0x64E5});
  expect_instruction_starts(kBank, 0x6504, {0x6515});
  expect_instruction_starts(kBank, 0x6560, {0x6575});
  // The translations that begin on the script's timer operand and on the
  // pan's jump operand fall back in step.
  expect_fall_back_in_step(kBank, {{0x6432, 0x6433}, {0x6632, 0x663A}});
}

// Each dispatcher ends with its rst $28 right before its table, whose words
// are the steps in the order the scene takes them.
TEST(SceneSubMode4Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  expect_dispatch_tables(kBank, 0x6644, {
      {0x63D0, 0x63D4, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x63EA, 0x3DC6, 0x41AD, 0x4023}},
      {0x6432, 0x643A, {0x4200, 0x6484, 0x41F7, 0x6493, 0x4200, 0x6498, 0x4212, 0x6493, 0x4200, 0x649D,
                        0x41F7, 0x64A2, 0x64A7, 0x64BC, 0x64CD, 0x64EB, 0x6504, 0x41F7, 0x651A, 0x6525,
                        0x41F7, 0x652D, 0x6544, 0x6560, 0x657B, 0x658F, 0x65A6, 0x65BF, 0x65D3, 0x65E4,
                        0x660B, 0x41EE, 0x6623, 0x4200, 0x6632, 0x4200, 0x663C}}
  });
}

// What the dispatchers read and count, and the handler's first call and
// frame end.
TEST(SceneSubMode4Layout, HandlerCallsItsScriptAndFrameEnd) {
  expect_fixed_operands(kBank, {{0x63D0, 0x63D0, 0xFA, w_game_substate, "the step list on w_game_substate"},
                                {0x63EA, 0x63EA, 0xCD, 0x6432, "the script"},
                                {0x63EA, 0x642F, 0xC3, 0x407D, "the frame end"},
                                {0x6432, 0x6432, 0x21, w_script2_timer, "the script's timer"},
                                {0x6432, 0x6436, 0xFA, w_script2_state, "the script table on w_script2_state"}});
}

}  // namespace
