// What stands where other code relies on it in the player lift (type 0x30)
// of bank 33 and the shared steps that it and the camera-stop encounter
// call: the labels, the instruction starts of its units, its reads and
// clears of the player's hanging phase, its calls and far jumps, and the
// translations that begin on operand bytes.

#include <map>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x33;

TEST(PlayerLiftObjectLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4491, two_frame_toggle},        {0x44B5, y_minus_speed},          {0x44C1, y_plus_speed},
      {0x44CD, x_minus_speed},           {0x44D9, x_plus_speed},           {0x4513, x_minus_one_pixel},
      {0x453B, y_table_step},            {0x4866, player_lift_init},       {0x4869, second_player_lift_init},
      {0x486B, player_lift_init_kind},   {0x488B, player_lift_first_frame}, {0x4898, player_lift_hang_child},
      {0x48C8, player_lift_spent},       {0x48D7, player_lift},            {0x48F1, player_lift.defeated},
      {0x48FD, player_lift.knocked_left}, {0x4904, player_lift.knocked_right}, {0x4909, player_lift.knocked},
      {0x4927, player_lift_waiting},     {0x494B, player_lift_lifting},    {0x4A19, player_lift_free_child},
      {0x4AB6, player_lift_child}};
  expect_labels_at(kBank, labels);
}

// The units' straight runs hold the game's number of instructions, with the
// hanging phase read and cleared, the calls and the far jumps where others
// name them.
TEST(PlayerLiftObjectLayout, InstructionsStandWhereOthersFixThem) {
  EXPECT_EQ(instructions_in(kBank, 0x488B, 0x4A18), 238);
  EXPECT_EQ(instructions_in(kBank, 0x4A19, 0x4AB5), 114);
  EXPECT_EQ(instructions_in(kBank, 0x4AB6, 0x4ADF), 24);
  EXPECT_EQ(instructions_in(kBank, 0x4869, 0x488A), 19);
  EXPECT_EQ(instructions_in(kBank, 0x4871, 0x488A), 15);
  EXPECT_EQ(instructions_in(kBank, 0x487C, 0x488A), 9);
  expect_fixed_operands(kBank, {{0x4927, 0x492C, 0xFA, w_player_link_phase, "the wait's read of the phase"},
                                {0x4AB6, 0x4ABB, 0xFA, w_player_link_phase, "the child's read of the phase"},
                                {0x4909, 0x4915, 0xEA, w_player_link_phase, "the knock-away's clear"},
                                {0x494B, 0x4A02, 0xEA, w_player_link_phase, "the release's clear"},
                                {0x4AB6, 0x4AC9, 0xCD, 0x2AB8, "the player raised"},
                                {0x48C8, 0x48CA, 0xCD, 0x4491, "the rest's toggle"},
                                {0x4927, 0x4929, 0xCD, 0x4491, "the wait's toggle"},
                                {0x48F1, 0x48F7, 0xCD, 0x4A19, "the defeat's free"},
                                {0x4909, 0x4911, 0xCD, 0x4A19, "the knock-away's free"},
                                {0x48F1, 0x48FA, 0xC3, 0x388A, "the defeat"},
                                {0x4898, 0x48C5, 0xC3, 0x37C1, "the child's spawn"}});
  expect_straight_runs(kBank, {{0x494B, {0x4A0F, 0x4A11, 0x4A13, 0x4A14, 0x4A16, 0x4A18}, {0x4A10, 0x4A15}}});
  expect_fall_back_in_step(kBank, {{0x4866, 0x4868}, {0x486D, 0x4870}, {0x4879, 0x487B}, {0x4A0F, 0x4A10},
                                   {0x4A14, 0x4A15}});
}

}  // namespace
