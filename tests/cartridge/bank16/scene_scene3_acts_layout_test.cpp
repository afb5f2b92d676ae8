// What stands where other code relies on it in scene 3's acts of bank 16:
// the act steps, the three scripts' state tables word for word, the states
// that scenes 4 and 5 run from their own tables, the calls of the act steps
// and the jump arc's table.

#include <numeric>
#include <vector>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint16_t kWait40 = 0x5476, kWait20 = 0x5598, kEnd = 0x507E;

TEST(SceneScene3ActsLayout, RoutinesStandWhereOtherCodeFixesThem) {
  expect_labels_at(kBank, {
      {0x5749, scene_3_steps},               {0x578D, scene3_act_1_opening},
      {0x5796, scene3_act_1},                {0x57C0, scene3_act_2},
      {0x57D6, scene3_fade_in_with_figure},  {0x57DF, scene3_act_3},
      {0x5806, scene3_act_3_script},         {0x5885, scene3_act_2_script},
      {0x58F9, scene3_act_1_script},         {0x59C2, scene3_arc},
      {0x5AA4, scene3_closing_section_1},
  });
  // The act steps run straight on to the next, the second half of the first
  // drop of act 3 starts an instruction, and the last state ends where the
  // closing sections begin.
  expect_instruction_starts(kBank, 0x578D, {0x5796, 0x57C0, 0x57D6, 0x57DF, 0x5806});
  expect_instruction_starts(kBank, 0x5830, {0x5836, 0x583E});
  expect_instruction_starts(kBank, 0x5A8A, {0x5AA4});
  // The act steps call their scripts.
  expect_fixed_operands(kBank, {
      {0x5796, 0x5796, 0xCD, 0x58F9, "act 1's script"},
      {0x57C0, 0x57C0, 0xCD, 0x5885, "act 2's script"},
      {0x57DF, 0x57DF, 0xCD, 0x5806, "act 3's script"},
  });
}

// Every state of the three tables, including those that scenes 4 and 5 run
// from theirs (5830 ... 5A8A), starts an instruction decoded from the table's
// end.
TEST(SceneScene3ActsLayout, TheScriptsStateTablesWordForWord) {
  expect_dispatch_tables(kBank, 0x5885, {
      {0x5806, 0x580E, {kWait40, 0x5830, 0x583E, 0x5847, 0x583E, 0x5855, 0x5863, kWait20, 0x586B, 0x5871, kWait40,
                        0x5879, 0x5871, 0x587F, 0x5871, kWait40, kEnd}},
  });
  expect_dispatch_tables(kBank, 0x58F9, {
      {0x5885, 0x588D, {kWait40, 0x589D, 0x58AE, 0x58B7, 0x58CB, 0x58DA, kWait40, kEnd}},
  });
  expect_dispatch_tables(kBank, 0x59C2, {
      {0x58F9, 0x5901, {kWait40, 0x593B, 0x5948, 0x5965, 0x596E, 0x5974, 0x597C, 0x5982, 0x59AC, 0x59E2,
                        0x59EB, 0x5974, 0x59F1, 0x59FA, 0x5A0C, 0x5A15, 0x5A0C, 0x5A27, 0x5965, 0x5A39,
                        0x5974, 0x5A3F, 0x5A45, 0x5A60, 0x5A6D, 0x5A7A, 0x5A8A, kWait40, kEnd}},
  });
  expect_instruction_starts(kBank, 0x59E2, {0x59EB, 0x59F1, 0x59FA, 0x5A0C, 0x5A15, 0x5A27, 0x5A39, 0x5A3F,
                                             0x5A45, 0x5A60, 0x5A6D, 0x5A7A, 0x5A8A});
}

// The arc: 32 changes of Y, rising first then falling, back to its height;
// read through DE = its end with X + 2 a frame, 64 pixels in all.
TEST(SceneScene3ActsLayout, TheJumpArcRisesThenFallsBack) {
  const std::vector<uint8_t> arc = rom_bytes_of(kBank, 0x59C2, 32);
  std::vector<int> steps(arc.begin(), arc.end());
  for (int& s : steps) s = int8_t(s);
  EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 0);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i] < 0, i < 16) << i;
    EXPECT_NE(steps[i], 0) << i;
  }
  expect_fixed_operands(kBank, {
      {0x59AC, 0x59AF, 0x11, 0x59E2, "the arc's end"},
      {0x59AC, 0x59B2, 0x0E, 0x02, "two right a frame"},
      {0x59AC, 0x59B4, 0xCD, 0x3C00, "the table motion"},
  });
}

}  // namespace
