// Object type 0x1B, the lobbing thrower of bank 31, an update at a time on
// both engines: its start facing the player, the aiming window, the walk's
// and the run's probes and pace, the pause, the throw in the 60th update of
// the aim (with or without a free slot), the wait after it and the turn
// away, the strong shake, the event set-ups of its state table, and its
// projectile's arc.

#include "support/thrower_kinds.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

// The thrower in `state`, facing left unless `counter_flags` say so.
Obj thrower_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return thrower_of_kind(0x1B, lobbing_thrower, 0xF1, 0, state, counter_flags);
}

uint16_t handler_of_slot(Updates& u, int slot) {
  return uint16_t(u.byte(uint16_t(kSlots + 32 * slot + kHandler)) |
                  u.byte(uint16_t(kSlots + 32 * slot + kHandler + 1)) << 8);
}

TEST(LobbingThrower, FirstUpdateOnlyHidesItAndInstallsTheHandler) {
  expect_hidden_start(thrower_in(0x00), lobbing_thrower_init, lobbing_thrower);
}

// State 0 faces the player by the screen X plus 0x2A (level with him: left;
// X 0xF0, just off the left edge, compares as 0x1A: right), drops to the
// floor with the box's sides -8 and +7 and contact kind 0x10, drawn again.
TEST(LobbingThrower, StartFacesThePlayer) {
  for (const auto& [screen_x, right] :
       std::vector<std::pair<uint8_t, bool>>{{kPlayer - 1, true}, {kPlayer, false}, {0xF0, true}}) {
    SCOPED_TRACE(int(screen_x));
    const Obj before = with(thrower_in(0x00), {{kScreenX, screen_x}, {kBoxLeft, 0x77}, {kBoxRight, 0x77},
                                               {slot_offset(h_obj_motion_index), 0x77}, {kFlags, kInUse | 0x10}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kCounterFlags, right ? 0x81 : 0x01}, {kFrame, right ? 2 : 0},
                                     {slot_offset(h_obj_motion_index), 0}, {kBoxLeft, 0xF8}, {kBoxRight, 7}, {kProps, 0xD0},
                                     {kFlags, kInUse}}));
  }
}

// The aiming window of the walk: from 32 pixels above him (screen Y less
// his 0xE0) to 31 below (0x1F); from 64 pixels left of him (0xC0, turned
// right) to 63 right of him (0x3F, turned left); equal X faces left.
TEST(LobbingThrower, TheWindowStartsTheAim) {
  struct Case {
    uint8_t dy, dx;
    bool aims;
    uint8_t counter_flags, frame;
  };
  for (const Case t : {Case{0x1F, 0x00, true, 0x01, 0}, {0x20, 0x00, false, 0x01, 0}, {0xE0, 0x00, true, 0x01, 0},
                       {0xDF, 0x00, false, 0x01, 0}, {0x00, 0x3F, true, 0x01, 0}, {0x00, 0x40, false, 0x01, 0},
                       {0x00, 0xC0, true, 0x81, 2}, {0x00, 0xBF, false, 0x01, 0}}) {
    SCOPED_TRACE(testing::Message() << "dy " << std::hex << int(t.dy) << " dx " << int(t.dx));
    Updates u(with(thrower_in(0x31), {{kScreenY, kPlayer + t.dy}, {kScreenX, kPlayer + t.dx}, {kFrame, 3}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.aims ? 0x2A : 0x31);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags);
    if (t.aims) {
      EXPECT_EQ(obj[kFrame], t.frame);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x3C);
      EXPECT_EQ(obj[kTimer], 0x77) << "no step of the animation";
    }
  }
}

