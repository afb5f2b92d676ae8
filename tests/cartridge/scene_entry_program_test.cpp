// The program through a scene of the title's attract cycle on both models:
// sub-mode 2 in game state 7 for level 10 with the title mode on, from a
// headless-made savestate at the first frame of step 15 (the pause after
// scene 2), the translated run matches the interpreted one through scene 3's
// set-up and play, the closing and the last wait to the first frame of game
// state 8, falling back only for the handlers in RAM and for HRAM; the state
// ends with the last part shown, no part busy, the tiles stopped and all
// sound stopped. All memory agrees for 300 frames from the same state.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scene_program.h"

namespace {

class SceneEntryProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

constexpr uint8_t kSubMode = 2;
constexpr uint8_t kLevel = 10;

constexpr uint8_t kPauseAfterScene2 = 15;

// From a first run: the headless frames from the first step of game state 7
// to the first frame of step 15, and from there the frames to the first
// frame of game state 8 (scene 3's set-up, fade-in and play, the closing and
// the last wait of 64 frames); the fades differ between the models.
int frames_to_step_15(bool colour) { return colour ? 1882 : 1860; }
int frames_to_state_8(bool colour) { return colour ? 979 : 989; }

// Code in RAM: the VBlank handler, the band raster handler, the title menu's
// lower split, the colour model's far-call snippets; and HRAM, to its last
// byte h_kqv_flag.
bool in_ram_handlers(unsigned address) {
  const unsigned ranges[][2] = {
      {w_vblank_handler, 0xC8CE}, {w_stat_handler, 0xCA1B}, {0xCA80, 0xCA9E}, {w_bank12_copy_routine, 0xD356},
      {0xFF80, h_kqv_flag}};
  for (const auto& range : ranges) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  return false;
}

// The scene's state at the first frame of step 15.
std::filesystem::path make_step_15_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_scene_step_state(model, colour, dir, kSubMode, frames_to_step_15(colour), kPauseAfterScene2, kLevel);
}

TEST_P(SceneEntryProgramRunOnModel, AttractSceneRunsTranslatedIntoState8) {
  Scratch files;
  const std::filesystem::path state = make_step_15_state(model(), colour(), files.path), end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, frames_to_state_8(colour()), end);
  expect_generated_fallbacks_only_at(run, [](unsigned, unsigned address) { return in_ram_handlers(address); });
  struct Expected {
    uint16_t address;
    int value;
    const char* name;
  };
  const Expected expected[] = {
      {w_game_state, 8, "w_game_state"},          {w_game_substate, 0, "w_game_substate"},
      {w_screen_step, 2, "w_screen_step"},        {w_scene_busy, 0, "w_scene_busy"},
      {w_anim_tiles_delay, 0, "w_anim_tiles_delay"}, {w_step_timer, 0, "w_step_timer"},
      {w_step_timer + 1, 0, "w_step_timer + 1"}, {w_sound_stopped, 1, "w_sound_stopped"},
      {w_screen_state, kSubMode, "w_screen_state"},
  };
  for (const Expected& e : expected) EXPECT_EQ(dumped_byte(end, e.address), e.value) << e.name;
}

TEST_P(SceneEntryProgramRunOnModel, FullMemoryAgreesFor300Frames) {
  Scratch files;
  const std::filesystem::path state = make_step_15_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, SceneEntryProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
