// The embedded cartridge's program runs translated, chained as the program runs
// it, without a difference from the interpreter at the end of any frame: in
// every scene, on both models, with sound on. A scene is the cartridge from its
// start with buttons pressed by script, or, for the scenes in level 0, the
// cartridge from a savestate made 300 frames before the level's set-up on the
// way in (way_into_level.h); the game's own scenes join the table.
// A long run (its own CTest label, see CMakeLists.txt).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../helpers/scratch.h"
#include "../helpers/way_into_level.h"
#include "differential/input_script.h"
#include "free_run.h"
#include "game/rom_data.h"
#include "machine/cartridge.h"
#include "cpu/run_loop.h"
#include "machine/machine.h"
#include "state/savestate.h"
#include "support/test_context.h"
#include "tolvermoor_translations/translated_program.h"

namespace {

struct Scene {
  const char* name;
  // The differential runner's syntax, in frames from the start (on the colour
  // model's timeline, see from_power_on); in level 0, without the "F", in
  // frames from the level's set-up.
  const char* input_script;
  uint64_t frames;
  bool in_level = false;  // from 300 frames before the level's set-up on the way in
};

const Scene kScenes[] = {
    {"start_up_and_main_loop", "F30:S:4,F60:A:4,F90:B:4,F120:RD:40,F200:LU:40,F300:ABTS:20", 600},
    // Game state 0's intro for 700 frames, its skip, Down on the title menu and Start.
    {"intro_and_title_menu", "F700:S:2,F800:D:2,F900:S:2", 1000},
    // The end of the new game's opening, through game state 2 into level play (state 3).
    {"start_into_level_state", "", 448, true},
    // Level 0 paused with Start at 303, resumed at 363, Select at 423 to the menu, B at 455 back into play.
    {"level_pause_resume_and_select", "303:S:2,363:S:2,423:T:2,455:B:2", 848, true},
};

struct Case {
  const Scene* scene;
  int model;
};

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Scene& scene : kScenes) {
    cases.push_back({&scene, QV_TEST_MONOCHROME});
    cases.push_back({&scene, QV_TEST_COLOUR});
  }
  return cases;
}

std::string name_of(const Case& c) { return std::string(c.scene->name) + (c.model == QV_TEST_COLOUR ? "_kqv" : "_nqv"); }

std::string case_name(const testing::TestParamInfo<Case>& info) { return name_of(info.param); }

// The value in test listings, which CTest's names carry.
void PrintTo(const Case& c, std::ostream* out) { *out << name_of(c); }

QVContextPtr start_cartridge(int model) {
  const QVConfig config = test_config(model, 0, 1);
  QVContextPtr ctx(qv_context_create(&config));
  qv_context_start_rom(ctx.get(), rom_data, rom_size);
  return ctx;
}

constexpr int kBeforeLevelSetUp = 300;

// The cartridge run translated alone along the way into level 0 to
// kBeforeLevelSetUp frames before the level's set-up, with the title's
// presses applied at each frame's start: its savestate in `dir`.
std::filesystem::path make_way_in_state(int model, const std::filesystem::path& dir) {
  const bool colour = model == QV_TEST_COLOUR;
  QVContextPtr ctx = start_cartridge(model);
  QVContext* c = ctx.get();
  vxrt_install_dispatch_table(&Tolvermoor__USA__Rodevu__dispatch_table);
  QVDiffInputScript script;
  std::string error;
  EXPECT_TRUE(qv_diff_parse_input_script(presses_into_level(colour, "", "F").c_str(), &script, &error)) << error;
  QVDiffJoypadState pad;
  c->joypad_state = pad.bytes;
  for (; script.frame_counter < uint64_t(frame_after_level_set_up(colour, -kBeforeLevelSetUp)); ++script.frame_counter) {
    qv_reset_frame(c);
    qv_diff_apply_input_state(&script, c, &pad);
    qv_run_cycles(c, 0);
  }
  c->joypad_state = nullptr;
  const std::filesystem::path state = dir / "way_in.state";
  EXPECT_TRUE(qv_context_save_state_file(c, state.c_str()));
  return state;
}

// A level scene's presses, counted from its savestate, in the runner's syntax.
std::string presses_from_way_in_state(const std::string& later) {
  std::string script;
  std::istringstream entries(later);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const size_t colon = entry.find(':');
    script += (script.empty() ? "F" : ",F") + std::to_string(std::stoi(entry.substr(0, colon)) + kBeforeLevelSetUp) +
              entry.substr(colon);
  }
  return script;
}

// A scene's presses from power-on ("F30:S:4,..."), with the monochrome
// model's start-up detection before them (from_power_on).
std::string presses_from_power_on(bool colour, const std::string& script) {
  std::string moved;
  std::istringstream entries(script);
  for (std::string entry; std::getline(entries, entry, ',');) {
    const size_t colon = entry.find(':');
    moved += (moved.empty() ? "F" : ",F") + std::to_string(from_power_on(colour, std::stoi(entry.substr(1, colon - 1)))) +
             entry.substr(colon);
  }
  return moved;
}

class StandInFreeRun : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override { vxrt_install_dispatch_table(nullptr); }
};

TEST_P(StandInFreeRun, AgreesWithTheInterpreterEveryFrame) {
  const Scene& scene = *GetParam().scene;
  QVContextPtr translated = start_cartridge(GetParam().model);
  QVContextPtr interpreted = start_cartridge(GetParam().model);
  const bool colour = GetParam().model == QV_TEST_COLOUR;
  std::string presses = presses_from_power_on(colour, scene.input_script);
  uint64_t frames = uint64_t(from_power_on(colour, int(scene.frames)));
  if (scene.in_level) {
    Scratch files;
    const std::filesystem::path state = make_way_in_state(GetParam().model, files.path);
    ASSERT_TRUE(qv_context_load_state_file(translated.get(), state.c_str()));
    ASSERT_TRUE(qv_context_load_state_file(interpreted.get(), state.c_str()));
    presses = presses_from_way_in_state(scene.input_script);
    frames = scene.frames;
  }
  QVComparisonRun run{translated.get(), interpreted.get(), &Tolvermoor__USA__Rodevu__dispatch_table, frames};
  run.input_script = presses.empty() ? nullptr : presses.c_str();
  const QVComparisonReport report = qv_run_free(run);
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(report.frames, frames);
  // Most of it ran translated: the translated side's interpreter runs the code in RAM.
  EXPECT_LT(translated->interpreter_instructions * 2, interpreted->interpreter_instructions);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StandInFreeRun, testing::ValuesIn(all_cases()), case_name);

}  // namespace
