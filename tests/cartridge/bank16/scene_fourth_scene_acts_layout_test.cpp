// What stands where other code relies on it in scene 4's acts: the steps of
// its step list, the units that read the list's bytes as code, the three
// scripts' state tables word for word, and the bounce with its end marker.

#include <numeric>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x16;

TEST(SceneFourthSceneActsLayout, StepsAndStatesStandWhereTheStepListAndScriptsNameThem) {
  expect_labels_at(kBank, {
      {0x5BE7, scene4_act_1_opening},      {0x5BF3, scene4_act_1},
      {0x5C3E, scene4_fade_in_scrolling},  {0x5C44, scene4_act_2},
      {0x5C50, scene4_fade_out_scrolling}, {0x5C56, scene4_fade_in_with_figure},
      {0x5C5F, scene4_act_3},              {0x5C73, scene4_act_3_script},
      {0x5CF5, scene4_bounce_steps},       {0x5D3D, scene4_act_2_script},
      {0x5D61, scene4_act_1_script},
  });
  expect_instruction_starts(kBank, 0x5BE7, {0x5BF3, 0x5C3E, 0x5C44, 0x5C50, 0x5C56, 0x5C5F, 0x5C73});
  // The fade-in with the figure's unit starts on the operand bytes before it.
  expect_fall_back_in_step(kBank, {{0x5C50, 0x5C54}});
}

// The step list (16:5BA7-5BE6) is read as code by two units besides the
// head's: one from 16:5BC6 up to the return that the low byte of entry 19
// (16:7BC9) reads as, within the list and clear of the opening's unit from
// 16:5BE0, which runs on into the opening step.
TEST(SceneFourthSceneActsLayout, TheStepListsBytesReadAsCodeEndWithinIt) {
  expect_fixed_instructions({{0x5BC6, 0x5BCD, 0xC9, "the return that ends the list's first unit"},
                             {0x5BE0, 0x5BE7, 0xCD, "the opening step"}}, kBank);
  EXPECT_EQ(rom_word(kBank, 0x5BA7 + 2 * 19), 0x7BC9);
  expect_translated_regions(kBank, {{"func", 0x5BA3, {}}, {"body", 0x5BC6, {}}, {"body", 0x5BE0, {0x5BE7}}});
}

TEST(SceneFourthSceneActsLayout, TheScriptsStateTablesWordForWord) {
  const uint16_t w40 = 0x5476, w20 = 0x5598, end = 0x507E;
  expect_dispatch_tables(kBank, 0x5CF5, {
      {0x5C73, 0x5C7B, {w40, 0x5C9B, 0x5CA7, w40, 0x5CB4, 0x5CD4, 0x5D06, 0x5D0F, 0x5D15, 0x5D1E, 0x5D24,
                        w20, 0x5D2C, 0x5D35, w40, end}},
  });
  expect_instruction_starts(kBank, 0x5D06, {0x5D0F, 0x5D15, 0x5D1E, 0x5D24, 0x5D2C, 0x5D35, 0x5D3D});
  expect_dispatch_tables(kBank, 0x5D61, {{0x5D3D, 0x5D45, {w40, 0x5E75, 0x5D4F, w40, end}}});
  expect_dispatch_tables(kBank, 0x5E95, {
      {0x5D61, 0x5D69, {w40,    0x593B, 0x5DC7, 0x5965, 0x596E, 0x5974, 0x597C, 0x5982, 0x59AC, 0x59E2,
                        0x59EB, 0x5974, 0x59F1, 0x5DE4, 0x5A0C, 0x5DF6, 0x5A0C, 0x5E08, 0x5965, 0x5A39,
                        0x5974, 0x5A3F, 0x5A45, 0x5A60, 0x5A6D, 0x5A7A, 0x5A8A, w40,    0x5E1A, 0x583E,
                        0x5E28, 0x583E, 0x5E36, 0x5863, w20,    0x586B, 0x5871, w20,    0x5E44, 0x5E4A,
                        w20,    0x5E56, 0x5E67, 0x5E75, 0x5E86, w40,    end}},
  });
}

// Sixteen changes of y, up first, that add up to 0, then the marker.
TEST(SceneFourthSceneActsLayout, TheBounceComesBackAndEndsOnItsMarker) {
  const std::vector<uint8_t> steps = rom_bytes_of(kBank, 0x5CF5, 17);
  EXPECT_EQ(steps[16], 0x80);
  EXPECT_LT(int8_t(steps[0]), 0);
  const int sum = std::accumulate(steps.begin(), steps.begin() + 16, 0,
                                  [](int s, uint8_t b) { return s + int8_t(b); });
  EXPECT_EQ(sum, 0);
  for (int i = 0; i < 16; ++i) EXPECT_NE(steps[size_t(i)], 0x80) << i;
}

}  // namespace
