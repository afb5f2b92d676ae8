// Object types 0x23 and 0x24 of bank 32, the dropping spawners, and their
// children: the spawners' first drop and their rate, the checks that refuse
// a drop and the top band that holds an armed one, the child chosen by the
// drop counter; the plain child's vanishing and its reactions; the link
// child's fall, landing and bounce, and its ride and placement by the
// phases of the player's link.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kSlots = w_object_slots;
constexpr int kSlotSize = 32, kSlotCount = 8;

// Every slot of the slot table free but the first `spawned`, which hold
// spawned objects, and `others` more in use.
auto slots(int spawned, int others = 0) {
  return [=](QVContext* c) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      memory(c, uint16_t(kSlots + slot * kSlotSize)) = slot < spawned ? 0x41 : slot < spawned + others ? 0x01 : 0x00;
    }
  };
}

uint8_t slot_byte(Updates& u, int slot, int offset) { return u.byte(uint16_t(kSlots + slot * kSlotSize + offset)); }

// A spawner after its start with its countdown and drop counter, near the
// top of the view (screen Y 0x20).
Obj spawner_in(uint8_t type, uint8_t countdown, uint8_t counter = 1) {
  return with(object(type, type == 0x23 ? spawner : second_spawner),
              {{kProps, 0x10}, {kBoxTop, 0}, {slot_offset(h_obj_countdown), countdown}, {slot_offset(h_dropping_spawner_drops), counter}, {kCounterFlags, 0x01},
               {kState, 0}, {kPrestep, 0}, {kScreenY, 0x20}, {kFlags, kInUse | 0x10}});
}

// The spawners' starts: the countdown 1 or 0x5A, the drop counter from the
// frame tick, hidden; the handler of the type.
TEST(DroppingSpawners, StartsHiddenWithTheFrameTickAsCounter) {
  struct Case {
    uint8_t type;
    uint16_t start, handler;
    uint8_t countdown;
  };
  for (const Case t : {Case{0x23, spawner_start, spawner, 1}, {0x24, second_spawner_start, second_spawner, 0x5A}}) {
    const Obj spawned = with(object(t.type, t.start), {{kState, 0}, {kPrestep, 0}});
    Updates u(spawned, [](QVContext* c) { memory(c, h_frame_tick) = 0x37; });
    EXPECT_EQ(u.run(), with(spawned, {{slot_offset(h_obj_countdown), t.countdown}, {slot_offset(h_dropping_spawner_drops), 0x37}, {kFlags, kInUse | 0x10},
                                      {kHandler, t.handler & 0xFF}, {kHandler + 1, t.handler >> 8}}));
  }
}

// Type 0x23 drops 2 updates after its start and type 0x24 after 91, then
// every 120 updates; each update keeps it out of the contact pass.
TEST(DroppingSpawners, DropsAfterTheirFirstCountThenEvery120Updates) {
  for (const auto& [type, first] : std::vector<std::pair<uint8_t, int>>{{0x23, 2}, {0x24, 91}}) {
    SCOPED_TRACE(int(type));
    const Obj spawned =
        with(object(type, type == 0x23 ? spawner_start : second_spawner_start), {{kState, 0}, {kScreenY, 0x20}});
    Updates u(spawned, [](QVContext* c) {
      slots(0)(c);
      memory(c, h_frame_tick) = 1;
    });
    u.run();
    std::vector<int> drops;
    for (int update = 1; update <= first + 240; ++update) {
      const uint8_t counter = u.obj()[slot_offset(h_dropping_spawner_drops)];
      ASSERT_EQ(u.run()[kPrestep], 0x81);
      if (u.obj()[slot_offset(h_dropping_spawner_drops)] != counter) drops.push_back(update);
      u.on_both(slots(0));
    }
    EXPECT_EQ(drops, (std::vector<int>{first, first + 120, first + 240}));
  }
}

