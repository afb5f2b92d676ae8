// Object type 0x25, the projectile thrower of bank 32: its start facing the
// player, the throw window, the patrol's probes and pace, the pause that
// turns it, the throw with its release in the 35th update, the walk away and
// the re-arming, the stuns of the strong shake, and the set-up of every event
// of its state table.

#include "support/thrower_kinds.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

// A thrower in `state` on the fixtures' floor at X 0100, facing left, far
// from the player on the screen, its props with bits 6 and 7 set and a kind
// of 0x23 so that a written kind shows; the animation's timer far from its end.
Obj thrower_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x25, projectile_thrower),
              {{kProps, 0xE3}, {kBoxTop, 0xEF}, {kBoxBottom, 0}, {kBoxLeft, 0xF9}, {kBoxRight, 6}, {kFrame, 0x00},
               {kTimer, 0x10}, {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0}, {kScreenY, kPlayer},
               {kScreenX, kPlayer + 0x60}});
}

// State 0 faces the player by the screen X plus 0x2A (level with him: left)
// and drops to the floor with the patrol's box and kind.
TEST(ProjectileThrower, StartFacesThePlayer) {
  for (const auto& [screen_x, right] : std::vector<std::pair<uint8_t, bool>>{{kPlayer - 1, true}, {kPlayer, false}}) {
    const Obj before = with(thrower_in(0x00), {{kScreenX, screen_x}, {kBoxLeft, 0x77}, {kBoxRight, 0x77}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kCounterFlags, right ? 0x81 : 0x01}, {kFrame, right ? 2 : 0},
                                     {slot_offset(h_obj_motion_index), 0}, {kBoxLeft, 0xF9}, {kBoxRight, 6}, {kProps, 0xD0}}));
  }
}

