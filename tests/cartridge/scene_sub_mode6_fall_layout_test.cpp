// Where sub-mode 6's third scene stands, as the step list and the frame
// handler that call it fix it: the script's dispatch and its table byte for
// byte, the steps, the wobble and the bounce deltas between them.

#include <numeric>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneSubMode6FallLayout, RoutinesStandAtTheirEntries) {
  expect_labels_at(kBank, {{0x69B2, run_fall6_scene_script},
                           {0x69E0, start_fall6_figure_walk},
                           {0x69E9, walk_fall6_figure_in},
                           {0x69F2, pan_fall6_with_figure},
                           {0x6A08, wobble_until_fall6_jump},
                           {0x6A1F, wobble_fall6_object},
                           {0x6A43, wobble_until_fall6_jump_ends},
                           {0x6A54, wobble_until_fall6_drop},
                           {0x6A6A, drop_fall6_object},
                           {0x6A8C, bounce_fall6_object},
                           {0x6AA8, fall6_bounce_deltas},
                           {0x6AC4, roll_fall6_object_away},
                           {0x6ADC, start_fall6_figure_walk_on},
                           {0x6AE5, walk_fall6_figure_on},
                           {0x6AF4, start_fall6_figure_rest},
                           {0x6AFD, wait_for_fall6_figure_rest},
                           {0x6B05, end_fall6_scene}});
}

// The script raises its timer and dispatches with the rst $28 eight bytes on,
// its table of 19 steps right after.
TEST(SceneSubMode6FallLayout, ScriptDispatchesThroughItsTable) {
  expect_rom_bytes(kBank, {{0x69B2, {0x21, 0xFA, 0xD0, 0x34, 0xFA, 0xF9, 0xD0, 0xEF}}});
  const uint16_t steps[] = {0x41C1, 0x69E0, 0x69E9, 0x69F2, 0x41CA, 0x6A08, 0x6A43, 0x6A54, 0x6A6A, 0x6A8C,
                            0x6AC4, 0x41B8, 0x6ADC, 0x6AE5, 0x41B8, 0x6AF4, 0x6AFD, 0x41CA, 0x6B05};
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(rom_word(kBank, 0x69BA + 2 * i), steps[i]) << "step " << i;
  }
  EXPECT_EQ(0x69BA + 2 * std::size(steps), 0x69E0u) << "the first step follows the table";
}

// 28 Y deltas: the first 16 lift the object up to 7 and bring it back, the
// last 12 up to 3 and back; each run of deltas sums to 0.
TEST(SceneSubMode6FallLayout, BounceDeltasLiftSevenThenThree) {
  const std::vector<uint8_t> bytes = rom_bytes_of(kBank, 0x6AA8, 28);
  const auto peak_and_sum = [&](size_t from, size_t to) {
    int y = 0, peak = 0;
    for (size_t i = from; i < to; ++i) {
      y += int8_t(bytes[i]);
      peak = std::min(peak, y);
    }
    return std::pair{-peak, y};
  };
  EXPECT_EQ(peak_and_sum(0, 16), (std::pair{7, 0}));
  EXPECT_EQ(peak_and_sum(16, 28), (std::pair{3, 0}));
  EXPECT_EQ(operand_of(kBank, 0x6A8C + 9), 0x6AC4) << "the stepper reads back from the table's end";
}

// The rest wait's advance ends right before the scene's end, whose
// translation begins on that jump's operand.
TEST(SceneSubMode6FallLayout, RestWaitRunsIntoTheSceneEnd) {
  expect_fixed_operands(kBank, {{0x6AFD, 0x6B02, 0xC3, 0x416A, "the rest wait's advance"},
                                {0x69B2, 0x69B2, 0x21, w_script_timer, "the script's timer"}});
  expect_straight_runs(kBank, {{0x6AFD, {0x6B02, 0x6B05}, {0x6B03}}});
  expect_fall_back_in_step(kBank, {{0x6AFD, 0x6B03}});
  expect_instruction_starts(kBank, 0x6AC4, {0x6ADC, 0x6AE5, 0x6AF4, 0x6AFD, 0x6B05});
  expect_instruction_starts(kBank, 0x69E0, {0x69E9, 0x69F2, 0x6A08, 0x6A1F, 0x6A43, 0x6A54, 0x6A6A, 0x6A8C});
}

}  // namespace
