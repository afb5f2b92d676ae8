// Game state 4 in the program, on both models. The level's door into the
// counter screen is made by the harness: frame 200 of the program turned
// into the screen's first frame as the level leaves it (game state 4 at
// sub-state 0, the level to resume at sub-state 12, w_bcd_counter3 at 250,
// the level's reward not yet won). From it all memory agrees for 300 frames:
// the fade-out, the set-up, the fade-in and the round's first steps, the
// screen still running at the end.

#include <filesystem>
#include <string>

#include "state/savestate.h"
#include "machine/machine.h"
#include "support/fixtures.h"
#include "support/program_run.h"

namespace {

class CounterScreenProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// "entry.state" in `dir`.
void make_card_game_entry_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path start = dir / "start.state";
  const ProgramRun run = run_program(model + " --headless --limit-frames 200 --save-state-file '" + start.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, start);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  qv_write8(c, 0xFF70, 1);
  memory(c, w_game_state) = 4;
  memory(c, w_game_substate) = 0;
  memory(c, w_return_substate) = 0x12;
  put(c, w_bcd_counter3, {0x02, 0x50});
  memory(c, w_level_bit1_set) = 0;
  ASSERT_TRUE(qv_context_save_state_file(c, (dir / "entry.state").c_str()));
}

TEST_P(CounterScreenProgramRunOnModel, MemoryAgreesThroughTheScreensSetUp) {
  Scratch files;
  make_card_game_entry_state(model(), colour(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "entry.state").string() + "' --differential-frames 300" +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_state), 4);
  EXPECT_EQ(dumped_byte(dump, w_screen_mode), 0);
  EXPECT_GE(dumped_byte(dump, w_game_substate), 4) << "past the set-up and the fade-in";
}

INSTANTIATE_TEST_SUITE_P(Models, CounterScreenProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