// The throw window of the patrol: 32 pixels above him to 33 below; the
// object 1-64 pixels left of him turns right, 0-63 right of him turns left.
TEST(ProjectileThrower, TheWindowStartsTheThrow) {
  struct Case {
    const char* what;
    uint8_t screen_y, screen_x;
    bool throws;
    uint8_t counter_flags, frame;
  };
  for (const Case t : {Case{"64 left of him", kPlayer, kPlayer - 64, true, 0x81, 2},
                       {"65 left of him", kPlayer, kPlayer - 65, false, 0x01, 0},
                       {"63 right of him", kPlayer, kPlayer + 63, true, 0x01, 0},
                       {"64 right of him", kPlayer, kPlayer + 64, false, 0x01, 0},
                       {"level with him", kPlayer, kPlayer, true, 0x01, 0},
                       {"32 above", kPlayer - 32, kPlayer, true, 0x01, 0},
                       {"33 above", kPlayer - 33, kPlayer, false, 0x01, 0},
                       {"33 below", kPlayer + 33, kPlayer, true, 0x01, 0},
                       {"34 below", kPlayer + 34, kPlayer, false, 0x01, 0}}) {
    SCOPED_TRACE(t.what);
    Updates u(with(thrower_in(0x31), {{kScreenY, t.screen_y}, {kScreenX, t.screen_x}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.throws ? 0x2A : 0x31);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags);
    EXPECT_EQ(obj[kFrame] & 0xFE, t.frame);
  }
}

// The patrol: a pixel on odd ticks; the floor ahead asked for facing left at
// X low 0-6, facing right at 10-15; a floor end or a wall pauses it (0x13);
// no floor below, a fall (0x11); the shake of 0x10 stuns it.
TEST(ProjectileThrower, PatrolsItsFloor) {
  const Obj patrolling = thrower_in(0x31);
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto nothing = [](QVContext*) {};
  expect_walk_step(patrolling, {"left, X low 6 at a gap", 0x01, 0x0106, 1, gap, 0x0106, 0x13});
  expect_walk_step(patrolling, {"left, X low 7 over a gap", 0x01, 0x0107, 1, gap, 0x0106, 0x31});
  expect_walk_step(patrolling, {"left, even tick", 0x01, 0x0107, 2, nothing, 0x0107, 0x31});
  expect_walk_step(patrolling, {"right, X low 10 at the floor's end", 0x81, 0x01FA, 1, nothing, 0x01FA, 0x13});
  expect_walk_step(patrolling, {"right, X low 9", 0x81, 0x01F9, 1, nothing, 0x01FA, 0x31});
  expect_walk_step(patrolling, {"a wall 6 ahead", 0x81, 0x0109, 1,
                                [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; }, 0x0109, 0x13});
  expect_walk_step(patrolling, {"no floor below", 0x01, 0x0100, 1,
                                [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; }, 0x0100, 0x11});
  for (const auto& [shake, state] : std::vector<std::pair<uint8_t, uint8_t>>{{0x0F, 0x31}, {0x10, 0x1C}}) {
    Updates u(patrolling, [&](QVContext* c) { memory(c, w_effect_timer) = shake; });
    EXPECT_EQ(u.run()[kState], state);
  }
}

// The pause (0x13): on its 48th run the facing turns and the patrol starts.
TEST(ProjectileThrower, PausesFortyEightUpdatesThenTurns) {
  Updates u(thrower_in(0x13));
  for (int run = 1; run < 48; ++run) ASSERT_EQ(u.run(check_ground_else_11)[kState], 0x43) << run;
  const Obj& turned = u.run();
  EXPECT_EQ(turned[kState], 0x01);
  EXPECT_EQ(turned[kCounterFlags], 0x81);
}

// The throw: 52 updates; in the 35th, without a step of the animation, the
// projectile leaves (sound 0x60) from above the thrower on its facing's
// side; the 52nd turns it away to walk.
TEST(ProjectileThrower, ThrowsInTheThirtyFifthUpdate) {
  Updates u(thrower_in(0x2A), free_slots);
  EXPECT_EQ(u.run(), with(thrower_in(0x2A), {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x34}, {kWork, 8}, {kTimer, 1}}));
  for (int run = 1; run <= 52; ++run) {
    SCOPED_TRACE(run);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const uint8_t frame = u.obj()[kFrame], timer = u.obj()[kTimer];
    const Obj& obj = run == 52 || run == 35 ? u.run() : u.run(check_ground_else_11);
    EXPECT_EQ(u.sound(), run == 35 ? 0x60 : 0);
    if (run == 35) {
      EXPECT_EQ(obj[kFrame], frame);
      EXPECT_EQ(obj[kTimer], timer) << "no step of the animation";
      EXPECT_EQ(u.byte(kSlots + kType), 0x25);
      EXPECT_EQ(u.word(kSlots + kHandler), projectile_flying_left);
    }
  }
  EXPECT_EQ(u.obj()[kState], 0x2B);
}

// The shake before the release drops the projectile through 0x1C (facing
// right: frame 0x16, knocked back left, 0x38); from the release on it no
// longer stops the throw; 0x1A knocks it back without a projectile.
TEST(ProjectileThrower, TheShakeStopsTheThrowOnlyBeforeTheRelease) {
  for (const auto& [countdown, state] : std::vector<std::pair<uint8_t, uint8_t>>{{0x13, 0x1C}, {0x11, 0x5A}}) {
    SCOPED_TRACE(int(countdown));
    Updates u(with(thrower_in(0x5A), {{slot_offset(h_obj_countdown), countdown}, {kWork, 8}, {kTimer, 5}}), [](QVContext* c) {
      free_slots(c);
      memory(c, w_effect_timer) = 0x10;
    });
    EXPECT_EQ(u.run(state == 0x1C ? kReturnMarker : check_ground_else_11)[kState], state);
  }
  Updates dropping(thrower_in(0x1C, 0x81), free_slots);
  const Obj& obj = dropping.run();
  EXPECT_EQ(obj, with(thrower_in(0x1C, 0x81), {{kFrame, 0x16}, {kState, 0x38}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0},
                                               {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 4}}));
  EXPECT_EQ(dropping.sound(), 0x60);
  EXPECT_EQ(dropping.word(kSlots + kHandler), projectile_flying_right);
  Updates stunned(thrower_in(0x1A), free_slots);
  EXPECT_EQ(stunned.run(), with(thrower_in(0x1A), {{kFrame, 0x14}, {kState, 0x39}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0},
                                                   {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 4}}));
  EXPECT_EQ(stunned.byte(kSlots), 0) << "nothing thrown";
}

