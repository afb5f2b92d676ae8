// Game state 16 in the program, on both models, from a savestate on the
// level-selection map with the cursor on position 33, no level kept and
// w_bcd_counter6 at 150. From it A on the map's way out into game state 16,
// the menu's row 2, the fee, the tally's rest at once, a wrong move in each
// of three turns, the best-score box and the closing steps back to the menu
// run with translated and interpreted code agreeing; with all memory for 300
// frames. From the third turn's wait the pause box opens and its menu
// ends the game, once without memory and once with all memory.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "differential/input_script.h"
#include "state/savestate.h"
#include "machine/machine.h"
#include "support/fixtures.h"
#include "support/program_run.h"
#include "support/save_data.h"

namespace {

class GameState16ProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// `model` run headless from the savestate `from` for `frames` frames, with
// the presses, into the savestate `to`.
void run_headless(const std::string& model, const std::filesystem::path& from, int frames, const std::string& presses,
                  const std::filesystem::path& to) {
  const ProgramRun run = run_program(model + " --headless --load-state-file '" + from.string() + "' --limit-frames " +
                                     std::to_string(frames) + presses + " --save-state-file '" + to.string() + "'");
  ASSERT_EQ(run.exit_code, 0) << run.log;
}

// Frame 200 of the program, in the intro, turned into the map as its entry
// screen's button leaves it (00:28F8: sub-state 6, a fade asked for, all
// sound stopped), the STAT interrupt off, with the game completed (progress
// mode 2, which opens position 33, Left from level 24), no level kept,
// position 33 chosen and w_bcd_counter6 at 150; run on through the map's
// set-up into its frame step: "map.state" in `dir`.
constexpr int kMapSetUpFrames = 40;

void make_map_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path leaving = dir / "leaving.state", map = dir / "map.state";
  QVContextPtr ctx = context_at_intro_frame(model, colour, dir);
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  memory(c, w_game_state) = 1;
  memory(c, w_game_substate) = 6;
  memory(c, w_fade_active) = 1;
  memory(c, w_pause_state) = 0;
  memory(c, w_scene_select) = 0;
  memory(c, w_level_load_flags) = 0;
  memory(c, w_kept_level) = 0xFF;
  memory(c, w_progress_mode) = 2;
  memory(c, w_level) = 0x33;
  memory(c, w_sound_stopped) = 1;
  put(c, w_bcd_counter6, {0x00, 0x01, 0x50});
  qv_write8(c, 0xFFFF, uint8_t(qv_read8(c, 0xFFFF) & ~0x02));  // the intro's raster split off
  qv_write8(c, 0xFF41, 0);
  qv_write8(c, 0xFF45, 0);
  ASSERT_TRUE(qv_context_save_state_file(c, leaving.c_str()));
  run_headless(model, leaving, kMapSetUpFrames, "", map);
  QVContextPtr on_map = context_in_state(colour, map);
  ASSERT_TRUE(on_map);
  qv_write8(on_map.get(), 0xFF70, 1);
  ASSERT_EQ(memory(on_map.get(), w_game_state), 1);
  ASSERT_EQ(memory(on_map.get(), w_game_substate), 10) << "the map's frame step";
  ASSERT_EQ(memory(on_map.get(), w_level), 0x33);
}

// The frames of the runs from the map (counted from emulated time).
constexpr int kRunFrames = 1400;

// The first frame in which each model's menu takes a button, after A on the
// map at frame 2 and the fades around the menu's set-up, and the first in
// which the after-save screen takes A after the presses below: from first
// runs (the colour model's fades are longer).
struct FirstAcceptedFrames {
  int menu;
  int after_save;
};

// How much later than those frames the presses come.
constexpr int kSlackFrames = 2;

FirstAcceptedFrames first_accepted_frames(bool colour) {
  return colour ? FirstAcceptedFrames{67, 1308} : FirstAcceptedFrames{50, 1239};
}

