// Type 0x0D, the carrier spawner of bank 30, and type 0x0E, the rising
// carrier it releases: the spawns by the count of spawned objects, the
// carrier's untouchable and touchable rise through the water, its drift and
// reversals, the capture and the carry that the d-pad steers, and the burst;
// each update entered as the slot loop enters it and checked where it
// returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;
using player::kWater;

constexpr uint8_t kTouchable = 0x18, kCarrying = 0x11, kBursting = 0x19, kBurstStart = 0x09;
constexpr uint8_t kOutOfWindow = 0x41, kInWindow = 0x43;  // a spawned child's flags

int spawned_objects(QVContext* c) {
  int count = 0;
  for (int slot = 0; slot < 8; ++slot) count += (memory(c, uint16_t(w_object_slots + slot * 32)) & 0x41) == 0x41;
  return count;
}

// A carrier as its record makes it, in SUBSTATE with FLAGS, at Y 0x0080 and
// X 0x0108 (row 8, column 16).
Obj carrier_in(uint8_t substate, uint8_t flags = kOutOfWindow) {
  return with(object(0x0E, rising_carrier),
              {{kFlags, flags}, {kMapRef, 0}, {kMapRef + 1, 0}, {kSubstate, substate}, {kProps, 0x07},
               {kBoxTop, 0xE8}, {kBoxBottom, 0xF9}, {kBoxLeft, 0xF7}, {kBoxRight, 0x08}, {kFrame, 0}, {kAttr, 5},
               {kFrameTable, 0x65}, {kFrameTable + 1, 0x4C}, {kTimer, 8}, {kWork, 4}, {slot_offset(h_obj_countdown), 0x20},
               {slot_offset(h_rising_carrier_drift_steps), 0x30}, {slot_offset(h_rising_carrier_drift_index), 0}, {slot_offset(h_rising_carrier_carrying), 0}, {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0},
               {kY, 0x80}, {kX, 0x08}});
}

// Water in rows 3-8 of columns 10-22, the player in it, not held.
void lay_water(QVContext* c) {
  for (int row = 3; row < 9; ++row) {
    for (int column = 10; column < 23; ++column) block(c, row, column) = kWater;
  }
  player::put_position(c, 0x0080, 0x0108);
  memory(c, w_player_captured) = 0;
  memory(c, w_joy_held) = 0;
}

// The spawner releases a carrier at its own position on its first update and
// then every 208 updates while fewer than two spawned objects are alive; with
// two it tries again every update, and releases one as soon as one is gone.
TEST(RisingCarrier, SpawnerReleasesEvery208UpdatesWhileFewerThanTwoAreAlive) {
  const Obj spawner = with(object(0x0D, rising_carrier_spawner),
                           {{kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0}, {kFrame, 0}, {kAttr, 0},
                            {kCounterFlags, 1}, {kState, 0}, {kPrestep, 0}, {kY, 0x90}, {kX, 0x28}});
  TranslatedUpdates u(spawner, [](QVContext* c) {
    for (int i = 0; i < 8 * 32; ++i) memory(c, uint16_t(w_object_slots + i)) = 0x77;
    free_slots(c);
  });
  const auto no_sound = [](QVContext* c) { put(c, h_sfx_request, {0x00, 0x00}); };
  EXPECT_EQ(u.run(), with(spawner, {{kState, 1}, {kFlags, kInUse | 0x10}, {kPrestep, 0x81}, {slot_offset(h_obj_countdown), 0xD0}}));
  EXPECT_EQ(u.sound(), 0x49);
  Obj child;
  for (size_t i = 0; i < child.size(); ++i) child[i] = u.byte(uint16_t(w_object_slots + i));
  EXPECT_EQ(child, with(carrier_in(0x00), {{kY, 0x90}, {kX, 0x28}}));

  const auto updates_to_the_next_spawn = [&] {
    int updates = 0;
    const int before = spawned_objects(u.c());
    do {
      u.run(kReturnMarker, no_sound);
      ++updates;
    } while (spawned_objects(u.c()) == before && updates < 500);
    EXPECT_EQ(u.sound(), 0x49);
    return updates;
  };
  EXPECT_EQ(updates_to_the_next_spawn(), 208);
  EXPECT_EQ(spawned_objects(u.c()), 2);
  u.run_times(208, no_sound);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 1) << "two alive: the next try on the next update";
  EXPECT_EQ(u.sound(), 0);
  EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], 1);
  u.on_both([](QVContext* c) { memory(c, w_object_slots) = 0; });
  EXPECT_EQ(updates_to_the_next_spawn(), 1);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0xD0);
}

