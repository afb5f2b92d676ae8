// Type 0x0C, the swimmer of bank 30: its start by the facing, the walk's
// set-up, the player watch that starts a charge, the walk's rise, the head
// probe that starts a tumble and the wall that starts a turn; the turn's and
// tumble's frame tables and ends, the pushes, the rise when touched from
// below, the charges and the carries; each update entered as the slot loop
// enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;
using player::kWater;

// A swimmer in SUBSTATE facing by COUNTER_FLAGS, at Y 0x0080 and X 0x0108,
// its screen position (0x80, 0x80), the player's far below it.
Obj swimmer_in(uint8_t substate, uint8_t counter_flags = 0x01) {
  return with(object(0x0C, swimmer), {{kProps, 0xD5}, {kBoxTop, 0xF4}, {kBoxBottom, 0}, {kFrame, 4}, {kAttr, 6},
                                      {kCounterFlags, counter_flags}, {kSubstate, substate}, {kState, 0},
                                      {kPrestep, 0}, {kY, 0x80}, {kX, 0x08}, {kScreenY, 0x80}, {kScreenX, 0x80}});
}

// The divider at an update's start for which its read in the walk or the
// tumble finds VALUE: the read comes 256 to 511 cycles into the update.
uint16_t div_read_as(uint8_t value) { return uint16_t((value - 1) << 8); }

// Water in rows 3-8 of columns 10-22.
void lay_water(QVContext* c) {
  for (int row = 3; row < 9; ++row) {
    for (int column = 10; column < 23; ++column) block(c, row, column) = kWater;
  }
  memory(c, w_player_screen_y) = 0x20;
}

// The start: frame and walk substate by the facing, nothing moves; the walk's
// set-up: contact kind 6, the facing, its frame (flipped by its first step),
// the walking box.
TEST(Swimmer, StartsWalkingTheWayItFaces) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const bool right = facing & 0x80;
    const Obj before = swimmer_in(0x00, facing);
    Updates u(before, [](QVContext* c) {
      lay_water(c);
      memory(c, h_frame_tick) = 1;
      c->div_counter = 0;
    });
    EXPECT_EQ(u.run(), with(before, {{kFrame, right ? 4 : 0}, {kSubstate, right ? 9 : 8}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], right ? 0x19 : 0x18);
    EXPECT_EQ(obj[kProps], 0xC6);
    EXPECT_EQ(obj[kFrame], right ? 5 : 1);
    EXPECT_EQ(obj[kTimer], 0x10);
    EXPECT_EQ(obj[kBoxLeft], 0xF7);
    EXPECT_EQ(obj[kBoxRight], 0x08);
    EXPECT_EQ(x_of(obj), 0x0108);
  }
}

// The watch: the player in the band (dy 0xE8-0x07) and ahead within reach
// (walking left dx below 0x40, walking right 0xC0 or more) starts the dash
// and nothing else happens in that update.
TEST(Swimmer, DashesAtThePlayerAhead) {
  struct Case {
    uint8_t substate, dy, dx, dash;
  };
  for (const Case t : {Case{0x18, 0x00, 0x3F, 0x0C}, {0x18, 0x00, 0x40, 0x18}, {0x18, 0x00, 0x00, 0x0C},
                       {0x18, 0xE8, 0x10, 0x0C}, {0x18, 0x07, 0x10, 0x0C}, {0x18, 0xE7, 0x10, 0x18},
                       {0x18, 0x08, 0x10, 0x18}, {0x19, 0x00, 0xC0, 0x0D}, {0x19, 0x00, 0xBF, 0x19},
                       {0x19, 0x00, 0x00, 0x19}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.substate) << " dy " << int(t.dy) << " dx " << int(t.dx));
    const Obj before = with(swimmer_in(t.substate, t.substate == 0x19 ? 0x81 : 0x01), {{kTimer, 1}});
    Updates u(before, [&](QVContext* c) {
      lay_water(c);
      memory(c, w_player_screen_y) = uint8_t(0x80 - t.dy);
      memory(c, w_player_screen_x) = uint8_t(0x80 - t.dx);
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.dash);
    if (t.dash < 0x10) {
      EXPECT_EQ(obj, with(before, {{kSubstate, t.dash}}));
    }
  }
}