// A on the map at frame 2 enters game state 16 (the map takes A from frame
// 1); on the menu Down twice to row 2, A for the fee and A for the tally's
// rest, each press one frame long and the next one frame after its release,
// the first the tally can take; from then on a d-pad button held that is no
// kind of move 0, so that each turn's answer misses in its first frame; A on
// the after-save screen.
std::string fee_and_misses_script(bool colour, char wrong_move) {
  struct Press {
    int frame;
    char button;
    int frames;
  };
  const FirstAcceptedFrames first = first_accepted_frames(colour);
  const int menu = first.menu + kSlackFrames, held = menu + 8;
  std::string script;
  for (const Press& p : {Press{2, 'A', 1}, Press{menu, 'D', 1}, Press{menu + 2, 'D', 1}, Press{menu + 4, 'A', 1},
                         Press{menu + 6, 'A', 1}, Press{held, wrong_move, kRunFrames - held},
                         Press{first.after_save + kSlackFrames, 'A', 1}}) {
    if (!script.empty()) script += ',';
    script += std::to_string(p.frame) + ":" + p.button + ":" + std::to_string(p.frames);
  }
  return script;
}

std::string fee_and_misses(bool colour, char wrong_move) {
  return " --input \"" + fee_and_misses_script(colour, wrong_move) + "\"";
}

// A frame in the first turn's wait on either model.
constexpr int kFirstTurnFrame = 160;

// Move 0's kind from a first run in the same mode, in the first turn's wait
// at kFirstTurnFrame, and a d-pad button of another kind: Right, or Left for a
// Right move. (The kinds follow DIV, so the run's own timing decides them.)
char wrong_first_move(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path dump = dir / "kinds.json";
  const ProgramRun run = run_program(model + " --differential --differential-state '" + (dir / "map.state").string() +
                                     "' --differential-frames " + std::to_string(kFirstTurnFrame) +
                                     " --differential-no-memory" + fee_and_misses(colour, 'R') + " --dump-state '" +
                                     dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 9) << "the first turn";
  return dumped_byte(dump, w_s16_kind_sequence) == 1 ? 'L' : 'R';
}

// The progress counter of a savestate and of a state dump.
uint32_t counter_in_state(bool colour, const std::filesystem::path& state) {
  QVContextPtr ctx = context_in_state(colour, state);
  return ctx ? progress_counter(ctx.get()) : 0;
}

uint32_t dumped_counter(const std::filesystem::path& dump) {
  uint32_t counter = 0;
  for (int byte : dumped_bytes(dump, w_progress_counter, 4)) counter = counter << 8 | uint32_t(byte);
  return counter;
}

// Three misses end the game; the closing steps save the progress, A on the
// after-save screen leaves it, and the menu's set-up runs again, the fee
// taken from w_bcd_counter6; the menu takes buttons again from frame 1377 on
// the colour model and from 1286 on the monochrome one.
TEST_P(GameState16ProgramRunOnModel, FeeThreeMissesAndTheClosingStepsRunTranslated) {
  Scratch files;
  make_map_state(model(), colour(), files.path);
  const std::string presses = fee_and_misses(colour(), wrong_first_move(model(), colour(), files.path));
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "map.state").string() +
                                     "' --differential-frames " + std::to_string(kRunFrames) +
                                     " --differential-no-memory" + presses + " --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_bytes(dump, w_bcd_counter6, 3), (std::vector<int>{0x00, 0x00, 0x50}));
  EXPECT_EQ(dumped_counter(dump), counter_in_state(colour(), files.path / "map.state") + 1) << "the closing save";
  EXPECT_EQ(dumped_byte(dump, w_game_state), 16);
  EXPECT_EQ(dumped_byte(dump, w_game_substate), 3) << "the menu again";
}

// All memory for the first 300 frames: the menu, the fee, the play screen's
// set-up, the first turn's miss and the pause after it.
TEST_P(GameState16ProgramRunOnModel, MemoryAgreesThroughTheMenuAndTheSetUp) {
  Scratch files;
  make_map_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "map.state").string() + "' --differential-frames 300" +
                                     fee_and_misses(colour(), 'R'));
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

// The third turn's wait as the harness makes it: from the map the fee and
// the misses run frame by frame, the presses applied at each frame's start as
// the differential mode applies them, until the first frame that ends in
// sub-state 9 with two turns missed; there the pause is allowed, a game score
// of 0201 and a best score of 0200 set: "turn.state" in `dir`.
constexpr int kThirdTurnLatestFrame = 1000;

