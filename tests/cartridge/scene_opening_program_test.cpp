// The program through the start of the new game's opening on both models:
// from the title menu's state after a stop of all sound, put into game state
// 2 with sub-mode 1 requested for level 0 and the title mode off, the
// translated run matches the interpreted one to the frame in which script 2's
// state 1 ends, without a fallback in bank 09, and leaves scene 1 where its
// palette steps, split scroll and first scripts put it. All memory agrees for
// 300 frames from the first frame of the palette steps (step 7).
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/scene_program.h"

namespace {

class SceneOpeningProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// The frames from the state to the end of script 2's state 1, from a first
// run; the fades differ between the models.
int frames_to_script2_state2(bool colour) { return colour ? 921 : 908; }

// The title menu's state with game state 2 at its first step, sub-mode 1
// requested, w_level 0 and the title mode off.
std::filesystem::path make_opening_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  return make_level_scene_state(model, colour, dir, 1, 0);
}

TEST_P(SceneOpeningProgramRunOnModel, SceneOneRunsTranslatedToTheEndOfScriptTwosFirstState) {
  Scratch files;
  const std::filesystem::path state = make_opening_state(model(), colour(), files.path), end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, frames_to_script2_state2(colour()), end);
  expect_generated_fallbacks_only_at(run, [](unsigned bank, unsigned address) {
    return bank != 0x09 || address < 0x4000 || address >= 0x8000;
  });
  struct Byte {
    uint16_t address;
    int value;
    const char* name;
  };
  const Byte bytes[] = {{w_game_substate, 9, "w_game_substate"},
                        {w_scene_busy, 3, "w_scene_busy"},
                        {w_script2_state, 2, "w_script2_state"},
                        {w_scene_actor1 + 1, 0xB0, "actor 1's X"},
                        {w_scene_actor2 + 1, 0x98, "actor 2's X"},
                        {w_scene_actor1 + 6, 5, "actor 1's state"},
                        {w_scene_actor2 + 6, 5, "actor 2's state"},
                        {w_scene_split_scx + 1, 0xC0, "w_scene_split_scx's second byte"},
                        {w_ambient_sfx_on, 1, "w_ambient_sfx_on"},
                        {w_level_music, 0xFF, "w_level_music"},
                        {uint16_t(w_level_music + 1), 0x00, "w_level_music + 1"},
                        {w_sound_stopped, 0, "w_sound_stopped"}};
  for (const Byte& b : bytes) EXPECT_EQ(dumped_byte(end, b.address), b.value) << b.name;
  EXPECT_EQ(dumped_byte(end, h_scroll_x), 0x60) << "h_scroll_x";
  if (colour()) {
    const std::vector<uint8_t> set = rom_bytes_of(0x12, 0x5048, 64);
    EXPECT_EQ(dumped_bytes(end, w_bg_palettes, 64), std::vector<int>(set.begin(), set.end())) << "12:5048's palette set";
  }
}

// All memory for 300 frames from a headless-made savestate at the first
// frame of step 7, whose palette sets go through $D340 and whose split waits
// for line $68.
TEST_P(SceneOpeningProgramRunOnModel, FullMemoryAgreesFromThePaletteSteps) {
  Scratch files;
  const std::filesystem::path opening = make_opening_state(model(), colour(), files.path),
                              state = files.path / "step7.state";
  QVContextPtr ctx = run_frames_until(colour(), opening, "", 1400,
                                      [](QVContext* c) { return memory(c, w_game_substate) == 7; });
  ASSERT_TRUE(ctx) << "step 7 by 1400 frames";
  ASSERT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));
  const ProgramRun run = run_program(model() + " --differential --differential-state '" + state.string() +
                                     "' --differential-frames 300 --differential-log 0");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  EXPECT_NE(run.log.find("[DIFF] Matched generated and interpreter execution"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Models, SceneOpeningProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