// The walk: a pixel on frames whose tick bit 0 is 0, a pixel up when DIV's
// bits 0 and 1 are set; no water at the head (Y - 0x13, X - 9 or X + 8)
// tumbles it after the rise and without a move; a wall (Y - 8, X - 9 or
// X + 8) turns it after the move.
TEST(Swimmer, WalksRisesTumblesAndTurns) {
  struct Case {
    const char* what;
    uint8_t substate, tick, div;
    std::function<void(QVContext*)> map;
    uint16_t y, x;
    uint8_t after;
  };
  const auto nothing = [](QVContext*) {};
  const Case cases[] = {
      {"left, even frame", 0x18, 0, 0, nothing, 0x80, 0x0107, 0x18},
      {"left, odd frame", 0x18, 1, 0, nothing, 0x80, 0x0108, 0x18},
      {"right, even frame, rising", 0x19, 0, 3, nothing, 0x7F, 0x0109, 0x19},
      {"head out of the water", 0x18, 0, 3, [](QVContext* c) { block(c, 6, 15) = kLevelAir; }, 0x7F, 0x0108,
       0x0A},
      {"wall on the left", 0x18, 0, 0, [](QVContext* c) { block(c, 7, 15) = kSolid; }, 0x80, 0x0107, 0x0E},
      {"wall on the right", 0x19, 0, 0, [](QVContext* c) { block(c, 7, 17) = kSolid; }, 0x80, 0x0109, 0x0F},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Updates u(with(swimmer_in(t.substate, t.substate == 0x19 ? 0x81 : 0x01), {{kTimer, 5}}), [&](QVContext* c) {
      lay_water(c);
      t.map(c);
      memory(c, h_frame_tick) = t.tick;
    });
    const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { c->div_counter = div_read_as(t.div); });
    EXPECT_EQ(y_of(obj), t.y);
    EXPECT_EQ(x_of(obj), t.x);
    EXPECT_EQ(obj[kSubstate], t.after);
  }
}

// The turn: frame 8 for 5 updates and 9 for 5 to face right (9 then 8 to
// face left), contact kind 0x15 and the narrow box; the 11th update sets up
// the walk the other way.
TEST(Swimmer, TurnPlaysItsTwoFrames) {
  struct Case {
    uint8_t substate, first, second, walk;
  };
  for (const Case t : {Case{0x0E, 8, 9, 9}, {0x0F, 9, 8, 8}}) {
    Updates u(swimmer_in(t.substate), lay_water);
    std::vector<uint8_t> frames;
    for (int update = 1; update <= 10; ++update) {
      const Obj& obj = u.run();
      if (update == 1) {
        EXPECT_EQ(obj[kProps], 0xD5);
        EXPECT_EQ(obj[kBoxLeft], 0xFA);
        EXPECT_EQ(obj[kBoxRight], 0x05);
      }
      frames.push_back(obj[kFrame]);
    }
    std::vector<uint8_t> expected;
    for (const uint8_t frame : {t.first, t.second}) expected.insert(expected.end(), 5, frame);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(u.obj()[kSubstate], t.walk);
  }
}