// Out of the contact pass for 32 updates, frames 0-3 every 8 updates, then
// touchable with frame 4 on an update that does not move it. Outside the
// window it rises a pixel every update; inside, every other update, the
// drift to the left on the others: still for 7 steps, then a pixel on the
// 8th, 11th, 13th and 15th.
TEST(RisingCarrier, RisesUntouchableForThirtyTwoUpdatesThenTouchable) {
  struct Case {
    const char* what;
    uint8_t flags;
    uint16_t y_after, x_after;
  };
  for (const Case t : {Case{"outside the window", kOutOfWindow, 0x0080 - 31, 0x0108},
                       {"inside the window", kInWindow, 0x0080 - 16, 0x0108 - 4}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(carrier_in(0x00, t.flags), [](QVContext* c) {
      lay_water(c);
      memory(c, h_frame_tick) = 0xFF;
    });
    std::vector<uint8_t> frames;
    for (int update = 0; update < 31; ++update) {
      frames.push_back(u.run(kReturnMarker, [](QVContext* c) { ++memory(c, h_frame_tick); })[kFrame]);
      ASSERT_EQ(u.obj()[kPrestep], 0x81);
      ASSERT_EQ(u.obj()[kSubstate], 0x00);
    }
    std::vector<uint8_t> expected(7, 0);
    for (const uint8_t frame : {1, 2, 3}) expected.insert(expected.end(), 8, frame);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(y_of(u.obj()), t.y_after);
    EXPECT_EQ(x_of(u.obj()), t.x_after);
    const Obj before = u.obj();
    EXPECT_EQ(u.run(), with(before, {{kSubstate, kTouchable}, {kFrame, 4}, {kWork, 4}, {kTimer, 0x10},
                                     {slot_offset(h_obj_countdown), 0}, {kPrestep, 0x81}}));
  }
}

// A block 24 pixels above stops it, or no swim block there nor at its own
// position: substate 9, after the pixel up. On the next update the burst:
// frame 8 for 4 updates, frames 9-14 for 5 each, the slot freed with the
// counter's nibble on the 35th; a carrier that captured nobody leaves the
// player held by another.
TEST(RisingCarrier, BurstsWhenBlockedOrOutOfTheWater) {
  struct Case {
    const char* what;
    std::function<void(QVContext*)> map;
  };
  const Case cases[] = {{"a block 24 pixels above", [](QVContext* c) { block(c, 6, 16) = kSolid; }},
                        {"no water above or here", [](QVContext* c) {
                           block(c, 6, 16) = kLevelAir;
                           block(c, 8, 16) = kLevelAir;
                           block(c, 7, 16) = kLevelAir;
                         }}};
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(with(carrier_in(kTouchable), {{kCounterFlags, 0x85}, {kFrame, 4}}), [&](QVContext* c) {
      lay_water(c);
      t.map(c);
      memory(c, w_player_captured) = 0x13;
    });
    EXPECT_EQ(u.run()[kSubstate], kBurstStart);
    EXPECT_EQ(y_of(u.obj()), 0x007F);
    std::vector<uint8_t> frames;
    for (int update = 0; update < 34; ++update) {
      frames.push_back(u.run()[kFrame]);
      ASSERT_EQ(u.obj()[kSubstate], kBursting);
      ASSERT_EQ(u.obj()[kPrestep], 0x81);
      if (update == 0) {
        EXPECT_EQ(u.sound(), 0x4A);
      }
    }
    std::vector<uint8_t> expected(4, 8);
    for (uint8_t frame = 9; frame <= 14; ++frame) expected.insert(expected.end(), 5, frame);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(y_of(u.obj()), 0x007F) << "no move while it bursts";
    const Obj& freed = u.run();
    EXPECT_EQ(freed[kFlags], 0);
    EXPECT_EQ(freed[kCounterFlags], 0x80);
    EXPECT_EQ(u.byte(w_player_captured), 0x13);
  }
}