// The checks: two spawned objects in use, or the player's link (the
// alternative tile set), refuse the drop and wait 60 (0x23) or 119 (0x24)
// updates; one spawned object allows it.
TEST(DroppingSpawners, ChecksRefuseOrArmTheDrop) {
  struct Case {
    const char* what;
    uint8_t type;
    int spawned;
    uint8_t alternative_tiles, countdown;
  };
  for (const Case t : {Case{"two spawned", 0x23, 2, 0, 0x3C}, {"two spawned", 0x24, 2, 0, 0x77},
                       {"linked", 0x23, 0, 1, 0x3C}, {"one spawned", 0x23, 1, 0, 0x78},
                       {"one spawned", 0x24, 1, 0, 0x78}}) {
    SCOPED_TRACE(testing::Message() << t.what << " " << int(t.type));
    Updates u(spawner_in(t.type, 1), [&](QVContext* c) {
      slots(t.spawned)(c);
      memory(c, w_alt_tileset_active) = t.alternative_tiles;
    });
    EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], t.countdown);
  }
}

// Armed, it drops while its screen Y is below 0x30 (also when it wraps
// there from below the view) at its own position: the link child on drop
// count 0, the plain one on counts 1 and 3, type 0x24's link child its own.
// With every slot in use the drop is lost, the count run all the same.
TEST(DroppingSpawners, ArmedItDropsTheCountsChildInTheTopBand) {
  struct Case {
    const char* what;
    uint8_t type, screen_y, counter;
    bool drops;
    uint16_t handler;
    uint8_t kind, variant;
  };
  for (const Case t : {Case{"count 0", 0x23, 0x2F, 0x04, true, link_child, 0x0B, 0x00},
                       {"count 1", 0x23, 0x2F, 0x05, true, dropped_child, 0x00, 0x00},
                       {"count 3", 0x23, 0x00, 0x07, true, dropped_child, 0x00, 0x00},
                       {"type 0x24, count 0", 0x24, 0x0E, 0x00, true, link_child, 0x0C, 0x80},
                       {"type 0x24, far below", 0x24, 0xF0, 0x00, false, 0, 0, 0},
                       {"below the band", 0x23, 0x30, 0x04, false, 0, 0, 0}}) {
    SCOPED_TRACE(t.what);
    const Obj armed = with(spawner_in(t.type, 0x78, t.counter), {{kScreenY, t.screen_y}});
    Updates u(armed, slots(0));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.drops ? 0x77 : 0x78);
    EXPECT_EQ(obj[slot_offset(h_dropping_spawner_drops)], t.drops ? t.counter + 1 : t.counter);
    EXPECT_EQ(slot_byte(u, 0, kFlags), t.drops ? 0x41 : 0x00);
    if (!t.drops) continue;
    EXPECT_EQ(slot_byte(u, 0, kHandler) | slot_byte(u, 0, kHandler + 1) << 8, t.handler);
    EXPECT_EQ(slot_byte(u, 0, kType), t.type);
    EXPECT_EQ(slot_byte(u, 0, kProps), t.kind);
    EXPECT_EQ(slot_byte(u, 0, slot_offset(h_link_child_variant)), t.variant);
    EXPECT_EQ(slot_byte(u, 0, kState), t.handler == dropped_child ? 0x30 : 0x00);
    for (int offset = kY; offset < kY + 4; ++offset) EXPECT_EQ(slot_byte(u, 0, offset), armed[offset]);
  }
  Updates full(spawner_in(0x23, 0x78, 4), slots(0, kSlotCount));
  EXPECT_EQ(full.run()[slot_offset(h_obj_countdown)], 0x77);
  EXPECT_EQ(full.obj()[slot_offset(h_dropping_spawner_drops)], 5);
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(slot_byte(full, slot, kFlags), 0x01) << "nothing spawned";
}