// A push set-up (4, 5; 6 by the side of the player) through the set-up
// routine: the facing, contact kind 0x15, the count; 14 moves of 2 pixels
// from the set-up's update, the 15th update walks on; from substate 6 the
// set-up does not move. A wall ahead starts the tumble towards it.
TEST(Swimmer, PushSetUps) {
  struct Case {
    uint8_t substate, player_x;
    uint8_t facing;
    int dx, moves;
    uint8_t walk;
  };
  for (const Case t : {Case{4, 0x50, 0x81, 2, 14, 9}, {5, 0x50, 0x01, -2, 14, 8}, {6, 0x80, 0x81, 2, 19, 9},
                       {6, 0x81, 0x01, -2, 19, 8}}) {
    SCOPED_TRACE(testing::Message() << int(t.substate) << " player " << std::hex << int(t.player_x));
    Updates u(swimmer_in(t.substate, t.facing ^ 0x80), [&](QVContext* c) {
      lay_water(c);
      memory(c, w_player_screen_x) = t.player_x;
    });
    const Obj& first = u.run();
    EXPECT_EQ(first[kCounterFlags], t.facing);
    EXPECT_EQ(first[kProps], 0xD5);
    int moves = t.substate == 6 ? 0 : 1;
    EXPECT_EQ(x_of(first), 0x0108 + t.dx * moves);
    while (u.obj()[kSubstate] >= 0x10) {
      const Obj& obj = u.run();
      if (obj[kSubstate] >= 0x10) ++moves;
      ASSERT_LT(moves, 30);
    }
    EXPECT_EQ(moves, t.moves);
    EXPECT_EQ(x_of(u.obj()), 0x0108 + t.dx * t.moves);
    EXPECT_EQ(u.obj()[kSubstate], t.walk);
  }
  Updates walled(swimmer_in(4), [](QVContext* c) {
    lay_water(c);
    block(c, 7, 17) = kSolid;
  });
  const Obj& obj = walled.run();
  EXPECT_EQ(obj[kSubstate], 0x0B);
  EXPECT_EQ(x_of(obj), 0x0108);
}

// The tumble (entered through its interpreted set-up): a pixel down on frames
// whose DIV bit 0 is 0 until the floor probe lands it, then the walk the
// other way; its first frame from the table's last pair.
TEST(Swimmer, TumbleEndsWalkingTheOtherWay) {
  struct Case {
    uint8_t substate, first_frame, walk;
  };
  for (const Case t : {Case{0x0A, 0, 9}, {0x0B, 4, 8}}) {
    Updates u(with(swimmer_in(t.substate), {{kY, 0x98}}), lay_water);
    const Obj& first = u.run(kReturnMarker, [](QVContext* c) { c->div_counter = div_read_as(0); });
    EXPECT_EQ(first[kFrame], t.first_frame);
    EXPECT_EQ(first[kTimer], 8);
    EXPECT_EQ(y_of(first), 0x99);
    while (u.obj()[kSubstate] >= 0x10) {
      u.run(kReturnMarker, [](QVContext* c) { c->div_counter = div_read_as(0); });
      ASSERT_LT(y_of(u.obj()), 0xB0);
    }
    EXPECT_EQ(u.obj()[kSubstate], t.walk);
    EXPECT_EQ(y_of(u.obj()), 0xA0);
  }
}

// The rise: its set-up (frame 0x0C facing left, 0x0E facing right, contact
// kind 0x15, the wide box, 60 blocked updates) and its first step in the
// same update; a pixel up on updates whose tick is odd while water is over
// its head on the left and nothing blocks the right, where no water is
// needed; blocked, only the count runs.
TEST(Swimmer, RisesWhileTheWayUpIsOpen) {
  struct Case {
    const char* what;
    uint8_t tick;
    std::function<void(QVContext*)> map;
    uint16_t y;
    uint8_t count;
  };
  const auto open = [](QVContext*) {};
  const Case cases[] = {
      {"open, odd tick", 1, open, 0x7F, 0x3C},
      {"open, even tick", 0, open, 0x80, 0x3C},
      {"no water on the right", 1, [](QVContext* c) { block(c, 6, 17) = kLevelAir; }, 0x7F, 0x3C},
      {"no water on the left", 1, [](QVContext* c) { block(c, 6, 15) = kLevelAir; }, 0x80, 0x3B},
      {"a block on the left", 1, [](QVContext* c) { block(c, 6, 15) = kSolid; }, 0x80, 0x3B},
      {"a block on the right", 1, [](QVContext* c) { block(c, 6, 17) = kSolid; }, 0x80, 0x3B},
  };
  for (const Case& t : cases) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << t.what << " facing " << std::hex << int(facing));
      Updates u(swimmer_in(0x07, facing), [&](QVContext* c) {
        lay_water(c);
        t.map(c);
        memory(c, h_frame_tick) = t.tick;
      });
      const Obj& obj = u.run();
      EXPECT_EQ(obj[kSubstate], 0x17);
      EXPECT_EQ(obj[kFrame], facing & 0x80 ? 0x0F : 0x0D);
      EXPECT_EQ(obj[kTimer], 9);
      EXPECT_EQ(obj[kProps], 0xD5);
      EXPECT_EQ(obj[kBoxLeft], 0xF7);
      EXPECT_EQ(obj[kBoxRight], 0x08);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.count);
      EXPECT_EQ(y_of(obj), t.y);
    }
  }
}