void make_third_turn_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::string presses = fee_and_misses_script(colour, wrong_first_move(model, colour, dir));
  QVContextPtr ctx = context_in_state(colour, dir / "map.state");
  ASSERT_TRUE(ctx);
  QVContext* c = ctx.get();
  QVDiffInputScript script;
  std::string error;
  ASSERT_TRUE(qv_diff_parse_input_script(presses.c_str(), &script, &error)) << error;
  QVDiffJoypadState pad;
  c->joypad_state = pad.bytes;
  const auto in_third_turn_wait = [c] {
    return memory(c, w_game_substate) == 9 && wram_byte(c, 1, w_s16_misses) == 2;
  };
  for (; !in_third_turn_wait(); ++script.frame_counter) {
    ASSERT_LT(script.frame_counter, uint64_t(kThirdTurnLatestFrame)) << "the third turn's wait";
    qv_reset_frame(c);
    qv_diff_apply_input_state(&script, c, &pad);
    qv_run_cycles(c, 0);
  }
  expect_rom_code_translated(c);
  c->joypad_state = nullptr;
  for (const auto& [address, value] : {std::pair<uint16_t, uint8_t>{w_pause_enabled, 1}, {w_game_score, 0x02},
                                       {w_game_score + 1, 0x01}, {w_best_score, 0x02}, {w_best_score + 1, 0x00}}) {
    wram_byte(c, 1, address) = value;
  }
  ASSERT_TRUE(qv_context_save_state_file(c, (dir / "turn.state").c_str()));
}

// The pause menu from the third turn: Start, Down, Up, Down and A on the
// second entry end the game through the closing steps, whose save counts one
// more progress; the box has closed with the STAT interrupt off, and the
// higher score is the best.
TEST_P(GameState16ProgramRunOnModel, PauseMenuEndsTheGameTranslated) {
  Scratch files;
  make_map_state(model(), colour(), files.path);
  make_third_turn_state(model(), colour(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "turn.state").string() +
                                     "' --differential-frames 1400 --differential-no-memory" +
                                     " --input \"10:S:2,60:D:2,70:U:2,80:D:2,100:A:2\" --dump-state '" +
                                     dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_bytes(dump, w_best_score, 2), (std::vector<int>{0x02, 0x01}));
  EXPECT_EQ(dumped_byte(dump, w_pause_state), 0);
  EXPECT_EQ(dumped_byte(dump, w_box_open), 0);
  EXPECT_EQ(dumped_byte(dump, w_stat_step), 0);
  EXPECT_EQ(dumped_byte(dump, w_box_top_line), 0) << "LYC's last value";
  EXPECT_NE(dumped_byte(dump, w_game_substate), 9) << "the game over";
  EXPECT_EQ(dumped_counter(dump), counter_in_state(colour(), files.path / "turn.state") + 1) << "the closing save";
}

// All memory for 300 frames from the third turn: Start at 10, Down at 60, A
// at 90; the pause box opens, moves its cursor and closes under the STAT
// interrupt, and its second entry ends the game: by frame 300, long before
// the turn's time could run out, the higher score is the best and the pause
// no longer allowed.
TEST_P(GameState16ProgramRunOnModel, MemoryAgreesThroughThePauseBox) {
  Scratch files;
  make_map_state(model(), colour(), files.path);
  make_third_turn_state(model(), colour(), files.path);
  const std::filesystem::path dump = files.path / "end.json";
  const ProgramRun run = run_program(model() + " --differential --differential-state '" +
                                     (files.path / "turn.state").string() + "' --differential-frames 300" +
                                     " --input \"10:S:2,60:D:2,90:A:2\" --dump-state '" + dump.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
  EXPECT_EQ(dumped_byte(dump, w_pause_state), 0);
  EXPECT_EQ(dumped_byte(dump, w_pause_enabled), 0);
  EXPECT_EQ(dumped_bytes(dump, w_best_score, 2), (std::vector<int>{0x02, 0x01}));
}

INSTANTIATE_TEST_SUITE_P(Models, GameState16ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
