// The level-selection map in the program, on both models: from a savestate
// at the map's entry with a level kept in progress, a refused and a granted
// cursor move, another level chosen and the level in progress dropped on the
// confirmation screen, translated and interpreted runs agreeing for 300
// frames, all memory compared.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include "state/savestate.h"
#include "support/fixtures.h"
#include "support/map_entry.h"
#include "support/program_run.h"

namespace {

class LevelMapProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model_option() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// Frame 200 of the program, in the intro, turned into the map's entry as the
// way back to it leaves it (00:28F8: game state 1 at step 6, the sound
// stopped, a fade asked for), with the STAT interrupt off: progress mode 2,
// levels 0-3 and 24 open, level 2 kept in progress (the level-in-progress
// bit of w_level_load_flags set beside bit 1), the cursor on level 0.
void make_map_state(const std::string& model, bool colour, const std::filesystem::path& state) {
  QVContextPtr ctx = context_at_intro_frame(model, colour, state.parent_path());
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  enter_map(c, 0, 2);
  ASSERT_TRUE(qv_context_save_state_file(c, state.c_str()));
}

// From the map's entry, the map runs by frame 30: Right at 50 tries level 25,
// which is closed, and the cursor stays; Down at 70 moves it to level 1; A at
// 90 chooses level 1, not the kept level, so the confirmation screen comes up
// (by frame 120) on its first option; Left at 140 takes the other, which A at
// 160 confirms: the level in progress is dropped and level 1 is played. All
// memory agrees between translated and interpreted runs for 300 frames.
const char* const kChooseAnotherLevel = "50:R:2,70:D:2,90:A:2,140:L:2,160:A:2";

TEST_P(LevelMapProgramRunOnModel, AnotherLevelDropsTheKeptOneInLockstep) {
  Scratch files;
  const std::filesystem::path state = files.path / "map.state", dump = files.path / "end.json";
  make_map_state(model_option(), colour(), state);
  const ProgramRun run = run_program(model_option() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --input \"" + kChooseAnotherLevel +
                                     "\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_level), 1) << "level 25 refused, level 1 granted and chosen";
  EXPECT_EQ(dumped_byte(dump, w_kept_level), 0xFF);
  EXPECT_EQ(dumped_byte(dump, w_level_load_flags) & 0xFC, 0) << "no level in progress";
}

INSTANTIATE_TEST_SUITE_P(Models, LevelMapProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
