// Object type 0x19 of bank 31, the charging patroller, an update at a time on
// both engines: its start, the patrol with its turns, the sight of the
// player and the charge, and its answers to contacts: the dashes, the
// run-away and the rise; states stored from outside turn or freeze it.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;
using player::kWater;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kKind = 0x17, kTurningKind = 0x15;
constexpr uint8_t kAnswer10 = 0x4F;  // the block under a slope: 0x10 to every query

// A patroller in `substate` (state 0), facing left (the template's counter
// flags), its box set, its props with bit 7 set so that a kind's write must
// keep it, the player far above it on the screen.
Obj patroller(uint8_t substate, uint8_t counter_flags = 0x01) {
  return with(object(0x19, charging_patroller),
              {{kProps, 0x80 | kKind}, {kBoxTop, 0xF4}, {kBoxBottom, 0}, {kBoxLeft, 0xF8}, {kBoxRight, 0x07},
               {kFrame, 0}, {kAttr, 0x06}, {kFrameTable, 0x24}, {kFrameTable + 1, 0x56},
               {kCounterFlags, counter_flags}, {kSubstate, substate}, {kState, 0}, {kPrestep, 0},
               {kScreenY, kPlayer + 0x40}, {kScreenX, kPlayer}});
}

Obj at_x(Obj obj, uint16_t x) { return with(obj, {{kX, x & 0xFF}, {kX + 1, x >> 8}}); }

// The start, for substate 0 and every substate without a role of its own:
// the box and the walk the way it faces, nothing else; the second update
// sets the walk up and takes its first step, a pixel on an even tick.
TEST(ChargingPatroller, StartsWalkingTheWayItFaces) {
  for (const uint8_t substate : {0x00, 0x01, 0x03, 0x0A, 0x0B, 0x10, 0x13, 0x16, 0x1A, 0x1B}) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(substate) << " " << int(facing));
      const bool right = facing & kFacingRight;
      const Obj before = with(patroller(substate, facing), {{kBoxLeft, 0x77}, {kBoxRight, 0x77}, {kFrame, 0x0C}});
      Updates u(before, [](QVContext* c) { memory(c, h_frame_tick) = 2; });
      EXPECT_EQ(u.run(), with(before, {{kBoxLeft, 0xF8}, {kBoxRight, 0x07}, {kFrame, right ? 4 : 0},
                                       {kSubstate, right ? 9 : 8}}));
      EXPECT_EQ(u.run(), with(before, {{kBoxLeft, 0xF8}, {kBoxRight, 0x07}, {kFrame, right ? 4 : 0},
                                       {kSubstate, right ? 0x19 : 0x18}, {slot_offset(h_obj_countdown), 0x77}, {kTimer, 9},
                                       {kX, right ? 0x01 : 0xFF}, {kX + 1, right ? 0x01 : 0x00}}));
    }
  }
}

