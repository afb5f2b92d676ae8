// The pause menu's entry 3, the level-marks window, in the program on both
// models: from the menu's opening with only level 3's mark set and level 3
// current, Down and A choose entry 3; once the marks show, B goes back to the
// menu, which keeps the cursor on entry 3, and A chooses it again. The
// translated run matches the interpreted one to the first frame of the
// second window's fade-in (sub-state 25), where the window's set-up has
// started the mark actor on level 3's mark through the far-call snippet it
// copied to RAM, left the all-marks actor idle and loaded the window map.
// The differential run falls back only in code run from RAM.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/program_run.h"

namespace {

constexpr uint8_t kPauseMenuState = 5;
constexpr uint8_t kMenuInputStep = 4, kWindowFadeInStep = 25, kWindowStep = 26, kLeaveWindowStep = 27;
constexpr uint8_t kProgressEntry = 3;
constexpr uint8_t kLevel = 3;        // row 0, column 3 of the marks
constexpr int kLatestFrame = 1400;   // the run's frames at most
constexpr uint16_t kSnippetTemplate = 0x4221;
constexpr size_t kSnippetSize = 20;

class LevelMarksProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
};

// Level 0 in play turned into the pause menu's opening (game state 5 at its
// first step) with only level 3's bit of w_level_bits2 set, level 3 current,
// no scene selected and the view unscrolled (the actor records hold
// positions in background coordinates): "menu.state" in `dir`.
std::filesystem::path make_pause_menu_state(const std::string& model, bool colour, const std::filesystem::path& dir) {
  const std::filesystem::path state = dir / "menu.state";
  QVContextPtr ctx = context_in_level_play(model, colour, dir);
  EXPECT_TRUE(ctx) << "level 0 in play";
  if (!ctx) return state;
  QVContext* c = ctx.get();
  memory(c, w_game_state) = kPauseMenuState;
  memory(c, w_game_substate) = 0;
  for (int i = 0; i < 7; ++i) memory(c, uint16_t(w_level_bits2 + i)) = uint8_t(i == kLevel / 8 ? 1 << kLevel % 8 : 0);
  memory(c, w_level) = kLevel;
  memory(c, w_scene_select) = 0;
  memory(c, h_scroll_y) = 0;
  memory(c, h_scroll_x) = 0;
  EXPECT_TRUE(qv_context_save_state_file(c, state.c_str()));
  return state;
}

// The presses and the run's length, found by playing the state frame by
// frame: Down in the first frame the menu takes input, A once the cursor is
// on entry 3, B in the window's first frame that takes input, A in the
// rebuilt menu's first frame that does; the run ends at the first frame of
// the second window's fade-in. 0 frames when a moment is not reached.
struct MenuScript {
  std::string presses;
  int frames = 0;
};

MenuScript choose_progress_entry_twice(bool colour, const std::filesystem::path& state) {
  MenuScript script;
  const auto press = [&](const char* buttons, auto arrived) {
    int frame = 0;
    return press_when(colour, state, script.presses, frame, arrived, buttons, 2);
  };
  const auto at_step = [](uint8_t step) { return [step](QVContext* c) { return memory(c, w_game_substate) == step; }; };
  // After the window has been left, the given step of the menu's next round.
  const auto after_leaving = [](uint8_t step) {
    return [step, left = false](QVContext* c) mutable {
      left = left || memory(c, w_game_substate) == kLeaveWindowStep;
      return left && memory(c, w_game_substate) == step;
    };
  };
  if (!press("D", at_step(kMenuInputStep)) ||
      !press("A", [](QVContext* c) { return memory(c, w_menu_cursor) == kProgressEntry; }) ||
      !press("B", at_step(kWindowStep)) || !press("A", after_leaving(kMenuInputStep)) ||
      !run_frames_until(colour, state, script.presses, kLatestFrame, after_leaving(kWindowFadeInStep),
                        &script.frames)) {
    script.frames = 0;
  }
  return script;
}

TEST_P(LevelMarksProgramRunOnModel, EntryThreeTwiceRunsTranslatedIntoTheWindowsFadeIn) {
  Scratch files;
  const std::filesystem::path state = make_pause_menu_state(model(), colour(), files.path),
                              end = files.path / "end.json";
  const MenuScript script = choose_progress_entry_twice(colour(), state);
  ASSERT_GT(script.frames, 0) << "the second window's fade-in within " << kLatestFrame << " frames; presses "
                              << script.presses;
  SCOPED_TRACE("presses " + script.presses + ", " + std::to_string(script.frames) + " frames");
  const ProgramRun run = run_matched_to_dump(model(), state, script.frames, end, script.presses);
  expect_generated_fallbacks_only_at(run, [](unsigned, unsigned address) { return address >= 0xC000; });
  EXPECT_TRUE(fell_back_in_snippet(run)) << "the snippet runs from RAM";

  EXPECT_EQ(dumped_byte(end, w_game_state), kPauseMenuState);
  EXPECT_EQ(dumped_byte(end, w_game_substate), kWindowFadeInStep);
  // y, x, frame, attribute XOR, timer, sequence position, state
  const std::vector<int> mark = dumped_bytes(end, w_mark_actor, 7);
  EXPECT_EQ(mark[0], 0x40) << "y: 0x40 + 0x10 * row";
  EXPECT_EQ(mark[1], 0x50) << "x: 0x38 + 8 * column";
  EXPECT_EQ(mark[4], 1) << "timer";
  EXPECT_EQ(mark[5], 8) << "sequence position: four pairs";
  EXPECT_EQ(mark[6], 1) << "state: animating";
  EXPECT_EQ(dumped_byte(end, uint16_t(w_complete_actor + 6)), 0) << "the all-marks actor idle";
  const std::vector<uint8_t> snippet = rom_bytes_of(0x55, kSnippetTemplate, kSnippetSize);
  EXPECT_EQ(dumped_bytes(end, w_farcall_snippets, int(kSnippetSize)), std::vector<int>(snippet.begin(), snippet.end()))
      << "the snippet's copy";
  EXPECT_EQ(dumped_byte(end, w_screen_family), 4);
  if (colour()) {
    EXPECT_EQ(dumped_byte(end, w_load_bank), 0x15) << "the tiles of bank 15";
  }
}

INSTANTIATE_TEST_SUITE_P(Models, LevelMarksProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
