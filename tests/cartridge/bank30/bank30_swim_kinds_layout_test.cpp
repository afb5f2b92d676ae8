// Where the carrier spawner and its rising carrier, the platform dropper and
// its platform, and the splitting walker with its projectile start, and what
// stands where the templates, the records, the other routines' calls and
// the dispatch rows rely on it; their drift, bob and fall tables, their
// level templates and child records in bank 3E.

#include <vector>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x30;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kLoadA = 0x3E, kJumpRelativeIfZero = 0x28;

TEST(Bank30SwimKindsLayout, RoutinesStartWhereTheyAreNamed) {
  EXPECT_EQ(rising_carrier_spawner, 0x70B0);
  EXPECT_EQ(rising_carrier_capture, 0x70E2);
  EXPECT_EQ(rising_carrier_carrying, 0x70FD);
  EXPECT_EQ(rising_carrier_touchable, 0x7107);
  EXPECT_EQ(rising_carrier, 0x7123);
  EXPECT_EQ(rising_carrier_bursting, 0x7159);
  EXPECT_EQ(rising_carrier_rising, 0x7184);
  EXPECT_EQ(rising_carrier_move, 0x71BA);
  EXPECT_EQ(platform_dropper_init, 0x738D);
  EXPECT_EQ(platform_dropper, 0x739F);
  EXPECT_EQ(floating_platform_vanish, 0x73DC);
  EXPECT_EQ(floating_platform, 0x73E5);
  EXPECT_EQ(splitting_walker_init, 0x7584);
  EXPECT_EQ(splitting_walker_start, 0x759E);
  EXPECT_EQ(splitting_walker, 0x75C2);
  EXPECT_EQ(splitting_walker_projectile_left, 0x777C);
  EXPECT_EQ(splitting_walker_projectile_right, 0x7791);
  expect_straight_runs(kBank, {
      {rising_carrier_spawner, {0x70C9, 0x70D8, 0x70E1, rising_carrier_capture}, {0x70E0}},
      {rising_carrier_capture, {rising_carrier_carrying, rising_carrier_touchable, rising_carrier}, {0x70E3}},
      {rising_carrier, {0x7135, 0x713A, rising_carrier_bursting, rising_carrier_rising, rising_carrier_move}, {}},
      {platform_dropper_init, {platform_dropper, 0x73C7, floating_platform_vanish, floating_platform}, {}},
      {splitting_walker_init, {splitting_walker_start, splitting_walker}, {}},
      {splitting_walker_projectile_left, {splitting_walker_projectile_right, 0x77AD, falling_object_init}, {}},
  });
}

// The calls that other routines rely on finding in these kinds: the
// counts of spawned objects (08:702A) and of the walker's own (08:6F9B), the
// player's moves of bank 05, the walk's animation step and the projectile's
// frame flicker with their reloads in A, and the carrier's capture test.
TEST(Bank30SwimKindsLayout, CallsStandWhereOtherRoutinesPlaceThem) {
  expect_fixed_operands(kBank, {
      {rising_carrier_spawner, 0x70C6, kCall, count_spawned_objects, "the spawner's count"},
      {rising_carrier, 0x7135, kJumpRelativeIfZero, rising_carrier_capture, "the capture's test"},
      {rising_carrier_move, 0x71D7, kCall, move_player_up, "the carried player up"},
      {rising_carrier_move, 0x72E8, kCall, move_player_right, "the drift left's player right"},
      {rising_carrier_move, 0x7300, kCall, move_player_left, "the drift left's player left"},
      {rising_carrier_move, 0x7371, kCall, move_player_right, "the drift right's player right"},
      {rising_carrier_move, 0x7389, kCall, move_player_left, "the drift right's player left"},
      {platform_dropper, 0x73C4, kCall, count_spawned_objects, "the dropper's count"},
      {floating_platform, 0x743F, kCall, move_player_left, "the current's player left"},
      {floating_platform, 0x7478, kCall, move_player_right, "the current's player right"},
      {floating_platform, 0x74BF, kJump, lower_player_y, "the bob's player down"},
      {floating_platform, 0x74D1, kJump, raise_player_y, "the bob's player up"},
      {splitting_walker, 0x7617, kCall, count_children_of_object, "the walker's count of its projectiles"},
      {splitting_walker, 0x76C3, kLoadA, 0x0C, "the walk's animation period"},
      {splitting_walker, 0x76C5, kCall, step_object_animation, "the walk's animation"},
      {splitting_walker_projectile_right, 0x77A8, kLoadA, 0x04, "the flicker's period"},
      {splitting_walker_projectile_right, 0x77AA, kCall, count_down_and_flip_frame, "the flicker"},
  });
  EXPECT_EQ(rom_byte(kBank, 0x738C), 0xC9) << "the carrier's code ends at 738C";
  EXPECT_EQ(rom_byte(kBank, 0x77CC), 0xC9) << "the projectile's code ends at 77CC";
}