// Turned away it walks a pixel every update, to the re-arming at a wall; the
// re-arming's 96th update starts the patrol, its last pair shown from the 65th.
TEST(ProjectileThrower, WalksAwayAndRearms) {
  Updates turn(thrower_in(0x2B));
  EXPECT_EQ(turn.run(), with(thrower_in(0x2B), {{kState, 0x5B}, {kCounterFlags, 0x81}, {kFrame, 0x0C}, {kTimer, 8}}));
  Updates walk(thrower_in(0x5B), [](QVContext* c) { memory(c, h_frame_tick) = 2; });
  EXPECT_EQ(x_of(walk.run()), 0x00FF);
  Updates wall(thrower_in(0x5B), [](QVContext* c) { block(c, player::kFloorRow - 1, 15) = kSolid; });
  EXPECT_EQ(wall.run()[kState], 0x2C);

  Updates u(thrower_in(0x2C));
  EXPECT_EQ(u.run(), with(thrower_in(0x2C), {{kState, 0x5C}, {slot_offset(h_obj_countdown), 0x60}, {kWork, 0x14}, {kTimer, 1}}));
  for (int run = 1; run < 96; ++run) {
    const Obj& obj = u.run(check_ground_else_11);
    EXPECT_EQ(obj[kFrame] == 0x04, run >= 65) << run;
  }
  EXPECT_EQ(u.run()[kState], 0x01);
}

// Each event's set-up as the state table leads it; 0x04, 0x05, 0x28 and 0x29
// clear the counter nibble.
TEST(ProjectileThrower, EventSetUps) {
  const auto stunned_kind = std::vector<std::pair<int, int>>{{kProps, 0xC0}};
  expect_event_set_ups(
      [](uint8_t code, uint8_t facing) { return thrower_in(code, facing); },
      {{0x02, 0x15, 0x16, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x03, 0x15, 0x16, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x04, 0x15, 0x16, flight_writes(0x34, 3), kReturnMarker, true},
       {0x05, 0x15, 0x16, flight_writes(0x35, 3), kReturnMarker, true},
       {0x29, 0x15, 0x16, flight_writes(0x34, 2), kReturnMarker, true},
       {0x28, 0x15, 0x16, flight_writes(0x35, 2), kReturnMarker, true},
       {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}},
        keep_at_player_right},
       {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}},
        keep_at_player_left},
       {0x08, 0x14, 0x16, knock_back_writes(0x38), kReturnMarker},
       {0x09, 0x14, 0x16, knock_back_writes(0x39), kReturnMarker},
       {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 99}, {kTimer, 0x0F}, {kFlags, kInUse}}, check_ground_else_12},
       {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}, rise_step},
       {0x12, -1, -1, plus(stunned_kind, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x0F}}),
        fall_to_state_0f},
       {0x14, 0x14, 0x16, plus(stunned_kind, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x15, 0x14, 0x16, plus(stunned_kind, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x16, 0x14, 0x16, plus(stunned_kind, {{kState, 0x46}, {kTimer, 0x0F}}), slide_left_step},
       {0x17, 0x14, 0x16, plus(stunned_kind, {{kState, 0x47}, {kTimer, 0x0F}}), slide_right_step},
       {0x18, 0x14, 0x16, {{kState, 0x48}, {kTimer, 0x0F}}, hold_above_player_left},
       {0x19, 0x14, 0x16, {{kState, 0x49}, {kTimer, 0x0F}}, hold_above_player_right}});
}

TEST(ProjectileThrower, CarriedTurnsWithThePlayer) {
  expect_held_turns([](uint8_t state, uint8_t facing) { return thrower_in(state, facing); });
}

}  // namespace
