// The program through scene 1 and its closing screen on both models, from
// level 0's play state put as a level's end leaves it (game state 11 with the
// first scene selected, all sound stopped and a fade pending), each run from
// a state the harness makes by playing on to a given scene step:
// - from the closing split (step 13, after scene 1's two sections) the
//   translated run matches the interpreted one to the first frame of closing
//   section 1 and leaves the closing screen's set-up behind: its music, fade,
//   raster source and the two far-call snippets in RAM;
// - from the final section (step 24), with progress totals and a new record
//   put in and A pressed while it waits for a button, the runs match to the
//   frame in which the scene's last step enters game state 12, leaving the
//   closing music, the third total's number line and the record's figure;
// - all memory agrees for 300 frames from the level's end (the fade-out, the
//   first load, the settle, the fade-in and the opening wait) and from the
//   first frame of closing section 1 (the window opening, the movers' far
//   call into bank 13 every frame, the raster machine of the band).
// The differential runs fall back only in the code run from RAM.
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

  // The level's end played on to the first frame of scene step `step`:
  // "step.state" in `dir`.
  std::filesystem::path state_at_step(const std::filesystem::path& dir, uint8_t step) const {
    return scene_step_state(model(), colour(), dir, 1, step);
  }
};

constexpr uint8_t kGameStateAfterScenes = 0x0C;
constexpr uint8_t kClosingSplitStep = 0x0D, kClosingSection1Step = 0x14, kFinalSectionStep = 0x18;

// From a first run, per model, counted in frames: from the closing split to
// the first frame of closing section 1; from the final section's first frame
// to the first of its timeline step 28 (the press of A comes in that frame)
// and to the one in which the scene's last step (00:2B98) enters game state 12.
constexpr PerModelFrames kFramesToClosingSection1 = {323, 321};
constexpr PerModelFrames kFramesToButtonWait = {1246, 1245};
constexpr PerModelFrames kFramesToGameState12 = {1248, 1247};

struct DumpedByte {
  uint16_t address;
  int value;
  const char* name;
};

void expect_dumped_bytes(const std::filesystem::path& dump, std::initializer_list<DumpedByte> bytes) {
  for (const DumpedByte& b : bytes) EXPECT_EQ(dumped_byte(dump, b.address), b.value) << b.name;
}

TEST_P(SceneSequencerProgramRunOnModel, ScenesRunTranslatedIntoTheClosingSections) {
  Scratch files;
  const std::filesystem::path state = state_at_step(files.path, kClosingSplitStep), end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, kFramesToClosingSection1.of(colour()), end);
  expect_generated_fallbacks_only_at(run, in_scene_ram_code);
  expect_dumped_bytes(end, {{w_game_substate, kClosingSection1Step, "w_game_substate"},
                            {w_screen_family, 2, "w_screen_family"},
                            {w_screen_step, 1, "w_screen_step"},
                            {w_level_music, 0x01, "w_level_music's high byte (stored first)"},
                            {uint16_t(w_level_music + 1), 0x2F, "w_level_music's low byte"},
                            {w_fade_obp1, 0xFE, "w_fade_obp1"},
                            {w_raster_scroll_source, 1, "w_raster_scroll_source"}});
  const std::vector<uint8_t> motion = rom_bytes_of(0x16, motion_snippet, 20),
                             reveal = rom_bytes_of(0x16, tile_reveal_snippet, 20);
  EXPECT_EQ(dumped_bytes(end, w_farcall_snippets, 20), std::vector<int>(motion.begin(), motion.end())) << "the motion snippet";
  EXPECT_EQ(dumped_bytes(end, w_farcall_snippets + 0x20, 20), std::vector<int>(reveal.begin(), reveal.end())) << "the reveal snippet";
}

TEST_P(SceneSequencerProgramRunOnModel, FinalSectionRunsTranslatedIntoGameState12) {
  Scratch files;
  const std::filesystem::path reached = state_at_step(files.path, kFinalSectionStep),
                              state = files.path / "final_section.state", end = files.path / "end.json";
  QVContextPtr ctx = context_in_state(colour(), reached);
  ASSERT_TRUE(ctx);
  qv_write8(ctx.get(), 0xFF70, 1);
  const uint8_t totals[] = {0x00, 0x48, 0x00, 0x06, 0x01, 0x00};  // $0048, $0006, $0100, high bytes first
  for (size_t i = 0; i < sizeof totals; ++i) memory(ctx.get(), uint16_t(w_progress_totals + i)) = totals[i];
  memory(ctx.get(), w_record_new) = 1;
  ASSERT_TRUE(qv_context_save_state_file(ctx.get(), state.c_str()));

  const std::string press = std::to_string(kFramesToButtonWait.of(colour())) + ":A:2";
  const ProgramRun run = run_matched_to_dump(model(), state, kFramesToGameState12.of(colour()), end, press);
  expect_generated_fallbacks_only_at(run, in_scene_ram_code);
  expect_dumped_bytes(end, {{w_game_state, kGameStateAfterScenes, "w_game_state"},
                            {w_game_substate, 0, "w_game_substate"},
                            {w_level_music, 0x01, "w_level_music's high byte (stored first)"},
                            {uint16_t(w_level_music + 1), 0x30, "w_level_music's low byte"},
                            {w_scene_actor_3, 0x9B, "actor 3's y"},
                            {uint16_t(w_scene_actor_3 + 1), 0x11, "actor 3's x"}});
  EXPECT_EQ(dumped_bytes(end, w_tally_record, 9), (std::vector<int>{0xC7, 0x51, 0x50, 0x50, 0x1F, 0x7F, 0x1F, 0x1F, 0x80}))
      << "the third total's number line";
  EXPECT_TRUE(dumped_byte(end, w_scene_actor_3 + 3) & 0x10) << "actor 3's attribute bit 4";
}

TEST_P(SceneSequencerProgramRunOnModel, FullMemoryAgreesThroughTheFirstScreen) {
  Scratch files;
  expect_full_memory_agrees(model(), make_level_end_state(model(), colour(), files.path));
}

TEST_P(SceneSequencerProgramRunOnModel, FullMemoryAgreesThroughClosingSection1) {
  Scratch files;
  expect_full_memory_agrees(model(), state_at_step(files.path, kClosingSection1Step));
}

INSTANTIATE_TEST_SUITE_P(Models, SceneSequencerProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
