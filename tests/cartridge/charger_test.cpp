// Object type 0x20, the charger of bank 32: its start and walk, the notice
// window in front of it, the ledge and wall probes, the wind-up and the
// charge with its box, the turns, the stand after a landing, the stun with
// its recovery hop, and the set-up of every event of its state table; each
// update entered as the slot loop enters it and checked where it returns or
// reaches the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

// A charger in `state` on the fixtures' floor at X 0100, facing left, its
// props with bits 6 and 7 set and the charge's contact kind, so that a
// written kind shows; the animation's timer far from its end.
Obj charger_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x20, charger), {{kProps, 0xE3}, {kBoxTop, 0xF1}, {kBoxBottom, 0}, {kBoxLeft, 0xF8},
                                      {kBoxRight, 7}, {kFrame, 0x00}, {kFrameTable, 0x74}, {kFrameTable + 1, 0x5A},
                                      {kTimer, 0x10}, {kCounterFlags, counter_flags}, {kState, state},
                                      {kPrestep, 0}, {kScreenY, kPlayer}, {kScreenX, kPlayer + 0x60}});
}

void strong_shake(QVContext* c) { memory(c, w_effect_timer) = 0x10; }

// Spawned (state 0): the box's sides, frame 0 or 2 by the facing, the fall
// from its first step with contact kind 0x10; landed (0x01): the walk.
TEST(Charger, StartsFallingThenWalking) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const bool right = facing & 0x80;
    const Obj spawned = with(charger_in(0x00, facing), {{kBoxLeft, 0x77}, {kBoxRight, 0x77}, {slot_offset(h_obj_motion_index), 0x77}});
    Updates start(spawned);
    EXPECT_EQ(start.run(), with(spawned, {{kState, 0x30}, {kFrame, right ? 2 : 0}, {slot_offset(h_obj_motion_index), 0}, {kBoxLeft, 0xF8},
                                          {kBoxRight, 7}, {kProps, 0xD0}}));
    const Obj landed = charger_in(0x01, facing);
    Updates walk(landed);
    EXPECT_EQ(walk.run(), with(landed, {{kState, 0x31}, {kFrame, right ? 2 : 0}, {kTimer, 10}, {kProps, 0xD0}}));
  }
}

// The notice window in front of it: 24 pixels below to 23 above in screen
// Y; facing left the player 0-63 pixels left (dx 0 included), facing right
// 1-64 pixels right (not dx 0). Noticed: the wind-up frame, state 0x2E and
// 35 updates, without a move.
TEST(Charger, NoticesThePlayerInFrontOfIt) {
  struct Case {
    const char* what;
    uint8_t facing, screen_y, screen_x;
    bool notices;
  };
  for (const Case t : {Case{"dy E8", 0x01, kPlayer - 24, kPlayer, true},
                       {"dy 17", 0x01, kPlayer + 23, kPlayer, true},
                       {"dy 18", 0x01, kPlayer + 24, kPlayer, false},
                       {"dy E7", 0x01, kPlayer - 25, kPlayer, false},
                       {"left, dx 3F", 0x01, kPlayer, kPlayer + 0x3F, true},
                       {"left, dx 40", 0x01, kPlayer, kPlayer + 0x40, false},
                       {"left, behind it", 0x01, kPlayer, kPlayer - 1, false},
                       {"right, dx 0", 0x81, kPlayer, kPlayer, false},
                       {"right, dx C0", 0x81, kPlayer, kPlayer - 0x40, true},
                       {"right, dx BF", 0x81, kPlayer, kPlayer - 0x41, false}}) {
    SCOPED_TRACE(t.what);
    Updates u(with(charger_in(0x31, t.facing), {{kScreenY, t.screen_y}, {kScreenX, t.screen_x}}),
              [](QVContext* c) { memory(c, h_frame_tick) = 1; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.notices ? 0x2E : 0x31);
    if (t.notices) {
      EXPECT_EQ(obj[kFrame], t.facing & 0x80 ? 8 : 4);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x23);
      EXPECT_EQ(x_of(obj), 0x0100);
    }
  }
}

