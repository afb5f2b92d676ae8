// The level state in lock-step: translated and interpreted machines started
// from one fixture state run 300 frames of the main loop, compared after every
// instruction, memory included. The main loop calls 4000 of the mapped bank:
// with bank 27 mapped there it runs state 3's sub-state machine every frame,
// with bank 01 the game-state dispatcher.

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "support/level_state.h"
#include "support/lockstep.h"

namespace {

constexpr uint64_t kFrames = 300;

// The set-up 0x0D of an entry of each level kind (the first entries of levels
// 2-10), then play.
void add_set_up_cases(std::vector<LockstepCase>& cases, int model) {
  const uint8_t kinds[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10, 0x20, 0x30};
  for (uint8_t entry = 0; entry < sizeof kinds; ++entry) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_SetUpOfKind%02X", model_name(model), kinds[entry]);
    cases.push_back({name, model,
                     [entry](QVContext* c) {
                       memory(c, w_level) = uint8_t(2 + entry);
                       memory(c, w_level_entry) = 0;
                       memory(c, w_level_load_flags) = 0;
                       memory(c, w_game_substate) = 0x0D;
                     },
                     nullptr});
  }
}

// After a level: the fade, the level-end screen, the tally, the save screen
// and the hand-over, for the timed stage, which goes on to the save screen by
// itself, and for another from its return at sub-state 0x55 (the counter
// screens of game state 10 lie between). A to count at once, then presses to
// leave each screen.
void add_level_end_cases(std::vector<LockstepCase>& cases, int model) {
  for (const auto& [stage, substate] : {std::pair<uint8_t, uint8_t>{0x51, 0x50}, {0x04, 0x50}, {0x04, 0x55}}) {
    char name[40];
    std::snprintf(name, sizeof name, "%s_StepsOfStage%02XFrom%02X", model_name(model), stage, substate);
    cases.push_back({name, model,
                     [stage, substate](QVContext* c) {
                       memory(c, w_level) = 4;
                       memory(c, w_stage_code) = stage;
                       memory(c, w_game_substate) = substate;
                       put(c, w_bcd_counter3, {0x01, 0x23});
                       put(c, w_bcd_counter6, {0x00, 0x45, 0x67});
                       put(c, w_record_value, {0x02, 0x30});
                       put(c, w_level_timer, {0x01, 0x59});
                       memory(c, w_progress_flags) = 0x81;
                     },
                     "F30:A:2,F60:A:2,F120:A:2,F180:A:2,F240:A:2"});
  }
}

// Game state 12's record screens from their first fade-out, the game-state
// dispatcher of bank 01 mapped: A every 40 frames leaves the screen that is
// running (the chart, too, leaves only on a button), so the run moves on
// from screen to screen.
void add_record_screens_case(std::vector<LockstepCase>& cases, int model) {
  cases.push_back({std::string(model_name(model)) + "_GameState12", model,
                   [](QVContext* c) {
                     map_rom_bank(c, 0x01);
                     memory(c, w_game_state) = 0x0C;
                     memory(c, w_game_substate) = 0;
                   },
                   "F40:A:2,F80:A:2,F120:A:2,F160:A:2,F200:A:2,F240:A:2,F280:A:2"});
}

std::vector<LockstepCase> lockstep_cases() {
  std::vector<LockstepCase> cases;
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    add_set_up_cases(cases, model);
    add_level_end_cases(cases, model);
    add_record_screens_case(cases, model);
  }
  return cases;
}

class LevelStateLockstep : public testing::TestWithParam<LockstepCase> {};

TEST_P(LevelStateLockstep, NoMismatchIn300Frames) {
  LockstepCase t = GetParam();
  t.fixture = [fixture = t.fixture](QVContext* c) {
    map_rom_bank(c, kLevelBank);
    memory(c, w_game_state) = 3;
    fixture(c);
  };
  expect_fixture_lockstep(t, kFrames);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LevelStateLockstep, testing::ValuesIn(lockstep_cases()),
                         [](const testing::TestParamInfo<LockstepCase>& param) { return param.param.name; });

}  // namespace
