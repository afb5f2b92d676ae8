// Object type 0x15 of bank 31, the patrolling walker, an update at a time on
// both engines: its start, the stand before the walk, the walk with its
// steps, ledges, walls and chance stops, the rush that the shaking ground or
// a carried creature starts, the pause that turns it round, and the set-up of
// every event of its state table.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kAnswer10 = 0x4F;  // the block under a slope: 0x10 to every query

// A walker that has run its start, in `state`, facing left (the template's
// counter flags), its props with bits 6 and 7 set so that a kind's write
// must keep them, the toggle's timer far from its end.
Obj walker(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x15, patrolling_walker),
              {{kProps, 0xD9}, {kBoxTop, 0xEF}, {kBoxLeft, 0xF8}, {kBoxRight, 0x07}, {kFrame, 0x00}, {kAttr, 0x05},
               {kFrameTable, 0xBB}, {kFrameTable + 1, 0x50}, {kSubstate, 0}, {kCounterFlags, counter_flags},
               {kState, state}, {kPrestep, 0}});
}

// The start, for state 0 and the codes without a role of their own (those
// that other types' tables send to shared behaviours among them): the box,
// the walking kind, the shared drop from its first step, a stand asked for.
TEST(PatrollingWalker, StartAndTheCodesWithoutARole) {
  for (const uint8_t code : {0x00, 0x0D, 0x1A, 0x1B, 0x1C, 0x1F, 0x2A, 0x2F, 0x34, 0x35, 0x3E, 0x58, 0x5C}) {
    SCOPED_TRACE(int(code));
    const Obj before = with(walker(code), {{kProps, 0xC0}, {kBoxLeft, 0x77}, {kBoxRight, 0x77}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {slot_offset(h_obj_motion_index), 0}, {kBoxRight, 0x07}, {kBoxLeft, 0xF8},
                                     {kProps, 0xD9}, {kSubstate, 1}}));
  }
}

// Landed with the stand asked for: the stand's set-up alone. Without it: the
// walk from its first phase, the first step in the same update.
TEST(PatrollingWalker, StandsBeforeTheFirstWalk) {
  const Obj landed = with(walker(0x01), {{kSubstate, 1}});
  Updates stand(landed);
  EXPECT_EQ(stand.run(), with(landed, {{kState, 0x2D}, {slot_offset(h_obj_countdown), 0x50}, {kWork, 8}, {kTimer, 1}, {kSubstate, 0}}));

  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const Obj before = with(walker(0x01, facing), {{kProps, 0x80}, {kFrame, 3}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, 0x31}, {kFrame, facing & kFacingRight ? 8 : 0}, {kWork, 4}, {kTimer, 9},
                                     {kProps, 0xD9}}));
  }
}

// The stand: frames 0, 3, 4, 3 (8 more facing right) for 0x20, 8, 0x20, 8
// updates on 79 updates; the 80th ends it (0x01) before animating.
TEST(PatrollingWalker, StandAnimatesSeventyNineUpdates) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const int f = facing & kFacingRight ? 8 : 0;
    Updates u(with(walker(0x2D, facing), {{slot_offset(h_obj_countdown), 0x50}, {kWork, 8}, {kTimer, 1}}));
    std::vector<int> frames;
    for (int update = 1; update <= 79; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kState], 0x2D) << update;
      frames.push_back(obj[kFrame] - f);
    }
    std::vector<int> expected(32, 0);
    expected.insert(expected.end(), 8, 3);
    expected.insert(expected.end(), 32, 4);
    expected.insert(expected.end(), 7, 3);
    EXPECT_EQ(frames, expected);
    const Obj& last = u.run();
    EXPECT_EQ(last[kState], 0x01);
    EXPECT_EQ(last[kFrame], 3 + f);
    EXPECT_EQ(last[kTimer], 2) << "not animated in the 80th";
  }
}

// The rush's set-up: 0x78 updates, the pairs from the first, the dangerous
// kind and its sound.
Obj rush_set_up(const Obj& before) {
  return with(before, {{kState, 0x2E}, {slot_offset(h_obj_countdown), 0x78}, {kWork, 8}, {kTimer, 1}, {kProps, 0xD1}});
}

