// Where sub-mode 1's entry, step list and frame steps stand, as the step
// list, the other scenes' code and the frame ends fix them: the entry's form
// up to the list, the 49 steps word for word, every step and routine at its
// address and the bank-14 closing effect's call.

#include <vector>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneOpeningStepsLayout, RoutinesStandWhereTheStepListAndScenesCallThem) {
  expect_labels_at(kBank, {{0x509C, run_sub_mode_1},
                           {0x50A7, sub_mode_1_steps},
                           {0x5109, play_opening_scene_1},
                           {0x5141, run_opening_scene_1_actors},
                           {0x515E, clear_actor_sfx_locks},
                           {0x5166, fade_out_opening_scene_1},
                           {0x516F, fade_in_opening_scene_2},
                           {0x5178, play_opening_scene_2},
                           {0x5192, put_scene_actor4_on_actor1},
                           {0x51AF, draw_scene_actor4_stack},
                           {0x51D7, fade_in_opening_scene_3},
                           {0x51E0, play_opening_scene_3},
                           {0x51F6, fade_out_opening_scene_3},
                           {0x5202, fade_in_opening_scene_4},
                           {0x520B, play_opening_scene_4},
                           {0x5214, run_opening_scene_4_actors},
                           {0x5222, draw_scene_actor3_twice},
                           {0x523E, fade_out_opening_scene_4},
                           {0x5247, play_opening_scene_5},
                           {0x5250, fade_out_opening_scene_5},
                           {0x5259, fade_in_opening_scene_6},
                           {0x5262, play_opening_scene_6},
                           {0x5272, run_opening_scene_6_walkers},
                           {0x5278, fade_out_opening_scene_6},
                           {0x5284, fade_in_opening_scene_7},
                           {0x528D, play_opening_scene_7},
                           {0x5296, draw_opening_scene_7_actors},
                           {0x529C, close_opening_scene_7}});
}

// The entry reads w_ambient_sfx_on, calls the ambient sound when it is set
// and dispatches w_game_substate with the rst $28 right before the list;
// the closing step calls bank 14's closing effect first.
TEST(SceneOpeningStepsLayout, EntryDispatchesRightBeforeTheListAndTheClosingCallsBank14) {
  expect_fixed_operands(kBank, {{0x509C, 0x509C, 0xFA, w_ambient_sfx_on, "ld a, (w_ambient_sfx_on)"},
                                {0x509C, 0x50A0, 0xC4, 0x5084, "call nz, the ambient sound"},
                                {0x509C, 0x50A3, 0xFA, w_game_substate, "ld a, (w_game_substate)"},
                                {0x529C, 0x529C, 0xCD, 0x3DC6, "call the closing effect's far call"}});
  expect_fixed_instructions({{0x509C, 0x50A6, 0xEF, "rst $28 before the list"}}, kBank);
}

TEST(SceneOpeningStepsLayout, StepListHoldsTheFortyNineSteps) {
  const std::vector<uint16_t> steps = {
      0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x5323, 0x52A5, 0x5109, 0x5166,  // opening, scene 1
      0x4261, 0x3D9E, 0x4281, 0x516F, 0x5178, 0x1C20,                                          // scene 2
      0x4261, 0x3D9E, 0x4281, 0x51D7, 0x51E0, 0x51F6,                                          // scene 3
      0x4261, 0x3D9E, 0x4281, 0x5202, 0x520B, 0x523E,                                          // scene 4
      0x4261, 0x3D9E, 0x4281, 0x1EFB, 0x5247, 0x5250,                                          // scene 5
      0x4261, 0x3D9E, 0x4281, 0x5259, 0x5262, 0x5278,                                          // scene 6
      0x4261, 0x3D9E, 0x4281, 0x5284, 0x528D, 0x529C,                                          // scene 7
      0x41AD, 0x4023};
  ASSERT_EQ(steps.size(), 49u);
  for (size_t n = 0; n < steps.size(); ++n) {
    EXPECT_EQ(rom_word(kBank, uint16_t(0x50A7 + 2 * n)), steps[n]) << "step " << n;
  }
}

}  // namespace
