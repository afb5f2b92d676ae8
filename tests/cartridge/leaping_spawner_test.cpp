// The spawner of leapers (type 0x16) of bank 31 and its leaper, an update at
// a time on both engines: the two starts, the check's rate and what refuses
// it, the spawn of each variant's leaper; the leaper's rise through flagged
// blocks, its leap, fall and swim, the window and the contacts.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr int kSlotSize = 32, kSlotCount = 8;

uint8_t slot_byte(Updates& u, int slot, int offset) {
  return u.byte(uint16_t(w_object_slots + slot * kSlotSize + offset));
}

// The first `spawned` slots hold spawned children, the next `others` level
// objects, the rest are free.
std::function<void(QVContext*)> slots(int spawned, int others = 0) {
  return [=](QVContext* c) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      memory(c, uint16_t(w_object_slots + slot * kSlotSize)) =
          slot < spawned ? 0x41 : slot < spawned + others ? 0x01 : 0x00;
    }
  };
}

// The spawner after its start, right of the player on the screen, with its
// countdown and variant.
Obj spawner(uint8_t countdown, uint8_t variant = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x16, leaping_spawner), {{kFlags, kInUse | 0x10}, {kProps, 0x10}, {kBoxTop, 0},
                                                   {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0},
                                                   {kScreenX, 0x80}, {slot_offset(h_obj_countdown), countdown}, {slot_offset(h_leaper_high), variant}}),
              bytes);
}

TEST(LeapingSpawner, StartsHiddenWithItsVariant) {
  for (const auto& [start, variant] : {std::pair{leaping_spawner_start.address, 0}, {high_leaping_spawner_start.address, 1}}) {
    SCOPED_TRACE(variant);
    const Obj spawned = with(object(0x16, start), {{kState, 0}, {kPrestep, 0}});
    Updates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{slot_offset(h_leaper_high), variant}, {slot_offset(h_obj_countdown), 1}, {kFlags, kInUse | 0x10},
                                      {kHandler, leaping_spawner & 0xFF}, {kHandler + 1, leaping_spawner >> 8}}));
  }
}

// The first check on the first update; a passing one spawns 11 updates later
// and checks again 120 after it. Never in the contact pass.
TEST(LeapingSpawner, SpawnsElevenUpdatesAfterEachCheckEvery120) {
  Updates u(spawner(1), slots(0));
  std::vector<int> spawns;
  for (int update = 1; update <= 260; ++update) {
    ASSERT_EQ(u.run()[kPrestep], 0x81) << update;
    if (slot_byte(u, 0, kFlags) == 0x41) spawns.push_back(update);
    u.on_both(slots(0));
  }
  EXPECT_EQ(spawns, (std::vector<int>{12, 132, 252}));
}

// Two spawned children in use, of any type, or the spawner left of the
// player (screen X + 0x2A compared, so 0xD6-0xFF count as left) refuse the
// check for 60 updates; one child, level objects or equal positions pass it.
TEST(LeapingSpawner, TheCheckWaitsOrPasses) {
  struct Case {
    const char* what;
    int spawned, others;
    uint8_t screen_x, countdown;
  };
  for (const Case& t : {Case{"two spawned", 2, 0, 0x80, 0x3C}, {"one spawned", 1, 3, 0x80, 0x78},
                        {"left of him", 0, 0, uint8_t(kPlayer - 1), 0x3C}, {"level with him", 0, 0, kPlayer, 0x78},
                        {"just off the screen's left", 0, 0, 0xE0, 0x3C}, {"far right", 0, 0, 0xD5, 0x78}}) {
    SCOPED_TRACE(t.what);
    Updates u(spawner(1, 0, {{kScreenX, t.screen_x}}), slots(t.spawned, t.others));
    EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], t.countdown);
    EXPECT_EQ(slot_byte(u, t.spawned + t.others, kFlags), 0) << "nothing spawned at the check";
  }
}

TEST(LeapingSpawner, OutsideTheWindowTheCountdownWaits) {
  const Obj outside = spawner(5, 0, {{kFlags, 0x11}});
  Updates u(outside, slots(0));
  EXPECT_EQ(u.run(), with(outside, {{kPrestep, 0x81}}));
}