// The shaking ground from 0x10 starts the rush from the stand and the walk,
// keeping the facing; 0x0F does not.
TEST(PatrollingWalker, ShakingGroundStartsTheRush) {
  for (const uint8_t state : {uint8_t(0x2D), uint8_t(0x31)}) {
    for (const uint8_t timer : {uint8_t(0x0F), uint8_t(0x10)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(state) << " " << int(timer));
      const Obj before = with(walker(state, 0x81), {{slot_offset(h_obj_countdown), 0x40}, {kWork, 8}, {kTimer, 0x10}});
      Updates u(before, [&](QVContext* c) { memory(c, w_effect_timer) = timer; });
      const Obj& obj = u.run();
      if (timer < 0x10) {
        EXPECT_EQ(obj[kState], state);
        EXPECT_EQ(u.sound(), 0);
      } else {
        EXPECT_EQ(obj, rush_set_up(before));
        EXPECT_EQ(u.sound(), 0x5A);
      }
    }
  }
}

// A creature in the player's hands turns the walking walker to him (by the
// screen X positions plus 0x2A: level with him faces left, a screen X of
// 0xF0 counts as left of him) and starts the rush.
TEST(PatrollingWalker, CarriedCreatureTurnsItToThePlayerAndRushes) {
  struct Case {
    uint8_t screen_x, facing_after;
  };
  for (const Case t : {Case{0x40, 0x81}, {0x50, 0x01}, {0x60, 0x01}, {0xF0, 0x81}, {0xD5, 0x01}}) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " " << int(facing));
      const Obj before = with(walker(0x31, facing), {{kScreenX, t.screen_x}, {kTimer, 0x10}});
      Updates u(before, [](QVContext* c) { memory(c, w_type14_flag) = 1; });
      EXPECT_EQ(u.run(), with(rush_set_up(before), {{kCounterFlags, t.facing_after}}));
    }
  }
}

// The rush stays in place for 24 updates, moves a pixel on each of the next
// 95 and ends in the walk's state on the 120th without moving; its frames 5,
// 1, 5, 2 (8 more facing right) six updates each, the sound 0x5B with 2.
TEST(PatrollingWalker, RushStaysMovesAndEnds) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const int f = facing & kFacingRight ? 8 : 0, step = facing & kFacingRight ? 1 : -1;
    const Obj start = rush_set_up(walker(0x2E, facing));
    Updates u(start);
    std::vector<int> moves, frames;
    uint16_t x = x_of(start);
    for (int update = 1; update <= 120; ++update) {
      u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
      const Obj& obj = u.run();
      moves.push_back(x_of(obj) - x);
      x = x_of(obj);
      if (update <= 24) frames.push_back(obj[kFrame] - f);
      if (update == 18 || update == 19) {
        EXPECT_EQ(u.sound(), update == 19 ? 0x5B : 0) << update;
      }
      ASSERT_EQ(obj[kState], update < 120 ? 0x2E : 0x01) << update;
    }
    std::vector<int> expected_moves(24, 0);
    expected_moves.insert(expected_moves.end(), 95, step);
    expected_moves.push_back(0);
    EXPECT_EQ(moves, expected_moves);
    std::vector<int> expected_frames;
    for (const int frame : {5, 1, 5, 2}) expected_frames.insert(expected_frames.end(), 6, frame);
    EXPECT_EQ(frames, expected_frames);
  }
}

// Once moving, the rush looks for a wall 6 pixels left or 5 right, 4 above
// its feet, and pauses (0x13) there without moving; no ledge is looked for,
// and where the floor ends it falls (0x11).
TEST(PatrollingWalker, RushStopsAtWallsNotAtLedges) {
  struct Case {
    const char* what;
    uint8_t facing;
    uint16_t x;
    int wall_column, air_column;
    uint16_t x_after;
    uint8_t state;
  };
  for (const Case t : {Case{"wall 6 left", 0x01, 0x0115, 16, -1, 0x0115, 0x13},
                       {"wall 7 left", 0x01, 0x0116, 16, -1, 0x0115, 0x2E},
                       {"wall 5 right", 0x81, 0x010B, 17, -1, 0x010B, 0x13},
                       {"wall 6 right", 0x81, 0x010A, 17, -1, 0x010B, 0x2E},
                       {"ledge ahead", 0x01, 0x0110, -1, 16, 0x010F, 0x2E},
                       {"no floor", 0x01, 0x0110, -1, 17, 0x0110, 0x11}}) {
    SCOPED_TRACE(t.what);
    Updates u(with(rush_set_up(walker(0x2E, t.facing)), {{kX, t.x & 0xFF}, {kX + 1, t.x >> 8}, {slot_offset(h_obj_countdown), 0x50},
                                                         {kTimer, 5}}),
              [&](QVContext* c) {
                if (t.wall_column >= 0) block(c, kFloorRow - 1, t.wall_column) = kSolid;
                if (t.air_column >= 0) block(c, kFloorRow, t.air_column) = kLevelAir;
              });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[kState], t.state);
  }
}

