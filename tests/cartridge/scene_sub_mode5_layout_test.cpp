// Where sub-mode 5 of the scene screens stands: the entries that the step
// list and the scripts' tables reach, the dispatchers just before their
// tables, the tables word for word, and the calls of the frame handlers.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode5Layout, RoutinesStandWhereTheScenesReachThem) {
  expect_labels_at(kBank, {{0x6644, run_sub_mode5},
                           {0x6676, run_sub_mode5_scene1},
                           {0x6686, run_sub_mode5_scene2},
                           {0x668F, fade_in_sub_mode5_scene3},
                           {0x6699, run_sub_mode5_scene3},
                           {0x66B7, draw_sub_mode5_row},
                           {0x66C4, close_sub_mode5},
                           {0x66CD, run_sub_mode5_scene3_script},
                           {0x6824, run_sub_mode5_scene2_script},
                           {0x6871, run_sub_mode5_scene1_script},
                           {0x6896, sm5_set_figure_and_advance}});
  EXPECT_EQ(rom_byte(kBank, 0x68DF), 0xC9) << "the last step's return ends the range";
  EXPECT_EQ(rom_byte(kBank, 0x66CB), 0x99) << "the closing jump's operand, where scene 3's script body begins";
}

// Each dispatcher ends with its rst $28 right before its table, whose words
// are the steps in the order the scenes take them; every step of this range
// starts an instruction.
TEST(SceneSubMode5Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  expect_dispatch_tables(kBank, 0x68E0, {
      {0x6644, 0x6648, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x6676, 0x1C20, 0x4261, 0x3D9E, 0x4281,
                        0x1EFB, 0x6686, 0x1C20, 0x4261, 0x3D9E, 0x4281, 0x668F, 0x6699, 0x66C4, 0x41AD, 0x4023}},
      {0x66CD, 0x66D5, {0x4236, 0x66F3, 0x4236, 0x66FC, 0x670A, 0x6733, 0x6762, 0x4236, 0x677D, 0x6785, 0x67A8, 0x67CE,
                        0x67F5, 0x422D, 0x681C}},
      {0x6824, 0x682C, {0x41C1, 0x6840, 0x6845, 0x41C1, 0x6850, 0x6855, 0x41CA, 0x685D, 0x41D3, 0x6869}},
      {0x6871, 0x6879, {0x41C1, 0x6893, 0x689C, 0x41C1, 0x68A7, 0x68B1, 0x41CA, 0x68B9, 0x41C1, 0x68C3, 0x68CD, 0x41CA,
                        0x68D8}}
  });
  expect_instruction_starts(kBank, 0x6893, {0x6896});
}

// What the dispatchers read and count, and the calls and frame ends of the
// handlers: the closing raster effect and actor 7 before the frame end that
// never advances.
TEST(SceneSubMode5Layout, HandlersCallTheirScriptsAndFrameEnds) {
  expect_fixed_operands(kBank, {{0x6644, 0x6644, 0xFA, w_game_substate, "the step list on w_game_substate"},
                                {0x6676, 0x6676, 0xCD, 0x6871, "scene 1's script"},
                                {0x6676, 0x667D, 0xC4, 0x4967, "the figure's hop"},
                                {0x6676, 0x6683, 0xC3, 0x4061, "scene 1's frame end"},
                                {0x6686, 0x6686, 0xCD, 0x6824, "scene 2's script"},
                                {0x6686, 0x668C, 0xC3, 0x4061, "scene 2's frame end"},
                                {0x668F, 0x668F, 0xCD, 0x1EFB, "scene 3's fade-in"},
                                {0x668F, 0x6692, 0xCD, 0x66B7, "the row drawn while it fades in"},
                                {0x668F, 0x6695, 0xCD, 0x1A1D, "the unfilled sprites blanked"},
                                {0x6699, 0x6699, 0xCD, 0x66CD, "scene 3's script"},
                                {0x6699, 0x66B4, 0xC3, 0x407D, "scene 3's frame end"},
                                {0x66C4, 0x66C4, 0xCD, 0x3DC6, "the closing raster effect"},
                                {0x66C4, 0x66C7, 0xCD, 0x4543, "actor 7"},
                                {0x66C4, 0x66CA, 0xC3, 0x4099, "the frame end that never advances"},
                                {0x66CD, 0x66CD, 0x21, w_script5_timer, "scene 3's timer"},
                                {0x66CD, 0x66D1, 0xFA, w_script5_state, "scene 3's index"},
                                {0x6824, 0x6824, 0x21, w_script_timer, "scene 2's timer"},
                                {0x6871, 0x6871, 0x21, w_script_timer, "scene 1's timer"},
                                {0x6871, 0x6875, 0xFA, w_script_state, "scene 1's index"}});
}

}  // namespace