// The walk (a pixel on odd ticks) and the run (every update): the block
// beside the floor asked for facing left at X low 7 (not 8), facing right
// at 9 (not 8); a ledge or a wall 8 pixels left or 7 right pauses it (0x13);
// no floor below, the fall (0x11) with the on-floor bit cleared.
TEST(LobbingThrower, WalksAndRunsAlongItsFloor) {
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto nothing = [](QVContext*) {};
  for (const auto& [state, still_on_even] : std::vector<std::pair<uint8_t, bool>>{{0x31, true}, {0x5B, false}}) {
    SCOPED_TRACE(int(state));
    const Obj walking = thrower_in(state);
    expect_walk_step(walking, {"left, X low 7 at a gap", 0x01, 0x0107, 1, gap, 0x0107, 0x13});
    expect_walk_step(walking, {"left, X low 8 over a gap", 0x01, 0x0108, 1, gap, 0x0107, state});
    expect_walk_step(walking, {"left, even tick", 0x01, 0x0108, 2, nothing, uint16_t(still_on_even ? 0x0108 : 0x0107), state});
    expect_walk_step(walking, {"right, X low 9 at the floor's end", 0x81, 0x01F9, 1, nothing, 0x01F9, 0x13});
    expect_walk_step(walking, {"right, X low 8", 0x81, 0x01F8, 1, nothing, 0x01F9, state});
    expect_walk_step(walking, {"right, even tick", 0x81, 0x0100, 2, nothing, uint16_t(still_on_even ? 0x0100 : 0x0101), state});
    expect_walk_step(walking, {"a wall 7 ahead on the right", 0x81, 0x0109, 1,
                               [](QVContext* c) { block(c, player::kFloorRow - 1, 17) = kSolid; }, 0x0109, 0x13});
    expect_walk_step(walking, {"a wall 8 ahead on the left", 0x01, 0x0108, 1,
                               [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; }, 0x0108, 0x13});
    const Obj fell = expect_walk_step(walking, {"no floor below", 0x01, 0x0100, 1,
                                                [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; }, 0x0100, 0x11});
    EXPECT_EQ(fell[kProps], 0xA3);
    const Obj stands = expect_walk_step(walking, {"on the floor", 0x01, 0x0104, 1, nothing, 0x0103, state});
    EXPECT_EQ(stands[kProps], 0xE3);
  }
}

// The strong shake (0x10, not 0x0F) ends the walk, the aim and the pause in
// the shared hop (0x1A), the wait after the throw, the run and the stun in
// the random bounce (0x1C), before anything else of theirs.
TEST(LobbingThrower, TheStrongShakeStopsItsStates) {
  struct Case {
    uint8_t state, shaken;
    uint16_t unshaken_stop;
  };
  for (const Case t : {Case{0x31, 0x1A, kReturnMarker}, {0x2A, 0x1A, kReturnMarker}, {0x43, 0x1A, check_ground_else_11},
                       {0x5A, 0x1C, check_ground_else_11}, {0x5B, 0x1C, kReturnMarker},
                       {0x3F, 0x1C, check_ground_else_12}}) {
    const auto [state, shaken, unshaken_stop] = t;
    for (const uint8_t shake : {uint8_t(0x0F), uint8_t(0x10)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(state) << " shake " << int(shake));
      const Obj before = with(thrower_in(state), {{slot_offset(h_obj_countdown), 0x20}, {kScreenY, kPlayer}, {kScreenX, kPlayer}});
      Updates u(before, [&](QVContext* c) { memory(c, w_effect_timer) = shake; });
      const Obj& obj = u.run(shake == 0x10 ? kReturnMarker : unshaken_stop);
      if (shake == 0x10) {
        EXPECT_EQ(obj, with(before, {{kState, shaken}}));
      } else {
        EXPECT_NE(obj[kState], shaken);
      }
    }
  }
}

// The aim: 59 updates standing; the 60th asks for sound 0x60, shows the
// throw's frame, waits 63 updates from then and lobs the projectile from 14
// pixels above, 9 to the left or 8 to the right, into the first free slot.
TEST(LobbingThrower, ThrowsOnTheSixtiethUpdateOfTheAim) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const bool right = facing & 0x80;
    const Obj aiming = with(thrower_in(0x2A, facing), {{slot_offset(h_obj_countdown), 0x3C}, {kFrame, right ? 2 : 0}});
    TranslatedUpdates u(aiming, free_slots);
    for (int run = 1; run < 60; ++run) {
      u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      ASSERT_EQ(u.run(), with(aiming, {{slot_offset(h_obj_countdown), 0x3C - run}})) << run;
      ASSERT_EQ(u.sound(), 0) << run;
    }
    EXPECT_EQ(u.run(), with(aiming, {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x3F}, {kTimer, 0x20}, {kFrame, right ? 6 : 4}}));
    EXPECT_EQ(u.sound(), 0x60);
    EXPECT_EQ(u.byte(kSlots), 0x41);
    EXPECT_EQ(u.byte(kSlots + kType), 0x1B);
    EXPECT_EQ(u.byte(kSlots + kProps), 0x22);
    EXPECT_EQ(u.byte(kSlots + kY), 0xA0 - 14);
    EXPECT_EQ(u.word(kSlots + kX), right ? 0x0108 : 0x0100 - 9);
    EXPECT_EQ(handler_of_slot(u, 0), right ? lobbed_projectile_right : lobbed_projectile_left);
  }
}

