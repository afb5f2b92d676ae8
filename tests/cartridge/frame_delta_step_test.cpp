// The frame-delta step of bank 32, called alone as a handler calls it: the
// frame runs base + 1, base, base + 2, base as the counter goes 3, 2, 1, 0
// and again from 4, each change when the timer runs out.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj stepping(std::initializer_list<std::pair<int, int>> bytes) {
  return with(with(object(0x2D, 0x7941), {{kState, 0}, {kPrestep, 0}}), bytes);
}

// Counter 4, timer 1, frame 8: four calls with reload 1 give 9, 8, 10, 8 and
// leave the counter at 4 again.
TEST(FrameDeltaStep, CyclesRoundTheBaseFrame) {
  Updates u(stepping({{kWork, 4}, {kTimer, 1}, {kFrame, 8}}));
  std::vector<uint8_t> frames;
  for (int call = 0; call < 4; ++call) frames.push_back(u.call(step_frame_deltas, 1)[kFrame]);
  EXPECT_EQ(frames, (std::vector<uint8_t>{9, 8, 10, 8}));
  EXPECT_EQ(u.obj()[kWork], 4);
  EXPECT_EQ(u.obj()[kTimer], 1);
}

// The change at counter 1 takes index 0 (-2) and stores 4 (B = 4 too, DE
// at h_obj_frame); a frame of FF plus 1 wraps to 0; a timer of 0 lasts 256
// calls.
TEST(FrameDeltaStep, WrapsTheCounterAndTheFrame) {
  Updates wrap(stepping({{kWork, 1}, {kTimer, 1}, {kFrame, 8}}));
  EXPECT_EQ(wrap.call(step_frame_deltas, 3), stepping({{kWork, 4}, {kTimer, 3}, {kFrame, 6}}));
  EXPECT_EQ(wrap.c()->b, 4);
  EXPECT_EQ(wrap.c()->d << 8 | wrap.c()->e, h_obj_frame);
  Updates top(stepping({{kWork, 4}, {kTimer, 1}, {kFrame, 0xFF}}));
  EXPECT_EQ(top.call(step_frame_deltas, 1)[kFrame], 0x00);
  Updates slow(stepping({{kWork, 4}, {kTimer, 0}, {kFrame, 8}}));
  for (int call = 1; call < 256; ++call) ASSERT_EQ(slow.call(step_frame_deltas, 5)[kFrame], 8) << call;
  EXPECT_EQ(slow.call(step_frame_deltas, 5), stepping({{kWork, 3}, {kTimer, 5}, {kFrame, 9}}));
}

}  // namespace
