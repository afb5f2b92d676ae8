// The program through the scene sequencer on both models: from level 0's play
// state put as a level's end leaves it (game state 11 with the first scene
// selected, all sound stopped and a fade pending), played on to the scene's
// closing split, the translated run matches the interpreted one to the frame
// in which the scene's last step enters game state 12, falling back only in
// the RAM code, and leaves the closing screen's set-up behind: its music,
// fade, raster source and the two far-call snippets in RAM. All memory agrees
// for 300 frames from the level's end (the fade-out, the first load, the
// settle, the fade-in and the opening wait).
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/code_layout.h"
#include "support/program_run.h"

namespace {

class SceneSequencerProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

constexpr uint8_t kGameStateScenes = 0x0B;
constexpr uint8_t kGameStateAfterScenes = 0x0C;

// From a first run, per model: the frames from the level's end to the first
// frame of the closing split (step 13, after scene 1's two sections), and
// from there to the one in which the scene's last step (00:2B98) enters game
// state 12.
constexpr PerModelFrames kFramesToClosingSplit = {2006, 2022};
constexpr PerModelFrames kFramesToGameState12 = {330, 327};
constexpr uint8_t kClosingSplitStep = 0x0D;

// Level 0 in play turned into the state a level's end leaves: game state 11
// at its first step, scene 1 selected, sound stopped and a fade pending;
// "level_end.state" in `dir`.
std::filesystem::path make_level_end_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path state = dir / "level_end.state";
  QVContextPtr ctx = context_in_level_play(model, colour, dir);
  EXPECT_TRUE(ctx) << "level 0 in play";
  if (!ctx) return state;
  QVContext* c = ctx.get();
  memory(c, w_game_state) = kGameStateScenes;
  memory(c, w_game_substate) = 0;
  memory(c, w_scene_select) = 1;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_fade_active) = 1;
  EXPECT_TRUE(qv_context_save_state_file(c, state.c_str()));
  return state;
}

// The level's end played headless to the closing split: "closing_split.state"
// in `dir`.
std::filesystem::path make_closing_split_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path start = make_level_end_state(model, colour, dir), state = dir / "closing_split.state";
  const ProgramRun run = run_program(model + " --headless --load-state-file '" + start.string() + "' --limit-frames " +
                                     std::to_string(kFramesToClosingSplit.of(colour)) + " --save-state-file '" +
                                     state.string() + "'");
  EXPECT_EQ(run.exit_code, 0) << run.log;
  QVContextPtr ctx = context_in_state(colour, state);
  EXPECT_TRUE(ctx) << "the closing split's state loads";
  if (ctx) {
    EXPECT_EQ(memory(ctx.get(), w_game_state), kGameStateScenes);
    EXPECT_EQ(memory(ctx.get(), w_game_substate), kClosingSplitStep);
  }
  return state;
}

// The code run from RAM, which has no translation: the VBlank and raster
// handlers at C800-C90D and CA00-CA1B, the far-call snippets at D300-D333,
// the fade upload at D600-D61A and HRAM.
bool in_ram_code(unsigned, unsigned address) {
  const unsigned ranges[][2] = {{0xC800, 0xC90D}, {0xCA00, 0xCA1B}, {0xD300, 0xD333}, {0xD600, 0xD61A}, {0xFF80, 0xFFFE}};
  for (const auto& range : ranges) {
    if (address >= range[0] && address <= range[1]) return true;
  }
  return false;
}

TEST_P(SceneSequencerProgramRunOnModel, ScenesRunTranslatedIntoGameState12) {
  Scratch files;
  const std::filesystem::path state = make_closing_split_state(model(), colour(), files.path),
                              end = files.path / "end.json";
  const ProgramRun run = run_matched_to_dump(model(), state, kFramesToGameState12.of(colour()), end);
  expect_generated_fallbacks_only_at(run, in_ram_code);
  struct Byte {
    uint16_t address;
    int value;
    const char* name;
  };
  const Byte bytes[] = {{w_game_state, kGameStateAfterScenes, "w_game_state"},
                        {w_game_substate, 0, "w_game_substate"},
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
