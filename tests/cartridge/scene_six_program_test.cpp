// The program through scene 6 and the record figure after it, on both models:
// - from a level's end with scene 6 selected (game state 11 at its first
//   step, all sound stopped and a fade pending), the translated run matches
//   the interpreted one to the first frame of the second screen's load: the
//   first screen's walk, its jump through the far call into bank 09 that the
//   screen's load copied to RAM, the cell change, the shakes and actor 0's
//   rise have run and are over;
// - all memory agrees for 300 frames from scene 6's closing screen's load
//   (its first arrival at 16:6A8F): the full tile set on both models and, on
//   the monochrome model, the scene's own tiles and maps over it, then the
//   settle and the fade-in;
// - all memory agrees for 300 frames from the totals screen's waiting step of
//   game state 12 after scene 6 with a new record, where the scene-6 hook
//   sets up and animates the record figure every frame.
// The differential run falls back only in the code run from RAM.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/scene_sequencer_run.h"

namespace {

constexpr uint8_t kSceneSix = 6;
constexpr uint8_t kSecondScreenLoadStep = 0x09, kClosingScreenLoadStep = 0x11;
constexpr uint8_t kRecordScreensState = 0x0C, kTotalsFadeOutStep = 0x0F, kTotalsWaitStep = 0x12;

// From a first run, per model, counted in frames: from the level's end to
// the first frame of scene 6's second screen load.
constexpr PerModelFrames kFramesToSecondScreenLoad = {1031, 1041};
constexpr int kLatestStepFrame = 2000;

class SceneSixProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

TEST_P(SceneSixProgramRunOnModel, FirstScreenRunsTranslatedIntoTheSecondScreensLoad) {
  Scratch files;
  const std::filesystem::path state = make_level_end_state(model(), colour(), files.path, kSceneSix),
                              end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, kFramesToSecondScreenLoad.of(colour()), end);
  expect_generated_fallbacks_only_at(run, in_scene_ram_code);
  EXPECT_TRUE(fell_back_in_snippet(run)) << "the jump machine's far call runs from RAM";
  EXPECT_EQ(dumped_byte(end, w_game_substate), kSecondScreenLoadStep);
  EXPECT_EQ(dumped_byte(end, w_screen_step), 1);
  EXPECT_EQ(dumped_byte(end, w_player_jump_state), 0);
  EXPECT_EQ(dumped_byte(end, w_shake_flags), 0);
}

TEST_P(SceneSixProgramRunOnModel, FullMemoryAgreesFromTheClosingScreensLoad) {
  Scratch files;
  const std::filesystem::path state = scene_step_state(model(), colour(), files.path, kSceneSix, kClosingScreenLoadStep);
  {
    QVContextPtr ctx = context_in_state(colour(), state);
    ASSERT_TRUE(ctx);
    QVContext* c = ctx.get();
    const std::vector<std::string> entries = traced_entries(c, [c] {
      qv_reset_frame(c);
      qv_run_cycles(c, 0);
    });
    EXPECT_NE(std::find(entries.begin(), entries.end(), "22:6a8f"), entries.end())
        << "the closing screen's load (16:6A8F) runs in the state's first frame";
  }
  expect_full_memory_agrees(model(), state);
}

// Game state 12 after scene 6 with a new record, played from the totals
// screen's fade-out (the scene's screens leave D004-D3FF cleared) to the
// first frame of its waiting step: "totals.state" in `dir`.
std::filesystem::path totals_wait_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path level_end = make_level_end_state(model, colour, dir, kSceneSix),
                              start = dir / "totals_start.state", state = dir / "totals.state";
  QVContextPtr ctx = context_in_state(colour, level_end);
  EXPECT_TRUE(ctx);
  if (!ctx) return state;
  QVContext* c = ctx.get();
  qv_write8(c, 0xFF70, 1);
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  memory(c, w_game_state) = kRecordScreensState;
  memory(c, w_game_substate) = kTotalsFadeOutStep;
  memory(c, w_record_new) = 1;
  EXPECT_TRUE(qv_context_save_state_file(c, start.c_str()));
  QVContextPtr waiting = run_frames_until(colour, start, "", kLatestStepFrame,
                                          [](QVContext* x) { return memory(x, w_game_substate) == kTotalsWaitStep; });
  EXPECT_TRUE(waiting) << "the totals screen's waiting step is reached";
  if (waiting) {
    EXPECT_TRUE(qv_context_save_state_file(waiting.get(), state.c_str()));
  }
  return state;
}

TEST_P(SceneSixProgramRunOnModel, FullMemoryAgreesWhileTheRecordFigureShows) {
  Scratch files;
  const std::filesystem::path state = totals_wait_state(model(), colour(), files.path);
  QVContextPtr shown = run_frames_until(colour(), state, "", 2, [](QVContext* c) {
    return (memory(c, w_record_actor_set) & 1) != 0 && memory(c, uint16_t(w_scene_actor_3 + 1)) == 0x11;
  });
  EXPECT_TRUE(shown) << "the hook sets the figure up in the waiting step's first frame";
  expect_full_memory_agrees(model(), state);
}

INSTANTIATE_TEST_SUITE_P(Models, SceneSixProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
