// The water and current states in lock-step: translated and interpreted
// machines started from one fixture state run 300 frames of the main loop,
// compared after every instruction, memory included. With bank 05 mapped the
// main loop calls the player's update 05:4000 every frame.

#include <ostream>
#include <string>
#include <vector>

#include "support/player_level.h"
#include "support/lockstep.h"

namespace {

using namespace player;

constexpr uint64_t kFrames = 300;

// Water in rows 1-9 over the floor of player_level.h, a wall at each side.
void water_pool(QVContext* c) {
  stand_on_floor(c);
  for (int row = 1; row < kFloorRow; ++row) {
    for (int column = 1; column < 31; ++column) block(c, row, column) = kWater;
    block(c, row, 0) = kSolid;
    block(c, row, 31) = kSolid;
  }
}

std::vector<LockstepCase> lockstep_cases() {
  std::vector<LockstepCase> cases;
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const std::string prefix = model == QV_TEST_COLOUR ? "colour_" : "monochrome_";
    // Sinking in, swimming about under water, up to the surface and along it,
    // diving again.
    cases.push_back({prefix + "InWater", model,
                     [](QVContext* c) {
                       water_pool(c);
                       put_position(c, 0x0040, kStartX);
                       memory(c, w_player_state) = 0x16;
                       memory(c, w_player_anim_counter) = 0;
                     },
                     "F20:R:30,F60:DL:40,F110:U:80,F200:L:30,F235:D:20,F260:UR:30"});
    // Dashes under water (B, A, B with directions) and from the surface.
    cases.push_back({prefix + "SwimmingDash", model,
                     [](QVContext* c) {
                       water_pool(c);
                       put_position(c, 0x0080, kStartX);
                       memory(c, w_player_state) = 0x17;
                     },
                     "F5:BR:45,F60:A:3,F90:BLD:30,F130:BU:50,F190:U:40,F235:BL:45"});
    // Standing in a current, walking with and against it, jumping and
    // landing in it, then out of it.
    cases.push_back({prefix + "Current", model,
                     [](QVContext* c) {
                       stand_on_floor(c);
                       use_level_tile_table(c, kCurrentLevel);
                       for (int row = 6; row < kFloorRow; ++row) {
                         for (int column = 4; column < 28; ++column) block(c, row, column) = kCurrentRight;
                       }
                       memory(c, w_player_state) = 0x00;
                     },
                     "F40:L:50,F100:R:30,F140:A:20,F180:LA:30,F230:R:60"});
  }
  return cases;
}

class WaterStatesLockstep : public testing::TestWithParam<LockstepCase> {};

TEST_P(WaterStatesLockstep, NoMismatchIn300Frames) {
  expect_fixture_lockstep(GetParam(), kFrames);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WaterStatesLockstep, testing::ValuesIn(lockstep_cases()),
                         [](const testing::TestParamInfo<LockstepCase>& param) { return param.param.name; });

}  // namespace