// With every slot in use the throw goes on all the same: sound, frame and
// the wait, nothing spawned.
TEST(LobbingThrower, ThrowsWithoutAFreeSlot) {
  const Obj aiming = with(thrower_in(0x2A), {{slot_offset(h_obj_countdown), 1}});
  Updates u(aiming, [](QVContext* c) {
    for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(kSlots + 32 * slot)) = 0x41;
  });
  EXPECT_EQ(u.run(), with(aiming, {{kState, 0x5A}, {slot_offset(h_obj_countdown), 0x3F}, {kTimer, 0x20}, {kFrame, 4}}));
  EXPECT_EQ(u.sound(), 0x60);
  for (int slot = 0; slot < 8; ++slot) EXPECT_NE(u.byte(uint16_t(kSlots + 32 * slot + kType)), 0x1B) << slot;
}

// After the throw: 62 updates test the floor, the 63rd turns it away; the
// throw's frame shows for 31 of them and its second picture from the 32nd.
// The turn shows the run's frame of the new facing; the run follows.
TEST(LobbingThrower, WaitsAfterTheThrowAndTurnsAway) {
  Updates u(with(thrower_in(0x5A), {{slot_offset(h_obj_countdown), 0x3F}, {kTimer, 0x20}, {kFrame, 4}}));
  for (int run = 1; run < 63; ++run) {
    const Obj& obj = u.run(check_ground_else_11);
    ASSERT_EQ(obj[kFrame], run < 32 ? 4 : 5) << run;
  }
  EXPECT_EQ(u.run()[kState], 0x2B);
  for (const auto& [facing, turned, frame] :
       std::vector<std::tuple<uint8_t, uint8_t, uint8_t>>{{0x01, 0x81, 0x0C}, {0x81, 0x01, 0x0A}}) {
    Updates turn(thrower_in(0x2B, facing));
    EXPECT_EQ(turn.run(), with(thrower_in(0x2B, facing),
                               {{kState, 0x5B}, {kCounterFlags, turned}, {kFrame, frame}, {kTimer, 6}}));
  }
}

// The pause (0x13) tests the floor on 47 updates, its set-up's included, and
// turns on the 48th to walk again.
TEST(LobbingThrower, PausesFortyEightUpdatesThenTurns) {
  Updates u(thrower_in(0x13));
  EXPECT_EQ(u.run(check_ground_else_11), with(thrower_in(0x13), {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x2F}, {kTimer, 4}}));
  for (int run = 2; run < 48; ++run) ASSERT_EQ(u.run(check_ground_else_11)[kState], 0x43) << run;
  const Obj& turned = u.run();
  EXPECT_EQ(turned[kState], 0x01);
  EXPECT_EQ(turned[kCounterFlags], 0x81);
}

// Stunned (0x0F): 99 updates test the floor, the 100th starts the get-up
// (0x10), which rises on 6 updates and starts over (state 0) on the 7th.
TEST(LobbingThrower, StunThenGetUp) {
  Updates stun(with(thrower_in(0x0F), {{kFlags, kInUse | 0x04}}));
  for (int run = 1; run < 100; ++run) ASSERT_EQ(stun.run(check_ground_else_12)[kState], 0x3F) << run;
  EXPECT_EQ(stun.obj()[kFlags], kInUse);
  EXPECT_EQ(stun.run()[kState], 0x10);
  Updates rise(thrower_in(0x10));
  for (int run = 1; run < 7; ++run) ASSERT_EQ(rise.run(rise_step)[kState], 0x40) << run;
  EXPECT_EQ(rise.run()[kState], 0x00);
}

