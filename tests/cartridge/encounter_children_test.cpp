// The encounter's children (type 0x36): the drop from the launch at 2 pixels
// and 4 sideways a frame to the floor, then bounces at 2 pixels a frame: 13
// pixels up in 7 frames, a frame that turns, and the fall back to the floor.
// The right-moving child's first two instructions run in the interpreter.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// A child as its record leaves it, `drop` pixels above the fixtures' floor.
Obj child(uint16_t handler, uint8_t counter_flags, int drop) {
  return with(object(0x36, handler), {{kY, 0xA0 - drop}, {kSubstate, 0}, {slot_offset(h_obj_speed), 4}, {slot_offset(h_obj_motion_index), 0},
                                      {kTimer, 7}, {kFrame, 0x0A}, {kCounterFlags, counter_flags}, {kFlags, kInUse}});
}

TEST(EncounterChildren, DropThenBounceAlongTheFloor) {
  struct Case {
    uint16_t handler;
    uint8_t counter_flags;
    int direction;
  };
  for (const Case t : {Case{encounter_child_left, 0x00, -1}, Case{encounter_child_right, 0x80, +1}}) {
    SCOPED_TRACE(t.handler);
    TranslatedUpdates u(child(t.handler, t.counter_flags, 6));
    // The first fall: 2 pixels a frame, bit 3 of the flags set.
    for (const int y : {0x9C, 0x9E, 0xA0}) {
      const Obj& obj = u.run();
      EXPECT_EQ(obj[kY], y);
      EXPECT_EQ(obj[kFlags] & 0x08, 0x08);
      EXPECT_EQ(obj[kSubstate], 0);
    }
    EXPECT_EQ(x_of(u.obj()), 0x0100 + t.direction * 12);
    // The landing: the bounce set up, at the slower speed.
    const Obj& landed = u.run();
    EXPECT_EQ(landed[kY], 0xA0);
    EXPECT_EQ(landed[kSubstate], 2);
    EXPECT_EQ(landed[slot_offset(h_obj_countdown)], 8);
    EXPECT_EQ(landed[slot_offset(h_obj_speed)], 2);
    EXPECT_EQ(landed[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(x_of(landed), 0x0100 + t.direction * 16);
    // Seven rising frames, 13 pixels; one that turns to the fall.
    for (const int y : {0x9C, 0x99, 0x96, 0x94, 0x93, 0x93, 0x93}) EXPECT_EQ(u.run()[kY], y);
    const Obj& top = u.run();
    EXPECT_EQ(top[kY], 0x93);
    EXPECT_EQ(top[kSubstate], 4);
    EXPECT_EQ(top[slot_offset(h_obj_motion_index)], 0);
    // The fall back to the floor, then the next bounce.
    for (const int y : {0x94, 0x95, 0x97, 0x99, 0x9B, 0x9E, 0xA1}) EXPECT_EQ(u.run()[kY], y);
    const Obj& again = u.run();
    EXPECT_EQ(again[kSubstate], 2);
    EXPECT_EQ(again[slot_offset(h_obj_countdown)], 8);
    EXPECT_EQ(x_of(again), 0x0100 + t.direction * (16 + 2 * 16));
  }
}

// Its picture flips between its two frames every 7 frames.
TEST(EncounterChildren, FlipsItsPictureEvery7Frames) {
  TranslatedUpdates u(child(encounter_child_left, 0x00, 0x40));
  std::vector<int> frames;
  for (int i = 0; i < 15; ++i) frames.push_back(u.run()[kFrame]);
  EXPECT_EQ(frames, (std::vector<int>{0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B, 0x0B,
                                      0x0A, 0x0A}));
}

}  // namespace