// A walking step from the middle of a wobble phase, the frame given: a pixel
// only off the base frame (0 or 8) and on odd ticks, the floor queried where
// it stood; the block beside is queried near the edge of the floor block
// (X's low nibble below 8 facing left, above 8 facing right), the wall 8
// pixels left or 7 right; a ledge or a wall pauses it (0x13), no floor makes
// it fall (0x11) with props bit 6 cleared.
TEST(PatrollingWalker, WalksAlongItsFloorAndPausesAtLedgesAndWalls) {
  struct Case {
    const char* what;
    uint8_t facing, frame;
    uint16_t x;
    uint8_t tick;
    std::function<void(QVContext*)> map;
    uint16_t x_after;
    uint8_t state;
  };
  const auto none = [](QVContext*) {};
  const auto air = [](int column) { return [column](QVContext* c) { block(c, kFloorRow, column) = kLevelAir; }; };
  const auto wall = [](int column) { return [column](QVContext* c) { block(c, kFloorRow - 1, column) = kSolid; }; };
  const Case cases[] = {
      {"left, odd tick", 0x01, 1, 0x0118, 1, none, 0x0117, 0x31},
      {"left, even tick", 0x01, 1, 0x0118, 0, none, 0x0118, 0x31},
      {"left, base frame", 0x01, 0, 0x0118, 1, none, 0x0118, 0x31},
      {"right, odd tick", 0x81, 10, 0x0118, 1, none, 0x0119, 0x31},
      {"right, base frame", 0x81, 8, 0x0118, 1, none, 0x0118, 0x31},
      {"left over the page's edge, the floor where it stood", 0x01, 2, 0x0100, 1, air(15), 0x00FF, 0x31},
      {"ledge left, nibble 7", 0x01, 1, 0x0107, 0, air(15), 0x0107, 0x13},
      {"no ledge query left, nibble 8", 0x01, 1, 0x0108, 0, air(15), 0x0108, 0x31},
      {"ledge right, nibble 9", 0x81, 9, 0x0109, 0, air(17), 0x0109, 0x13},
      {"no ledge query right, nibble 8", 0x81, 9, 0x0108, 0, air(17), 0x0108, 0x31},
      {"wall 8 left", 0x01, 1, 0x0118, 0, wall(17), 0x0118, 0x13},
      {"wall 9 left", 0x01, 1, 0x0118, 0, wall(16), 0x0118, 0x31},
      {"wall 7 right", 0x81, 9, 0x0109, 0, wall(17), 0x0109, 0x13},
      {"wall 8 right", 0x81, 9, 0x0108, 0, wall(17), 0x0108, 0x31},
      {"no floor where it stood, the step taken", 0x01, 1, 0x0118, 1, air(17), 0x0117, 0x11},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const Obj before = with(walker(0x31, t.facing), {{kFrame, t.frame}, {kX, t.x & 0xFF}, {kX + 1, t.x >> 8},
                                                     {kY, 0xA3}, {kTimer, 5}, {kWork, 3}});
    Updates u(before, [&](QVContext* c) {
      memory(c, h_frame_tick) = t.tick;
      t.map(c);
    });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(obj[kY], t.state == 0x11 ? 0xA3 : 0xA0) << "the floor's height";
    EXPECT_EQ(obj[kProps], t.state == 0x11 ? 0x99 : 0xD9);
  }
}