// Blocked for good, the 60th blocked update pushes it the way it faces; open
// updates between do not reset the count.
TEST(Swimmer, RiseBlockedSixtyTimesEndsInThePush) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(testing::Message() << "facing " << std::hex << int(facing));
    Updates u(swimmer_in(0x07, facing), [](QVContext* c) {
      lay_water(c);
      block(c, 6, 15) = kSolid;
    });
    u.run_times(30);
    u.on_both([](QVContext* c) { block(c, 6, 15) = kWater; });
    u.run_times(5);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 30);
    u.on_both([](QVContext* c) { block(c, 6, 15) = kSolid; });
    u.run_times(29);
    EXPECT_EQ(u.obj()[kSubstate], 0x17);
    EXPECT_EQ(u.run()[kSubstate], facing & 0x80 ? 4 : 5);
  }
}

// The charge: its first update shows the pair's odd frame with sound 0x76
// and does not move; 20 updates of wind-up, then 3 pixels on updates whose
// tick is even until the 70th update walks on: 24 or 25 moves by the tick's
// parity at its start.
TEST(Swimmer, ChargeWindsUpThenDashes) {
  struct Case {
    uint8_t substate, facing, frame, walk;
    int dx;
  };
  for (const Case t : {Case{0x0C, 0x01, 3, 0x08, -3}, {0x0D, 0x81, 7, 0x09, 3}}) {
    for (const uint8_t first_tick : {uint8_t(0), uint8_t(1)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(t.substate) << " first tick " << int(first_tick));
      Updates u(swimmer_in(t.substate, t.facing), lay_water);
      uint8_t tick = first_tick;
      const auto next_tick = [&](QVContext* c) { memory(c, h_frame_tick) = tick; };
      const Obj& first = u.run(kReturnMarker, next_tick);
      EXPECT_EQ(first[kSubstate], t.substate + 0x10);
      EXPECT_EQ(first[kFrame], t.frame);
      EXPECT_EQ(u.sound(), 0x76);
      EXPECT_EQ(x_of(first), 0x0108);
      int moves = 0, sounds = 1;
      for (int update = 2; update <= 70; ++update) {
        tick ^= 1;
        u.on_both([](QVContext* c) { put(c, h_sfx_request, {0x00, 0x00}); });
        const uint16_t x = x_of(u.obj());
        const Obj& obj = u.run(kReturnMarker, next_tick);
        if (x_of(obj) != x) {
          EXPECT_GT(update, 20);
          EXPECT_EQ(x_of(obj), x + t.dx);
          ++moves;
        }
        if (u.sound() == 0x76) ++sounds;
        if (update < 70) {
          ASSERT_EQ(obj[kSubstate], t.substate + 0x10) << update;
        }
      }
      EXPECT_EQ(moves, first_tick ? 24 : 25);
      EXPECT_EQ(sounds, 4);
      EXPECT_EQ(u.obj()[kSubstate], t.walk);
    }
  }
}

