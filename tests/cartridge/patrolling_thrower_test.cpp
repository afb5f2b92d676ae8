// Object type 0x1C, the patrolling thrower of bank 31, an update at a time on
// both engines: its start facing the player, the throw window in front of
// it, the walk's wobble, probes and pace, the throw (with or without a free
// slot) and its 77 updates, the strong shake, the pause and the stun, the
// event set-ups of its state table, and its projectile's wait, arc, floor
// and ends.

#include "support/thrower_kinds.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

// The thrower in `state`, facing left unless `counter_flags` say so.
Obj thrower_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return thrower_of_kind(0x1C, patrolling_thrower, 0xEF, 5, state, counter_flags);
}

TEST(PatrollingThrower, FirstUpdateOnlyHidesItAndInstallsTheHandler) {
  expect_hidden_start(thrower_in(0x00), patrolling_thrower_init, patrolling_thrower);
}

// State 0 faces the player by the screen X plus 0x2A (X 0xF0 against him at
// 0x10: right), frame 0 or 4, with the box, kind 0x10, drawn again.
TEST(PatrollingThrower, StartFacesThePlayer) {
  for (const auto& [screen_x, player_x, right] : std::vector<std::tuple<uint8_t, uint8_t, bool>>{
           {kPlayer - 1, kPlayer, true}, {kPlayer, kPlayer, false}, {0xF0, 0x10, true}}) {
    SCOPED_TRACE(int(screen_x));
    const Obj before = with(thrower_in(0x00), {{kScreenX, screen_x}, {kBoxLeft, 0x77}, {kBoxRight, 0x77},
                                               {slot_offset(h_obj_motion_index), 0x77}, {kFlags, kInUse | 0x10}});
    Updates u(before, [&](QVContext* c) { memory(c, w_player_screen_x) = player_x; });
    EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kCounterFlags, right ? 0x81 : 0x01}, {kFrame, right ? 4 : 0},
                                     {slot_offset(h_obj_motion_index), 0}, {kBoxLeft, 0xF8}, {kBoxRight, 7}, {kProps, 0xD0},
                                     {kFlags, kInUse}}));
  }
}

// The throw window: screen Y less the player's from 0xE8 to 0x17, and the
// player up to 64 pixels in front: facing left, screen X less his 0x00-0x3F;
// facing right, 0xC0-0xFF. The check comes before the floor's: with no
// floor under it, it still throws.
TEST(PatrollingThrower, ThrowsAtThePlayerInFront) {
  struct Case {
    uint8_t facing, dy, dx;
    bool throws;
  };
  for (const Case t : {Case{0x01, 0x00, 0x00, true}, {0x81, 0x00, 0x00, false}, {0x01, 0x00, 0x3F, true},
                       {0x01, 0x00, 0x40, false}, {0x81, 0x00, 0xC0, true}, {0x81, 0x00, 0xBF, false},
                       {0x01, 0x00, 0xC0, false}, {0x01, 0x17, 0x00, true}, {0x01, 0x18, 0x00, false},
                       {0x01, 0xE8, 0x00, true}, {0x01, 0xE7, 0x00, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << "facing " << int(t.facing) << " dy " << int(t.dy) << " dx "
                                    << int(t.dx));
    const Obj before =
        with(thrower_in(0x31, t.facing), {{kScreenY, kPlayer + t.dy}, {kScreenX, kPlayer + t.dx}, {kWork, 4}});
    Updates u(before, [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; });
    EXPECT_EQ(u.run(), t.throws ? with(before, {{kState, 0x2A}}) : with(before, {{kState, 0x11}, {kProps, 0xA3},
                                                                                 {kTimer, 0x76}}));
  }
}

// The walk's wobble: counting the set-up's update, the first change on the
// sixth, frame 1, 0, 2, 0 six updates each; a pixel on odd ticks; the ledge
// asked for facing left at X low 7, facing right at 9; a wall 7 ahead.
TEST(PatrollingThrower, WalksWithItsWobble) {
  Updates u(with(thrower_in(0x01), {{kFrame, 0x33}}), [](QVContext* c) { memory(c, h_frame_tick) = 0; });
  std::vector<uint8_t> frames;
  for (int run = 1; run <= 24; ++run) frames.push_back(u.run()[kFrame]);
  std::vector<uint8_t> expected(5, 0);
  for (const uint8_t frame : {1, 0, 2, 0}) expected.insert(expected.end(), 6, frame);
  expected.resize(24);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(x_of(u.obj()), 0x0100) << "still on even ticks";

  const Obj walking = thrower_in(0x31);
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto nothing = [](QVContext*) {};
  expect_walk_step(walking, {"left, X low 7 at a gap", 0x01, 0x0107, 1, gap, 0x0107, 0x13});
  expect_walk_step(walking, {"left, X low 8 over a gap", 0x01, 0x0108, 1, gap, 0x0107, 0x31});
  expect_walk_step(walking, {"right, X low 9 at the floor's end", 0x81, 0x01F9, 1, nothing, 0x01F9, 0x13});
  expect_walk_step(walking, {"right, X low 8", 0x81, 0x01F8, 1, nothing, 0x01F9, 0x31});
  expect_walk_step(walking, {"a wall 7 ahead", 0x81, 0x0109, 1,
                             [](QVContext* c) { block(c, player::kFloorRow - 1, 17) = kSolid; }, 0x0109, 0x13});
  expect_walk_step(walking, {"a wall 8 ahead", 0x01, 0x0108, 1,
                             [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; }, 0x0108, 0x13});
}

// The throw: sound 0x73, the throw's frame, 77 updates to come; the
// projectile from 17 pixels above, 2 to the left or 1 to the right, in the
// first free slot; with every slot in use the rest all the same.
TEST(PatrollingThrower, ThrowsItsProjectile) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const bool right = facing & 0x80;
    TranslatedUpdates u(thrower_in(0x2A, facing), free_slots);
    EXPECT_EQ(u.run(), with(thrower_in(0x2A, facing),
                            {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x4D}, {kTimer, 6}, {kFrame, right ? 0x10 : 0x0E}}));
    EXPECT_EQ(u.sound(), 0x73);
    EXPECT_EQ(u.byte(kSlots), 0x41);
    EXPECT_EQ(u.byte(kSlots + kType), 0x1C);
    EXPECT_EQ(u.byte(kSlots + slot_offset(h_obj_countdown)), 0x15);
    EXPECT_EQ(u.byte(kSlots + kY), 0xA0 - 17);
    EXPECT_EQ(u.word(kSlots + kX), right ? 0x0101 : 0x00FE);
    EXPECT_EQ(u.word(kSlots + kHandler),
              right ? patrol_thrown_right : patrol_thrown_left);
  }
  Updates full(thrower_in(0x2A), [](QVContext* c) {
    for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(kSlots + 32 * slot)) = 0x41;
  });
  EXPECT_EQ(full.run(), with(thrower_in(0x2A), {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x4D}, {kTimer, 6}, {kFrame, 0x0E}}));
  EXPECT_EQ(full.sound(), 0x73);
  for (int slot = 0; slot < 8; ++slot) EXPECT_NE(full.byte(uint16_t(kSlots + 32 * slot + kType)), 0x1C) << slot;
}