// The walk: a pixel on odd ticks; the floor ahead is asked for only in the
// front half of the block (facing left X low 0-7, facing right 9-15, not 8);
// a missing floor or a wall 8 pixels ahead (7 to the right) turns it round with frame 0x10 (to the
// right) or 0x14 (to the left); no floor below starts a fall (0x11).
TEST(Charger, WalksAndTurnsAtLedgesAndWalls) {
  const Obj walking = charger_in(0x31);
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto wall_left = [](QVContext* c) { block(c, player::kFloorRow - 1, 15) = kSolid; };
  const auto nothing = [](QVContext*) {};
  const Obj turned_right =
      expect_walk_step(walking, {"left, X low 6 at a gap", 0x01, 0x0106, 1, gap, 0x0106, 0x2D});
  EXPECT_EQ(turned_right[kFrame], 0x10);
  EXPECT_EQ(turned_right[kCounterFlags], 0x81);
  EXPECT_EQ(turned_right[slot_offset(h_obj_countdown)], 11);
  expect_walk_step(walking, {"left, X low 8 over a gap", 0x01, 0x0108, 1, gap, 0x0107, 0x31});
  expect_walk_step(walking, {"left, even tick", 0x01, 0x0108, 2, nothing, 0x0108, 0x31});
  expect_walk_step(walking, {"left, across X low 00", 0x01, 0x0100, 1, nothing, 0x00FF, 0x31});
  expect_walk_step(walking, {"left, a wall 8 ahead", 0x01, 0x0104, 1, wall_left, 0x0104, 0x2D});
  const Obj turned_left =
      expect_walk_step(walking, {"right, X low 9 at the floor's end", 0x81, 0x01F9, 1, nothing, 0x01F9, 0x2D});
  EXPECT_EQ(turned_left[kFrame], 0x14);
  EXPECT_EQ(turned_left[kCounterFlags], 0x01);
  expect_walk_step(walking, {"right, X low 8: the wall only", 0x81, 0x01F8, 1, nothing, 0x01F9, 0x31});
  expect_walk_step(walking, {"right, across X low FF", 0x81, 0x00FF, 1, nothing, 0x0100, 0x31});
  expect_walk_step(walking, {"no floor below", 0x01, 0x0100, 1, [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; },
                             0x0100, 0x11});
}

// The strong shake: walking, winding up and standing hop (0x1A), turning
// and lying stunned take the random bounce (0x1C), without a move or a
// step of the animation.
TEST(Charger, TheStrongShakeEndsItsStates) {
  for (const auto& [state, after] : std::vector<std::pair<uint8_t, uint8_t>>{
           {0x31, 0x1A}, {0x2E, 0x1A}, {0x43, 0x1A}, {0x2D, 0x1C}, {0x5A, 0x1C}, {0x3F, 0x1C}}) {
    SCOPED_TRACE(int(state));
    const Obj before = charger_in(state);
    Updates u(before, strong_shake);
    EXPECT_EQ(u.run(), with(before, {{kState, after}}));
  }
}

// The wind-up: 35 updates in place without a probe (no floor needed); the
// 35th starts the charge: frame + 2, contact kind 0x23, the box reaching 20
// pixels ahead, sound 0x61, and the first pixel. The charge moves every
// update and turns at a wall with frame 0x12 or 0x16.
TEST(Charger, WindsUpThenChargesToAWall) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const bool right = facing & 0x80;
    SCOPED_TRACE(right ? "right" : "left");
    Updates u(with(charger_in(0x2E, facing), {{kProps, 0xD0}, {kFrame, right ? 8 : 4}, {slot_offset(h_obj_countdown), 0x23}}),
              [](QVContext* c) {
      block(c, player::kFloorRow, 16) = 0;
      memory(c, h_frame_tick) = 2;
    });
    for (int update = 1; update < 35; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(x_of(obj), 0x0100) << update;
      ASSERT_EQ(obj[kState], 0x2E) << update;
    }
    u.on_both([](QVContext* c) { block(c, player::kFloorRow, 16) = kSolid; });
    const Obj& charging = u.run();
    EXPECT_EQ(charging[kFrame] & 0xFE, right ? 0x0A : 0x06);
    EXPECT_EQ(charging[kProps], 0xE3);
    EXPECT_EQ(charging[kBoxLeft], right ? 0xF8 : 0xEC);
    EXPECT_EQ(charging[kBoxRight], right ? 0x13 : 0x07);
    EXPECT_EQ(u.sound(), 0x61);
    EXPECT_EQ(x_of(charging), right ? 0x0101 : 0x00FF);
    EXPECT_EQ(x_of(u.run()), right ? 0x0102 : 0x00FE) << "every update";
    u.on_both([&](QVContext* c) { block(c, player::kFloorRow - 1, right ? 16 : 15) = kSolid; });
    const Obj& turned = u.run();
    EXPECT_EQ(turned[kState], 0x2D);
    EXPECT_EQ(turned[kFrame], right ? 0x16 : 0x12);
    EXPECT_EQ(turned[kCounterFlags], right ? 0x01 : 0x81);
    EXPECT_EQ(turned[kProps], 0xD0) << "the walker's kind again";
    EXPECT_EQ(turned[kBoxLeft], 0xF8);
    EXPECT_EQ(turned[kBoxRight], 0x07);
  }
}

