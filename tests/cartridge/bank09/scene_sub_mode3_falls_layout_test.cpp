// Where sub-mode 3's second scene stands, as its step list and the pieces
// that name it fix it: the frame handler, the script's dispatch and its table
// byte for byte, the steps and the three fall machines.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode3FallsLayout, RoutinesStandAtTheirEntries) {
  expect_labels_at(kBank, {{0x5FE5, run_fall_scene},
                           {0x60A6, run_fall_scene_script},
                           {0x60E8, seat_fall_scene_loads},
                           {0x610A, drop_actor7},
                           {0x612A, start_falls_of_actors_1_2},
                           {0x6135, run_falls_then_actor7_pose},
                           {0x614A, run_falls_until_landed},
                           {0x615C, pose_actor7_standing},
                           {0x6165, pose_actor7_turning},
                           {0x616E, hold_actor7_turning},
                           {0x617D, pose_actor7_looking},
                           {0x6186, pose_actor7_walking},
                           {0x618F, walk_actor7_off},
                           {0x61AF, walk_actors_1_2_7_off},
                           {0x61C9, fall_actor3_while_walking_off},
                           {0x61F0, fall_actor3_then_hop},
                           {0x6206, wait_for_actor3_hop},
                           {0x620E, pose_actor3_landed},
                           {0x6217, pose_actor3_walking},
                           {0x6220, walk_actor3_raising_load},
                           {0x6238, walk_actor3_to_load},
                           {0x6249, walk_actor3_off},
                           {0x625E, end_fall_scene},
                           {0x6266, fall_actor3},
                           {0x62D7, fall_actor1},
                           {0x634E, fall_actor2}});
}

// The script raises its timer and dispatches with the rst $28 eight bytes on,
// its table of 29 steps right after.
TEST(SceneSubMode3FallsLayout, ScriptDispatchesThroughItsTable) {
  expect_rom_bytes(kBank, {{0x60A6, {0x21, 0x58, 0xD1, 0x34, 0xFA, 0x57, 0xD1, 0xEF}}});
  const uint16_t steps[] = {0x4236, 0x60E8, 0x610A, 0x422D, 0x612A, 0x6135, 0x614A, 0x422D, 0x615C, 0x422D,
                            0x6165, 0x616E, 0x422D, 0x617D, 0x422D, 0x6186, 0x618F, 0x61AF, 0x61C9, 0x61F0,
                            0x6206, 0x4224, 0x620E, 0x6217, 0x6220, 0x6238, 0x6249, 0x4236, 0x625E};
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(rom_word(kBank, 0x60AE + 2 * i), steps[i]) << "step " << i;
  }
  EXPECT_EQ(0x60AE + 2 * std::size(steps), 0x60E8u) << "the first step follows the table";
}

// The frame handler runs the script first and ends in the frame end; the
// last walk's jump operand begins the translation into the scene's end.
TEST(SceneSubMode3FallsLayout, HandlerAndStepsKeepTheirForms) {
  expect_fixed_operands(kBank, {{0x5FE5, 0x5FE5, 0xCD, 0x60A6, "the script first"},
                                {0x5FE5, 0x602E, 0xC3, 0x407D, "the frame end"},
                                {0x6249, 0x625B, 0xC3, 0x4199, "the last walk's advance"}});
  expect_straight_runs(kBank, {{0x6249, {0x625B, 0x625E}, {0x625C}}});
  expect_fall_back_in_step(kBank, {{0x6249, 0x625C}});
  for (const uint16_t machine : {0x6266, 0x62D7, 0x634E}) {
    SCOPED_TRACE(testing::Message() << std::hex << machine);
    const uint16_t dispatch = machine == 0x6266 ? machine + 6 : machine + 10;
    EXPECT_EQ(rom_byte(kBank, dispatch), 0xEF) << "the state dispatch";
    expect_instruction_starts(kBank, machine, {dispatch});
  }
}

}  // namespace
