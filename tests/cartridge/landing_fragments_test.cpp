// The arena opponent's landing fragments: the flight up and outward by the
// record (11 updates to the left, 19 to the right), the fall a pixel an
// update through the four frames with the drift on even ticks, and the
// freeing outside the window, tested only in the fall.

#include <algorithm>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// As the spawn leaves it from record 3E:4A25 (left) or 3E:4A3C (right).
Obj spawned_fragment(bool right) {
  return with(object(0x38, landing_fragment),
              {{kFlags, 0x43}, {kSubstate, 0}, {kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0}, {kBoxLeft, 0},
               {kBoxRight, 0}, {kFrame, 0x18}, {kAttr, 0x03}, {kFrameTable, 0xC7}, {kFrameTable + 1, 0x5A},
               {kTimer, 1}, {kWork, 0x0C}, {slot_offset(h_obj_countdown), right ? 0x14 : 0x0C}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0},
               {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, right ? 0x80 : 0x00}, {kState, 0}, {kPrestep, 0}});
}

// The flight: 2 pixels up an update while 5 or more of its updates are left,
// a pixel outward every update, also outside the window; the update that
// ends it only starts the fall.
TEST(LandingFragment, FliesUpAndOutwardThenStartsTheFall) {
  struct Case {
    bool right;
    int updates, rise;
  };
  for (const Case t : {Case{false, 11, 14}, Case{true, 19, 30}}) {
    SCOPED_TRACE(t.right);
    TranslatedUpdates u(with(spawned_fragment(t.right), {{kFlags, 0x41}}));
    for (int update = 1; update <= t.updates; ++update) {
      u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kPrestep], 0x81) << update;
      ASSERT_EQ(obj[kState], 0) << update;
      ASSERT_EQ(obj[kFlags], 0x41) << update;
      ASSERT_EQ(x_of(obj), t.right ? 0x0100 + update : 0x0100 - update) << update;
      ASSERT_EQ(y_of(obj), 0xA0 - 2 * std::min(update, t.updates - 4)) << update;
    }
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 1);
    EXPECT_EQ(x_of(obj), t.right ? 0x0100 + t.updates : 0x0100 - t.updates);
    EXPECT_EQ(y_of(obj), 0xA0 - t.rise);
    EXPECT_EQ(obj[kFrame], 0x18);
  }
}

// The fall: a pixel down an update, outward on even ticks only, the frames
// 18 (8 updates), 19, 1A (4 each), 1B (8), 1A, 19 (4 each) and again.
TEST(LandingFragment, FallsThroughItsFourFramesDriftingOnEvenTicks) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    TranslatedUpdates u(with(spawned_fragment(right), {{kState, 1}}));
    int tick = 0x40;
    std::vector<int> frames;
    for (int update = 1; update <= 40; ++update, ++tick) {
      const Obj& obj = u.run(kReturnMarker, [tick](QVContext* c) { memory(c, h_frame_tick) = uint8_t(tick); });
      frames.push_back(obj[kFrame]);
      ASSERT_EQ(y_of(obj), 0xA0 + update) << update;
      const int drift = update / 2 + update % 2;  // ticks 0x40, 0x42, ...
      ASSERT_EQ(x_of(obj), right ? 0x0100 + drift : 0x0100 - drift) << update;
    }
    std::vector<int> expected;
    for (int cycle = 0; cycle < 2; ++cycle) {
      for (const auto& [frame, updates] :
           {std::pair{0x18, 8}, {0x19, 4}, {0x1A, 4}, {0x1B, 8}, {0x1A, 4}, {0x19, 4}}) {
        expected.insert(expected.end(), size_t(updates), frame);
      }
    }
    expected.resize(40);
    EXPECT_EQ(frames, expected);
  }
}

// Outside the window in its fall (bit 1 of the flags clear, a strike's code
// in the state too) it frees its slot without moving.
TEST(LandingFragment, FreesItsSlotOutsideTheWindowInItsFall) {
  for (const uint8_t state : {0x01, 0x28}) {
    TranslatedUpdates u(with(spawned_fragment(true), {{kState, state}, {kFlags, 0x41}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFlags], 0) << int(state);
    EXPECT_EQ(x_of(obj), 0x0100);
    EXPECT_EQ(y_of(obj), 0xA0);
    EXPECT_EQ(obj[kFrame], 0x18);
  }
}

}  // namespace