// The turn's 11 updates each end in the shared floor check but the last,
// which starts the walk; the stand after a landing lasts 32 updates and
// turns it about with frame 0x10 or 0x14.
TEST(Charger, TurnsAndStandsForTheirCounts) {
  Updates turn(with(charger_in(0x2D), {{slot_offset(h_obj_countdown), 11}, {kTimer, 6}}));
  for (int update = 1; update < 11; ++update) turn.run(check_ground_else_11);
  EXPECT_EQ(turn.run()[kState], 0x01);

  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    Updates stand(charger_in(0x13, facing));
    EXPECT_EQ(stand.run(check_ground_else_11)[kState], 0x43);
    EXPECT_EQ(stand.obj()[slot_offset(h_obj_countdown)], 31);
    for (int update = 2; update < 32; ++update) stand.run(check_ground_else_11);
    const Obj& turned = stand.run();
    EXPECT_EQ(turned[kState], 0x2D);
    EXPECT_EQ(turned[kCounterFlags], facing ^ 0x80);
    EXPECT_EQ(turned[kFrame], facing & 0x80 ? 0x14 : 0x10);
  }
}

// Stunned 100 updates (each ending in the floor check that drops it), then
// the hop: six updates up the shared rise, the seventh state 0x00.
TEST(Charger, LiesStunnedThenHopsBackToItsStart) {
  Updates u(with(charger_in(0x0F), {{kFlags, kInUse | 0x04}}));
  for (int update = 1; update < 100; ++update) u.run(check_ground_else_12);
  EXPECT_EQ(u.obj()[kFlags], kInUse);
  EXPECT_EQ(u.run()[kState], 0x10);
  EXPECT_EQ(u.run(rise_step)[kState], 0x40);
  for (int update = 2; update <= 6; ++update) u.run(rise_step);
  EXPECT_EQ(u.run()[kState], 0x00);
  EXPECT_EQ(u.obj()[kCounterFlags], 0x01) << "the facing kept";
}

// Each event's set-up as the state table leads it; 0x04, 0x05, 0x28 and 0x29
// clear the counter nibble.
TEST(Charger, EventSetUps) {
  const auto box = std::vector<std::pair<int, int>>{{kBoxLeft, 0xF8}, {kBoxRight, 7}};
  const auto flight = [](uint8_t state, uint8_t speed) {
    return std::vector<std::pair<int, int>>{{kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), speed}, {slot_offset(h_obj_drops), 1},
                                            {kPrestep, 0x81}};
  };
  const auto stunned_kind = std::vector<std::pair<int, int>>{{kProps, 0xC0}};
  expect_event_set_ups(
      [](uint8_t code, uint8_t facing) { return with(charger_in(code, facing), {{kBoxLeft, 0x77}, {kBoxRight, 0x77}}); },
      {{0x02, 0x18, 0x19, plus(box, {{kState, 0x32}, {kProps, 0xD0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}), kReturnMarker},
       {0x03, 0x18, 0x19, plus(box, {{kState, 0x33}, {kProps, 0xD0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}), kReturnMarker},
       {0x04, 0x0C, 0x0E, flight(0x34, 3), kReturnMarker, true},
       {0x05, 0x0C, 0x0E, flight(0x35, 3), kReturnMarker, true},
       {0x29, 0x0C, 0x0E, flight(0x34, 2), kReturnMarker, true},
       {0x28, 0x0C, 0x0E, flight(0x35, 2), kReturnMarker, true},
       {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}},
        keep_at_player_right},
       {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}},
        keep_at_player_left},
       {0x08, 0x0C, 0x0E, plus(box, {{kState, 0x38}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4},
                                     {kTimer, 9}}), kReturnMarker},
       {0x09, 0x0C, 0x0E, plus(box, {{kState, 0x39}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4},
                                     {kTimer, 9}}), kReturnMarker},
       {0x0B, 0x00, 0x00, {{kState, 0x3B}, {slot_offset(h_obj_speed), 2}}, slide_right_step},
       {0x0C, 0x02, 0x02, {{kState, 0x3C}, {slot_offset(h_obj_speed), 2}}, slide_left_step},
       {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 99}, {kTimer, 0x0F}, {kFlags, kInUse}}, check_ground_else_12},
       {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, 0x0F}}, rise_step},
       {0x12, -1, -1, plus(stunned_kind, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x0F}}),
        fall_to_state_0f},
       {0x14, 0x0C, 0x0E, plus(box, plus(stunned_kind, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 9}})), kReturnMarker},
       {0x15, 0x0C, 0x0E, plus(box, plus(stunned_kind, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 9}})), kReturnMarker},
       {0x16, 0x0C, 0x0E, plus(box, plus(stunned_kind, {{kState, 0x46}, {kTimer, 8}})), slide_left_step},
       {0x17, 0x0C, 0x0E, plus(box, plus(stunned_kind, {{kState, 0x47}, {kTimer, 8}})), slide_right_step},
       {0x18, 0x0C, 0x0E, plus(box, {{kState, 0x48}, {kTimer, 8}}), hold_above_player_left},
       {0x19, 0x0C, 0x0E, plus(box, {{kState, 0x49}, {kTimer, 8}}), hold_above_player_right}});
}

// Carried above the player, it turns with him in the update that sees it.
TEST(Charger, CarriedTurnsWithThePlayer) {
  expect_held_turns([](uint8_t state, uint8_t facing) { return charger_in(state, facing); });
}

}  // namespace
