// Type 0x01, the walking child of bank 30: its init, the removal past either
// edge of the screen, the mark as a striker after every step, the 40-update
// stun, the vanish in a burst, and the knock-off with its fall and run-off;
// each update entered as the slot loop enters it and checked where it
// returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kStriker = 0x04, kNoTarget = 0x08;

// The child after its init in STATE at screen X 0x50, facing by
// COUNTER_FLAGS, its frame FRAME; the player in sub-mode 5, no slot in use.
Obj child_in(uint8_t state, uint8_t counter_flags = 0x00, uint8_t frame = 0) {
  return with(object(0x01, walking_child), {{kProps, 0x51}, {kScreenX, 0x50}, {kFrame, frame}, {kState, state},
                                             {kCounterFlags, counter_flags}, {kPrestep, 0}, {slot_offset(h_obj_motion_index), 6}});
}

void in_sub_mode_5(QVContext* c) {
  free_slots(c);
  memory(c, h_player_submode) = 5;
}

TEST(WalkingChild, InitStartsHidden) { expect_hidden_start(child_in(0), walking_child_init, walking_child); }

// At screen X 0xB0 or more (past the right edge or left of the left one)
// the main handler frees the slot and clears the player's sub-mode; short of
// it the state runs (code 0x0F: the 40-update stun) and marks a striker.
TEST(WalkingChild, LeavesPastEitherEdgeOfTheScreen) {
  for (const uint8_t screen_x : {uint8_t(0xAF), uint8_t(0xB0), uint8_t(0xD6), uint8_t(0xFF)}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(screen_x));
    const Obj before = with(child_in(0x0F), {{kScreenX, screen_x}});
    Updates u(before, in_sub_mode_5);
    const bool gone = screen_x >= 0xB0;
    EXPECT_EQ(u.run(), gone ? with(before, {{kFlags, 0}})
                            : with(before, {{kFlags, kInUse | kStriker}, {kState, 0x3F}, {slot_offset(h_obj_countdown), 0x28}}));
    EXPECT_EQ(u.byte(h_player_submode), gone ? 0 : 5);
  }
}

// Codes 0x04, 0x05, 0x0A and 0x3A, and a knock while it shows a frame of 8
// or more, leave the flags byte 0x04 (the slot free) and a burst at its
// place, which shows frame 0x0A with sound 0xA9 at once, lives 21 updates
// and then frees itself.
TEST(WalkingChild, VanishesInABurst) {
  struct Case {
    uint8_t state, frame;
  };
  for (const Case t : {Case{0x04, 0}, {0x05, 2}, {0x0A, 0}, {0x3A, 0x09}, {0x28, 0x08}, {0x29, 0x11}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " at frame " << int(t.frame));
    Updates u(child_in(t.state, 0x00, t.frame), in_sub_mode_5);
    EXPECT_EQ(u.run(), with(child_in(t.state, 0x00, t.frame), {{kFlags, kStriker}}));
    EXPECT_EQ(u.byte(h_player_submode), 5);
    EXPECT_EQ(u.sound(), 0);
    const uint16_t burst_slot = w_object_slots;
    EXPECT_EQ(u.byte(burst_slot + kType), 0x46);
    EXPECT_EQ(u.word(burst_slot + kY), 0x00A0);
    EXPECT_EQ(u.word(burst_slot + kX), 0x0100);
    EXPECT_EQ(u.word(burst_slot + kHandler), burst_effect);
    EXPECT_EQ(u.byte(burst_slot + slot_offset(h_obj_countdown)), 0x15);
  }
  Updates u(with(object(0x46, burst_effect),
                 {{kFlags, 0x41}, {kFrame, 0x0A}, {kTimer, 1}, {kWork, 0x0A}, {slot_offset(h_obj_countdown), 0x15}}));
  EXPECT_EQ(u.run()[kFlags], 0x41 | kNoTarget);
  EXPECT_EQ(u.sound(), 0xA9);
  for (int update = 2; update < 21; ++update) ASSERT_EQ(u.run()[kFlags], 0x41 | kNoTarget) << update;
  EXPECT_EQ(u.run()[kFlags], 0);
}

// Struck by another object (0x28, 0x29): sound 0xAF, out of the contact
// pass, passed by the strikers, contact kind 0x14, state 0x41 and frame 0x0E
// facing left or 0x10 facing right; the main handler still marks it a
// striker in that update, the next one no longer does. It falls on from the
// fall's last speed to the floor, then runs off a pixel an update the way it
// faces, its frame flipped every 7 updates, and leaves at screen X 0xB0
// without touching the player's sub-mode.
TEST(WalkingChild, KnockedOffFallsAndRunsOffTheScreen) {
  struct Case {
    uint8_t state, counter_flags, frame;
    int step;
  };
  for (const Case t : {Case{0x28, 0x00, 0x0E, -1}, {0x29, 0x80, 0x10, +1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state));
    const Obj before = with(child_in(t.state, t.counter_flags, 3), {{kY, 0x80}, {kSubstate, 2}, {kTimer, 0}});
    Updates u(before, in_sub_mode_5);
    EXPECT_EQ(u.run(), with(before, {{kFlags, kInUse | kStriker | kNoTarget}, {kPrestep, 0x81}, {kProps, 0x54},
                                     {kSubstate, 0}, {kTimer, 7}, {kState, 0x41}, {kFrame, t.frame},
                                     {kHandler, walking_child_first_knocked & 0xFF},
                                     {kHandler + 1, walking_child_first_knocked >> 8}}));
    EXPECT_EQ(u.sound(), 0xAF);
    EXPECT_EQ(u.run()[kFlags], kInUse | kNoTarget);
    EXPECT_EQ(u.obj()[kHandler], walking_child_knocked_fall & 0xFF);
    int updates = 1;
    while (u.obj()[kState] != 1) {
      ASSERT_LT(++updates, 40);
      u.run();
      ASSERT_EQ(x_of(u.obj()), 0x0100);
    }
    EXPECT_EQ(u.obj()[kY] | u.obj()[kY + 1] << 8, 0x00A0);
    u.run();
    ++updates;
    EXPECT_EQ(handler_of(u.obj()), walking_child_run_off);
    std::vector<uint8_t> frames;
    for (int run = 1; run <= 14; ++run) {
      const Obj& obj = u.run();
      ++updates;
      ASSERT_EQ(x_of(obj), 0x0100 + t.step * run);
      frames.push_back(obj[kFrame]);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
      const int flips = (updates - 14 + int(i) + 1) / 7;
      EXPECT_EQ(frames[i], t.frame ^ (flips & 1)) << i;
    }
    u.on_both([](QVContext* c) { memory(c, h_obj + kScreenX) = 0xB0; });
    EXPECT_EQ(u.run()[kFlags], 0);
    EXPECT_EQ(u.byte(h_player_submode), 5);
  }
}

}  // namespace
