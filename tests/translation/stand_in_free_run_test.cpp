// The embedded cartridge's program runs translated, chained as the program runs
// it, without a difference from the interpreter at the end of any frame: in
// every scene, on both models, with sound on. A scene is the cartridge from its
// start with buttons pressed by script; the game's own scenes join the table.
// A long run (its own CTest label, see CMakeLists.txt).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "free_run.h"
#include "game/rom_data.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "support/test_context.h"
#include "tolvermoor_translations/translated_program.h"

namespace {

struct Scene {
  const char* name;
  const char* input_script;  // the differential runner's syntax, in frames from the start
  uint64_t frames;
};

const Scene kScenes[] = {
    {"start_up_and_main_loop", "F30:S:4,F60:A:4,F90:B:4,F120:RD:40,F200:LU:40,F300:ABTS:20", 600},
    // Game state 0's intro for 700 frames, its skip, Down on the title menu and Start.
    {"intro_and_title_menu", "F700:S:2,F800:D:2,F900:S:2", 1000},
    // The intro skipped and Start on the title menu, through game state 2 into level play (state 3).
    {"start_into_level_state", "F100:S:2,F130:S:2", 448},
    // Level 0 paused with Start at 548, resumed at 608, Select at 668 to the menu, B at 700 back into play.
    {"level_pause_resume_and_select", "F100:S:2,F130:S:2,F548:S:2,F608:S:2,F668:T:2,F700:B:2", 848},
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

class StandInFreeRun : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override { vxrt_install_dispatch_table(nullptr); }
};

TEST_P(StandInFreeRun, AgreesWithTheInterpreterEveryFrame) {
  const Scene& scene = *GetParam().scene;
  QVContextPtr translated = start_cartridge(GetParam().model);
  QVContextPtr interpreted = start_cartridge(GetParam().model);
  QVComparisonRun run{translated.get(), interpreted.get(), &Tolvermoor__USA__Rodevu__dispatch_table, scene.frames};
  run.input_script = scene.input_script;
  const QVComparisonReport report = qv_run_free(run);
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(report.frames, scene.frames);
  // Most of it ran translated: the translated side's interpreter runs the code in RAM.
  EXPECT_LT(translated->interpreter_instructions * 2, interpreted->interpreter_instructions);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StandInFreeRun, testing::ValuesIn(all_cases()), case_name);

}  // namespace