// The plain child landed (state 1): its vanishing shows frames 2 to 7 for 3,
// 3, 3, 3, 4 and 4 updates, out of the contact pass, and frees the slot on
// the 20th; sound 0x06 only inside the view.
Obj plain_child(uint8_t state, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x23, dropped_child), {{kProps, 0x00}, {kFrame, 1}, {kCounterFlags, 0}, {kState, state},
                                                 {kPrestep, 0}, {kFlags, 0x43}}),
              bytes);
}

TEST(DroppedChild, VanishesWhereItLands) {
  for (const uint8_t flags : {uint8_t(0x43), uint8_t(0x41)}) {
    Updates u(plain_child(0x01, {{kFlags, flags}}));
    std::vector<uint8_t> frames;
    for (int update = 1; update < 20; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kState], 0x31);
      ASSERT_EQ(obj[kPrestep], 0x81);
      frames.push_back(obj[kFrame]);
    }
    EXPECT_EQ(frames, (std::vector<uint8_t>{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7}));
    EXPECT_EQ(u.sound(), flags & 0x02 ? 0x06 : 0x00);
    EXPECT_EQ(u.run()[kFlags], 0) << "freed on the 20th update";
  }
}

// Its reactions: the hops, holds, the release and the set-downs, and the
// carrying that turns with the player; while the player is linked it stays
// out of the contact pass.
TEST(DroppedChild, ReactionsHandItToTheSharedServices) {
  struct Case {
    uint8_t code;
    std::vector<std::pair<int, int>> writes;
    uint16_t stop;
  };
  const Obj base = plain_child(0, {{slot_offset(h_obj_countdown), 0x55}, {slot_offset(h_obj_drops), 0x55}, {slot_offset(h_obj_speed), 0x55}, {slot_offset(h_obj_motion_index), 0x55}});
  for (const Case& t : std::vector<Case>{
           {0x08, {{kState, 0x38}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}}, kReturnMarker},
           {0x09, {{kState, 0x39}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}}, kReturnMarker},
           {0x06, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_right},
           {0x07, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_left},
           {0x12, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}}, fall_to_state_0f},
           {0x14, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
           {0x15, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
           {0x18, {{kState, 0x48}, {kFlags, 0x47}}, hold_above_player_left},
           {0x19, {{kState, 0x48}, {kFlags, 0x47}, {kCounterFlags, 0x80}}, hold_above_player_left}}) {
    SCOPED_TRACE(int(t.code));
    Obj before = with(base, {{kState, t.code}});
    Updates u(before, [](QVContext* c) { memory(c, w_player_facing) = 0; });
    Obj expected = before;
    for (const auto& [offset, value] : t.writes) expected[size_t(offset)] = uint8_t(value);
    EXPECT_EQ(u.run(t.stop), expected);
  }
  expect_held_turns([](uint8_t state, uint8_t facing) { return plain_child(state, {{kCounterFlags, facing}}); });

  for (const uint8_t alternative_tiles : {uint8_t(0), uint8_t(1)}) {
    Updates set_down(plain_child(0x14), [&](QVContext* c) { memory(c, w_alt_tileset_active) = alternative_tiles; });
    EXPECT_EQ(set_down.run()[kPrestep], alternative_tiles ? 0x81 : 0x00);
  }
}

// The link child, falling (state 0) from its fall table's start.
Obj link_in(uint8_t state, uint8_t variant = 0x00, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x23, link_child), {{kProps, 0x0B}, {kFrame, 0}, {slot_offset(h_link_child_variant), variant}, {slot_offset(h_obj_motion_index), 0},
                                              {kCounterFlags, 0}, {kState, state}, {kPrestep, 0}, {kFlags, 0x43},
                                              {kY, 0x40}}),
              bytes);
}

