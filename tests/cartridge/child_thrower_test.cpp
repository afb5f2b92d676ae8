// Object type 0x2A, the child thrower of bank 32: its first update, the reset
// that faces the player, the patrol with its notice window, ledges and walls,
// the pause, the three throws that each wait for its earlier children to be
// gone, the falls, and the set-up and running of every reaction of its state
// table.

#include "support/thrower_kinds.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

// A thrower in `state` on the fixtures' floor at X 0100, facing left, far
// from the player on the screen, its props with bits 6 and 7 set and a kind
// of 0x23 so that a written kind shows; the animation's timer far from its
// end.
Obj thrower_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x2A, child_thrower),
              {{kProps, 0xE3}, {kBoxTop, 0xEB}, {kBoxBottom, 0}, {kBoxLeft, 0xF9}, {kBoxRight, 6}, {kFrame, 0x00},
               {kTimer, 0x10}, {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0}, {kScreenY, kPlayer},
               {kScreenX, kPlayer + 0x60}});
}

// The first update: out of the contact pass, hidden, its box's sides, the
// main handler installed; state 0 then faces the player (level with him:
// left; the columns just left of the screen count as left of him), drops it
// (0x30) from the fall's first step with the patrol's kind, and shows it.
TEST(ChildThrower, StartsHiddenThenFacesThePlayer) {
  const Obj spawned = with(thrower_in(0x00), {{kHandler, child_thrower_start & 0xFF},
                                              {kHandler + 1, child_thrower_start >> 8}, {kBoxLeft, 0x77},
                                              {kBoxRight, 0x77}});
  Updates first(spawned);
  EXPECT_EQ(first.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, child_thrower & 0xFF},
                                        {kHandler + 1, child_thrower >> 8}, {kFlags, kInUse | 0x10},
                                        {kBoxLeft, 0xF9}, {kBoxRight, 6}}));
  for (const auto& [screen_x, right] :
       std::vector<std::pair<uint8_t, bool>>{{kPlayer - 1, true}, {kPlayer, false}, {0xD6, true}}) {
    SCOPED_TRACE(int(screen_x));
    const Obj before = with(thrower_in(0x00), {{kScreenX, screen_x}, {kFlags, kInUse | 0x10}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kCounterFlags, right ? 0x81 : 0x01}, {kFrame, right ? 2 : 0},
                                     {slot_offset(h_obj_motion_index), 0}, {kProps, 0xD0}, {kFlags, kInUse}}));
  }
}

