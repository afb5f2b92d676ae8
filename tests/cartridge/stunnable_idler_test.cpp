// Object type 0x1A, the stunnable idler of bank 31, an update at a time on
// both engines: its start, the idle flip, the stun's 37 calls, the knock-away
// set-ups by state and the alert with the puff.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj spawned() {
  return with(object(0x1A, stunnable_idler_start), {{kProps, 0x1C}, {kBoxTop, 0xF8}, {kBoxBottom, 0}, {kFrame, 0},
                                                    {kAttr, 0x06}, {kCounterFlags, 0x01}, {kState, 0},
                                                    {kPrestep, 0}, {kFlags, kInUse | 0x08}});
}

Obj idle(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(spawned(), {{kHandler, stunnable_idler & 0xFF}, {kHandler + 1, stunnable_idler >> 8},
                               {kTimer, 6}, {kBoxRight, 0x05}, {kBoxLeft, 0xFA}}),
              bytes);
}

TEST(StunnableIdler, StartSetsTheBoxAndTheFlip) {
  Updates u(spawned());
  EXPECT_EQ(u.run(), idle());
}

// Frames 0 and 1 in turn, six calls each; the pre-step byte is cleared on
// every call.
TEST(StunnableIdler, IdleFlipsEverySixCalls) {
  Updates u(idle({{kPrestep, 0x05}}));
  std::vector<uint8_t> frames;
  for (int call = 0; call < 13; ++call) {
    frames.push_back(u.run()[kFrame]);
    EXPECT_EQ(u.obj()[kPrestep], 0) << call;
  }
  EXPECT_EQ(frames, (std::vector<uint8_t>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));
}

// Any state from 6 but $0A, $28, $29 and $2D starts the stun; counting that
// call, frame 2 for 5 calls, 3 for 28, 2 for 3, and the 37th call is idle
// again with frame 0, the timer as the stun left it. A state stored during
// the stun starts it again.
TEST(StunnableIdler, StunLastsThirtySevenCalls) {
  for (const uint8_t state : {uint8_t(0x06), uint8_t(0x0B), uint8_t(0x27), uint8_t(0x2A), uint8_t(0x2E), uint8_t(0xFF)}) {
    SCOPED_TRACE(int(state));
    Updates u(idle({{kState, state}, {kFrame, 1}}));
    EXPECT_EQ(u.run(), idle({{kState, 0x2D}, {kFrame, 2}, {slot_offset(h_obj_countdown), 0x24}, {kFlags, kInUse}}));
  }
  Updates u(idle({{kState, 0x06}, {kTimer, 3}}));
  std::vector<uint8_t> frames = {u.run()[kFrame]};
  for (int call = 2; call <= 37; ++call) frames.push_back(u.run()[kFrame]);
  std::vector<uint8_t> expected(5, 2);
  expected.insert(expected.end(), 28, 3);
  expected.insert(expected.end(), 3, 2);
  expected.push_back(0);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(u.obj()[kState], 0);
  EXPECT_EQ(u.obj()[kTimer], 3);
  EXPECT_EQ(u.run()[kTimer], 2) << "the flip goes on";

  Updates again(idle({{kState, 0x06}}));
  for (int call = 0; call < 10; ++call) again.run();
  again.on_both([](QVContext* c) { memory(c, h_obj + kState) = 0x11; });
  EXPECT_EQ(again.run()[slot_offset(h_obj_countdown)], 0x24);
  EXPECT_EQ(again.obj()[kState], 0x2D);
}

// Odd codes 1-5 and $28 to the left, even 2-4 and $29 to the right: the
// shared drift installed, one child to spawn, speed 2, frame 4.
TEST(StunnableIdler, KnockedAwayBySide) {
  for (const uint8_t state : {uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(4), uint8_t(5), uint8_t(0x28), uint8_t(0x29)}) {
    SCOPED_TRACE(int(state));
    const bool left = state == 0x28 || (state != 0x29 && state & 1);
    const uint16_t drift = left ? spawn_then_drift_left : spawn_then_drift_right;
    Updates u(idle({{kState, state}, {kCounterFlags, 0x87}, {slot_offset(h_obj_motion_index), 9}}));
    EXPECT_EQ(u.run(), idle({{kState, state}, {kCounterFlags, 0x80}, {kHandler, drift & 0xFF}, {kHandler + 1, drift >> 8},
                             {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}, {kFrame, 4}}));
  }
}

// State $0A raises the alert before the puff, in the same call, and leaves
// the puff's step as the handler.
TEST(StunnableIdler, DefeatRaisesTheAlert) {
  Updates u(idle({{kState, 0x0A}}), [](QVContext* c) { memory(c, w_object_alert) = 0; });
  const Obj& obj = u.run(defeat_with_piece);
  EXPECT_EQ(u.byte(w_object_alert), 0x38);
  EXPECT_EQ(handler_of(obj), defeat_step);
}

}  // namespace
