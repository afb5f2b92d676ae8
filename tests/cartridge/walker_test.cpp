// Object type 0x01, the walker of bank 30: its start facing the player, the
// walk's set-up, standing time, steps, ledges and walls, the pause that turns
// it round, and the set-up of every event of its state table; each update
// entered as the slot loop enters it and checked where it returns or reaches
// the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kInit = walker_init, kMain = walker;
constexpr uint16_t kSlideLeft = slide_left_step, kSlideRight = slide_right_step, kStunFloor = check_ground_else_12,
                   kRise = rise_step, kPauseFloor = check_ground_else_11, kLiftRight = keep_at_player_right,
                   kLiftLeft = keep_at_player_left, kHoldRight = hold_above_player_right,
                   kHoldLeft = hold_above_player_left, kDropFall = fall_to_state_0f;
constexpr uint8_t kFacingRight = 0x80;

// A walker that has run its start, in `state`, facing left (counter flags of
// the level template), its props with bits 6 and 7 set so that a kind's
// write must keep them, the animation's timer far from its end.
Obj walker(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x01, kMain), {{kProps, 0xD0}, {kBoxTop, 0xF2}, {kFrame, 0x00}, {kFrameTable, 0xF1},
                                    {kFrameTable + 1, 0x40}, {kTimer, 0x10}, {kWork, 4}, {kCounterFlags, counter_flags},
                                    {kState, state}, {kPrestep, 0}});
}

// The first update runs the initialiser only: out of the contact pass until
// the next pre-step, the main handler installed, not drawn.
TEST(Walker, InitialiserHidesItAndInstallsTheMainHandler) { expect_hidden_start(walker(0), kInit, kMain); }

// The start faces the player by the screen X positions plus 0x2A: left of the
// player faces right with frame 3; at his X or right of him, or at the
// columns just left of the screen (0xD6 + 0x2A wraps below the player's), as
// the table says; then the start fall from its first step, contact kind
// 0x10, drawn again; the box's sides stay as the slot held them.
TEST(Walker, StartFacesThePlayerAndFalls) {
  struct Case {
    uint8_t screen_x;
    bool right;
  };
  for (const Case t : {Case{0x40, true}, {0x50, false}, {0x60, false}, {0xD6, true}, {0xD5, false}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj before = with(walker(0x00, 0x81), {{kScreenX, t.screen_x}, {kFlags, kInUse | 0x10}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kCounterFlags, t.right ? 0x81 : 0x01}, {kFrame, t.right ? 3 : 0},
                                     {slot_offset(h_obj_motion_index), 0}, {kProps, 0xD0}, {kFlags, kInUse}}));
  }
}

// Landed (0x01): the walk's box and frame by the facing, contact kind 0x10, 10
// updates to stand and the animation every 12 frames from phase 4.
TEST(Walker, WalkSetUpByTheFacing) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const bool right = facing & kFacingRight;
    const Obj before = walker(0x01, facing);
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x31}, {kBoxRight, right ? 9 : 6}, {kBoxLeft, right ? 0xF9 : 0xF6},
                                     {kFrame, right ? 3 : 0}, {kProps, 0xD0}, {slot_offset(h_obj_countdown), 0x0A}, {kWork, 4},
                                     {kTimer, 0x0C}}));
  }
}

// After the set-up the first 10 updates stand still while the walk cycle
// animates; the 10th makes the front dangerous (kind 0x11); the walk begins
// with the 11th. The 12th update after the set-up shows the base frame + 1.
TEST(Walker, StandsTenUpdatesThenWalks) {
  Updates u(walker(0x01), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
  u.run();
  for (int update = 1; update <= 10; ++update) {
    SCOPED_TRACE(update);
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), 0x0100);
    EXPECT_EQ(obj[kProps] & 0x3F, update < 10 ? 0x10 : 0x11);
    EXPECT_EQ(obj[kFrame], 0);
  }
  EXPECT_EQ(x_of(u.run()), 0x00FF) << "the 11th walks";
  EXPECT_EQ(u.run()[kFrame], 1) << "the 12th steps the animation";
}

// The shaking ground at 0x10 or more hops the walker (0x1A) before anything
// else; 0x0F does not.
TEST(Walker, ShakingGroundFromSixteenHopsIt) {
  for (const uint8_t timer : {uint8_t(0x0F), uint8_t(0x10), uint8_t(0xFF)}) {
    SCOPED_TRACE(int(timer));
    const Obj before = with(walker(0x31), {{slot_offset(h_obj_countdown), 0}, {kTimer, 0x0C}});
    Updates u(before, [&](QVContext* c) { memory(c, w_effect_timer) = timer; });
    const Obj& obj = u.run();
    if (timer < 0x10) {
      EXPECT_NE(obj[kState], 0x1A);
    } else {
      EXPECT_EQ(obj, with(before, {{kState, 0x1A}}));
    }
  }
}