// The notice window of the patrol: 24 pixels above him to 23 below; the
// object facing left 0-63 pixels right of him, facing right 1-64 left of
// him; not while the other tile set is active.
TEST(ChildThrower, TheWindowMakesItNotice) {
  struct Case {
    const char* what;
    uint8_t screen_y, screen_x, facing;
    bool notices;
  };
  for (const Case t : {Case{"level with him, facing left", kPlayer, kPlayer, 0x01, true},
                       {"level with him, facing right", kPlayer, kPlayer, 0x81, false},
                       {"63 right of him", kPlayer, kPlayer + 63, 0x01, true},
                       {"64 right of him", kPlayer, kPlayer + 64, 0x01, false},
                       {"64 left of him, facing right", kPlayer, kPlayer - 64, 0x81, true},
                       {"65 left of him, facing right", kPlayer, kPlayer - 65, 0x81, false},
                       {"64 left of him, facing left", kPlayer, kPlayer - 64, 0x01, false},
                       {"24 above", kPlayer - 24, kPlayer, 0x01, true},
                       {"25 above", kPlayer - 25, kPlayer, 0x01, false},
                       {"23 below", kPlayer + 23, kPlayer, 0x01, true},
                       {"24 below", kPlayer + 24, kPlayer, 0x01, false}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(thrower_in(0x31, t.facing), {{kScreenY, t.screen_y}, {kScreenX, t.screen_x}});
    Updates u(before);
    EXPECT_EQ(u.run()[kState], t.notices ? 0x2A : 0x31);
    if (t.notices) {
      Updates other_tiles(before, [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
      EXPECT_EQ(other_tiles.run()[kState], 0x31);
    }
  }
}

// The patrol from its set-up: standing 16 frames (the first pair at once),
// then 24 frames of a pixel each; the floor ahead asked for facing left at X
// low 0-6, facing right at 10-15; a floor end or a wall pauses it (0x13); no
// floor below, a fall (0x11) off its floor; the shake of 0x10 lifts it (0x1A).
TEST(ChildThrower, PatrolsItsFloor) {
  Updates set_up(thrower_in(0x01, 0x81));
  EXPECT_EQ(set_up.run(), with(thrower_in(0x01, 0x81), {{kState, 0x31}, {kFrame, 2}, {kWork, 4}, {kTimer, 1}}));
  Updates u(with(thrower_in(0x31), {{kWork, 4}, {kTimer, 1}, {kX, 0x80}}));
  for (int run = 1; run <= 40; ++run) {
    SCOPED_TRACE(run);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], run <= 16 ? 0 : 1);
    EXPECT_EQ(x_of(obj), run <= 16 ? 0x0180 : 0x0180 - (run - 16));
  }
  EXPECT_EQ(u.run()[kFrame], 0) << "standing again";

  const Obj patrolling = with(thrower_in(0x31), {{kWork, 4}, {kTimer, 5}});
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto right_gap = [](QVContext* c) { block(c, player::kFloorRow, 17) = 0; };
  expect_walk_step(patrolling, {"left, X low 6 at a gap", 0x01, 0x0106, 0, gap, 0x0106, 0x13});
  expect_walk_step(patrolling, {"left, X low 7 over a gap", 0x01, 0x0107, 0, gap, 0x0107, 0x31});
  expect_walk_step(patrolling, {"right, X low 10 at a gap", 0x81, 0x010A, 0, right_gap, 0x010A, 0x13});
  expect_walk_step(patrolling, {"right, X low 9 over a gap", 0x81, 0x0109, 0, right_gap, 0x0109, 0x31});
  const auto wall = [](int column) {
    return [column](QVContext* c) { block(c, player::kFloorRow - 1, column) = kSolid; };
  };
  expect_walk_step(patrolling, {"a wall 7 ahead, left", 0x01, 0x0108, 0, wall(16), 0x0108, 0x13});
  expect_walk_step(patrolling, {"a wall 6 ahead, right", 0x81, 0x0109, 0, wall(16), 0x0109, 0x13});
  expect_walk_step(patrolling, {"a wall 7 ahead, right", 0x81, 0x0109, 0, wall(17), 0x0109, 0x31});
  const Obj fell = expect_walk_step(
      patrolling, {"no floor below", 0x01, 0x0100, 0, [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; },
                   0x0100, 0x11});
  EXPECT_EQ(fell[kProps], 0xA3);
  for (const auto& [shake, state] : std::vector<std::pair<uint8_t, uint8_t>>{{0x0F, 0x31}, {0x10, 0x1A}}) {
    Updates shaken(patrolling, [&](QVContext* c) { memory(c, w_effect_timer) = shake; });
    EXPECT_EQ(shaken.run()[kState], state);
  }
}

// The pause (0x13): 48 updates on its floor, then the patrol the other way.
TEST(ChildThrower, PausesFortyEightUpdatesThenTurns) {
  Updates set_up(thrower_in(0x13, 0x81));
  EXPECT_EQ(set_up.run(), with(thrower_in(0x13, 0x81), {{kState, 0x43}, {kFrame, 2}, {slot_offset(h_obj_countdown), 0x30}, {kTimer, 4}}));
  Updates u(with(thrower_in(0x43), {{slot_offset(h_obj_countdown), 0x30}}));
  for (int run = 1; run < 48; ++run) ASSERT_EQ(u.run(check_ground_else_11)[kState], 0x43) << run;
  const Obj& turned = u.run();
  EXPECT_EQ(turned[kState], 0x01);
  EXPECT_EQ(turned[kCounterFlags], 0x81);
  Updates shaken(thrower_in(0x43), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
  EXPECT_EQ(shaken.run()[kState], 0x1A);
}

uint16_t slot_word(Updates& u, int slot, int offset) {
  const uint16_t at = uint16_t(kSlots + slot * 32 + offset);
  return uint16_t(u.byte(at) | u.byte(uint16_t(at + 1)) << 8);
}

// Noticed (0x2A), the throw set up; each of the counts 2B, 2A and 29 throws
// once no child of the thrower lives: the child from 24 pixels to its left
// (facing left), the throwing frame for 32 updates, sound 0x6B; a living
// child holds the count.
TEST(ChildThrower, ThrowsOnceNoChildLives) {
  Updates notice(thrower_in(0x2A));
  EXPECT_EQ(notice.run(), with(thrower_in(0x2A), {{kState, 0x5A}, {kTimer, 0}, {slot_offset(h_obj_countdown), 0x2B}}));

  Updates u(with(thrower_in(0x5A), {{kTimer, 0}, {slot_offset(h_obj_countdown), 0x2B}}), free_slots);
  for (const uint8_t count : {0x2B, 0x2A, 0x29}) {
    SCOPED_TRACE(int(count));
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& thrown = u.run(check_ground_else_11);
    EXPECT_EQ(thrown[slot_offset(h_obj_countdown)], count - 1);
    EXPECT_EQ(thrown[kFrame], 4);
    EXPECT_EQ(thrown[kTimer], 0x20);
    EXPECT_EQ(u.sound(), 0x6B);
    EXPECT_EQ(u.byte(kSlots), 0x41);
    EXPECT_EQ(u.byte(kSlots + kType), 0x2A);
    EXPECT_EQ(slot_word(u, 0, kHandler), child_flight_left);
    EXPECT_EQ(slot_word(u, 0, kMapRef), 0xBFB4) << "the thrower's identifiers";
    EXPECT_EQ(slot_word(u, 0, kX), 0x0100 - 24);
    if (count == 0x29) break;
    const Obj& waiting = u.run(check_ground_else_11);
    EXPECT_EQ(waiting[slot_offset(h_obj_countdown)], count - 1) << "held while the child lives";
    EXPECT_EQ(waiting[kTimer], 0x1F);
    u.on_both([](QVContext* c) { memory(c, kSlots) = 0; });
  }
}

// After the third throw the count runs down a step an update, except in the
// update that ends the throwing pose, and its end turns the thrower away.
TEST(ChildThrower, TurnsAwayAfterTheThirdThrow) {
  Updates u(with(thrower_in(0x5A), {{kTimer, 0x20}, {slot_offset(h_obj_countdown), 0x28}, {kFrame, 4}}), free_slots);
  int updates = 0;
  while (u.obj()[kState] != 0x01 && updates < 100) {
    ++updates;
    const Obj& obj = u.run(u.obj()[slot_offset(h_obj_countdown)] == 1 && updates != 32 ? kReturnMarker : check_ground_else_11);
    if (updates == 32) {
      EXPECT_EQ(obj[kFrame], 0) << "the pose's end";
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x28 - 31);
    }
  }
  EXPECT_EQ(updates, 0x28 + 1);
  EXPECT_EQ(u.obj()[kCounterFlags], 0x81);
}

// With no free slot the throw still shows, sounds and counts, and the next
// one follows in the next update; the pose that ends while the other tile
// set is active ends the throw; the shake knocks it away (0x1C).
TEST(ChildThrower, ThrowsWithoutARoomAndEndsEarly) {
  const auto full = [](QVContext* c) {
    for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(kSlots + slot * 32)) = 0x01;
  };
  Updates u(with(thrower_in(0x5A, 0x81), {{kTimer, 0}, {slot_offset(h_obj_countdown), 0x2B}}), full);
  const Obj& thrown = u.run(check_ground_else_11);
  EXPECT_EQ(thrown[slot_offset(h_obj_countdown)], 0x2A);
  EXPECT_EQ(thrown[kFrame], 5);
  EXPECT_EQ(u.sound(), 0x6B);
  EXPECT_EQ(u.run(check_ground_else_11)[slot_offset(h_obj_countdown)], 0x29) << "the next throw at once";

  Updates early(with(thrower_in(0x5A, 0x81), {{kTimer, 1}, {slot_offset(h_obj_countdown), 0x20}, {kFrame, 5}}),
                [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
  EXPECT_EQ(early.run(), with(thrower_in(0x5A, 0x81), {{kTimer, 0}, {slot_offset(h_obj_countdown), 0x20}, {kFrame, 2},
                                                      {kCounterFlags, 0x01}, {kState, 0x01}}));
  Updates shaken(thrower_in(0x5A), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
  EXPECT_EQ(shaken.run()[kState], 0x1C);
}

// The ground lost (0x11): the shared fall (0x41) from its first step, which
// toggles the frame every 4 updates.
TEST(ChildThrower, FallsWhenTheGroundIsLost) {
  Updates u(thrower_in(0x11));
  EXPECT_EQ(u.run(), with(thrower_in(0x11), {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}}));
  Updates falling(with(thrower_in(0x41), {{kTimer, 1}}));
  EXPECT_EQ(falling.run(fall_on_signed_arc), with(thrower_in(0x41), {{kTimer, 4}, {kFrame, 1}}));
}

// Each event's set-up as the state table leads it.
TEST(ChildThrower, EventSetUps) {
  const auto flung = [](uint8_t state) { return plus(knock_back_writes(state), {{kTimer, 8}, {kProps, 0xC0}}); };
  const auto stunned_kind = std::vector<std::pair<int, int>>{{kProps, 0xC0}};
  expect_event_set_ups(
      [](uint8_t code, uint8_t facing) { return thrower_in(code, facing); },
      {{0x02, 6, 7, {{kState, 0x32}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x03, 6, 7, {{kState, 0x33}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
       {0x04, 6, 7, flight_writes(0x34, 3), kReturnMarker, true},
       {0x05, 6, 7, flight_writes(0x35, 3), kReturnMarker, true},
       {0x29, 6, 7, flight_writes(0x34, 2), kReturnMarker, true},
       {0x28, 6, 7, flight_writes(0x35, 2), kReturnMarker, true},
       {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}},
        keep_at_player_right},
       {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}},
        keep_at_player_left},
       {0x08, 8, 0x0A, flung(0x38), kReturnMarker},
       {0x09, 8, 0x0A, flung(0x39), kReturnMarker},
       {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kTimer, 0x0F}, {kFlags, kInUse}}, check_ground_else_12},
       {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, 0x0F}}, rise_step},
       {0x12, -1, -1, plus(stunned_kind, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x0F}}),
        fall_to_state_0f},
       {0x14, 8, 0x0A, plus(stunned_kind, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 8}}), kReturnMarker},
       {0x15, 8, 0x0A, plus(stunned_kind, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 8}}), kReturnMarker},
       {0x16, 8, 0x0A, plus(stunned_kind, {{kState, 0x46}, {kTimer, 7}}), slide_left_step},
       {0x17, 8, 0x0A, plus(stunned_kind, {{kState, 0x47}, {kTimer, 7}}), slide_right_step},
       {0x18, 8, 0x0A, {{kState, 0x48}, {kTimer, 7}}, hold_above_player_left},
       {0x19, 8, 0x0A, {{kState, 0x49}, {kTimer, 7}}, hold_above_player_right}});
}