// The sight test, at the start of every walking update: the player level
// (a screen Y difference from -24 to +7) and ahead (facing left 0 to 63
// pixels left of it, facing right 1 to 64 right of it) starts the wait,
// before anything else of the update.
TEST(ChargingPatroller, SeesThePlayerLevelAndAhead) {
  struct Case {
    uint8_t facing;
    int dy, dx;  // the patroller's screen position less the player's
    bool seen;
  };
  for (const Case t : {Case{0x01, 7, 0, true}, {0x01, 8, 0, false}, {0x01, -24, 0, true}, {0x01, -25, 0, false},
                       {0x01, 0, 63, true}, {0x01, 0, 64, false}, {0x01, 0, -1, false},
                       {0x81, 0, 0, false}, {0x81, 0, -64, true}, {0x81, 0, -65, false}, {0x81, 0, -1, true},
                       {0x81, -24, -10, true}}) {
    for (const uint8_t tick : {uint8_t(0), uint8_t(1)}) {
      SCOPED_TRACE(testing::Message() << int(t.facing) << " dy " << t.dy << " dx " << t.dx << " tick " << int(tick));
      const bool right = t.facing & kFacingRight;
      const Obj before = with(patroller(right ? 0x19 : 0x18, t.facing),
                              {{kScreenY, kPlayer + t.dy}, {kScreenX, kPlayer + t.dx}, {slot_offset(h_obj_countdown), 0x40},
                               {kTimer, 5}, {kFrame, right ? 5 : 1}});
      Updates u(before, [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
      const Obj& obj = u.run();
      if (t.seen) {
        EXPECT_EQ(obj, with(before, {{slot_offset(h_obj_countdown), 0x1E}, {kSubstate, right ? 0x0D : 0x0C}}));
      } else {
        EXPECT_EQ(obj[kSubstate], before[kSubstate]);
        EXPECT_EQ(obj[kTimer], 4);
      }
    }
  }
}

// A walking step: the toggle every 10 updates; on even ticks a pixel, then
// the count of steps and the wall test 8 above its feet and 8 left or 7
// right of the new X; the 120th step or a wall begins the turn (0x0E after
// walking left, 0x0F after walking right).
TEST(ChargingPatroller, WalksAndTurnsAfterItsStepsOrAtWalls) {
  struct Case {
    const char* what;
    uint8_t facing;
    uint16_t x;
    uint8_t tick, steps_left;
    int wall_column;
    uint16_t x_after;
    uint8_t substate;
  };
  for (const Case t : {Case{"left, even tick", 0x01, 0x0118, 0, 5, -1, 0x0117, 0x18},
                       {"left, odd tick", 0x01, 0x0118, 1, 5, -1, 0x0118, 0x18},
                       {"left, the last step", 0x01, 0x0118, 0, 1, -1, 0x0117, 0x0E},
                       {"left over the page's edge", 0x01, 0x0100, 0, 5, -1, 0x00FF, 0x18},
                       {"wall 8 left of the new X", 0x01, 0x0118, 0, 5, 16, 0x0117, 0x0E},
                       {"wall 9 left of the new X", 0x01, 0x0119, 0, 5, 16, 0x0118, 0x18},
                       {"right, even tick", 0x81, 0x0118, 0, 5, -1, 0x0119, 0x19},
                       {"right, the last step", 0x81, 0x0118, 0, 1, -1, 0x0119, 0x0F},
                       {"wall 7 right of the new X", 0x81, 0x0108, 0, 5, 17, 0x0109, 0x0F},
                       {"wall 8 right of the new X", 0x81, 0x0107, 0, 5, 17, 0x0108, 0x19}}) {
    SCOPED_TRACE(t.what);
    const bool right = t.facing & kFacingRight;
    Updates u(with(at_x(patroller(right ? 0x19 : 0x18, t.facing), t.x), {{slot_offset(h_obj_countdown), t.steps_left}, {kTimer, 5}}),
              [&](QVContext* c) {
                memory(c, h_frame_tick) = t.tick;
                if (t.wall_column >= 0) block(c, kFloorRow - 1, t.wall_column) = kSolid;
              });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.tick & 1 ? t.steps_left : t.steps_left - 1);
  }
}

// The turns: set up from the walk's end or from the states 0x0B and 0x0C
// stored from outside (the state cleared), 20 updates with the turning kind
// and frames 8/9 or 0x10/0x11; the 20th, without a flip, starts the walk the
// other way. Any other state holds the patroller as it is.
TEST(ChargingPatroller, TurnsTwentyUpdatesThenWalksTheOtherWay) {
  struct Case {
    uint8_t substate, state, turning, frame, walk;
  };
  for (const Case t : {Case{0x0E, 0, 0x1E, 8, 9}, {0x0F, 0, 0x1F, 0x10, 8}, {0x18, 0x0B, 0x1E, 8, 9},
                       {0x19, 0x0C, 0x1F, 0x10, 8}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.substate) << " " << int(t.state));
    const Obj before = with(patroller(t.substate), {{kState, t.state}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kProps, 0x80 | kTurningKind}, {kSubstate, t.turning}, {kFrame, t.frame},
                                     {slot_offset(h_obj_countdown), 0x14}, {kTimer, 0x0A}, {kState, 0}}));
    std::vector<int> frames;
    for (int update = 1; update < 20; ++update) frames.push_back(u.run()[kFrame] - t.frame);
    std::vector<int> expected(9, 0);
    expected.insert(expected.end(), 10, 1);
    EXPECT_EQ(frames, expected);
    const Obj& last = u.run();
    EXPECT_EQ(last[kSubstate], t.walk);
    EXPECT_EQ(last[kFrame], t.frame + 1) << "no flip in the last update";
  }
  for (const uint8_t state : {0x01, 0x0A, 0x0D, 0x0E, 0xFF}) {
    SCOPED_TRACE(int(state));
    const Obj before = with(patroller(0x18), {{kState, state}});
    Updates u(before);
    EXPECT_EQ(u.run(), before);
  }
}

