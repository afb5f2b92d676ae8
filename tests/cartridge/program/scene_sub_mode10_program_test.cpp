// The program through sub-mode 10 on both models: from the title menu's state
// after a stop of all sound, put into game state 2 with sub-mode 10 requested
// for level 45 and the title mode off, run to the first frame of script step
// 24 (before actor 3's hops), the translated run matches the interpreted one
// to the frame that enters game state 3, without a fallback in bank 09, and
// leaves actor 3, the figure and the camera where the camera jump put them.
// All memory agrees for 300 frames from the first frame of script step 40
// (the camera jump and the jolts).
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scene_program.h"

namespace {

class SceneSubMode10ProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

constexpr uint8_t kSubMode = 10;
constexpr uint8_t kLevel = 45;
constexpr uint8_t kBeforeTheHops = 24;
constexpr uint8_t kFigureWalksIn = 40;

// From a first run: the frames from the first frame of script step 24 to the
// frame in which the step list's end enters game state 3, the same on both
// models (the fades lie before step 24).
constexpr int kFramesToGameState3 = 1123;

// The level's scene run to the first frame of script step `step`:
// "step.state" in `dir`.
std::filesystem::path make_script_step_state(const std::string& model, bool colour, const std::filesystem::path& dir,
                                             uint8_t step) {
  const std::filesystem::path start = make_level_scene_state(model, colour, dir, kSubMode, kLevel),
                              state = dir / "step.state";
  QVContextPtr ctx = run_frames_until(colour, start, "", 3000, [step](QVContext* c) {
    return memory(c, w_game_state) == 2 && memory(c, w_game_substate) == 7 && memory(c, w_script2_state) == step;
  });
  EXPECT_TRUE(ctx) << "script step " << int(step) << " by 3000 frames";
  if (ctx) {
    EXPECT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));
  }
  return state;
}

TEST_P(SceneSubMode10ProgramRunOnModel, HopsAndCameraJumpRunTranslatedIntoGameState3) {
  Scratch files;
  const std::filesystem::path state = make_script_step_state(model(), colour(), files.path, kBeforeTheHops),
                              end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, kFramesToGameState3, end);
  expect_generated_fallbacks_only_at(run, [](unsigned bank, unsigned address) {
    return bank != 0x09 || address < 0x4000 || address >= 0x8000;
  });
  struct Byte {
    uint16_t address;
    int value;
    const char* name;
  };
  const Byte bytes[] = {{w_game_state, 3, "w_game_state"},
                        {h_scroll_y, 0x38, "h_scroll_y"},
                        {h_scroll_x, 0x60, "h_scroll_x"},
                        {w_scene_actor3, 0xA8, "actor 3's Y"},
                        {uint16_t(w_scene_actor3 + 1), 0xD0, "actor 3's X"},
                        {w_player_screen_y, 0x98, "w_player_screen_y"},
                        {w_player_screen_x, 0x48, "w_player_screen_x"},
                        {uint16_t(w_player_actor + 6), 0, "the figure's state"},
                        {w_shake_flags, 0, "w_shake_flags"},
                        {w_cell_current, 0, "w_cell_current"},
                        {w_anim_tiles_delay, 0, "w_anim_tiles_delay"},
                        {w_script2_state, 0, "w_script2_state"},
                        {w_sound_stopped, 1, "w_sound_stopped"}};
  for (const Byte& b : bytes) EXPECT_EQ(dumped_byte(end, b.address), b.value) << b.name;
}

TEST_P(SceneSubMode10ProgramRunOnModel, FullMemoryAgreesThroughTheCameraJump) {
  Scratch files;
  const std::filesystem::path state = make_script_step_state(model(), colour(), files.path, kFigureWalksIn);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, SceneSubMode10ProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