// At 0x6E the variant's leaper comes at the spawner's position, whatever the
// count; with every slot in use none, and the countdown goes on from 0x6D.
TEST(LeapingSpawner, SpawnsTheVariantsLeaper) {
  for (const uint8_t variant : {uint8_t(0), uint8_t(1)}) {
    SCOPED_TRACE(int(variant));
    const Obj due = spawner(0x6E, variant, {{kScreenX, 0x10}});
    Updates u(due, slots(0));
    EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], 0x6D);
    EXPECT_EQ(slot_byte(u, 0, kFlags), 0x41);
    const std::vector<std::pair<int, int>> record = {
        {kType, 0x16}, {kSubstate, 0},   {kProps, 0x0F},   {kBoxTop, 0xF3},      {kBoxBottom, 0},
        {kBoxLeft, 0xFA}, {kBoxRight, 5}, {kFrame, 0x10},  {kAttr, 0x05},        {kFrameTable, 0x43},
        {kFrameTable + 1, 0x52}, {kTimer, 0x0B}, {kWork, 0}, {slot_offset(h_obj_countdown), 0x1A},   {slot_offset(h_leaper_high), variant},
        {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0}, {kState, 0x2D},      {kPrestep, 0},
        {kHandler, leaper & 0xFF}, {kHandler + 1, leaper >> 8}, {kMapRef, 0},    {kMapRef + 1, 0}};
    for (const auto& [offset, value] : record) EXPECT_EQ(slot_byte(u, 0, offset), value) << offset;
    for (int offset = kY; offset < kY + 4; ++offset) EXPECT_EQ(slot_byte(u, 0, offset), due[offset]);
  }
  Updates full(spawner(0x6E), slots(0, kSlotCount));
  EXPECT_EQ(full.run()[slot_offset(h_obj_countdown)], 0x6D);
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(slot_byte(full, slot, kFlags), 0x01) << "nothing spawned";
}

// The leaper as its record leaves it, in state `state`, high up in the air
// (row 2) of the fixtures' map.
Obj leaping(uint8_t state, uint8_t variant = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x16, leaper), {{kSubstate, 0}, {kProps, 0x0F}, {kBoxTop, 0xF3}, {kBoxBottom, 0},
                                          {kBoxLeft, 0xFA}, {kBoxRight, 5}, {kFrame, 0x10}, {kAttr, 5},
                                          {kTimer, 0x0B}, {kWork, 0}, {slot_offset(h_obj_countdown), 0x1A}, {slot_offset(h_leaper_high), variant},
                                          {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0}, {kState, state},
                                          {kPrestep, 0}, {kY, 0x30}, {kY + 1, 0}}),
              bytes);
}

// Water, whose behaviour flags the point queried, at a map block.
std::function<void(QVContext*)> water_at(int row, int column) {
  return [=](QVContext* c) { player::block(c, row, column) = player::kWater; };
}

// Up a pixel an update while the point 13 above and 6 to the left is in a
// flagged block; out of it, the leap with sound 0x5E and frame 2, without a
// move. The point straight above does not count.
TEST(Leaper, RisesThroughFlaggedBlocksThenLeaps) {
  const Obj rising = leaping(0x2D, 0, {{kY, 0x22}, {kFlags, 0x01}});  // outside the window
  Updates u(rising, water_at(1, 15));
  for (int update = 1; update <= 6; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kState], 0x2D) << update;
    EXPECT_EQ(y_of(obj), 0x22 - update);
    EXPECT_EQ(obj[kPrestep], 0x81);
  }
  // Its point now above the water (Y 0x1C - 13 is in row 0).
  EXPECT_EQ(u.run(), with(rising, {{kY, 0x1C}, {kPrestep, 0x81}, {kState, 0x2E}, {kFrame, 2}}));
  EXPECT_EQ(u.sound(), 0x5E);
  Updates straight_above(leaping(0x2D, 0, {{kY, 0x22}}), water_at(1, 16));
  EXPECT_EQ(straight_above.run()[kState], 0x2E);
}

// 26 updates, outside the window too: 25 move it 2 left and up along its
// row (53 pixels, 74 for the high variant, in the first 16), the 26th starts
// the fall without a move. Frames 2, 3 from the 11th, 0 from the 14th, 1
// from the 22nd, then 4.
TEST(Leaper, LeapsUpAndToTheLeft) {
  for (const auto& [variant, height] : {std::pair{0, 53}, {1, 74}}) {
    SCOPED_TRACE(variant);
    const Obj start = leaping(0x2E, uint8_t(variant), {{kY, 0x90}, {kFrame, 2}, {kFlags, 0x01}});
    Updates u(start);
    std::vector<uint8_t> frames;
    for (int update = 1; update <= 25; ++update) {
      const Obj& obj = u.run();
      frames.push_back(obj[kFrame]);
      ASSERT_EQ(obj[kState], 0x2E);
      if (update == 16) {
        EXPECT_EQ(y_of(obj), 0x90 - height);
      }
    }
    EXPECT_EQ(y_of(u.obj()), 0x90 - height) << "level for 9 updates";
    EXPECT_EQ(x_of(u.obj()), 0x0100 - 50);
    std::vector<uint8_t> expected(10, 2);
    expected.insert(expected.end(), 3, 3);
    expected.insert(expected.end(), 8, 0);
    expected.insert(expected.end(), 4, 1);
    EXPECT_EQ(frames, expected);
    const Obj before = u.obj();
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0}, {kFrame, 4}, {kState, 0x56}, {slot_offset(h_obj_motion_index), 0}}));
  }
}