// The carrier's drift to the left: 0-6 still, 7, 10, 12, 14-35, 37, 39, 41
// and 44 a pixel, the marker at 47; to the right the same with +1. The
// platform's bob (up 5 in 10 frames, 5 still, down 5 in 9, 7 still) and fall
// (1 six times, 2 three times, 3 seven times, 4 fifteen times), each ended by
// the marker.
TEST(Bank30SwimKindsLayout, DriftBobAndFallTables) {
  for (const int step : {-1, 1}) {
    std::vector<uint8_t> drift(47, 0);
    for (const int index : {7, 10, 12, 37, 39, 41, 44}) drift[size_t(index)] = uint8_t(step);
    for (int index = 14; index <= 35; ++index) drift[size_t(index)] = uint8_t(step);
    drift.push_back(0x80);
    EXPECT_EQ(rom_bytes_of(kBank, step < 0 ? 0x4020 : 0x4050, 48), drift);
  }
  EXPECT_EQ(rising_carrier_left_steps, 0x4020);
  EXPECT_EQ(rising_carrier_right_steps, 0x4050);
  std::vector<uint8_t> bob = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
  bob.insert(bob.end(), 7, 0);
  bob.push_back(0x80);
  EXPECT_EQ(rom_bytes_of(kBank, 0x40C0, 32), bob);
  std::vector<uint8_t> fall;
  for (const auto& [step, count] : {std::pair{1, 6}, {2, 3}, {3, 7}, {4, 15}}) fall.insert(fall.end(), count, step);
  fall.push_back(0x80);
  EXPECT_EQ(rom_bytes_of(kBank, 0x40E0, 32), fall);
}

// The level templates (type, contact kind, box top, frame, attribute, frame
// table, counter flags, handler) and the child records (dy, dx for a spawn at
// an offset, then type, substate, kind, box, frame, attribute, frame table,
// timer, work bytes, counter flags, state, handler).
TEST(Bank30SwimKindsLayout, TemplatesAndRecordsOfBank3E) {
  expect_rom_bytes(0x3E, {
      {0x4377, {0x0D, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x01, 0xB0, 0x70}},
      {0x4381, {0x0A, 0x10, 0x00, 0x00, 0x00, 0x00, 0x40, 0x01, 0x8D, 0x73}},
      {0x45F7, {0x0C, 0x90, 0xEF, 0x00, 0x06, 0x26, 0x6F, 0x01, 0x84, 0x75}},
      {0x4B91, {0x0E, 0x00, 0x07, 0xE8, 0xF9, 0xF7, 0x08, 0x00, 0x05, 0x65, 0x4C,
                0x08, 0x04, 0x20, 0x30, 0x00, 0x00, 0x00, 0x00, 0x23, 0x71}},
      {0x4C0F, {0x0A, 0x00, 0x05, 0xEA, 0x00, 0xF4, 0x0B, 0x08, 0x06, 0xA9, 0x48,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0xE5, 0x73}},
      {0x4984, {0xFD, 0xEE, 0x0C, 0x00, 0x2E, 0xF6, 0xFA, 0xFD, 0x02, 0x08, 0x01, 0x26, 0x6F,
                0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7C, 0x77}},
      {0x499B, {0xFD, 0x11, 0x0C, 0x00, 0x2E, 0xF6, 0xFA, 0xFD, 0x02, 0x0A, 0x01, 0x26, 0x6F,
                0x04, 0x00, 0x05, 0x00, 0x00, 0x00, 0x80, 0x00, 0x91, 0x77}},
      {0x46D2, {0xF0, 0x00, 0x01, 0x00, 0x10, 0xF2, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF1, 0x40,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x9D, 0x41}},
      {0x46E9, {0xFC, 0x00, 0x01, 0x00, 0x10, 0xF2, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF1, 0x40,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2D, 0xAF, 0x41}},
  });
}

}  // namespace
