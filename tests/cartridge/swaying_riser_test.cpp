// Object type 0x39 of the lifting flyer's arena, the rising swaying object:
// its set-up on the first update, the frames it cycles in place before the
// view locks, the 20-frame delay after the lock, the removal outside the
// window before any move, the sway and the rise with its hum.

#include <algorithm>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// As the level's spawn leaves it from its template: state 0, the work bytes
// what the slot held.
Obj spawned_riser() {
  return with(object(0x39, swaying_riser), {{kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0}, {kFrame, 0x18},
                                            {kAttr, 0x06}, {kFrameTable, 0x58}, {kFrameTable + 1, 0x53},
                                            {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0}});
}

// Set up: state 1, the delay, the frame cycle from its start.
Obj riser_set_up() {
  return with(spawned_riser(),
              {{kState, 1}, {slot_offset(h_obj_x_index), 0}, {slot_offset(h_obj_countdown), 0x14}, {kWork, 4}, {kTimer, 0x10}, {kPrestep, 0x81}});
}

void lock_view(QVContext* c) { memory(c, w_scroll_locked) = 1; }

TEST(SwayingRiser, FirstUpdateSetsUpAndAnotherStateDoesNotRepeatIt) {
  TranslatedUpdates u(spawned_riser());
  EXPECT_EQ(u.run(), riser_set_up());
  TranslatedUpdates again(with(spawned_riser(), {{kState, 0x2A}}));
  const Obj& obj = again.run();
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x77);
  EXPECT_EQ(obj[kState], 0x2A);
}

// Before the lock it only cycles 18, 19, 1A, 1B, 18 every 16 frames, out of
// the contact pass on every update; the delay waits for the lock.
TEST(SwayingRiser, CyclesItsFramesInPlaceUntilTheViewLocks) {
  TranslatedUpdates u(riser_set_up(), [](QVContext* c) { memory(c, w_scroll_locked) = 0; });
  std::vector<int> frames;
  for (int frame = 1; frame <= 80; ++frame) {
    u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0x81) << frame;
    if (frame % 16 == 0) frames.push_back(obj[kFrame]);
  }
  EXPECT_EQ(frames, (std::vector<int>{0x19, 0x1A, 0x1B, 0x18, 0x19}));
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x14);
  EXPECT_EQ(u.obj()[kY], 0xA0);
  EXPECT_EQ(x_of(u.obj()), 0x0100);
}

// After the lock the delay counts 20 frames without a move; outside the
// window on the frame it ends the object is freed without moving.
TEST(SwayingRiser, WaitsTwentyFramesThenLeavesOutsideTheWindow) {
  TranslatedUpdates u(riser_set_up(), lock_view);
  for (int frame = 1; frame <= 20; ++frame) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 20 - frame) << frame;
    ASSERT_EQ(x_of(obj), 0x0100) << frame;
  }
  u.on_both([](QVContext* c) { memory(c, h_obj + kFlags) = 0x01; });
  const Obj& freed = u.run();
  EXPECT_EQ(freed[kFlags], 0);
  EXPECT_EQ(x_of(freed), 0x0100);
  EXPECT_EQ(freed[kY], 0xA0);
}

// Moving: the hum only on ticks that are multiples of 64, never on odd
// ticks; the sway a step a frame, the rise a pixel on even ticks.
TEST(SwayingRiser, SwaysEveryFrameRisesOnEvenTicksAndHums) {
  for (const uint8_t tick : {0x00, 0x40, 0x80, 0xC0, 0x01, 0x41, 0x02, 0x20, 0x3E}) {
    SCOPED_TRACE(int(tick));
    TranslatedUpdates u(with(riser_set_up(), {{slot_offset(h_obj_countdown), 0}, {slot_offset(h_obj_x_index), 3}}), [tick](QVContext* c) {
      lock_view(c);
      memory(c, h_frame_tick) = tick;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(u.sound(), (tick & 0x3F) == 0 ? 0x24 : 0);
    EXPECT_EQ(obj[slot_offset(h_obj_x_index)], 4);
    EXPECT_EQ(x_of(obj), 0x00FF);  // the sway's fourth step, -1
    EXPECT_EQ(obj[kY], tick & 1 ? 0xA0 : 0x9F);
  }
}

// A whole sway: 29 pixels to the left and back in 95 frames; the end mark
// applies the first step again and the index goes on from 1, so the sway
// repeats every 95 frames. 32 pixels up in 64 frames.
TEST(SwayingRiser, SwaysTwentyNinePixelsLeftAndBack) {
  int tick = 0;
  TranslatedUpdates u(with(riser_set_up(), {{slot_offset(h_obj_countdown), 0}, {kY, 0}, {kY + 1, 0x01}}), lock_view);
  auto tick_on = [&tick](QVContext* c) { memory(c, h_frame_tick) = uint8_t(tick); };
  std::vector<int> xs;
  for (int frame = 1; frame <= 96 + 95; ++frame, ++tick) xs.push_back(x_of(u.run(kReturnMarker, tick_on)));
  EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 0x0100 - 29);
  EXPECT_EQ(xs[94], 0x0100);  // after the 95 steps
  EXPECT_EQ(xs[95], 0x0100);  // the end mark's frame: the first step, 0
  EXPECT_EQ(u.obj()[slot_offset(h_obj_x_index)], 1);  // the last frame met the end mark again
  EXPECT_EQ(std::vector<int>(xs.begin() + 96, xs.end()), std::vector<int>(xs.begin() + 1, xs.begin() + 96));
  EXPECT_EQ(u.obj()[kY] | u.obj()[kY + 1] << 8, 0x0100 - 96);
}

}  // namespace
