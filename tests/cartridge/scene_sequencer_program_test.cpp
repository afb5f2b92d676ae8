// The program through the scene sequencer on both models: from level 0's play
// state put as a level's end leaves it (game state 11 with the first scene
// selected, all sound stopped and a fade pending), the translated run matches
// the interpreted one to the first frame of the final section, falling back
// only in the RAM code, and leaves the closing screen's set-up behind: its music, fade, raster source and the two far-call snippets
// in RAM. All memory agrees for 300 frames from the same state (the fade-out,
// the first load, the settle, the fade-in and the opening wait).
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/code_layout.h"
#include "support/program_run.h"
#include "support/scene_sequencer_run.h"

namespace {

class SceneSequencerProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

constexpr uint8_t kGameStateScenes = 0x0B;
constexpr uint8_t kFinalSectionStep = 0x18;

// From a first run: the frames from the level's end to the final section's
// first one (the closing sections end at once until they are built), per
// model.
constexpr PerModelFrames kFramesToFinalSection = {599, 612};

TEST_P(SceneSequencerProgramRunOnModel, ScenesRunTranslatedIntoTheFinalSection) {
  Scratch files;
  const std::filesystem::path state = make_level_end_state(model(), colour(), files.path), end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, kFramesToFinalSection.of(colour()), end);
  expect_generated_fallbacks_only_at(run, in_scene_ram_code);
  struct Byte {
    uint16_t address;
    int value;
    const char* name;
  };
  const Byte bytes[] = {{w_game_state, kGameStateScenes, "w_game_state"},
                        {w_game_substate, kFinalSectionStep, "w_game_substate"},
                        {w_timeline_timer, 1, "the final timeline's first frame"},
                        {w_scene_busy, 1, "w_scene_busy"},
                        {w_screen_family, 2, "w_screen_family"},
                        {w_screen_step, 1, "w_screen_step"},
                        {w_level_music, 0x01, "w_level_music's high byte (stored first)"},
                        {uint16_t(w_level_music + 1), 0x2F, "w_level_music's low byte"},
                        {w_fade_obp1, 0xFE, "w_fade_obp1"},
                        {w_raster_scroll_source, 1, "w_raster_scroll_source"}};
  for (const Byte& b : bytes) EXPECT_EQ(dumped_byte(end, b.address), b.value) << b.name;
  const std::vector<uint8_t> motion = rom_bytes_of(0x16, motion_snippet, 20),
                             reveal = rom_bytes_of(0x16, tile_reveal_snippet, 20);
  EXPECT_EQ(dumped_bytes(end, 0xD300, 20), std::vector<int>(motion.begin(), motion.end())) << "the motion snippet";
  EXPECT_EQ(dumped_bytes(end, 0xD320, 20), std::vector<int>(reveal.begin(), reveal.end())) << "the reveal snippet";
}

TEST_P(SceneSequencerProgramRunOnModel, FullMemoryAgreesThroughTheFirstScreen) {
  Scratch files;
  const std::filesystem::path state = make_level_end_state(model(), colour(), files.path);
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, SceneSequencerProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
