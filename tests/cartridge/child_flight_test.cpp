// The flight of the child that object type 0x2A launches (its handlers
// 32:6C5B and 32:6C70), from a child record's state of its own: 16 frames
// waiting, then 2 pixels a frame across 256-pixel boundaries, its frame
// toggled every 5; a state given to it or a wall at its own X 4 pixels above
// its feet frees its slot in that frame, after the move.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

// The child as its record leaves it: type 0x2A, frame 0x0C, timer 5, a wait
// of 0x10 in work byte 1, at X, facing by its handler.
Obj child_at(uint16_t handler, uint16_t x, uint8_t wait = 0x10) {
  return with(object(0x2A, handler), {{kFlags, 0x41}, {kX, x & 0xFF}, {kX + 1, x >> 8}, {kFrame, 0x0C}, {kTimer, 5},
                                      {kWork, 0}, {slot_offset(h_obj_countdown), wait}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0},
                                      {kState, 0}, {kPrestep, 0}});
}

// Left from X 0102: frames 1-16 in place, then 2 a frame, 0101 passed into
// 00FE; the frame 0x0D in frames 5-9, 0x0C in 10-14 ...; right mirrored.
TEST(ChildFlight, WaitsSixteenFramesThenFliesTwoAFrame) {
  for (const auto& [handler, step] : std::vector<std::pair<uint16_t, int>>{{child_flight_left, -2},
                                                                            {child_flight_right, 2}}) {
    SCOPED_TRACE(step);
    Updates u(child_at(handler, step < 0 ? 0x0102 : 0x00FE));
    for (int run = 1; run <= 24; ++run) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kFlags], 0x49) << run;
      EXPECT_EQ(x_of(obj), (step < 0 ? 0x0102 : 0x00FE) + step * std::max(0, run - 16)) << run;
      EXPECT_EQ(obj[kFrame], (run / 5) % 2 ? 0x0D : 0x0C) << run;
    }
  }
}

// A state from the last contact frees it after that frame's move; so does a
// wall at its own X, also while it waits; a wall at its box's edge does not.
TEST(ChildFlight, VanishesOnAStateOrAWall) {
  Updates touched(with(child_at(child_flight_left, 0x0102, 0), {{kState, 0x05}}));
  const Obj& gone = touched.run();
  EXPECT_EQ(gone[kFlags], 0);
  EXPECT_EQ(x_of(gone), 0x0100) << "it moved first";
  for (const auto& [x, vanishes] : std::vector<std::pair<uint16_t, bool>>{{0x0108, true}, {0x0113, false}}) {
    SCOPED_TRACE(x);
    Updates u(child_at(child_flight_right, x), [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; });
    EXPECT_EQ(u.run()[kFlags], vanishes ? 0 : 0x49);
  }
}

}  // namespace