// The walk along the floor: a pixel on the frames where bit 0 of h_frame_tick
// is set facing left, clear facing right; the floor's height taken and props
// bit 6 set; the block beside the floor block queried only near the block's
// edge (X's low nibble below 0x0A facing left, above 6 facing right); a
// ledge or a wall (4 pixels up, 10 or 9 pixels ahead) turns it round (0x13);
// no floor makes it fall (0x11) with bit 6 cleared.
TEST(Walker, WalksAlongItsFloorAndTurnsAtLedgesAndWalls) {
  const auto none = [](QVContext*) {};
  const auto ledge_left = [](QVContext* c) { block(c, kFloorRow, 15) = kLevelAir; };
  const auto ledge_right = [](QVContext* c) { block(c, kFloorRow, 17) = kLevelAir; };
  const WalkStep steps[] = {
      {"left, tick set", 0x01, 0x0118, 1, none, 0x0117, 0x31},
      {"left, tick clear", 0x01, 0x0118, 0, none, 0x0118, 0x31},
      {"right, tick clear", 0x81, 0x0118, 0, none, 0x0119, 0x31},
      {"right, tick set", 0x81, 0x0118, 1, none, 0x0118, 0x31},
      {"left over the page's edge", 0x01, 0x0100, 1, none, 0x00FF, 0x31},
      {"ledge left, nibble 9", 0x01, 0x0109, 1, ledge_left, 0x0109, 0x13},
      {"no ledge probe left, nibble 0x0A", 0x01, 0x010A, 1, ledge_left, 0x0109, 0x31},
      {"ledge right, nibble 7", 0x81, 0x0107, 0, ledge_right, 0x0107, 0x13},
      {"no ledge probe right, nibble 6", 0x81, 0x0106, 0, ledge_right, 0x0107, 0x31},
      {"wall left", 0x01, 0x0118, 1, [](QVContext* c) { block(c, kFloorRow - 1, 16) = kSolid; }, 0x0118, 0x13},
      {"wall right", 0x81, 0x0118, 0, [](QVContext* c) { block(c, kFloorRow - 1, 18) = kSolid; }, 0x0118, 0x13},
      {"no floor", 0x01, 0x0118, 1, [](QVContext* c) { block(c, kFloorRow, 17) = kLevelAir; }, 0x0118, 0x11},
  };
  for (const WalkStep& t : steps) {
    const Obj obj = expect_walk_step(with(walker(0x31), {{kY, 0xA4}, {slot_offset(h_obj_countdown), 0}, {kTimer, 0x0C}, {kProps, 0x11}}), t);
    EXPECT_EQ(obj[kY], t.state == 0x11 ? 0xA4 : 0xA0) << t.what << ": the floor's height";
    EXPECT_EQ(obj[kProps], t.state == 0x11 ? 0x11 : 0x51) << t.what;
  }
}

// The pause: the set-up gives frame 0 or 3 and 48 updates; each runs the
// floor test of the shared behaviours; on the 48th in 0x43 the walker walks
// the other way (0x01, the facing turned round); the shaking ground hops it.
TEST(Walker, PausesFortyEightUpdatesAndTurnsRound) {
  const Obj before = walker(0x13, 0x81);
  Updates u(before);
  EXPECT_EQ(u.run(), with(before, {{kState, 0x43}, {kFrame, 3}, {slot_offset(h_obj_countdown), 0x30}, {kWork, 4}, {kTimer, 2}}));
  for (int update = 1; update < 48; ++update) EXPECT_EQ(u.run(kPauseFloor)[kState], 0x43);
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0x01);
  EXPECT_EQ(obj[kCounterFlags], 0x01);
  EXPECT_EQ(obj[kFrame], 3) << "the frame stays while pausing";

  Updates shaken(with(before, {{kState, 0x43}, {slot_offset(h_obj_countdown), 5}}), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
  EXPECT_EQ(shaken.run()[kState], 0x1A);
}

