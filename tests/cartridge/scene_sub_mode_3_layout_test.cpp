// Where sub-mode 3's first scene stands: its entry, frame handler, the pair's
// bob and its step table, the script's dispatcher just before its table, and
// the step list and script table word for word.

#include <numeric>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode3Layout, RoutinesStandWhereTheScenesReachThem) {
  expect_labels_at(kBank, {{0x5F6F, run_sub_mode3},
                           {0x5F95, run_sub_mode3_scene1},
                           {0x5FA8, bob_and_draw_pair},
                           {0x5FD5, scene_pair_bob_steps},
                           {0x6031, run_sub_mode3_scene1_script}});
  EXPECT_EQ(rom_byte(kBank, 0x60A5), 0xC9) << "the last step's return ends the range";
}

TEST(SceneSubMode3Layout, DispatchersStandBeforeTheirTablesOfSteps) {
  expect_dispatch_tables(kBank, 0x60A6, {
      {0x5F6F, 0x5F73, {0x3C23, 0x4248, 0x40AE, 0x4026, 0x4281, 0x1EFB, 0x3DB2, 0x5F95, 0x1C20, 0x4261, 0x3D9E, 0x4281,
                        0x1EFB, 0x5FE5, 0x3DC6, 0x41AD, 0x4023}},
      {0x6031, 0x6039, {0x41C1, 0x604D, 0x6056, 0x41C1, 0x6065, 0x6073, 0x41C1, 0x6081, 0x6091, 0x609E}}
  });
  expect_fixed_operands(kBank, {{0x5F6F, 0x5F6F, 0xFA, w_game_substate, "the step list on w_game_substate"},
                                {0x5F95, 0x5F95, 0xCD, 0x6031, "scene 1's script"},
                                {0x5F95, 0x5FA2, 0xCD, 0x5FA8, "the pair"},
                                {0x5F95, 0x5FA5, 0xC3, 0x4061, "scene 1's frame end"},
                                {0x6031, 0x6031, 0x21, w_script_timer, "script 1's timer"}});
}

// The pair's 16 bob steps sum to 0, so it returns to its start every cycle.
TEST(SceneSubMode3Layout, BobStepsReturnToTheStart) {
  const std::vector<uint8_t> steps = rom_bytes_of(kBank, 0x5FD5, 16);
  EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0, [](int s, uint8_t b) { return s + int8_t(b); }), 0);
  EXPECT_TRUE(starts_instruction(0x5FA8, 0x5FD2, kBank)) << "the pair's last jump ends before the steps";
}

}  // namespace