// A floor that answers 0x10 (the block under a slope) skips the walk's ledge
// and wall checks and the rush's wall check: both go on.
TEST(PatrollingWalker, SlopeAnswerSkipsTheChecksAhead) {
  const auto map = [](QVContext* c) {
    block(c, kFloorRow, 17) = kAnswer10;
    block(c, kFloorRow, 16) = kLevelAir;
    block(c, kFloorRow - 1, 16) = kSolid;
    memory(c, h_frame_tick) = 0;
  };
  Updates walk(with(walker(0x31), {{kFrame, 1}, {kX, 0x17}, {kX + 1, 0x01}, {kTimer, 5}, {kWork, 3}}), map);
  EXPECT_EQ(walk.run()[kState], 0x31);
  Updates rush(with(rush_set_up(walker(0x2E)), {{kX, 0x15}, {kX + 1, 0x01}, {slot_offset(h_obj_countdown), 0x50}, {kTimer, 5}}), map);
  const Obj& obj = rush.run();
  EXPECT_EQ(obj[kState], 0x2E);
  EXPECT_EQ(x_of(obj), 0x0114);
}

// The wobble: every 10 updates the next frame of base + 1, base, base + 2,
// base; where a cycle ends the divider's low three bits give one chance in
// eight to stand: of eight divider values 256 apart at the update's start,
// exactly one stands, the others step on from phase 4.
TEST(PatrollingWalker, WobbleCycleEndsInAStandOneTimeInEight) {
  int stands = 0;
  for (int value = 0; value < 8; ++value) {
    const Obj before = with(walker(0x31, 0x81), {{kFrame, 10}, {kWork, 1}, {kTimer, 1}});
    Updates u(before, [&](QVContext* c) { c->div_counter = uint16_t(value << 8); });
    const Obj& obj = u.run();
    if (obj[kState] == 0x2D) {
      ++stands;
      EXPECT_EQ(obj, with(before, {{kState, 0x2D}, {slot_offset(h_obj_countdown), 0x50}, {kWork, 8}, {kTimer, 1}}));
    } else {
      EXPECT_EQ(obj[kState], 0x31);
      EXPECT_EQ(obj[kWork], 4);
      EXPECT_EQ(obj[kTimer], 0x0A);
      EXPECT_EQ(obj[kFrame], 8) << "phase 0's step, -2";
    }
  }
  EXPECT_EQ(stands, 1);

  Updates u(with(walker(0x31), {{kWork, 4}, {kTimer, 1}}));
  std::vector<int> frames;
  for (int update = 0; update < 30; ++update) frames.push_back(u.run()[kFrame]);
  std::vector<int> expected(10, 1);
  expected.insert(expected.end(), 10, 0);
  expected.insert(expected.end(), 10, 2);
  EXPECT_EQ(frames, expected);
}

// The pause: the set-up gives the base frame, 0x30 updates and the walking
// kind, and runs the first of 47 shared floor tests; the 48th turns it round
// and walks on (0x01).
TEST(PatrollingWalker, PausesFortyEightUpdatesAndTurnsRound) {
  const Obj before = with(walker(0x13, 0x81), {{kFrame, 3}, {kProps, 0xD1}});
  Updates u(before);
  EXPECT_EQ(u.run(check_ground_else_11), with(before, {{kState, 0x43}, {kFrame, 8}, {slot_offset(h_obj_countdown), 0x2F}, {kProps, 0xD9}}));
  for (int update = 2; update <= 47; ++update) ASSERT_EQ(u.run(check_ground_else_11)[kState], 0x43) << update;
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0x01);
  EXPECT_EQ(obj[kCounterFlags], 0x01);
}

// A pushed slide's end: the rush when the walker was walking (the kind's
// bits 0, 3 and 4 all set), else the pause; while speed is left the shared
// slide goes on.
TEST(PatrollingWalker, PushedSlideEndsInTheRushOnlyWhenWalking) {
  struct Case {
    uint8_t state, props, state_after;
  };
  for (const Case t : {Case{0x3B, 0xD9, 0x2E}, {0x3C, 0x19, 0x2E}, {0x3B, 0xD1, 0x13}, {0x3C, 0xD0, 0x13},
                       {0x3B, 0xC0, 0x13}, {0x3C, 0x1B, 0x2E}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.props));
    Updates u(with(walker(t.state), {{kProps, t.props}, {slot_offset(h_obj_speed), 0}}));
    EXPECT_EQ(u.run()[kState], t.state_after);
  }
  Updates right(with(walker(0x3B), {{slot_offset(h_obj_speed), 1}}));
  right.run(slide_right_step);
  Updates left(with(walker(0x3C), {{slot_offset(h_obj_speed), 1}}));
  left.run(slide_left_step);
}