// Down 1 to 4 pixels and 2 left an update; 4 from the 17th update on.
TEST(Leaper, FallsFasterAndFaster) {
  Updates u(leaping(0x56, 0, {{kY, 0x10}, {kFrame, 4}}));
  std::vector<int> steps;
  uint16_t y = 0x10;
  for (int update = 1; update <= 20; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kState], 0x56);
    steps.push_back(y_of(obj) - y);
    y = y_of(obj);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4}));
  EXPECT_EQ(x_of(u.obj()), 0x0100 - 40);
}

// A floor at its new position knocks it away to the left at speed 1, also
// with a flag 13 pixels above (straight above: the fall's point is not moved
// aside); the flag alone starts the swim.
TEST(Leaper, AFloorKnocksTheFallAwayAndAFlagStartsTheSwim) {
  struct Case {
    const char* what;
    int water_row;  // -1: none
    uint16_t y;
    uint8_t state;
  };
  for (const Case& t : {Case{"the floor", -1, 0x9F, 0x35}, {"the floor and the flag", 9, 0x9F, 0x35},
                        {"the flag", 8, 0x8F, 0x2F}, {"neither", -1, 0x8F, 0x56}}) {
    SCOPED_TRACE(t.what);
    Updates u(leaping(0x56, 0, {{kY, t.y}, {kX, 0x02}, {kFrame, 4}}), [&](QVContext* c) {
      if (t.water_row >= 0) player::block(c, t.water_row, 16) = player::kWater;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    if (t.state == 0x35) {
      EXPECT_EQ(handler_of(obj), drift_left);
      EXPECT_EQ(obj[slot_offset(h_obj_speed)], 1);
      EXPECT_EQ(obj[kFrame], 5);
    }
    if (t.state == 0x2F) {
      EXPECT_EQ(obj[kFrame], 0x10);
      EXPECT_EQ(obj[kTimer], 0x0B);
    }
  }
}

// 2 pixels left an update out of the contact pass, the frame's bit 0 flipped
// every 11.
TEST(Leaper, SwimsOffToTheLeft) {
  Updates u(leaping(0x2F, 0, {{kTimer, 0x0B}}));
  std::vector<int> flips;
  for (int update = 1; update <= 33; ++update) {
    const uint8_t frame = u.obj()[kFrame];
    const Obj& obj = u.run();
    if (update > 1 && obj[kFrame] != frame) flips.push_back(update);
    ASSERT_EQ(obj[kPrestep], 0x81);
  }
  EXPECT_EQ(flips, (std::vector<int>{11, 22, 33}));
  EXPECT_EQ(x_of(u.obj()), 0x0100 - 66);
}

// Outside the window the fall, the swim and any contact's state free the
// slot; the rise and the leap go on there (above).
TEST(Leaper, OutsideTheWindowItsSlotIsFreed) {
  for (const uint8_t state : {uint8_t(0x56), uint8_t(0x2F), uint8_t(0x04), uint8_t(0x02)}) {
    SCOPED_TRACE(int(state));
    const Obj outside = leaping(state, 0, {{kFlags, 0x41}});
    Updates u(outside);
    EXPECT_EQ(u.run(), with(outside, {{kFlags, 0}}));
  }
}

// The contacts' states: knocked away to the right (0x34) or the left (0x35)
// at speed 1 or 4 along the shared flight, for good; any other makes it
// vanish in the puff with sound 0x62.
TEST(Leaper, ContactsKnockItAwayOrMakeItVanish) {
  struct Case {
    uint8_t state, state_after, speed;
    uint16_t flight;
  };
  for (const Case t : {Case{0x0B, 0x34, 1, drift_right}, {0x08, 0x34, 1, drift_right}, {0x04, 0x34, 4, drift_right},
                       {0x09, 0x35, 1, drift_left}, {0x03, 0x35, 1, drift_left}, {0x05, 0x35, 4, drift_left}}) {
    SCOPED_TRACE(int(t.state));
    const Obj touched = leaping(t.state, 0, {{slot_offset(h_obj_motion_index), 7}});
    Updates u(touched);
    EXPECT_EQ(u.run(), with(touched, {{kState, t.state_after}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), t.speed}, {kFrame, 5},
                                      {kHandler, t.flight & 0xFF}, {kHandler + 1, t.flight >> 8}}));
  }
  for (const uint8_t state : {uint8_t(0x02), uint8_t(0x0A), uint8_t(0x30)}) {
    const Obj touched = leaping(state);
    Updates u(touched);
    EXPECT_EQ(u.run(), with(touched, {{kPrestep, 8}})) << int(state);
    EXPECT_EQ(u.sound(), 0x62);
  }
}

}  // namespace
