// What stands where other code relies on it in scene 6's code of bank 16:
// its steps and frame, the three scripts' state tables word for word, the
// two cell lists byte for byte, and the colour request other code names.

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x16;
constexpr uint8_t kStoreA = 0xEA;

TEST(SceneSixthSceneLayout, RoutinesStandWhereOtherCodeFixesThem) {
  expect_labels_at(kBank, {
      {0x6356, scene6_opening},          {0x635F, scene6_section_1},
      {0x6368, scene6_frame},            {0x638D, scene6_section_2},
      {0x6396, scene6_first_screen_script}, {0x640E, scene6_cells_open},
      {0x6471, scene6_second_screen_script}, {0x64C7, scene6_cells_closed},
      {0x64E5, scene6_still_view},       {0x6535, scene6_closing_section_3},
      {0x6544, scene6_closing_script},   {0x6577, scene6_start_walker},
  });
  // The steps' last jumps, the frame's and the closing section's, each right
  // before the next routine.
  expect_instruction_starts(kBank, 0x6356, {0x635F, 0x6365, 0x6368, 0x638A, 0x638D, 0x6393, 0x6396});
  expect_instruction_starts(kBank, 0x6535, {0x6541, 0x6544});
  // The colour request of the closing script, which writes effect 6.
  expect_fixed_operands(kBank, {{0x655E, 0x6565, kStoreA, w_kqv_effect, "the colour effect request"}});
}

TEST(SceneSixthSceneLayout, TheScriptsStateTablesWordForWord) {
  const uint16_t w40 = 0x5476, w20 = 0x5598, end = 0x507E;
  expect_dispatch_tables(kBank, 0x640E, {
      {0x6396, 0x639E, {w40, 0x63C2, 0x63C8, w20, 0x63D4, 0x63DF, 0x641B, w40, 0x6426, 0x6432, w20,
                        0x63C2, 0x644E, 0x645A, 0x6463, 0x6469, w40, end}},
  });
  expect_instruction_starts(kBank, 0x641B, {0x6426, 0x6432, 0x644E, 0x645A, 0x6463, 0x6469, 0x6471});
  expect_dispatch_tables(kBank, 0x64C7, {
      {0x6471, 0x6479, {w40, 0x63C2, 0x63C8, w20, 0x63D4, 0x64A7, 0x64D4, 0x641B, w40, 0x64E5, w20, 0x64F3,
                        0x64FB, 0x6503, 0x6518, 0x641B, w40, 0x6529, 0x6469, 0x652F, 0x6469, w40, end}},
  });
  expect_instruction_starts(kBank, 0x64D4, {0x64E5, 0x64F3, 0x64FB, 0x6503, 0x6518, 0x6529, 0x652F, 0x6532});
  expect_dispatch_tables(kBank, 0x657F, {
      {0x6544, 0x654C, {0x513F, 0x655E, 0x662F, 0x5151, 0x5174, 0x656E, 0x5198, 0x6577, 0x42DD}},
  });
  expect_instruction_starts(kBank, 0x655E, {0x657C, 0x657F});
}

TEST(SceneSixthSceneLayout, TheCellListsChangeTheSameTwoByTwoCells) {
  expect_rom_bytes(kBank, {
      {0x640E, {0x98, 0x44, 0x52, 0x98, 0x45, 0x53, 0x98, 0x64, 0x62, 0x98, 0x65, 0x63, 0x80}},
      {0x64C7, {0x98, 0x44, 0x30, 0x98, 0x45, 0x31, 0x98, 0x64, 0x40, 0x98, 0x65, 0x41, 0x80}},
  });
}

}  // namespace