// The capture: carrying, at the player's position, sound 0x9B, and on the
// same update the carry's rise with the player; a player free again ends the
// carry, and the burst lets him go. A player already free on the capture's
// update leaves 9 in the type and the carrier still: the burst starts two
// updates later.
TEST(RisingCarrier, CapturesAndCarriesThePlayerUp) {
  TranslatedUpdates u(carrier_in(0x01), [](QVContext* c) {
    lay_water(c);
    player::put_position(c, 0x0078, 0x0110);
    memory(c, w_player_captured) = 0x13;
    put(c, w_scroll_pending_y, {0x00});
  });
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kSubstate], kCarrying);
  EXPECT_EQ(obj[slot_offset(h_rising_carrier_carrying)], kCarrying);
  EXPECT_EQ(obj[kType], 0x0E);
  EXPECT_EQ(y_of(obj), 0x0077);
  EXPECT_EQ(x_of(obj), 0x0110);
  EXPECT_EQ(player::y_of(u.c()), 0x0077);
  EXPECT_EQ(u.byte(w_scroll_pending_y), 0xFF);
  EXPECT_EQ(u.sound(), 0x9B);
  u.on_both([](QVContext* c) { memory(c, w_player_captured) = 0; });
  EXPECT_EQ(u.run()[kSubstate], kBurstStart);
  EXPECT_EQ(u.run()[kSubstate], kBursting);
  u.on_both([](QVContext* c) { memory(c, w_player_captured) = 0x13; });
  u.run();
  EXPECT_EQ(u.byte(w_player_captured), 0x13) << "only the burst's first update lets go";

  TranslatedUpdates already_free(carrier_in(0x01), [](QVContext* c) {
    lay_water(c);
    player::put_position(c, 0x0078, 0x0110);
  });
  EXPECT_EQ(already_free.run(), with(carrier_in(0x01), {{kType, kBurstStart}, {kSubstate, kCarrying},
                                                        {slot_offset(h_rising_carrier_carrying), kCarrying}, {kY, 0x78}, {kX, 0x10}}));
  EXPECT_EQ(already_free.run()[kSubstate], kBurstStart);
  EXPECT_EQ(already_free.run()[kSubstate], kBursting);
  EXPECT_EQ(already_free.obj()[kType], kBurstStart);
}

// A drift step of a carrier carrying the player at table index 14 (a step
// of -1 to the left, +1 to the right): the d-pad's step, Right before Left,
// moves both by a pixel and starts the pattern again, except for Right held
// with the drift's own +1; without the d-pad the table's step.
TEST(RisingCarrier, TheDpadSteersTheCarry) {
  struct Case {
    const char* what;
    uint8_t joy, counter_flags;
    int dx;
    uint8_t index_after;
  };
  for (const Case t : {Case{"drift left, no d-pad", 0x00, 0x00, -1, 15},
                       {"drift left, Right", 0x10, 0x00, 1, 0},
                       {"drift left, Left", 0x20, 0x00, -1, 0},
                       {"drift left, both", 0x30, 0x00, 1, 0},
                       {"drift right, Right", 0x10, 0x80, 1, 15},
                       {"drift right, Left", 0x20, 0x80, -1, 0}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(carrier_in(kCarrying, kInWindow), {{kCounterFlags, t.counter_flags}, {slot_offset(h_rising_carrier_drift_index), 14}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      lay_water(c);
      memory(c, w_player_captured) = 0x13;
      memory(c, w_joy_held) = t.joy;
      memory(c, h_frame_tick) = 1;
      memory(c, w_scroll_pending_x) = 0;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), 0x0108 + t.dx);
    EXPECT_EQ(player::x_of(u.c()), 0x0108 + t.dx);
    EXPECT_EQ(u.byte(w_scroll_pending_x), uint8_t(t.dx));
    EXPECT_EQ(obj[slot_offset(h_rising_carrier_drift_index)], t.index_after);
    EXPECT_EQ(obj[slot_offset(h_rising_carrier_drift_steps)], 0x2F);
  }
}

// The 48th step reverses the drift instead of moving: away from a wall
// beside it (24 or 7 pixels up, 12 to the left or 11 to the right), else the
// other way; a step towards a wall reverses it as well.
TEST(RisingCarrier, ReversesItsDriftAwayFromWalls) {
  struct Case {
    const char* what;
    uint8_t steps_left, counter_flags;
    int wall_row, wall_column;
    uint8_t counter_flags_after;
  };
  for (const Case t : {Case{"48th step, no wall", 1, 0x80, -1, -1, 0x00},
                       {"48th step, a wall on the left", 1, 0x80, 6, 15, 0x80},
                       {"48th step, a wall on the right", 1, 0x00, 7, 16 + 1, 0x00},
                       {"drifting right into a wall", 20, 0x80, 7, 17, 0x00},
                       {"drifting left into a wall", 20, 0x00, 6, 15, 0x80}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(carrier_in(kTouchable, kInWindow),
                           {{kCounterFlags, t.counter_flags}, {slot_offset(h_rising_carrier_drift_steps), t.steps_left}, {slot_offset(h_rising_carrier_drift_index), 14}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      lay_water(c);
      if (t.wall_row >= 0) block(c, t.wall_row, t.wall_column) = kSolid;
      memory(c, h_frame_tick) = 1;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), 0x0108);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    EXPECT_EQ(obj[slot_offset(h_rising_carrier_drift_steps)], 0x30);
    EXPECT_EQ(obj[slot_offset(h_rising_carrier_drift_index)], 0);
  }
}

}  // namespace
