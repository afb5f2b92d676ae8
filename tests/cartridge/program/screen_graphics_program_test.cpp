// The program through the seven scenes of sub-mode 1 on the colour model,
// whose graphics the loaders of banks 11 and 12 set up scene by scene: the
// scenes outlast a check, so the check starts from a headless-made savestate
// at the first frame of step 41 (the last scene's set-up). The translated run
// matches the interpreted one to the first frame of the last wait without a
// fallback in either bank, and leaves what the last scene's loads leave: both
// base-tile switches 1 (its tile sets began with the alternate base tiles),
// the map loader's bank in w_load_bank and the base tiles' copies in WRAM
// bank 1. All memory agrees for 300 frames from the scene's state, through
// the first scene's tile sets and maps. Long runs: their own CTest label
// (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scene_program.h"
#include "support/screen_graphics.h"

namespace {

constexpr const char* kColour = " --model kqv";

// From a first run: the headless frames from the first step of game state 7
// to the first frame of step 41, and the check's frames from there to the
// first frame of the last wait, which the run reached 5719 frames into the
// sub-mode; the last wait's place in sub-mode 1's step list.
constexpr uint8_t kLastSceneSetUpStep = 41;
constexpr int kFramesToLastSceneSetUp = 5354;
constexpr int kSceneFrames = 5719 - kFramesToLastSceneSetUp;
constexpr int kLastWaitStep = 47;

std::vector<int> as_ints(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ScreenGraphicsProgramRunOnModel, Scene1SetsUpItsPagesTranslated) {
  Scratch files;
  const std::filesystem::path state = make_scene_step_state(kColour, true, files.path, 1, kFramesToLastSceneSetUp,
                                                            kLastSceneSetUpStep),
                              end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(std::string(kColour), state, kSceneFrames, end);
  expect_generated_fallbacks_only_at(run, [](unsigned bank, unsigned address) {
    return address < 0x4000 || address >= 0x8000 || (bank != 0x11 && bank != 0x12);
  });
  EXPECT_EQ(dumped_byte(end, w_game_substate), kLastWaitStep);
  EXPECT_EQ(dumped_byte(end, w_scene_timer), 1) << "the last wait's first frame";
  EXPECT_EQ(dumped_byte(end, w_alt_tileset_active), 1);
  EXPECT_EQ(dumped_byte(end, w_tileset_select), 1);
  EXPECT_EQ(dumped_byte(end, w_load_bank), 0x12);
  const std::vector<uint8_t> base = decode_two_plane(0x23, 0x4000, 2560);
  EXPECT_EQ(dumped_bytes(end, w_saved_tiles, 0x400), as_ints({base.begin(), base.begin() + 0x400}));
  EXPECT_EQ(dumped_bytes(end, w_alt_tileset, 0x400), as_ints(decode_two_plane(0x23, 0x578C, 1024)));
}

TEST(ScreenGraphicsProgramRunOnModel, FullMemoryAgreesFor300Frames) {
  Scratch files;
  const std::filesystem::path state = make_scene_state(kColour, true, files.path, 1);
  const ProgramRun run = run_program(std::string(kColour) + " --differential --differential-state '" +
                                     state.string() + "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

}  // namespace
