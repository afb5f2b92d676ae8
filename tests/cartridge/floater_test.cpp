// The floaters of bank 30 (types 0x0A and 0x0F) and their spawner: the fall
// through the air into water, the rise, the bob that carries a standing
// player, the roll that a stand off the centre starts, the push and its
// end, the spawned floater's drift and vanishing, the window test of the
// level's kinds, and the spawner's cycle of checks; each update entered as
// the slot loop enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;
using player::kWater;

constexpr uint16_t kChild = w_object_slots;  // the first free slot
constexpr uint8_t kStandingOn = 0x20;

// A floater of HANDLER in `state`, at Y 0x0060 (its top at 0x004A) and X
// 0x0108, rolling nowhere, frame 4, its screen X 0x50 (the player's).
Obj floater(uint8_t state, uint16_t handler = rolling_floater) {
  return with(object(handler == still_floater ? 0x0F : 0x0A, handler),
              {{kProps, 0x05}, {kBoxTop, 0xEA}, {kBoxBottom, 0}, {kBoxLeft, 0xF4}, {kBoxRight, 0x0B}, {kFrame, 4},
               {kAttr, 0x05}, {kCounterFlags, 0x11}, {kState, state}, {kPrestep, 0}, {kY, 0x60}, {kY + 1, 0},
               {kX, 0x08}, {slot_offset(h_floater_roll), 0}, {slot_offset(h_obj_motion_index), 0}, {kScreenX, 0x50}});
}

// Water in rows 4-9 of columns 12-20: its surface at Y 0x0040.
void lay_water(QVContext* c) {
  for (int row = 4; row < 10; ++row) {
    for (int column = 12; column < 21; ++column) block(c, row, column) = kWater;
  }
}

// Every code without a role starts it falling in the same update: its table
// from +1 six times, +2 three times, +3 seven times, then +4 for good; out of
// the contact pass while it falls.
TEST(Floater, FallsByItsTable) {
  const Obj before = with(floater(0x00), {{kY, 0x10}, {kFrame, 6}, {slot_offset(h_floater_roll), 1}});
  Updates u(before);
  uint16_t y = 0x10;
  const int steps[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
  for (const int step : steps) {
    y = uint16_t(y + step);
    const Obj& obj = u.run();
    ASSERT_EQ(y_of(obj), y);
    EXPECT_EQ(obj[kState], 0x30);
    EXPECT_EQ(obj[kPrestep], 0x81);
  }
  EXPECT_EQ(u.obj()[kFrame], 4);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 31) << "the index stays at the marker";
}

// Water at its base (Y - 8) but not at its top (Y - 0x16): at the surface,
// bobbing from its table's start, sound 0x53; water at both: under water.
TEST(Floater, MeetsTheWater) {
  struct Case {
    uint16_t y;
    uint8_t state;
    uint8_t sound;
  };
  for (const Case t : {Case{0x0050, 0x5A, 0x53}, {0x0060, 0x31, 0x00}}) {
    Updates u(with(floater(0x30), {{kY, t.y & 0xFF}, {slot_offset(h_obj_motion_index), 7}}), lay_water);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(y_of(obj), t.y) << "no step in the water";
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], t.state == 0x5A ? 0 : 7);
    EXPECT_EQ(u.sound(), t.sound);
  }
}

// Under water it rises once both top corners are free, by -1 six times, -2
// three times, then -3; out of the water at its base it bobs from the
// table's start.
TEST(Floater, RisesToTheSurface) {
  Updates u(floater(0x31), lay_water);
  EXPECT_EQ(u.run()[kState], 0x5B);
  uint16_t y = 0x60;
  int updates = 0;
  const int steps[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3};
  while (u.obj()[kState] == 0x5B) {
    y = uint16_t(y - steps[updates++]);
    ASSERT_EQ(y_of(u.run()), y);
  }
  EXPECT_EQ(u.obj()[kState], 0x5A);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);
  EXPECT_LT(y - 8, 0x40) << "its base out of the water";
}

// The bob: 31 updates bring it back to its height, the marker's update uses
// entry 0 and sets the index to 1; the player standing on it (bit 5, cleared)
// moves with each step: down through 00:2AE0, up through 00:2AB8.
TEST(Floater, BobsAndCarriesThePlayer) {
  Updates u(floater(0x5A), lay_water);
  std::vector<int> ys;
  for (int update = 0; update < 31; ++update) ys.push_back(y_of(u.run()));
  EXPECT_EQ(ys.back(), 0x60);
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 0x60 - 5);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 31);
  const Obj& marker = u.run();
  EXPECT_EQ(y_of(marker), 0x5F);
  EXPECT_EQ(marker[slot_offset(h_obj_motion_index)], 1);

  for (const uint8_t index : {uint8_t(0), uint8_t(15)}) {
    SCOPED_TRACE(int(index));
    Updates carried(with(floater(0x5A), {{slot_offset(h_obj_motion_index), index}, {kFlags, kInUse | kStandingOn}}), [](QVContext* c) {
      lay_water(c);
      put(c, w_player_y, {0x00, 0x50});
    });
    const Obj& obj = carried.run(index ? lower_player_y : raise_player_y);
    EXPECT_EQ(obj[kFlags], kInUse);
    EXPECT_EQ(carried.c()->b, 1);
  }
}

