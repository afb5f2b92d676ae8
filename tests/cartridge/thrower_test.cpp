// Object type 0x02, the thrower of bank 30, and its projectile (kind 4C94):
// the reach in which the walk stops for a throw, the wind-up's frames and
// sounds, the throw's child and the catch of it, the set-up of the events,
// and the projectile's spin and path; each update entered as the slot loop
// enters it and checked where it returns or reaches the shared behaviour it
// goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kMain = thrower, kProjectile = projectile;
constexpr uint16_t kPauseFloor = check_ground_else_11, kSlideLeft = slide_left_step, kSlideRight = slide_right_step,
                   kStunFloor = check_ground_else_12, kRise = rise_step, kLiftRight = keep_at_player_right,
                   kLiftLeft = keep_at_player_left, kHoldRight = hold_above_player_right,
                   kHoldLeft = hold_above_player_left, kDropFall = fall_to_state_0f;
constexpr uint16_t kChild = w_object_slots;  // the first free slot

// A thrower in `state` in the window, on the floor at the screen position
// (0x80, 0x80) of the level's middle, facing left, heavy with contact kind
// 0x11 as its template gives it.
Obj thrower(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x02, kMain), {{kProps, 0x91}, {kBoxTop, 0xEE}, {kFrame, 0}, {kFrameTable, 0x4C},
                                    {kFrameTable + 1, 0x42}, {kTimer, 0x10}, {kWork, 4}, {kCounterFlags, counter_flags},
                                    {kState, state}, {kPrestep, 0}, {kScreenY, 0x80}, {kScreenX, 0x80}});
}

// The player's screen position so far above or below the thrower (dy) and
// to its side (dx), both the thrower's screen position minus the player's.
std::function<void(QVContext*)> player_at(uint8_t dy, uint8_t dx) {
  return [=](QVContext* c) {
    memory(c, w_player_screen_y) = uint8_t(0x80 - dy);
    memory(c, w_player_screen_x) = uint8_t(0x80 - dx);
  };
}

// In the window, the player 0-0x18 pixels above (dy 0x00-0x18) or 0x18 below
// (0xE8-0xFF) and 0x3F to the left (dx 0x3F) to 0x40 to the right (0xC0):
// the walk's countdown runs out and the thrower winds up facing him; out of
// that reach, or outside the window, it walks on with the countdown reloaded.
TEST(Thrower, ThrowsAtThePlayerOnlyWithinReach) {
  struct Case {
    uint8_t dy, dx;
    bool in_window;
    int facing;  // after a throw's set-up: 0 left, 0x80 right; -1 no throw
  };
  const Case cases[] = {{0x00, 0x00, true, 0x00},  {0x00, 0x3F, true, 0x00},  {0x00, 0x40, true, -1},
                        {0x00, 0xBF, true, -1},    {0x00, 0xC0, true, 0x80},  {0x18, 0x00, true, 0x00},
                        {0xE8, 0x00, true, 0x00},  {0x19, 0x00, true, -1},    {0xE7, 0x00, true, -1},
                        {0x00, 0x00, false, -1}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "dy " << std::hex << int(t.dy) << " dx " << int(t.dx) << " window "
                                    << t.in_window);
    const Obj before = with(thrower(0x31, 0x81), {{slot_offset(h_obj_countdown), 1}, {kFlags, t.in_window ? kInUse : 0x01}});
    Updates u(before, player_at(t.dy, t.dx));
    const Obj& obj = u.run();
    if (t.facing >= 0) {
      EXPECT_EQ(obj, with(before, {{kState, 0x2A}, {slot_offset(h_obj_countdown), 0}, {kCounterFlags, 0x01 | t.facing}}));
    } else {
      EXPECT_EQ(obj[kState], 0x31);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x14);
    }
  }
}

// With the player in reach from the walk's set-up on, the throw comes on the
// 40th update counted from the set-up.
TEST(Thrower, WaitsFortyUpdatesFromTheWalksSetUp) {
  Updates u(thrower(0x01), player_at(0, 0x10));
  for (int update = 1; update < 40; ++update) EXPECT_EQ(u.run()[kState], 0x31) << update;
  EXPECT_EQ(u.run()[kState], 0x2A);
}

// The wind-up, counting its set-up's update as frame 0: the frames of the
// facing's table change at frames 0, 6, 18, 24, 36, ... (36 a cycle), sound
// effect 0x42 at the cycle's last step (frames 24 and 60), the throw (0x2B)
// set on frame 95; the floor is tested on the others.
TEST(Thrower, WindsUpNinetySixUpdates) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const bool right = facing & 0x80;
    Updates u(thrower(0x2A, facing));
    std::vector<uint8_t> frames;
    std::vector<int> sounds;
    for (int frame = 0; frame < 96; ++frame) {
      u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
      const Obj& obj = u.run(frame < 95 ? kPauseFloor : kReturnMarker);
      frames.push_back(obj[kFrame]);
      if (u.sound() != 0) {
        EXPECT_EQ(u.sound(), 0x42);
        sounds.push_back(frame);
      }
      EXPECT_EQ(obj[kState], frame < 95 ? 0x5A : 0x2B);
    }
    EXPECT_EQ(sounds, (std::vector<int>{24, 60}));
    const uint8_t base = right ? 3 : 0, first = right ? 8 : 6, second = right ? 9 : 7;
    for (int frame = 0; frame < 96; ++frame) {
      const int step = frame % 36;
      const uint8_t expected = step < 6 ? base : step < 18 ? first : step < 24 ? base : second;
      EXPECT_EQ(frames[size_t(frame)], expected) << "frame " << frame;
    }
  }
}

