// The program through sub-mode 3's closing on both models: from a
// headless-made savestate at the first frame of step 9 (the pause after
// scene 1) of game state 7 with sub-mode 3 requested, made from the title
// menu's state after a stop of all sound, the translated run matches the
// interpreted one through scene 2 (the bands opened with the preset at
// 14:507C and animated tiles, the falls) and the closing to the first frame of the
// last wait, falling back only for the handlers and the fade's routine in RAM
// and for HRAM; by then the bands are closed, the LYC interrupt is off with the first
// split named next, and the scene's song is paused. All memory agrees for 300
// frames from the same state.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scene_program.h"

namespace {

class ScenePagesProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

constexpr uint8_t kSubMode = 3;
constexpr uint8_t kPauseAfterScene1 = 9;
// From a first run: the headless frames from the first step of game state 7
// to the first frame of step 9, and from there the frames to the first frame
// of the last wait; the fades differ between the models.
int frames_to_step_9(bool colour) { return colour ? 793 : 771; }
int frames_to_last_wait(bool colour) { return colour ? 893 : 903; }
// The last wait's place in the step list.
constexpr int kLastWaitStep = 15;

std::filesystem::path make_step_9_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_scene_step_state(model, colour, dir, kSubMode, frames_to_step_9(colour), kPauseAfterScene1);
}

// Code in RAM: the VBlank handler, the band raster handler, the title menu's
// lower split, the fade's upload routine; and HRAM, to its last byte h_kqv_flag.
bool in_ram_handlers(unsigned address) {
  const unsigned ranges[][2] = {
      {w_vblank_handler, 0xC8CE}, {w_stat_handler, 0xCA1B}, {0xCA80, 0xCA9E}, {w_pal_upload_routine, 0xD61A},
      {0xFF80, h_kqv_flag}};
  for (const auto& range : ranges) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  return false;
}

TEST_P(ScenePagesProgramRunOnModel, SceneRunsTranslatedToItsEnd) {
  Scratch files;
  const std::filesystem::path state = make_step_9_state(model(), colour(), files.path), end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, frames_to_last_wait(colour()), end);
  expect_generated_fallbacks_only_at(run, [](unsigned, unsigned address) { return in_ram_handlers(address); });
  EXPECT_EQ(dumped_byte(end, w_game_state), 7);
  EXPECT_EQ(dumped_byte(end, w_game_substate), kLastWaitStep);
  EXPECT_EQ(dumped_byte(end, w_scene_timer), 1) << "the last wait's first frame";
  struct Expected {
    uint16_t address;
    int value;
    const char* name;
  };
  const Expected expected[] = {
      {w_band_top_end, 0x46, "w_band_top_end"},       {w_band_bottom_start, 0x48, "w_band_bottom_start"},
      {w_band_top_scy, 0, "w_band_top_scy"},          {w_band_bottom_scy, 0xFF, "w_band_bottom_scy"},
      {w_band_state, 0, "w_band_state"},              {w_split_request, 0, "w_split_request"},
      {w_band_opened, 0x80, "w_band_opened"},         {w_stat_call_target, 0xCC, "w_stat_call_target"},
      {w_stat_call_target + 1, 0x50, "w_stat_call_target + 1"},
      {w_anim_tiles_delay, 0, "w_anim_tiles_delay"},  {w_sound_stopped, 1, "w_sound_stopped"},
      {w_sound_music_id, 0x1C, "w_sound_music_id"},   {w_sound_music_id + 1, 0x01, "w_sound_music_id + 1"},
  };
  for (const Expected& e : expected) EXPECT_EQ(dumped_byte(end, e.address), e.value) << e.name;
}

TEST_P(ScenePagesProgramRunOnModel, FullMemoryAgreesFor300Frames) {
  Scratch files;
  const std::filesystem::path state = make_step_9_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, ScenePagesProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
