// Where sub-mode 9 of the scene screens stands: the entries its tables and
// shared tails reach, its three dispatchers just before their tables, and
// actor 7's hop states with the curves they step.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode9Layout, RoutinesStandWhereTheTablesReachThem) {
  expect_labels_at(kBank, {{0x78C8, run_sub_mode9},
                           {0x78E2, run_sub_mode9_scene},
                           {0x7934, run_sub_mode9_script},
                           {0x79E5, sm9_actor7_faces},
                           {0x79E8, sm9_set_actor7_and_advance},
                           {0x7A41, sm9_hold_script2_timer},
                           {0x7ABA, sm9_set_actor3_and_advance},
                           {0x7B37, sm9_set_figure_and_advance},
                           {0x7B7E, sm9_end_scene},
                           {0x7B86, run_actor7_rise_or_fall}});
  expect_instruction_starts(kBank, 0x79AE, {0x79E8, 0x7A41, 0x7ABA, 0x7B37});
  // The frame handler ends with its jump to the frame end; the script's own
  // translation begins on that jump's operand bytes.
  expect_fixed_operands(kBank, {{0x78E2, 0x7931, 0xC3, 0x407D, "the frame end"}});
  expect_fall_back_in_step(kBank, {{0x7931, 0x7932}});
}

TEST(SceneSubMode9Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  expect_dispatch_tables(kBank, 0x7BB8, {
      {0x78C8, 0x78CC, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x78E2, 0x3DC6, 0x41AD, 0x4023}},
      {0x7934, 0x793C, {0x4200, 0x79AE, 0x79BF, 0x79D0, 0x41F7, 0x79EE, 0x79F8, 0x41F7, 0x7A00, 0x7A1C,
                        0x7A26, 0x41F7, 0x7A46, 0x4200, 0x7A4B, 0x4212, 0x7A46, 0x4200, 0x79E5, 0x41F7,
                        0x7A50, 0x7A55, 0x7A72, 0x7A90, 0x7AA2, 0x7AC0, 0x41F7, 0x7AD1, 0x7ADB, 0x41F7,
                        0x7AED, 0x41F7, 0x7AF2, 0x7AF7, 0x41F7, 0x7B02, 0x7B0C, 0x41E5, 0x7B1E, 0x41E5,
                        0x7B23, 0x7B28, 0x7B3D, 0x41F7, 0x7B48, 0x7B52, 0x41F7, 0x7B5C, 0x7B61, 0x41F7,
                        0x7B69, 0x7B61, 0x41F7, 0x7B6E, 0x7B73, 0x4200, 0x7B7E}},
      {0x7B86, 0x7B8A, {0x4022, 0x7B94, 0x7B9E, 0x7BAF, 0x7BB3}},
  });
}

// States 2 and 4 step actor 7 (X step 0) along the rise and the fall; states
// 3 and 4 end in jumps into states 1 and 2, the last instructions of the range.
TEST(SceneSubMode9Layout, HopStatesStepTheRiseAndTheFall) {
  expect_fixed_operands(kBank, {{0x7B9E, 0x7B9E, 0x11, 0x4E75, "the rise's end"},
                                {0x7B9E, 0x7BA1, 0x0E, 0x00, "no X step"},
                                {0x7B9E, 0x7BA3, 0x21, w_scene_actor7, "actor 7"},
                                {0x7B9E, 0x7BA6, 0xCD, 0x3C00, "the motion stepper"},
                                {0x7BAF, 0x7BB1, 0x18, 0x7B96, "state 1's store of the count"},
                                {0x7BB3, 0x7BB3, 0x11, 0x4E85, "the fall's end"},
                                {0x7BB3, 0x7BB6, 0x18, 0x7BA1, "state 2's step"}});
  for (const uint16_t start : {0x7B94, 0x7BAF}) EXPECT_EQ(operand_of(kBank, start), 16) << std::hex << start;
}

}  // namespace