// A standing player's offset d (the floater's screen X + 0x2A less his):
// without a borrow 8 floats on and 9 rolls right; with one 0xF7 floats on
// and 0xF6 rolls left. A roll is a push with the roll's direction.
TEST(Floater, StandOffTheCentreStartsARoll) {
  struct Case {
    uint8_t player_x;
    uint8_t state, direction;
  };
  for (const Case t : {Case{0x50 - 8, 0x5A, 0}, {0x50 - 9, 0x2C, 1}, {0x50 + 9, 0x5A, 0}, {0x50 + 10, 0x2C, 2}}) {
    SCOPED_TRACE(int(t.player_x));
    Updates u(with(floater(0x5A), {{slot_offset(h_obj_motion_index), 10}, {kFlags, kInUse | kStandingOn}}), [&](QVContext* c) {
      lay_water(c);
      memory(c, w_player_screen_x) = t.player_x;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(obj[slot_offset(h_floater_roll)], t.direction);
    if (t.direction) {
      EXPECT_EQ(obj[kTimer], 1);
    }
  }
}

// A push (0x2C): 5 moves of a pixel, the sixth update ends it without moving
// (at the surface or under water by the water at its base), the player slowed
// meanwhile; a roll's direction leads it, else the contact side. A wall ends
// it early, a rolling one with its next frame in 3 updates.
TEST(Floater, PushMovesFivePixels) {
  struct Case {
    uint8_t direction, contact_sides;
    int wall_column;
    int dx;
    int moves;
  };
  for (const Case t : {Case{0, 0x20, -1, 1, 5}, {0, 0x00, -1, -1, 5}, {1, 0x00, -1, 1, 5}, {2, 0x20, -1, -1, 5},
                       {1, 0x00, 17, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << int(t.direction) << " sides " << int(t.contact_sides) << " wall "
                                    << t.wall_column);
    const Obj before = with(floater(0x2C), {{slot_offset(h_floater_roll), t.direction}, {kContactSides, t.contact_sides},
                                            {kTimer, 9}, {slot_offset(h_obj_motion_index), 12}});
    Updates u(before, [&](QVContext* c) {
      lay_water(c);
      if (t.wall_column >= 0) block(c, 5, t.wall_column) = kSolid;
    });
    int update = 0;
    Obj obj;
    do {
      obj = u.run();
      ++update;
      if (obj[kState] == 0x5C) {
        EXPECT_EQ(x_of(obj), 0x0108 + t.dx * update);
        EXPECT_EQ(u.byte(w_player_slowed), 1);
      }
    } while (obj[kState] == 0x5C && update < 10);
    EXPECT_EQ(update, t.moves + 1);
    EXPECT_EQ(x_of(obj), 0x0108 + t.dx * t.moves);
    EXPECT_EQ(obj[kState], 0x31) << "under water at its base";
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 12) << "the bob goes on where it stood";
    EXPECT_EQ(u.byte(w_player_slowed), 0);
    if (t.wall_column >= 0) {
      EXPECT_EQ(obj[kTimer], 3);
    }
  }
}

// The roll: the first step to an odd frame, held 8 updates and out of the
// contact pass, the second to the next even frame with sound 0x34 (8 wraps
// to 0, -1 to 7); the type 0x0F floater never rolls.
TEST(Floater, RollStepsTheFrameTwice) {
  struct Case {
    uint16_t handler;
    uint8_t direction, frame, odd, even;
  };
  for (const Case t : {Case{rolling_floater, 2, 6, 7, 0}, {rolling_floater, 1, 0, 7, 6},
                       {still_floater, 1, 4, 4, 4}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.handler << " " << int(t.direction));
    Updates u(with(floater(0x31, t.handler), {{slot_offset(h_floater_roll), t.direction}, {kTimer, 1}, {kFrame, t.frame}}),
              [](QVContext* c) {
                lay_water(c);
                for (int column = 12; column < 21; ++column) block(c, 4, column) = kSolid;  // no rise
              });
    const Obj& first = u.run();
    EXPECT_EQ(first[kFrame], t.odd);
    if (t.handler == rolling_floater) {
      EXPECT_EQ(first[kPrestep], 0x81);
      EXPECT_EQ(first[kTimer], 8);
      u.run_times(7);
      EXPECT_EQ(u.obj()[kFrame], t.odd);
      const Obj& second = u.run();
      EXPECT_EQ(second[kFrame], t.even);
      EXPECT_EQ(second[slot_offset(h_floater_roll)], 0);
      EXPECT_EQ(u.sound(), 0x34);
    } else {
      EXPECT_EQ(first[slot_offset(h_floater_roll)], t.direction);
    }
  }
}

// Outside the window the level's floaters do nothing, the spawned one goes
// on.
TEST(Floater, LevelKindsRunOnlyInTheWindow) {
  for (const uint16_t handler : {uint16_t(rolling_floater), uint16_t(still_floater)}) {
    const Obj before = with(floater(0x00, handler), {{kFlags, 0x01}});
    Updates u(before);
    EXPECT_EQ(u.run(), before);
  }
  Updates u(with(floater(0x00, drifting_floater), {{kFlags, 0x01}}), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
  EXPECT_EQ(u.run()[kState], 0x30);
}

// The spawned floater's drift on even frames by the current under its top:
// bit 0 right, any other left, 0 none; the standing player goes with it
// when his side is free; a wall ahead (Y - 0x10, X + 0x0B / X - 0x0C) makes
// it vanish (code 8, sound 0x62) without the state's step.
TEST(Floater, SpawnedOneDriftsWithTheCurrent) {
  struct Case {
    uint8_t tick, current;
    int wall_column;
    int dx;
    bool vanishes;
  };
  for (const Case t : {Case{0, 1, -1, 1, false}, {0, 2, -1, -1, false}, {0, 8, -1, -1, false}, {1, 1, -1, 0, false},
                       {0, 1, 17, 0, true}, {0, 2, 15, 0, true}}) {
    SCOPED_TRACE(testing::Message() << int(t.tick) << " current " << int(t.current) << " wall " << t.wall_column);
    const auto push = player::use_current_in_water;
    Obj before = with(floater(0x5A, drifting_floater), {{slot_offset(h_obj_motion_index), 12}});
    Updates u(before, [&](QVContext* c) {
      const auto water = push(c, t.current == 1 ? 1 : t.current == 2 ? 2 : 8);
      for (int row = 4; row < 10; ++row) {
        for (int column = 12; column < 21; ++column) block(c, row, column) = water.water;
      }
      block(c, 3, 16) = block(c, 4, 16) = block(c, 5, 16) = water.current;
      if (t.wall_column >= 0) block(c, 5, t.wall_column) = kSolid;
      memory(c, h_frame_tick) = t.tick;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), 0x0108 + t.dx);
    if (t.vanishes) {
      EXPECT_EQ(obj[kPrestep], 8);
      EXPECT_EQ(u.sound(), 0x62);
    }
  }
}

// The spawner: its initialiser hides it with the first check due; the first
// check (work byte 1 from 1 to 0) passes with the player at or left of it
// and fewer than two spawned objects in use (100), the next update spawns the
// floater at its position (99); a failing check retries in 50 updates.
TEST(FloaterSpawner, ChecksThenSpawns) {
  const Obj init = with(object(0x0A, floater_spawner_init), {{slot_offset(h_obj_countdown), 0x77}});
  Updates start(init);
  EXPECT_EQ(start.run(), with(init, {{slot_offset(h_obj_countdown), 1}, {kFlags, kInUse | 0x10}, {kHandler, floater_spawner & 0xFF},
                                     {kHandler + 1, floater_spawner >> 8}}));
  struct Case {
    uint8_t screen_x;
    int spawned;
    uint8_t after;
  };
  for (const Case t : {Case{0x50, 0, 100}, {0x4F, 0, 50}, {0xD6, 0, 50}, {0x60, 1, 100}, {0x60, 2, 50}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " spawned " << t.spawned);
    const Obj before = with(object(0x0A, floater_spawner), {{slot_offset(h_obj_countdown), 1}, {kScreenX, t.screen_x}, {kPrestep, 0}});
    Updates u(before, [&](QVContext* c) {
      for (int slot = 0; slot < t.spawned; ++slot) memory(c, uint16_t(w_object_slots + 32 * (7 - slot))) = 0x41;
    });
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), t.after}, {kPrestep, 0x81}}));
    if (t.after != 100) continue;
    EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], 99);
    EXPECT_EQ(u.byte(kChild), 0x41);
    EXPECT_EQ(u.byte(kChild + kState), 0x30);
    EXPECT_EQ(u.word(kChild + kHandler), drifting_floater);
    EXPECT_EQ(u.word(kChild + kX), 0x0100);
  }
}

}  // namespace