// The throw: the throw's frame, the projectile of the facing's child
// template in the first free slot (14 pixels up, 8 to the left or 7 to the
// right, the thrower's identifier), 8 still updates (one gone) and sound
// effect 0x43; with every slot in use nothing is spawned.
TEST(Thrower, ThrowsItsProjectileIntoTheFirstFreeSlot) {
  struct Case {
    uint8_t facing, frame;
    uint16_t x;
    uint8_t child_frame;
    uint16_t path;
  };
  for (const Case t : {Case{0x01, 0x16, 0x00F8, 0x0E, 0x4CF4}, {0x81, 0x17, 0x0107, 0x12, 0x4D5D}}) {
    for (const bool full : {false, true}) {
      SCOPED_TRACE(testing::Message() << "facing " << int(t.facing) << " slots full " << full);
      const Obj before = thrower(0x2B, t.facing);
      Updates u(before, [&](QVContext* c) {
        for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = full ? 0x01 : 0x00;
      });
      EXPECT_EQ(u.run(kPauseFloor), with(before, {{kState, 0x5B}, {kFrame, t.frame}, {slot_offset(h_obj_countdown), 7}, {kProps, 0x90}}));
      EXPECT_EQ(u.sound(), 0x43);
      std::vector<uint8_t> child;
      for (uint16_t a = kChild; a < kChild + 32; ++a) child.push_back(u.byte(a));
      if (full) {
        EXPECT_EQ(child[0], 0x01);
        continue;
      }
      const std::vector<uint8_t> expected_head = {0x41, 0xB4, 0xBF, 0x92, 0x00, uint8_t(t.x), uint8_t(t.x >> 8),
                                                  0x02, 0x00, 0x14, 0xFA, 0x05, 0xFA, 0x05};
      EXPECT_EQ(std::vector<uint8_t>(child.begin(), child.begin() + 14), expected_head);
      const std::vector<uint8_t> expected_tail = {t.child_frame, 0x05, 0x4C, 0x42, 0x08, 0x04, 0x00, 0x01,
                                                  uint8_t(t.path), uint8_t(t.path >> 8), 0x00, 0x00, 0x00};
      EXPECT_EQ(std::vector<uint8_t>(child.begin() + 16, child.begin() + 29), expected_tail);
      EXPECT_EQ(child[30] | child[31] << 8, kProjectile);
    }
  }
}

// The wait: 250 updates, ended at once by the catch of the projectile (the
// first child with the thrower's identifier) within 0x17 pixels above its
// screen position and from 8 to its left to 7 to its right, whose slot is
// freed; the thrower then walks (0x01).
TEST(Thrower, CatchesTheProjectileOnItsWayBack) {
  struct Case {
    uint8_t dy, dx;
    bool caught;
  };
  for (const Case t : {Case{0x00, 0x00, true}, {0x17, 0x07, true}, {0x17, 0xF8, true}, {0x18, 0x00, false},
                       {0x00, 0x08, false}, {0x00, 0xF7, false}}) {
    SCOPED_TRACE(testing::Message() << "dy " << std::hex << int(t.dy) << " dx " << int(t.dx));
    Updates u(thrower(0x2C), [&](QVContext* c) {
      put(c, w_object_slots, {0x41, 0xB4, 0xBF});
      put(c, w_object_slots + kScreenY, {uint8_t(0x80 - t.dy), uint8_t(0x80 - t.dx)});
    });
    const Obj& obj = u.run(t.caught ? kReturnMarker : kPauseFloor);
    EXPECT_EQ(obj[kState], t.caught ? 0x01 : 0x5C);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.caught ? 0 : 0xF9);
    EXPECT_EQ(u.byte(w_object_slots), t.caught ? 0x00 : 0x41);
  }
  Updates waiting(thrower(0x5C));
  waiting.on_both([](QVContext* c) { memory(c, h_obj_countdown) = 2; });
  waiting.run(kPauseFloor);
  EXPECT_EQ(waiting.run()[kState], 0x01) << "the 250th update without a catch";
}

