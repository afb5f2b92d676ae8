// What stands where other code relies on it among the closing screen's movers
// of bank 13: the entry that the far-call snippet calls, the sub-state
// routines behind both dispatch tables, the path tables with their lengths and
// end markers, the pose routines ending where the next unit begins, and the
// translated units.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x13;

TEST(SceneSequencerClosingMoversLayout, RoutinesStandWhereTheGameFixesThem) {
  expect_labels_at(kBank, {{0x6A8E, closing_mover_idle},
                           {0x6A8F, run_closing_screen_movers},
                           {0x6A96, run_closing_mover_a},
                           {0x6AE0, mover_a_next},
                           {0x6CEC, mover_a_path_step},
                           {0x6CFD, run_closing_mover_b},
                           {0x6D49, mover_b_next},
                           {0x6FA8, mover_b_path_step},
                           {0x6FB9, pose_closing_mover_a},
                           {0x6FC7, pose_closing_mover_b}});
}

// Both movers' tables state by state, each routine starting an instruction.
TEST(SceneSequencerClosingMoversLayout, DispatchTablesWordForWord) {
  const uint16_t idle = 0x6A8E;
  expect_dispatch_tables(
      kBank, 0x6FCC,
      {{0x6A96, 0x6A9E, {idle,   0x6ACA, 0x6AEC, 0x6AF5, 0x6B4A, 0x6B53, 0x6B5C, 0x6B65, 0x6B92, 0x6B9B, 0x6AEC,
                         0x6BA4, idle,   idle,   idle,   idle,   idle,   0x6C01, 0x6C1F, idle,   0x6C93, 0x6C9F}},
       {0x6CFD, 0x6D05, {idle,   0x6D33, 0x6D55, 0x6D5D, 0x6D66, 0x6DAB, 0x6DB4, 0x6DBD, 0x6DC6, 0x6DEB, 0x6DB4, 0x6D5D,
                         0x6DF4, 0x6DAB, 0x6E25, 0x6DBD, 0x6E2E, 0x6E85, 0x6EB6, 0x6EBF, 0x6F36, 0x6F42, 0x6F4B}}});
}

// One signed delta a frame, as many as the path has frames, then $80.
TEST(SceneSequencerClosingMoversLayout, PathTablesEndAfterTheirFrames) {
  const std::map<uint16_t, int> paths = {{0x6B09, 64}, {0x6B79, 24}, {0x6BC0, 64}, {0x6C32, 96},
                                         {0x6CBB, 48}, {0x6D7A, 48}, {0x6DDA, 16}, {0x6E08, 28},
                                         {0x6E44, 64}, {0x6ED5, 96}, {0x6F67, 64}};
  for (const auto& [path, frames] : paths) {
    SCOPED_TRACE(testing::Message() << std::hex << path);
    for (int i = 0; i < frames; ++i) ASSERT_NE(rom_byte(kBank, path + i), 0x80) << "delta " << std::dec << i;
    EXPECT_EQ(rom_byte(kBank, path + frames), 0x80);
  }
}

// Mover B's pose ends on 6FCB, the byte that the next unit (the update-list
// clearers) begins on as a one-byte instruction.
TEST(SceneSequencerClosingMoversLayout, PosesEndWhereTheNextUnitBegins) {
  EXPECT_EQ(decode_to(kBank, 0x6FB9, 0x6FCB), 0x6FCCu) << "6FCB is the offset of mover B's jump back";
  EXPECT_TRUE(starts_instruction(0x6FCB, 0x6FCC, kBank));
}

TEST(SceneSequencerClosingMoversLayout, TranslatedUnits) {
  expect_translated_regions(
      kBank,
      {{"func", 0x6A8E, {}},
       {"body", 0x6A8F, {0x6A90}},
       {"func", 0x6A96, {}},
       {"body", 0x6A97, {0x6A98}},
       {"body",
        0x6AB3,
        {0x6ACA, 0x6AE0, 0x6AEC, 0x6AF5, 0x6B4A, 0x6B53, 0x6B5C, 0x6B65, 0x6B92, 0x6B9B, 0x6C01, 0x6C1F, 0x6C93}},
       {"body", 0x6BA4, {}},
       {"body", 0x6C9F, {}},
       {"body", 0x6CEB, {0x6CEC}},
       {"func", 0x6CFD, {}},
       {"func", 0x6CFE, {}},
       {"body",
        0x5D83,
        {0x6D1E, 0x6D33, 0x6D49, 0x6D55, 0x6D5D, 0x6D66, 0x6DAB, 0x6DB4, 0x6DBD, 0x6DC6, 0x6DEB, 0x6DF4, 0x6E25, 0x6E85,
         0x6EB6, 0x6F36, 0x6F42}},
       {"body", 0x6E2E, {}},
       {"body", 0x6EBF, {}},
       {"body", 0x6F4B, {}},
       {"body", 0x6E47, {}},
       {"body", 0x6F0F, {}},
       {"body", 0x6FA7, {0x6FA8}},
       {"body", 0x6FB9, {0x6FBD, 0x6FC7}}});
}

}  // namespace