// After the throw: 76 updates test the floor, the 77th walks again; the
// throw's frame for the first five of them, its second picture for six.
TEST(PatrollingThrower, ThrowingLastsSeventySevenUpdates) {
  Updates u(with(thrower_in(0x5A), {{slot_offset(h_obj_countdown), 0x4D}, {kTimer, 6}, {kFrame, 0x0E}}));
  for (int run = 1; run < 77; ++run) {
    const Obj& obj = u.run(check_ground_else_11);
    ASSERT_EQ(obj[kFrame], run / 6 % 2 ? 0x0F : 0x0E) << run;
  }
  EXPECT_EQ(u.run()[kState], 0x01);
}

// The strong shake (0x10, not 0x0F): walking and pausing hop (0x1A),
// throwing and stunned bounce off (0x1C), before anything else of theirs.
TEST(PatrollingThrower, TheStrongShakeStopsItsStates) {
  for (const auto& [state, shaken] :
       std::vector<std::pair<uint8_t, uint8_t>>{{0x31, 0x1A}, {0x43, 0x1A}, {0x5A, 0x1C}, {0x3F, 0x1C}}) {
    SCOPED_TRACE(int(state));
    const Obj before = with(thrower_in(state), {{slot_offset(h_obj_countdown), 0x20}});
    Updates u(before, [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
    EXPECT_EQ(u.run(), with(before, {{kState, shaken}}));
    Updates calm(before, [](QVContext* c) { memory(c, w_effect_timer) = 0x0F; });
    EXPECT_NE(calm.run(state == 0x31 ? kReturnMarker : state == 0x3F ? check_ground_else_12 : check_ground_else_11)
                  [kState],
              shaken);
  }
}

// The pause tests the floor on 47 updates and turns on the 48th; the stun
// on 99 and gets up on the 100th; the get-up rises on 6 and starts over on
// the 7th.
TEST(PatrollingThrower, PauseStunAndGetUpCounts) {
  struct Case {
    uint8_t state;
    int updates;
    uint16_t stop;
    uint8_t after;
  };
  for (const Case t : {Case{0x13, 48, check_ground_else_11, 0x01}, {0x0F, 100, check_ground_else_12, 0x10},
                       {0x10, 7, rise_step, 0x00}}) {
    SCOPED_TRACE(int(t.state));
    Updates u(thrower_in(t.state));
    for (int run = 1; run < t.updates; ++run) ASSERT_NE(u.run(t.stop)[kState], t.after) << run;
    EXPECT_EQ(u.run()[kState], t.after);
  }
}

// Each event's set-up as the state table leads it; 0x04, 0x05, 0x28 and
// 0x29 clear the counter nibble.
TEST(PatrollingThrower, EventSetUps) {
  const auto kind_0 = std::vector<std::pair<int, int>>{{kProps, 0xC0}};
  expect_event_set_ups(
      [](uint8_t code, uint8_t facing) { return thrower_in(code, facing); },
      {{0x02, 3, 7, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x03, 3, 7, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x04, 0x0A, 0x0C, flight_writes(0x34, 3), kReturnMarker, true},
       {0x05, 0x0A, 0x0C, flight_writes(0x35, 3), kReturnMarker, true},
       {0x29, 0x0A, 0x0C, flight_writes(0x34, 2), kReturnMarker, true},
       {0x28, 0x0A, 0x0C, flight_writes(0x35, 2), kReturnMarker, true},
       {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_right},
       {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_left},
       {0x08, 0x0A, 0x0C, knock_back_writes(0x38), kReturnMarker},
       {0x09, 0x0A, 0x0C, knock_back_writes(0x39), kReturnMarker},
       {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kTimer, 0x76}, {kFlags, kInUse}}, check_ground_else_12},
       {0x11, 0, 4, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 2}}, fall_on_signed_arc},
       {0x12, -1, -1, plus(kind_0, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x76}}),
        fall_to_state_0f},
       {0x13, 0, 4, {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x2F}, {kTimer, 3}}, check_ground_else_11},
       {0x14, 0x0A, 0x0C, plus(kind_0, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x15, 0x0A, 0x0C, plus(kind_0, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x16, 0x0A, 0x0C, plus(kind_0, {{kState, 0x46}, {kTimer, 0x76}}), slide_left_step},
       {0x17, 0x0A, 0x0C, plus(kind_0, {{kState, 0x47}, {kTimer, 0x76}}), slide_right_step},
       {0x18, 0x0A, 0x0C, {{kState, 0x48}, {kTimer, 0x76}}, hold_above_player_left},
       {0x19, 0x0A, 0x0C, {{kState, 0x49}, {kTimer, 0x76}}, hold_above_player_right}});
}