// The set-up of each event of the state table, for both facings: the state,
// the frame (by the facing, or kept when -1), the other bytes it writes, and
// where the update goes on (a shared behaviour's far jump, or the return).
// The turned-over look: frames 8 / 0x0B, phase 4, 7 frames, box -6 / 5.
TEST(Walker, EventsSetUpTheirStates) {
  const std::vector<std::pair<int, int>> turned = {{kWork, 4}, {kTimer, 7}, {kBoxLeft, 0xFA}, {kBoxRight, 5}};
  expect_event_set_ups(walker, {
      {0x02, 6, 7, {{kState, 0x32}, {kBoxRight, 5}, {kBoxLeft, 0xFA}, {kProps, 0xD0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}},
       kReturnMarker},
      {0x03, 6, 7, {{kState, 0x33}, {kBoxRight, 5}, {kBoxLeft, 0xFA}, {kProps, 0xD0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}},
       kReturnMarker},
      {0x04, 6, 7, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x05, 6, 7, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x28, 6, 7, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x29, 6, 7, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}}, kLiftRight},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}}, kLiftLeft},
      {0x08, 8, 0x0B,
       plus(turned, {{kPrestep, 0x8F}, {kState, 0x38}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kProps, 0xC0}}),
       kReturnMarker},
      {0x09, 8, 0x0B,
       plus(turned, {{kPrestep, 0x8F}, {kState, 0x39}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kProps, 0xC0}}),
       kReturnMarker},
      {0x0B, 1, 1, {{kState, 0x3B}, {slot_offset(h_obj_speed), 2}}, kSlideRight},
      {0x0C, 4, 4, {{kState, 0x3C}, {slot_offset(h_obj_speed), 2}}, kSlideLeft},
      {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kFlags, kInUse}, {kTimer, 0x0F}}, kStunFloor},
      {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, 0x0F}}, kRise},
      {0x11, -1, -1, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
      {0x12, -1, -1, {{kPrestep, 0x9F}, {kState, 0x42}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xC0}, {kTimer, 0x0F}}, kDropFall},
      {0x14, 8, 0x0B, plus(turned, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xC0}}), kReturnMarker},
      {0x15, 8, 0x0B, plus(turned, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xC0}}), kReturnMarker},
      {0x16, 8, 0x0B, plus(turned, {{kState, 0x46}, {kProps, 0xC0}, {kTimer, 6}}), kSlideLeft},
      {0x17, 8, 0x0B, plus(turned, {{kState, 0x47}, {kProps, 0xC0}, {kTimer, 6}}), kSlideRight},
  });
}

// Held above the player's head it turns with him; the held set-ups (0x18,
// 0x19) and the turns mark it as striking, the held states alone do not.
TEST(Walker, HeldTurnsWithThePlayerOncePerTurn) {
  expect_held_turns(walker);
  struct Case {
    uint8_t state, player_facing;
    uint16_t stop;
    uint8_t flags_after;
  };
  for (const Case t : {Case{0x19, 1, kHoldRight, kInUse | 0x04}, {0x18, 0, kHoldLeft, kInUse | 0x04},
                       {0x49, 1, kHoldRight, kInUse}, {0x49, 0, kHoldLeft, kInUse | 0x04}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " facing " << int(t.player_facing));
    Updates u(walker(t.state, 0x81), [&](QVContext* c) { memory(c, w_player_facing) = t.player_facing; });
    EXPECT_EQ(u.run(t.stop)[kFlags], t.flags_after);
  }
}

// Code 0x2D hops it away from the player: 0x08 at or right of him, else 0x09;
// the stun (0x0F) lasts 100 updates from its set-up and ends in the recovery
// hop (0x10), whose 7th update starts it again.
TEST(Walker, HopAwayStunAndRecovery) {
  for (const auto& [screen_x, state] : {std::pair{0x50, 0x08}, {0x4F, 0x09}}) {
    Updates u(with(walker(0x2D), {{kScreenX, screen_x}}));
    EXPECT_EQ(u.run()[kState], state);
  }
  Updates stun(walker(0x0F));
  for (int update = 1; update < 100; ++update) stun.run(kStunFloor);
  EXPECT_EQ(stun.run()[kState], 0x10);
  for (int update = 1; update < 7; ++update) EXPECT_EQ(stun.run(kRise)[kState], 0x40);
  EXPECT_EQ(stun.run()[kState], 0x00);
}

// The pre-step turns contact code 1 on an object of contact kind 0 into the
// code of a landing on it, 0x08 with the player on its left, 0x09 on its
// right, and the walker hops away in the same update.
TEST(Walker, ContactCodeOneOnKindZeroIsALanding) {
  for (const auto& [sides, state] : {std::pair{0x20, 0x38}, {0x10, 0x39}}) {
    SCOPED_TRACE(sides);
    Updates u(with(walker(0x31), {{kProps, 0xC0}, {kPrestep, 1}, {kContactSides, sides}}));
    const Obj& obj = u.run_after_pre_step();
    EXPECT_EQ(obj[kState], state);
    EXPECT_EQ(obj[kPrestep], 0x8F);
  }
}

}  // namespace