// Each event's set-up as the state table leads it; 0x04, 0x05, 0x28 and
// 0x29 clear the counter nibble.
TEST(LobbingThrower, EventSetUps) {
  const auto kind_0 = std::vector<std::pair<int, int>>{{kProps, 0xC0}};
  expect_event_set_ups(
      [](uint8_t code, uint8_t facing) { return thrower_in(code, facing); },
      {{0x01, 0, 2, {{kState, 0x31}, {kTimer, 0x09}}, kReturnMarker},
       {0x02, 8, 9, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x03, 8, 9, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x04, 0x0E, 0x10, flight_writes(0x34, 3), kReturnMarker, true},
       {0x05, 0x0E, 0x10, flight_writes(0x35, 3), kReturnMarker, true},
       {0x29, 0x0E, 0x10, flight_writes(0x34, 2), kReturnMarker, true},
       {0x28, 0x0E, 0x10, flight_writes(0x35, 2), kReturnMarker, true},
       {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_right},
       {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_left},
       {0x08, 0x0E, 0x10, knock_back_writes(0x38), kReturnMarker},
       {0x09, 0x0E, 0x10, knock_back_writes(0x39), kReturnMarker},
       {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kTimer, 0x76}, {kFlags, kInUse}}, check_ground_else_12},
       {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}, rise_step},
       {0x11, 0, 2, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 3}}, fall_on_signed_arc},
       {0x12, -1, -1, plus(kind_0, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x76}}),
        fall_to_state_0f},
       {0x13, 0, 2, {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x2F}, {kTimer, 4}}, check_ground_else_11},
       {0x14, 0x0E, 0x10, plus(kind_0, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x15, 0x0E, 0x10, plus(kind_0, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x16, 0x0E, 0x10, plus(kind_0, {{kState, 0x46}, {kTimer, 0x76}}), slide_left_step},
       {0x17, 0x0E, 0x10, plus(kind_0, {{kState, 0x47}, {kTimer, 0x76}}), slide_right_step},
       {0x18, 0x0E, 0x10, {{kState, 0x48}, {kTimer, 0x76}}, hold_above_player_left},
       {0x19, 0x0E, 0x10, {{kState, 0x49}, {kTimer, 0x76}}, hold_above_player_right}},
      [](QVContext* c) { memory(c, h_frame_tick) = 0; });
}

// The slides end in the stun (0x0F) once their speed is spent.
TEST(LobbingThrower, SlidesEndInTheStun) {
  for (const uint8_t state : {uint8_t(0x46), uint8_t(0x47)}) {
    Updates u(with(thrower_in(state), {{slot_offset(h_obj_speed), 0}}));
    EXPECT_EQ(u.run()[kState], 0x0F) << int(state);
  }
}

TEST(LobbingThrower, HeldTurnsWithThePlayer) {
  expect_held_turns([](uint8_t state, uint8_t facing) { return thrower_in(state, facing); });
}

// The projectile: 2 pixels a frame sideways, the arc's steps 7 pixels up in
// its first 10 updates, level on the 11th and 12th, back down and falling 4
// pixels a frame from the 25th on, its index resting at the marker from the
// 31st; marked every frame; the update that finds it hit (0x18) still moves
// it sideways and frees its slot.
TEST(LobbingThrower, ProjectileLobsAlongItsArc) {
  const Obj thrown = with(object(0x1B, lobbed_projectile_left),
                          {{kFlags, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kState, 0}, {kY, 0x02}, {kY + 1, 0x01}});
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    TranslatedUpdates u(with(thrown, {{kHandler, (right ? lobbed_projectile_right : lobbed_projectile_left) & 0xFF}}));
    std::vector<int> heights;
    for (int run = 1; run <= 33; ++run) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kFlags], 0x49) << run;
      ASSERT_EQ(x_of(obj), right ? 0x0100 + 2 * run : 0x0100 - 2 * run) << run;
      heights.push_back((obj[kY] | obj[kY + 1] << 8) - 0x0102);
    }
    EXPECT_EQ(heights[9], -7);
    EXPECT_EQ(heights[11], -7);
    EXPECT_EQ(heights[24] - heights[23], 4);
    EXPECT_EQ(heights[32] - heights[31], 4);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 31);
    u.on_both([](QVContext* c) { memory(c, h_obj + kState) = 0x18; });
    const Obj before_hit = u.obj();
    EXPECT_EQ(u.run(), with(before_hit, {{kFlags, 0}, {kState, 0x18}, {kX, uint8_t(x_of(before_hit) + (right ? 2 : -2))}}));
  }
}

}  // namespace