TEST(PatrollingThrower, HeldTurnsWithThePlayer) {
  expect_held_turns([](uint8_t state, uint8_t facing) { return thrower_in(state, facing); });
}

// A projectile in the air at Y 0060 as the spawn leaves it.
Obj projectile(uint16_t handler) {
  return with(object(0x1C, handler), {{kFlags, 0x41}, {kY, 0x60}, {kFrame, 8}, {kTimer, 5}, {slot_offset(h_obj_countdown), 0x15},
                                      {slot_offset(h_obj_motion_index), 0}, {kState, 0}});
}

// It waits 21 updates, then flies 2 pixels a frame; up 7 over its updates
// 22-26, level on the 27th, back at its height after the 32nd, then 2 down
// a frame, its index resting at the marker; its picture first flips on the
// 5th update; marked every frame.
TEST(PatrollingThrower, ProjectileWaitsThenFliesItsArc) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    TranslatedUpdates u(projectile(right ? patrol_thrown_right : patrol_thrown_left));
    std::vector<int> heights;
    for (int run = 1; run <= 40; ++run) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kFlags], 0x49) << run;
      const int moved = run <= 21 ? 0 : 2 * (run - 21);
      ASSERT_EQ(x_of(obj), right ? 0x0100 + moved : 0x0100 - moved) << run;
      ASSERT_EQ(obj[kFrame], run < 5 ? 8 : run < 10 ? 9 : obj[kFrame]) << run;
      heights.push_back(obj[kY] - 0x60);
    }
    EXPECT_EQ(heights[20], 0);
    EXPECT_EQ(heights[25], -7);
    EXPECT_EQ(heights[26], -7);
    EXPECT_EQ(heights[31], 0);
    EXPECT_EQ(heights[39], 16);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 31);
  }
}

// A state other than 0 frees it after its sideways step, before it moves
// up or down; a wall 4 pixels above it frees it; a floor sets it back onto
// its surface before the step.
TEST(PatrollingThrower, ProjectileEnds) {
  const Obj flying = with(projectile(patrol_thrown_left), {{slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_motion_index), 21}});
  Updates touched(with(flying, {{kState, 0x0D}}));
  EXPECT_EQ(touched.run(), with(flying, {{kState, 0x0D}, {kFlags, 0}, {kX, 0xFE}, {kX + 1, 0x00}, {kTimer, 4}}));
  Updates walled(flying, [](QVContext* c) { block(c, 5, 15) = kSolid; });
  EXPECT_EQ(walled.run()[kFlags], 0);
  Updates landed(with(flying, {{kY, 0xA5}, {slot_offset(h_obj_motion_index), 30}}));
  EXPECT_EQ(landed.run()[kY], 0xA0 + 2);
}

}  // namespace
