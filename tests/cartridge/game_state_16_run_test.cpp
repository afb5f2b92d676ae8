// Game state 16 in the program, on both models. The level-selection map that
// leads there is not built yet, so the savestate is made at the state's entry
// with what the map's way out leaves (21:6B2A): game state 16 at step 0, no
// panel, the step timer cleared, a fade asked for, the STAT interrupt off,
// all sound stopped, no level kept, position 33 and w_bcd_counter6 at 150.
// From it the menu's row 2, the fee, the tally's rest at once, a wrong move
// in each of three turns and the closing steps back to the menu run with
// translated and interpreted code agreeing; with all memory for 300 frames.

#include <filesystem>
#include <string>
#include <vector>

#include "state/savestate.h"
#include "machine/machine.h"
#include "support/fixtures.h"
#include "support/program_run.h"

namespace {

class GameState16ProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// Frame 200 of the program, in the intro, turned into the entry of
// game state 16 as the map leaves it: "entry.state" in `dir`.
void make_entry_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path start = dir / "start.state";
  const ProgramRun run = run_program(model + " --headless --limit-frames 200 --save-state-file '" + start.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, start);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  qv_write8(c, 0xFF70, 1);
  memory(c, w_game_state) = 16;
  memory(c, w_game_substate) = 0;
  memory(c, w_overlay_step) = 0;
  put(c, w_step_timer, {0, 0});
  memory(c, w_fade_active) = 1;
  memory(c, w_pause_state) = 0;
  memory(c, w_scene_select) = 0;
  memory(c, w_kept_level) = 0xFF;
  memory(c, w_level) = 0x33;
  memory(c, w_sound_stopped) = 1;
  put(c, w_bcd_counter6, {0x00, 0x01, 0x50});
  qv_write8(c, 0xFFFF, uint8_t(qv_read8(c, 0xFFFF) & ~0x02));  // 00:28C2: no STAT interrupt
  qv_write8(c, 0xFF41, 0);
  qv_write8(c, 0xFF45, 0);
  ASSERT_TRUE(qv_context_save_state_file(c, (dir / "entry.state").c_str()));
}

// The menu open by frame 64, Down twice to row 2, A for the fee, A for the
// tally's rest; from frame 120, in the fade-out towards the play screen, a
// d-pad button held that is no kind of move 0, so that each turn's answer
// misses in its first frame; the closing steps are back at the menu by frame
// 1200.
std::string fee_and_misses(char wrong_move) {
  return std::string(" --input \"80:D:2,90:D:2,100:A:2,110:A:2,120:") + wrong_move + ":1280\"";
}

// Move 0's kind from a first run in the same mode, in the first turn's wait
// at frame 250, and a d-pad button of another kind: Right, or Left for a
// Right move. (The kinds follow DIV, so the run's own timing decides them.)
char wrong_first_move(const std::string& model, const std::filesystem::path& dir) {
  const std::filesystem::path dump = dir / "kinds.json";
  const ProgramRun run = run_program(model + " --differential --differential-state '" + (dir / "entry.state").string() +
                                     "' --differential-frames 250 --differential-no-memory" + fee_and_misses('R') +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 9) << "the first turn";
  return dumped_byte(dump, w_s16_kind_sequence) == 1 ? 'L' : 'R';
}

// Three misses end the game; the closing steps run and the menu is up again,
// the fee taken from w_bcd_counter6.
TEST_P(GameState16ProgramRunOnModel, FeeThreeMissesAndTheClosingStepsRunTranslated) {
  Scratch files;
  make_entry_state(model(), colour(), files.path);
  const std::string presses = fee_and_misses(wrong_first_move(model(), files.path));
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "entry.state").string() +
                                     "' --differential-frames 1400 --differential-no-memory" + presses +
                                     " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_bytes(dump, w_bcd_counter6, 3), (std::vector<int>{0x00, 0x00, 0x50}));
  EXPECT_EQ(dumped_byte(dump, w_game_state), 16);
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 3) << "the menu again";
}

// All memory for the first 300 frames: the menu, the fee, the play screen's
// set-up and the first turn's wait.
TEST_P(GameState16ProgramRunOnModel, MemoryAgreesThroughTheMenuAndTheSetUp) {
  Scratch files;
  make_entry_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "entry.state").string() + "' --differential-frames 300" +
                                     fee_and_misses('R'));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, GameState16ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
