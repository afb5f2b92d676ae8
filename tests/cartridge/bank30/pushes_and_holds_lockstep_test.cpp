// The pushed, carried, special-floor and held states in lock-step:
// translated and interpreted machines started from one fixture state run 300
// frames of the main loop, compared after every instruction, memory included.

#include <string>
#include <vector>

#include "support/lockstep.h"
#include "support/player_level.h"

namespace {

using namespace player;

constexpr uint64_t kFrames = 300;

// Water over the floor, walls at the sides, and in rows 3-8 of columns 10-21
// the current blocks that push by `direction` (0 right, 1 left, 2 up, 3 down).
void pushing_pool(QVContext* c, int direction) {
  stand_on_floor(c);
  const CurrentInWater blocks = use_current_in_water(c, uint8_t(1 << direction));
  for (int row = 1; row < kFloorRow; ++row) {
    for (int column = 1; column < 31; ++column) {
      const bool pushes = row >= 3 && row <= 8 && column >= 10 && column < 22;
      block(c, row, column) = pushes ? blocks.current : blocks.water;
    }
    block(c, row, 0) = kSolid;
    block(c, row, 31) = kSolid;
  }
}

// A floor of `code` of `level` in columns 6-25 of row 10.
void floor_of(QVContext* c, uint8_t level, uint8_t code) {
  stand_on_floor(c);
  use_level_tile_table(c, level);
  for (int column = 6; column < 26; ++column) block(c, kFloorRow, column) = code;
}

std::vector<LockstepCase> lockstep_cases() {
  std::vector<LockstepCase> cases;
  struct Pushed {
    const char* name;
    int direction;
    uint8_t state;
    const char* input;
  } const pushed[] = {{"PushedRightSinking", 0, 0x16, "F30:L:40,F90:BL:30,F150:U:60"},
                      {"PushedLeftSwimming", 1, 0x17, "F10:R:60,F80:BR:30,F140:U:80"},
                      {"PushedUpAtTheSurface", 2, 0x18, "F10:L:30,F60:D:40,F120:BR:40"},
                      {"PushedDownAtTheSurface", 3, 0x19, "F10:R:30,F60:U:40,F120:BL:40"},
                      {"PushedRightInTheDash", 0, 0x21, "F5:BR:40,F60:L:60,F150:BD:40"}};
  for (const Pushed& p : pushed) {
    const int direction = p.direction;
    const uint8_t state = p.state;
    cases.push_back({p.name, QV_TEST_COLOUR,
                     [=](QVContext* c) {
                       pushing_pool(c, direction);
                       put_position(c, state == 0x18 || state == 0x19 ? 0x0020 : 0x0060, 0x00C0);
                       memory(c, w_player_state) = state;
                       memory(c, w_player_anim_counter) = 0;
                     },
                     p.input});
  }
  // The current's carried states: standing, walking and the dash in it.
  cases.push_back({"CarriedByTheCurrent", QV_TEST_MONOCHROME,
                   [](QVContext* c) {
                     stand_on_floor(c);
                     use_level_tile_table(c, kCurrentLevel);
                     for (int row = 6; row < kFloorRow; ++row) {
                       for (int column = 4; column < 28; ++column) block(c, row, column) = kCurrentLeft;
                     }
                   },
                   "F30:R:40,F90:B:3,F120:L:30,F160:AR:20,F200:B:3,F240:R:40"});
  // The conveyor's states: standing, walking, turning, crouching, crawling,
  // the forward action into the wall.
  cases.push_back({"CarriedByTheConveyor", QV_TEST_COLOUR,
                   [](QVContext* c) {
                     floor_of(c, kConveyorLevel, kConveyorRight);
                     for (int row = 7; row < kFloorRow; ++row) block(c, row, 24) = kSolid;
                   },
                   "F20:L:30,F60:R:20,F90:D:30,F130:DL:30,F170:B:3,F220:A:3,F250:R:30"});
  // The slow floor: standing, walking, jumping and landing on it.
  cases.push_back({"OnTheSlowFloor", QV_TEST_MONOCHROME, [](QVContext* c) { floor_of(c, kSlowFloorLevel, kSlowFloor); },
                   "F10:R:60,F80:A:3,F120:UA:3,F170:L:60,F240:A:3"});
  // Held by objects: hidden, then released and rising; held and rising.
  for (const uint8_t state : {uint8_t(0x38), uint8_t(0x3A)}) {
    cases.push_back({state == 0x38 ? "HiddenThenRising" : "HeldThenRising", QV_TEST_COLOUR,
                     [=](QVContext* c) {
                       stand_on_floor(c);
                       block(c, 2, 16) = kSolid;
                       memory(c, w_player_state) = state;
                       memory(c, w_player_attach) = 0x11;
                       memory(c, w_player_sprite_off) = state == 0x38 ? 1 : 0;
                     },
                     "F100:R:30"});
  }
  // The throws' poses and the holds of states 0x29 and 0x2A.
  cases.push_back({"GroundThrowPose", QV_TEST_MONOCHROME,
                   [](QVContext* c) {
                     stand_on_floor(c);
                     memory(c, w_player_state) = 0x26;
                     memory(c, h_player_submode) = 0x06;
                     put(c, w_player_anim_table, {0x46, 0x89});
                   },
                   "F60:R:30"});
  cases.push_back({"AirThrowStart", QV_TEST_COLOUR,
                   [](QVContext* c) {
                     stand_on_floor(c);
                     put_position(c, 0x0060, kStartX);
                     memory(c, w_player_state) = 0x27;
                     memory(c, h_player_submode) = 0x86;
                   },
                   "F80:L:30"});
  cases.push_back({"ShakenByAnObject", QV_TEST_COLOUR,
                   [](QVContext* c) {
                     stand_on_floor(c);
                     memory(c, w_player_state) = 0x29;
                     memory(c, w_player_link_phase) = 0x81;
                   },
                   "F40:A:3,F100:L:20"});
  cases.push_back({"GrippedThenShakingFree", QV_TEST_MONOCHROME,
                   [](QVContext* c) {
                     stand_on_floor(c);
                     memory(c, w_player_state) = 0x2A;
                     memory(c, w_player_link_phase) = 0x82;
                   },
                   "F20:A:2,F30:B:2,F40:A:2,F50:B:2,F60:A:2,F70:B:2,F100:R:30"});
  return cases;
}

class PushesAndHoldsLockstep : public testing::TestWithParam<LockstepCase> {};

TEST_P(PushesAndHoldsLockstep, NoMismatchIn300Frames) {
  expect_fixture_lockstep(GetParam(), kFrames);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PushesAndHoldsLockstep, testing::ValuesIn(lockstep_cases()),
                         [](const testing::TestParamInfo<LockstepCase>& param) { return param.param.name; });

}  // namespace
