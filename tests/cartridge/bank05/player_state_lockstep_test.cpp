// The holding, throwing, grabbed, held, slow-floor and conveyor states in
// lock-step: translated and interpreted machines started from one fixture
// state run 300 frames, compared after every instruction, memory included.
// With bank 05 mapped, the main loop's call of 4000 runs the player's update
// every frame, reading the buttons of the input script.

#include <ostream>
#include <string>
#include <vector>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

constexpr uint64_t kFrames = 300;

// The player on the floor (row 10) in `state`, the band his Y lies in shown.
void player_in_state(QVContext* c, uint8_t state) {
  player::stand_on_floor(c);
  memory(c, w_player_state) = state;
  memory(c, w_view_band) = 5;
}

// The floor from column 8 to 23 of `code` of `level`.
void floor_of(QVContext* c, uint8_t level, uint8_t code) {
  use_level_tile_table(c, level);
  for (int column = 8; column < 24; ++column) player::block(c, player::kFloorRow, column) = code;
}

std::vector<LockstepCase> lockstep_cases() {
  const std::vector<LockstepCase> fixtures = {
      {"Grabbed",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x2B);
         put(c, w_shake_count, {6});
         put(c, w_drain_timer, {0x40});
         put(c, w_shake_window, {0x20});
         put(c, w_bcd_counter3, {0x01, 0x23});
       },
       "F60:A:2,F70:L:2,F80:B:2,F90:R:2,F100:A:2,F110:B:2"},
      {"Held",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x37);
         memory(c, w_player_held) = 0x11;
         memory(c, w_level_kind) = 0;
       },
       nullptr},
      {"Launched",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x39);
         player::block(c, 4, 16) = player::kSolid;
       },
       nullptr},
      {"Holding",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x04);
         memory(c, h_player_submode) = 0x81;
       },
       "F80:R:40,F130:L:30,F170:A:20,F220:RA:15"},
      {"Throwing",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x05);
         memory(c, h_player_submode) = 0x02;
       },
       "F10:B:80,F120:A:20,F125:B:2"},
      {"SlowFloor",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x00);
         floor_of(c, player::kSlowFloorLevel, player::kSlowFloor);
       },
       "F10:R:60,F80:A:10,F120:LU:30,F170:L:60"},
      {"Conveyor",
       0,
       [](QVContext* c) {
         player_in_state(c, 0x00);
         floor_of(c, player::kConveyorLevel, player::kConveyorLeft);
       },
       "F10:L:30,F50:R:40,F100:D:30,F115:DR:10,F140:B:2,F200:A:2,F260:LB:20"},
  };
  // Each fixture on one model, the models taken in turn: a run costs most of a
  // CPU-minute.
  std::vector<LockstepCase> cases;
  for (size_t i = 0; i < fixtures.size(); ++i) {
    LockstepCase t = fixtures[i];
    t.model = i % 2 == 0 ? QV_TEST_MONOCHROME : QV_TEST_COLOUR;
    t.name = std::string(t.model == QV_TEST_COLOUR ? "colour_" : "monochrome_") + t.name;
    cases.push_back(t);
  }
  return cases;
}

class PlayerStateLockstep : public testing::TestWithParam<LockstepCase> {};

TEST_P(PlayerStateLockstep, NoMismatchIn300Frames) {
  expect_fixture_lockstep(GetParam(), kFrames);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PlayerStateLockstep, testing::ValuesIn(lockstep_cases()),
                         [](const testing::TestParamInfo<LockstepCase>& param) { return param.param.name; });

}  // namespace
