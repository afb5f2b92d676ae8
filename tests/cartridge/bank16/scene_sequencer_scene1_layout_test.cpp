// What stands where other code relies on it in scene 1's code of bank 16 and
// the routines every scene shares from its range: the section frames and
// ends, the two scripts' state tables word for word, the patch lists, the
// trail drawer with its call from section 2, and the shared script states.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kCallNz = 0xC4;

TEST(SceneSequencerScene1Layout, RoutinesStandWhereOtherCodeFixesThem) {
  expect_labels_at(kBank, {
      {0x4EED, scene1_section_1},           {0x4EF3, scene1_section_2},
      {0x4F15, scene1_section_2_script},    {0x4F4D, scene1_start_actor1},
      {0x4F56, scene1_start_actor9},        {0x4F65, scene1_start_actor8},
      {0x4F74, scene1_start_actor7},        {0x4F83, scene1_place_risers},
      {0x4FA2, scene1_rise_and_vanish},     {0x4FCA, scene1_behind_background},
      {0x4FD5, scene1_hide_actors_1_and_7}, {0x4FF3, scene1_object_down_1},
      {0x5000, scene1_hide_actors_8_and_9}, {0x501E, scene1_object_down_2},
      {0x502B, scene1_player_walks_out},    {0x503B, scene1_player_walks_in},
      {0x5041, scene1_walk_left_out},       {0x504D, scene1_place_descenders},
      {0x506C, scene1_walk_left_in},        {0x507E, end_scene_script},
      {0x5086, scene1_shake_script},        {0x50A0, start_scene_shake},
      {0x50B9, scene1_scroll_up_to_e2},     {0x50C9, scene1_shake_wait_78},
      {0x53E0, end_section_with_screen},    {0x53EB, draw_actor0_with_trail},
      {0x544E, end_section_without_screen}, {0x5476, scene_script_wait_40},
      {0x554B, scene_descend_actors_0_and_6}, {0x556D, scene_actor_to_front},
      {0x557C, scene_descend_actor0},       {0x5598, scene_script_wait_20},
  });
  // Where the next routines of the range begin, the code above ends.
  for (const auto& [from, next] : {std::pair{0x507E, 0x5086}, std::pair{0x50C9, 0x50D2},
                                   std::pair{0x53E0, 0x53EB}, std::pair{0x544E, 0x5459},
                                   std::pair{0x5476, 0x547F}, std::pair{0x5598, 0x55A1}}) {
    expect_instruction_starts(kBank, uint16_t(from), {uint16_t(next)});
  }
  // Section 2 calls the trail drawer from 4F0F; the trail drawer's unit
  // starts on the operand byte before it.
  expect_fixed_operands(kBank, {{0x4EF3, 0x4F0F, kCallNz, 0x53EB, "the trail drawer while actor 0 is shown"}});
  expect_fall_back_in_step(kBank, {{0x53E0, 0x53EA}});
}

// The two scripts' heads end with their rst right before their state tables.
TEST(SceneSequencerScene1Layout, TheScriptsStateTablesWordForWord) {
  const uint16_t w40 = 0x5476, w20 = 0x5598, end = 0x507E;
  // Decoded straight from the tables' ends up to the first patch list and
  // the closing sections.
  expect_dispatch_tables(kBank, 0x4FF3, {
      {0x4F15, 0x4F1D, {w40, 0x4F4D, 0x4F56, 0x4F65, 0x4F74, w40, 0x4F83, 0x4FA2, w20, 0x4FD5, w40, 0x5000,
                        w40, 0x502B, 0x5041, w40, 0x504D, 0x554B, 0x557C, w40, 0x503B, 0x506C, w40, end}},
  });
  expect_dispatch_tables(kBank, 0x50D2, {{0x5086, 0x5094, {w40, 0x50A0, w40, 0x50B9, 0x50C9, end}}});
}

TEST(SceneSequencerScene1Layout, ThePatchListsMoveTheObjectDownARowEach) {
  expect_rom_bytes(kBank, {
      {0x4FF3, {0x98, 0x9A, 0x0E, 0x98, 0x9B, 0x0E, 0x98, 0xBA, 0x30, 0x98, 0xBB, 0x31, 0x80}},
      {0x501E, {0x98, 0xBA, 0x0E, 0x98, 0xBB, 0x0E, 0x98, 0xDA, 0x30, 0x98, 0xDB, 0x31, 0x80}},
  });
}

}  // namespace