// The set-up of the events, for both facings: the state, the frame by the
// facing (kept when -1), what else it writes, and where the update goes on
// (held: the player facing left for 0x18, right for 0x19).
TEST(Thrower, EventsSetUpTheirStates) {
  expect_event_set_ups(thrower, {
      {0x02, 0x0A, 0x0C, {{kState, 0x32}, {kProps, 0x90}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
      {0x03, 0x0A, 0x0C, {{kState, 0x33}, {kProps, 0x90}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
      {0x04, 0x0A, 0x0C, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x05, 0x0A, 0x0C, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x28, 0x0A, 0x0C, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x29, 0x0A, 0x0C, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}}, kLiftRight},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}}, kLiftLeft},
      {0x08, 0x0A, 0x0C, {{kPrestep, 0x8F}, {kState, 0x38}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}}, kReturnMarker},
      {0x09, 0x0A, 0x0C, {{kPrestep, 0x8F}, {kState, 0x39}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}}, kReturnMarker},
      {0x0B, 0x01, 0x01, {{kState, 0x3B}, {slot_offset(h_obj_speed), 2}}, kSlideRight},
      {0x0C, 0x04, 0x04, {{kState, 0x3C}, {slot_offset(h_obj_speed), 2}}, kSlideLeft},
      {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kFlags, kInUse}}, kStunFloor},
      {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}, kRise},
      {0x11, 0x00, 0x03, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kWork, 4}, {kTimer, 1}}, 0x39B5},
      {0x12, -1, -1, {{kPrestep, 0x9F}, {kState, 0x42}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x80}}, kDropFall},
      {0x13, 0x00, 0x03, {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x2F}, {kWork, 4}, {kTimer, 2}}, kPauseFloor},
      {0x14, 0x0B, 0x0D, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kBoxRight, 6}, {kBoxLeft, 0xF9}, {kProps, 0x80}}, kReturnMarker},
      {0x15, 0x0B, 0x0D, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kBoxRight, 6}, {kBoxLeft, 0xF9}, {kProps, 0x80}}, kReturnMarker},
      {0x16, 0x0B, 0x0D, {{kState, 0x46}, {kBoxRight, 6}, {kBoxLeft, 0xF9}, {kProps, 0x80}}, kSlideLeft},
      {0x17, 0x0B, 0x0D, {{kState, 0x47}, {kBoxRight, 6}, {kBoxLeft, 0xF9}, {kProps, 0x80}}, kSlideRight},
      {0x18, 0x0B, 0x0D, {{kState, 0x48}, {kBoxRight, 6}, {kBoxLeft, 0xF9}}, kHoldLeft},
      {0x19, 0x0B, 0x0D, {{kState, 0x49}, {kBoxRight, 6}, {kBoxLeft, 0xF9}}, kHoldRight},
      {0x2A, 0x00, 0x03, {{kState, 0x5A}, {kBoxRight, 5}, {kBoxLeft, 0xF9}, {kProps, 0x90}, {slot_offset(h_obj_countdown), 0x5F}, {kWork, 6},
                      {kTimer, 6}}, kPauseFloor},
  });
}

// The projectile from the left child template: the spin's frames 0x0E-0x11,
// 8 frames each from the template's frame, the first change after 8; its
// path 61 pixels out after 31 updates and, at the end of its 52 pairs, 22 to
// the left of its spawn point and 6 below it; then the last pair again, a
// pixel up and 2 to the right an update; never struck (flags bit 3).
TEST(Projectile, SpinsAndFollowsItsPath) {
  const Obj thrown = with(object(0x02, kProjectile),
                          {{kFlags, 0x41}, {kProps, 0x14}, {kFrame, 0x0E}, {kTimer, 8}, {kWork, 4}, {slot_offset(h_obj_countdown), 0},
                           {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0xF4}, {slot_offset(h_obj_next_row) + 1, 0x4C}, {kCounterFlags, 0}, {kState, 0}});
  Updates u(thrown);
  const uint16_t y0 = 0x00A0, x0 = 0x0100;
  for (int update = 1; update <= 60; ++update) {
    SCOPED_TRACE(update);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], 0x0E + ((update) / 8) % 4);
    EXPECT_EQ(obj[kFlags], 0x49);
    const int y = obj[kY] | obj[kY + 1] << 8, x = obj[kX] | obj[kX + 1] << 8;
    if (update == 31) {
      EXPECT_EQ(x, x0 - 61);
    }
    if (update == 52) {
      EXPECT_EQ(std::pair(y, x), std::pair(y0 + 6, x0 - 22));
    }
    if (update == 60) {
      EXPECT_EQ(std::pair(y, x), std::pair(y0 + 6 - 8, x0 - 22 + 16));
    }
  }
}

// Thrown left near the map's left edge, the projectile frees its slot when
// its X passes below 0; thrown right at the right edge, above 0xFFFF.
TEST(Projectile, FreesItselfWhenItsXLeavesTheMap) {
  struct Case {
    uint16_t x, path;
    int updates;
  };
  for (const Case t : {Case{0x0005, 0x4CF4, 3}, {0xFFFC, 0x4D5D, 2}}) {
    SCOPED_TRACE(t.x);
    Updates u(with(object(0x02, kProjectile), {{kFlags, 0x41}, {kX, t.x & 0xFF}, {kX + 1, t.x >> 8}, {kTimer, 8},
                                               {kWork, 4}, {slot_offset(h_obj_speed), t.path & 0xFF}, {slot_offset(h_obj_motion_index), t.path >> 8}}));
    for (int update = 1; update < t.updates; ++update) EXPECT_EQ(u.run()[kFlags], 0x49);
    EXPECT_EQ(u.run()[kFlags], 0x00);
  }
}

}  // namespace