// Seen: 30 updates of waiting with the frame kept, then the charge for 60:
// its frame flipped with sound 0x5F every 5 updates from the 5th, 10
// updates in place, then 2 pixels an update; its end walks on the same way.
TEST(ChargingPatroller, WaitsThenCharges) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const bool right = facing & kFacingRight;
    const Obj before = with(patroller(right ? 0x0D : 0x0C, facing), {{slot_offset(h_obj_countdown), 0x1E}, {kFrame, 5}, {kTimer, 3}});
    Updates u(before);
    for (int update = 1; update < 30; ++update) ASSERT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0x1E - update}}));
    EXPECT_EQ(u.run(), with(before, {{kSubstate, right ? 0x1D : 0x1C}, {kFrame, right ? 6 : 2}, {slot_offset(h_obj_countdown), 0x3C},
                                     {kTimer, 5}}));
    std::vector<int> moves, sound_updates;
    uint16_t x = x_of(u.obj());
    for (int update = 1; update <= 60; ++update) {
      u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
      const Obj& obj = u.run();
      moves.push_back(x_of(obj) - x);
      x = x_of(obj);
      if (u.sound() == 0x5F) sound_updates.push_back(update);
      if (update == 5) {
        EXPECT_EQ(obj[kFrame], right ? 7 : 3);
      }
      if (update < 60) {
        ASSERT_EQ(obj[kSubstate], right ? 0x1D : 0x1C) << update;
      }
    }
    EXPECT_EQ(u.obj()[kSubstate], right ? 9 : 8);
    std::vector<int> expected_moves(10, 0);
    expected_moves.insert(expected_moves.end(), 49, right ? 2 : -2);
    expected_moves.push_back(0);
    EXPECT_EQ(moves, expected_moves);
    EXPECT_EQ(sound_updates, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
  }
}

// A wall 8 left or 7 right of the charging patroller ends the charge in the
// turn, without the move.
TEST(ChargingPatroller, ChargeTurnsAtAWall) {
  struct Case {
    uint8_t facing;
    uint16_t x;
    int wall_column;
    uint8_t substate;
    uint16_t x_after;
  };
  for (const Case t : {Case{0x01, 0x0117, 16, 0x0E, 0x0117}, {0x01, 0x0118, 16, 0x1C, 0x0116},
                       {0x81, 0x0109, 17, 0x0F, 0x0109}, {0x81, 0x0108, 17, 0x1D, 0x010A}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.x);
    const bool right = t.facing & kFacingRight;
    Updates u(with(at_x(patroller(right ? 0x1D : 0x1C, t.facing), t.x), {{slot_offset(h_obj_countdown), 0x20}, {kTimer, 3}}),
              [&](QVContext* c) { block(c, kFloorRow - 1, t.wall_column) = kSolid; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(x_of(obj), t.x_after);
  }
}

// A wall answer whose low nibble is 0 (0x10, the block under a slope) is
// free: the walk and the charge go on.
TEST(ChargingPatroller, WallAnswerWithALowNibbleOfZeroIsFree) {
  const auto map = [](QVContext* c) {
    block(c, kFloorRow - 1, 16) = kAnswer10;
    memory(c, h_frame_tick) = 0;
  };
  Updates walk(at_x(with(patroller(0x18), {{slot_offset(h_obj_countdown), 5}, {kTimer, 5}}), 0x0118), map);
  EXPECT_EQ(walk.run()[kSubstate], 0x18);
  Updates charge(at_x(with(patroller(0x1C), {{slot_offset(h_obj_countdown), 0x20}, {kTimer, 3}}), 0x0117), map);
  const Obj& obj = charge.run();
  EXPECT_EQ(obj[kSubstate], 0x1C);
  EXPECT_EQ(x_of(obj), 0x0115);
}

// Touched on a side: the dash away (0x04 right, 0x05 left), set up without
// moving; then up to 23 moves of 2 pixels with the toggle every 5, the wall
// tested first; the 24th update or a wall begins the turn.
TEST(ChargingPatroller, DashesAwayThenTurns) {
  for (const uint8_t substate : {uint8_t(0x04), uint8_t(0x05)}) {
    SCOPED_TRACE(int(substate));
    const bool right = substate == 0x04;
    const Obj before = with(patroller(substate, right ? 0x01 : 0x81), {{kProps, 0xC0}, {kFrame, 9}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kCounterFlags, right ? 0x81 : 0x01}, {kFrame, right ? 4 : 0},
                                     {kProps, 0xC0 | kKind}, {kSubstate, right ? 0x14 : 0x15}, {slot_offset(h_obj_countdown), 0x18},
                                     {kTimer, 5}}));
    const uint16_t start = x_of(u.obj());
    for (int update = 1; update <= 23; ++update) ASSERT_EQ(u.run()[kSubstate], right ? 0x14 : 0x15) << update;
    EXPECT_EQ(x_of(u.obj()), start + (right ? 46 : -46));
    EXPECT_EQ(u.run()[kSubstate], right ? 0x0F : 0x0E);
    EXPECT_EQ(x_of(u.obj()), start + (right ? 46 : -46));
  }
  for (const auto& [substate, x, wall_column, turn] :
       {std::tuple{uint8_t(0x14), uint16_t(0x0109), 17, uint8_t(0x0F)}, {uint8_t(0x15), uint16_t(0x0117), 16, uint8_t(0x0E)}}) {
    Updates u(with(at_x(patroller(substate), x), {{slot_offset(h_obj_countdown), 0x10}}),
              [&](QVContext* c) { block(c, kFloorRow - 1, wall_column) = kSolid; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], turn);
    EXPECT_EQ(x_of(obj), x);
  }
}

