// Type 0x0D, the falling object of bank 30: its init keeping the start
// height, the fall 1 to 4 pixels an update, the landing and the break with
// its two frames, the climb back unseen and the return after 60 updates at
// the least, and the strikes that restart the break; each update entered as
// the slot loop enters it and checked where it returns.

#include <algorithm>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kBreaking = 0x2D, kReturning = 0x2E, kHidden = 0x10;

// A falling object after its init in STATE at Y, its start height START,
// resting with no countdown; above the fixtures' floor (Y 00A0).
Obj falling_object_at(uint16_t y, uint8_t state = 0, uint16_t start = 0x0040) {
  return with(object(0x0D, falling_object), {{kProps, 0x32}, {kBoxTop, 0xF8}, {kBoxBottom, 0}, {kBoxLeft, 0xFC},
                                             {kBoxRight, 0x03}, {kFrame, 0}, {kAttr, 7}, {kState, state},
                                             {kPrestep, 0}, {kY, y & 0xFF}, {kY + 1, y >> 8}, {slot_offset(h_obj_countdown), 0},
                                             {slot_offset(h_falling_object_start_y), start & 0xFF}, {slot_offset(h_falling_object_start_y) + 1, start >> 8}, {slot_offset(h_obj_motion_index), 0}});
}

// The init: out of the contact pass until the next pre-step, the main
// handler, the box's sides, the start height and the fall's first step.
TEST(FallingObject, InitKeepsItsStartHeight) {
  Obj spawned = with(object(0x0D, falling_object_init), {{kY, 0x48}, {kY + 1, 0x01}, {kState, 0}, {kBoxBottom, 0}});
  Updates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, falling_object & 0xFF},
                                    {kHandler + 1, falling_object >> 8}, {kBoxRight, 0x03}, {kBoxLeft, 0xFC},
                                    {slot_offset(h_obj_countdown), 0}, {slot_offset(h_falling_object_start_y), 0x48}, {slot_offset(h_falling_object_start_y) + 1, 0x01}, {slot_offset(h_obj_motion_index), 0}}));
}

// From the start height the fall runs 1 six times, 2 three times, 3 seven
// times, then 4 for good; the update that finds the floor under it sets it
// on the floor's top and breaks it: frame 1, sound 0x62, out of the contact
// pass.
TEST(FallingObject, FallsFasterToFourPixelsAndBreaksOnLanding) {
  Updates u(falling_object_at(0x0040));
  std::vector<int> steps;
  for (uint16_t y = 0x0040; u.run()[kState] == 0; y = y_of(u.obj())) {
    steps.push_back(y_of(u.obj()) - y);
    ASSERT_LT(steps.size(), 40u);
  }
  std::vector<int> expected(6, 1);
  expected.insert(expected.end(), 3, 2);
  expected.insert(expected.end(), 7, 3);
  expected.insert(expected.end(), 16, 4);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(y_of(u.obj()), 0x00A0);
  EXPECT_EQ(u.obj()[kState], kBreaking);
  EXPECT_EQ(u.obj()[kFrame], 1);
  EXPECT_EQ(u.obj()[kPrestep], 0x81);
  EXPECT_EQ(u.sound(), 0x62);
}

// The break shows frame 1 for five updates and frame 2 for six, then it
// vanishes and climbs a pixel an update; it shows again with frame 3 at its
// start height once 60 updates have passed: on the 61st update unseen when
// it broke there, later when the climb takes longer. Frame 3 stays for eight
// updates; the ground test follows.
TEST(FallingObject, BreaksClimbsBackUnseenAndShowsAgain) {
  struct Case {
    const char* what;
    uint16_t y;
    int unseen_updates;
  };
  for (const Case t : {Case{"touched at its start", 0x0040, 61}, {"landed 0x60 below", 0x00A0, 0x61}}) {
    SCOPED_TRACE(t.what);
    Updates u(falling_object_at(t.y, 0x18));
    std::vector<uint8_t> frames;
    for (int update = 0; update < 11; ++update) {
      frames.push_back(u.run()[kFrame]);
      ASSERT_EQ(u.obj()[kPrestep], 0x81);
    }
    EXPECT_EQ(frames, (std::vector<uint8_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2}));
    int unseen = 0;
    do {
      u.run();
      ++unseen;
      ASSERT_LE(unseen, 200);
      if (u.obj()[kState] == kReturning) {
        ASSERT_EQ(u.obj()[kFlags] & kHidden, kHidden);
        ASSERT_EQ(u.obj()[kPrestep], 0x81);
        ASSERT_EQ(y_of(u.obj()), std::max(0x0040, t.y - unseen));
      }
    } while (u.obj()[kState] == kReturning);
    EXPECT_EQ(unseen, t.unseen_updates);
    EXPECT_EQ(u.obj(), with(falling_object_at(0x0040), {{kFrame, 3}, {slot_offset(h_obj_countdown), 8}, {kPrestep, 0x81}}));
    for (int update = 0; update < 7; ++update) ASSERT_EQ(u.run()[kFrame], 3);
    EXPECT_EQ(u.run()[kFrame], 0);
    EXPECT_EQ(y_of(u.obj()), 0x0040);
    EXPECT_EQ(y_of(u.run()), 0x0041);
  }
}

// A strike while it breaks restarts the break with another sound; unseen,
// nothing reaches it; in state 0 any other state breaks it at once.
TEST(FallingObject, StrikesRestartTheBreak) {
  Updates u(falling_object_at(0x0060, 0x28));
  u.run_times(7);
  EXPECT_EQ(u.obj()[kFrame], 2);
  u.on_both([](QVContext* c) {
    memory(c, h_obj + kState) = 0x29;
    put(c, h_sfx_request, {0x00, 0x00});
  });
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], kBreaking);
  EXPECT_EQ(obj[kFrame], 1);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x0B);
  EXPECT_EQ(u.sound(), 0x62);
  EXPECT_EQ(y_of(obj), 0x0060);
}

}  // namespace