// The running reactions: a slide without speed stuns at once; the stun ends
// the update on the strong shake first, recovers after 100 updates, and the
// hop resets it on its 7th; the carried thrower turns with the player.
TEST(ChildThrower, RunningReactions) {
  for (const uint8_t slide : {0x46, 0x47}) {
    Updates u(with(thrower_in(slide), {{slot_offset(h_obj_speed), 0}}));
    EXPECT_EQ(u.run()[kState], 0x0F);
  }
  Updates shaken(with(thrower_in(0x3F), {{slot_offset(h_obj_countdown), 5}}), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
  EXPECT_EQ(shaken.run(), with(thrower_in(0x3F), {{slot_offset(h_obj_countdown), 5}, {kState, 0x1C}}));
  Updates stunned(with(thrower_in(0x3F), {{slot_offset(h_obj_countdown), 100}}));
  for (int run = 1; run < 100; ++run) ASSERT_EQ(stunned.run(check_ground_else_12)[kState], 0x3F) << run;
  EXPECT_EQ(stunned.run()[kState], 0x10);
  Updates hop(with(thrower_in(0x40), {{slot_offset(h_obj_countdown), 7}}));
  for (int run = 1; run < 7; ++run) ASSERT_EQ(hop.run(rise_step)[kState], 0x40) << run;
  EXPECT_EQ(hop.run()[kState], 0x00);
  expect_held_turns([](uint8_t state, uint8_t facing) { return thrower_in(state, facing); });
}

}  // namespace