// Touched from above: the run away from the player, left when it stands left
// of him by the screen X positions plus 0x2A, right when level with him or
// right of him; 35 moves of 2 pixels, then the turn.
TEST(ChargingPatroller, RunsAwayFromThePlayer) {
  struct Case {
    uint8_t screen_x;
    bool right;
  };
  for (const Case t : {Case{0x40, false}, {0x50, true}, {0x60, true}, {0xF0, false}, {0xD5, true}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj before = with(patroller(0x06, t.right ? 0x01 : 0x81), {{kScreenX, t.screen_x}, {kProps, 0x95}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kCounterFlags, t.right ? 0x81 : 0x01}, {kSubstate, t.right ? 0x14 : 0x15},
                                     {kFrame, t.right ? 4 : 0}, {kProps, 0x80 | kKind}, {slot_offset(h_obj_countdown), 0x24},
                                     {kTimer, 5}}));
    const uint16_t start = x_of(u.obj());
    for (int update = 1; update <= 36; ++update) u.run();
    EXPECT_EQ(x_of(u.obj()), start + (t.right ? 70 : -70));
    EXPECT_EQ(u.obj()[kSubstate], t.right ? 0x0F : 0x0E);
  }
}

// Touched from below: the rise's set-up, out of the contact pass for 31
// updates; the rise counts only blocked updates (a ceiling above, or none
// that marks the query) and after 60 of them dashes the way it faces.
TEST(ChargingPatroller, RiseCountsBlockedUpdatesThenDashes) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const bool right = facing & kFacingRight;
    const Obj before = with(patroller(0x07, facing), {{kProps, 0x80 | kKind}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kFrame, right ? 0x0E : 0x0C}, {kProps, 0x80 | kTurningKind},
                                     {kSubstate, 0x17}, {slot_offset(h_obj_countdown), 0x3C}, {kTimer, 0x0B}, {kPrestep, 0x9F}}));
    for (int update = 1; update < 60; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kSubstate], 0x17) << update;
      ASSERT_EQ(obj[kY], 0xA0) << update;
    }
    EXPECT_EQ(u.run()[kSubstate], right ? 4 : 5);
  }
}

// Under water, whose blocks mark the queries without blocking them, the rise
// goes a pixel up on odd ticks and keeps its count; a solid block above
// either side blocks it.
TEST(ChargingPatroller, RisesWhereTheWayUpIsFreeAndMarked) {
  struct Case {
    const char* what;
    uint8_t tick;
    int solid_column;
    int rise;
    uint8_t count_after;
  };
  for (const Case t : {Case{"odd tick", 1, -1, 1, 0x30}, {"even tick", 0, -1, 0, 0x30},
                       {"solid above on the left", 1, 17, 0, 0x2F}, {"solid above on the right", 1, 18, 0, 0x2F}}) {
    SCOPED_TRACE(t.what);
    Updates u(at_x(with(patroller(0x17), {{slot_offset(h_obj_countdown), 0x30}, {kTimer, 5}}), 0x011A), [&](QVContext* c) {
      memory(c, h_frame_tick) = t.tick;
      for (int column = 15; column <= 18; ++column) block(c, kFloorRow - 1, column) = kWater;
      if (t.solid_column >= 0) block(c, kFloorRow - 1, t.solid_column) = kSolid;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(0xA0 - obj[kY], t.rise);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.count_after);
  }
}

}  // namespace