// It hangs seven updates, then falls ever faster up to 4 pixels an update;
// on the 34th, from Y 0040, it meets the floor at 00A0 and bounces away
// (state 1) with sound 0x46 and the shake of 8. Another variant's phase does
// not stop it.
TEST(LinkChild, FallsLandsAndBouncesAway) {
  for (const uint8_t phase : {uint8_t(0x00), uint8_t(0x81)}) {
    SCOPED_TRACE(int(phase));
    Updates u(link_in(0), [&](QVContext* c) { memory(c, w_object_link_phase) = phase; });
    std::vector<int> steps;
    uint16_t y = 0x40;
    for (int update = 1; update <= 33; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kState], 0) << update;
      steps.push_back(y_of(obj) - y);
      y = y_of(obj);
    }
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 16),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}));
    EXPECT_EQ(y, 0x009C);
    const Obj& landed = u.run(start_effect_countdown);
    EXPECT_EQ(y_of(landed), 0x00A0) << "not moved onto the block's top";
    EXPECT_EQ(landed[kState], 1);
    EXPECT_EQ(landed[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(landed[kFlags], 0x4B);
    EXPECT_EQ(u.sound(), 0x46);
    EXPECT_EQ(u.c()->b, 8);
  }
}

// Bouncing away: a pixel right on odd ticks along the bounce arc, which
// starts 5 up; out of the contact pass; no block stops it.
TEST(LinkChild, BouncesAlongItsArc) {
  Updates u(link_in(1, 0, {{kY, 0x00}, {kY + 1, 0x01}}), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
  const Obj& obj = u.run();
  EXPECT_EQ(y_of(obj), 0x00FB);
  EXPECT_EQ(x_of(obj), 0x0101);
  EXPECT_EQ(obj[kPrestep], 0x81);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 1);
}

// The phases of a link of its variant: 1 places it 0x16 above the player at
// his X (then 2 lowers it to 0x0E above, 3 to 9 above and releases it,
// ending the link); 4 lets it carry him down by its step without asking the
// level, his X following it. Other states fall back to 0.
TEST(LinkChild, FollowsThePhasesOfItsLink) {
  const auto linked = [](uint8_t phase) {
    return [=](QVContext* c) {
      memory(c, w_object_link_phase) = phase;
      memory(c, w_alt_tileset_active) = 1;
      player::put_position(c, 0x0090, 0x0120);
    };
  };
  Updates u(link_in(0, 0x80), linked(0x81));
  const Obj& placed = u.run();
  EXPECT_EQ(placed[kState], 0x2D);
  EXPECT_EQ(y_of(placed), 0x0090 - 0x16);
  EXPECT_EQ(placed[kFlags], 0x4B);
  EXPECT_EQ(placed[kPrestep], 0x81);
  EXPECT_EQ(player::x_of(u.c()), 0x0100) << "his X the child's";
  EXPECT_EQ(u.run()[kState], 0x2D) << "waiting at phase 1";
  u.on_both([](QVContext* c) { memory(c, w_object_link_phase) = 0x82; });
  EXPECT_EQ(y_of(u.run()), 0x0090 - 0x0E);
  EXPECT_EQ(u.obj()[kState], 0x2E);
  u.on_both([](QVContext* c) { memory(c, w_object_link_phase) = 0x83; });
  const Obj& released = u.run();
  EXPECT_EQ(released[kState], 1);
  EXPECT_EQ(y_of(released), 0x0090 - 9);
  EXPECT_EQ(u.byte(w_object_link_phase), 0);

  Updates ride(link_in(0, 0x00, {{slot_offset(h_obj_motion_index), 8}, {kY, 0xA8}}), linked(0x04));
  const Obj& riding = ride.run(lower_player_y);
  EXPECT_EQ(y_of(riding), 0x00A9) << "inside the floor: no probe";
  EXPECT_EQ(ride.c()->b, 1);
  EXPECT_EQ(player::x_of(ride.c()), 0x0100);

  Updates other(link_in(0x0B));
  EXPECT_EQ(other.run(), link_in(0x00));
}

}  // namespace