// The stun's and the rise's ends: up again (0x10) after the last stunned
// update, the start over (0x00) after the last rising one.
TEST(PatrollingWalker, StunAndRiseEnd) {
  Updates stunned(with(walker(0x3F), {{slot_offset(h_obj_countdown), 1}}));
  EXPECT_EQ(stunned.run()[kState], 0x10);
  Updates rising(with(walker(0x40), {{slot_offset(h_obj_countdown), 1}}));
  EXPECT_EQ(rising.run()[kState], 0x00);
}

// The set-up of each event of the state table, for both facings: the state,
// the frame (by the facing, or kept when -1), the other bytes it writes, and
// where the update goes on (a shared behaviour's far jump, or the return).
TEST(PatrollingWalker, EventsSetUpTheirStates) {
  const std::vector<std::pair<int, int>> knocked = {{kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_countdown), 4},
                                                    {kTimer, 1}};
  const std::vector<std::pair<int, int>> struck = {{kFlags, kInUse | 0x08}};
  expect_event_set_ups(walker, {
      {0x02, 6, 0x0E, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}, {kProps, 0xD0}}, kReturnMarker},
      {0x03, 6, 0x0E, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}, {kProps, 0xD0}}, kReturnMarker},
      {0x04, 6, 0x0E, plus(knocked, {{kState, 0x38}}), kReturnMarker},
      {0x08, 6, 0x0E, plus(knocked, {{kState, 0x38}}), kReturnMarker},
      {0x05, 6, 0x0E, plus(knocked, {{kState, 0x39}}), kReturnMarker},
      {0x09, 6, 0x0E, plus(knocked, {{kState, 0x39}}), kReturnMarker},
      {0x29, 6, 0x0E, plus(plus(knocked, struck), {{kState, 0x38}}), kReturnMarker},
      {0x28, 6, 0x0E, plus(plus(knocked, struck), {{kState, 0x39}}), kReturnMarker},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x76}},
       keep_at_player_right},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x76}},
       keep_at_player_left},
      {0x0A, -1, -1, {}, defeat_with_piece},
      {0x0B, 7, 7, {{kState, 0x3B}, {slot_offset(h_obj_speed), 3}}, slide_right_step},
      {0x0C, 0x0F, 0x0F, {{kState, 0x3C}, {slot_offset(h_obj_speed), 3}}, slide_left_step},
      {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kFlags, kInUse}, {kTimer, 0x76}}, check_ground_else_12},
      {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, 0x76}}, rise_step},
      {0x11, 0, 8, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kWork, 4}, {kTimer, 2}}, fall_on_signed_arc},
      {0x12, -1, -1, {{kPrestep, 0x9F}, {kState, 0x42}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xC0}, {kTimer, 0x76}},
       fall_to_state_0f},
      {0x13, 0, 8, {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x2F}}, check_ground_else_11},
      {0x14, 6, 0x0E, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 1}, {kProps, 0xC0}}, kReturnMarker},
      {0x15, 6, 0x0E, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 1}, {kProps, 0xC0}}, kReturnMarker},
      {0x16, 7, 0x0F, {{kState, 0x46}, {kTimer, 9}, {kProps, 0xC0}}, slide_left_step},
      {0x17, 7, 0x0F, {{kState, 0x47}, {kTimer, 9}, {kProps, 0xC0}}, slide_right_step},
      {0x18, 7, 0x0F, {{kState, 0x48}, {kTimer, 9}}, hold_above_player_left},
      {0x19, 7, 0x0F, {{kState, 0x49}, {kTimer, 9}}, hold_above_player_right},
  });
}

// Held above the player's head it turns with him, once per turn, in the
// update that sees it.
TEST(PatrollingWalker, HeldTurnsWithThePlayer) { expect_held_turns(walker); }

}  // namespace
