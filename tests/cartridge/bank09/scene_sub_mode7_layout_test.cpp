// Where sub-mode 7 of the scene screens stands: the entries its tables and
// shared tails reach, its three dispatchers just before their tables, and the
// jump's Y steps.

#include <algorithm>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode7Layout, RoutinesStandWhereTheTablesReachThem) {
  expect_labels_at(kBank, {{0x6CFD, run_sub_mode7},
                           {0x6D23, run_sub_mode7_scene},
                           {0x6D6F, run_sub_mode7_script},
                           {0x6DF3, sm7_set_actor3_and_advance},
                           {0x6EAF, sm7_actor3_hops_9},
                           {0x6FD4, sm7_set_figure_and_advance},
                           {0x6FDA, sm7_jump_y_steps},
                           {0x7007, sm7_jump_y_steps_end},
                           {0x700F, sm7_end_scene},
                           {0x7017, run_sub_mode7_side_script}});
  EXPECT_EQ(rom_byte(kBank, 0x705C), 0xC9) << "the side script's idle state ends the range";
  expect_instruction_starts(kBank, 0x6DDB, {0x6DF3});
  expect_instruction_starts(kBank, 0x6EA9, {0x6EAF});
  expect_instruction_starts(kBank, 0x6FC8, {0x6FD4});
}

TEST(SceneSubMode7Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  // The jump's data ends the straight run of code that the tables reach.
  expect_dispatch_tables(kBank, 0x6FDA, {
      {0x6CFD, 0x6D01, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x5A93, 0x1C20, 0x4261,
                        0x3D9E, 0x4281, 0x1EFB, 0x6D23, 0x3DC6, 0x41AD, 0x4023}},
      {0x6D6F, 0x6D7A, {0x4200, 0x6DCC, 0x6DDB, 0x6DF9, 0x6E0C, 0x41E5, 0x6E14, 0x41EE, 0x6E19, 0x6E24,
                        0x41EE, 0x6E2C, 0x6E43, 0x6E70, 0x6E8C, 0x6EA9, 0x6EB7, 0x6ECF, 0x6EDA, 0x6EE7,
                        0x6E0C, 0x41E5, 0x6E14, 0x6EFB, 0x6F0E, 0x6F1C, 0x6F2C, 0x6EAF, 0x6F43, 0x6F4E,
                        0x6F5A, 0x6F6B, 0x6F97, 0x41F7, 0x6FA2, 0x6FAC, 0x41F7, 0x6FB6, 0x6FC8, 0x4200,
                        0x700F}},
      {0x7017, 0x701E, {0x705C, 0x7026, 0x7037, 0x7046}},
  });
}

// 45 signed steps: 16 up to the top, 64 down from it; then 8 unused bytes.
TEST(SceneSubMode7Layout, JumpStepsRiseSixteenAndFallSixtyFour) {
  int y = 0, top = 0;
  for (uint16_t a = 0x6FDA; a < 0x7007; ++a) {
    y += int8_t(rom_byte(kBank, a));
    top = std::min(top, y);
  }
  EXPECT_EQ(top, -16);
  EXPECT_EQ(y, 48);
  for (uint16_t a = 0x7007; a < 0x700F; ++a) EXPECT_EQ(rom_byte(kBank, a), 0) << std::hex << a;
}

}  // namespace