// A wall ahead turns the charge once the wind-up is over, never before.
TEST(Swimmer, ChargeTurnsAtAWallAfterTheWindUp) {
  struct Case {
    uint8_t substate, facing, turn;
    int column;
  };
  for (const Case t : {Case{0x0C, 0x01, 0x0E, 15}, {0x0D, 0x81, 0x0F, 17}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.substate));
    Updates u(swimmer_in(t.substate, t.facing), [&](QVContext* c) {
      lay_water(c);
      block(c, 7, t.column) = kSolid;
    });
    u.run_times(20);
    EXPECT_EQ(u.obj()[kSubstate], t.substate + 0x10);
    EXPECT_EQ(u.run()[kSubstate], t.turn);
    EXPECT_EQ(x_of(u.obj()), 0x0108);
  }
}

// The carry: the player at the swimmer's height, the swimmer 7 pixels up,
// sound 0x4D, then its step in the same update: the frames every 6 updates
// and a pixel backwards with the player (and his scroll) unless a wall stops
// both; once he is free, out of the contact pass for 63 updates, sinking the
// other way, on its first update too.
TEST(Swimmer, CarryDragsThePlayerUntilHeIsFree) {
  struct Case {
    const char* what;
    uint8_t substate, facing;
    uint8_t captured;
    int wall_column;
    uint8_t frame, substate_after, prestep;
    int dx;
  };
  const Case cases[] = {
      {"left", 0x02, 0x01, 2, -1, 0x13, 0x12, 0x00, -1},
      {"right", 0x03, 0x81, 2, -1, 0x11, 0x13, 0x00, 1},
      {"left against a wall", 0x02, 0x01, 2, 15, 0x13, 0x12, 0x00, 0},
      {"right against a wall", 0x03, 0x81, 2, 17, 0x11, 0x13, 0x00, 0},
      {"left, the player free", 0x02, 0x01, 0, -1, 0x12, 0x0B, 0xBF, 0},
      {"right, the player free", 0x03, 0x81, 0, -1, 0x10, 0x0A, 0xBF, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Updates u(swimmer_in(t.substate, t.facing), [&](QVContext* c) {
      lay_water(c);
      if (t.wall_column >= 0) block(c, 7, t.wall_column) = kSolid;
      memory(c, w_player_captured) = t.captured;
      put(c, w_player_y, {0x00, 0x60});
      put(c, w_player_x, {0x01, 0x20});
      memory(c, w_scroll_pending_x) = 0;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.substate_after);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kPrestep], t.prestep);
    EXPECT_EQ(y_of(obj), 0x79);
    EXPECT_EQ(x_of(obj), 0x0108 + t.dx);
    EXPECT_EQ(u.sound(), 0x4D);
    EXPECT_EQ(u.byte(w_player_y), 0x00);
    EXPECT_EQ(u.byte(w_player_y + 1), 0x80);
    EXPECT_EQ(u.byte(w_player_x + 1), uint8_t(0x20 + t.dx));
    EXPECT_EQ(u.byte(w_scroll_pending_x), uint8_t(t.dx));
  }
}

// Held, the frames change every 6 updates; the player's release is seen in
// the next update.
TEST(Swimmer, CarryAnimatesAndLetsGo) {
  Updates u(swimmer_in(0x02), [](QVContext* c) {
    lay_water(c);
    memory(c, w_player_captured) = 2;
  });
  std::vector<uint8_t> frames;
  for (int update = 0; update < 13; ++update) frames.push_back(u.run()[kFrame]);
  EXPECT_EQ(frames, (std::vector<uint8_t>{0x13, 0x13, 0x13, 0x13, 0x13, 0x13, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12,
                                          0x13}));
  EXPECT_EQ(x_of(u.obj()), 0x0108 - 13);
  u.on_both([](QVContext* c) { memory(c, w_player_captured) = 0; });
  const Obj& free = u.run();
  EXPECT_EQ(free[kSubstate], 0x0B);
  EXPECT_EQ(free[kPrestep], 0xBF);
  EXPECT_EQ(x_of(free), 0x0108 - 13);
}

}  // namespace
