// Object type 0x17 of bank 31, an update at a time on both engines: the
// vanishing idler's drop and rise, its time away and back where it stood,
// its knock-aways, defeat and idle sounds; and the falling ledges.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kDropTrigger = 0x20;  // h_obj_flags bit 5

Obj idler_spawned() {
  return with(object(0x17, vanishing_idler_start), {{kProps, 0x21}, {kBoxTop, 0xF3}, {kFrame, 0}, {kAttr, 0x05},
                                                    {kCounterFlags, 0x01}, {kState, 0x77}, {kPrestep, 0}});
}

Obj idling(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(idler_spawned(), {{kHandler, vanishing_idler & 0xFF}, {kHandler + 1, vanishing_idler >> 8},
                                     {kBoxRight, 0x04}, {kBoxLeft, 0xFB}, {kBoxBottom, 0xFA}, {kState, 0}, {kWork, 8},
                                     {kTimer, 1}}),
              bytes);
}

TEST(VanishingIdler, StartSetsTheBoxAndTheIdleLoop) {
  Updates u(idler_spawned());
  EXPECT_EQ(u.run(), idling());
}

// The trigger: still on the call that enters the drop and the next 24, down
// 1, 1, 2, 2, 2, 3, 3, away on the 33rd call; 92 calls animated, 59 hidden,
// shown again on the 152nd at the height it stood at, back to idling 91
// calls later.
TEST(VanishingIdler, DropGoesAwayAndComesBack) {
  const Obj start = idling({{kFlags, kInUse | kDropTrigger}});
  Updates u(start);
  std::vector<int> falls;
  uint16_t y = y_of(start);
  for (int call = 1; call <= 32; ++call) {
    const Obj& obj = u.run();
    falls.push_back(y_of(obj) - y);
    y = y_of(obj);
    ASSERT_EQ(obj[kState], 0x2C) << call;
  }
  std::vector<int> expected(25, 0);
  expected.insert(expected.end(), {1, 1, 2, 2, 2, 3, 3});
  EXPECT_EQ(falls, expected);
  EXPECT_EQ(u.run()[kState], 0x2D) << "call 33";
  int hidden = 0;
  for (int call = 2; call <= 151; ++call) hidden += (u.run()[kFlags] & 0x10) != 0;
  EXPECT_EQ(hidden, 59);
  EXPECT_EQ(u.obj()[kState], 0x2D);
  const Obj back = u.run();
  EXPECT_EQ(back[kState], 0x2E);
  EXPECT_EQ(y_of(back), y_of(start));
  EXPECT_EQ(back[kFlags] & 0x10, 0);
  for (int call = 1; call <= 91; ++call) ASSERT_EQ(u.run()[kState], 0x2E) << call;
  const Obj& idle = u.run();
  EXPECT_EQ(idle[kState], 0);
  EXPECT_EQ(idle[kWork], 8);
  EXPECT_EQ(idle[kTimer], 1);
  EXPECT_EQ(y_of(idle), y_of(start));
}

// A contact's state 1-3 or 6-9: 19 pixels up in the first seven of 23
// calls, away on the 24th, and 19 down again when it shows again.
TEST(VanishingIdler, RiseGoesAwayAndComesBack) {
  for (const uint8_t state : {uint8_t(1), uint8_t(9)}) {
    SCOPED_TRACE(int(state));
    const Obj start = idling({{kState, state}});
    Updates u(start);
    for (int call = 1; call <= 23; ++call) ASSERT_EQ(u.run()[kState], 0x2F) << call;
    EXPECT_EQ(y_of(u.obj()), y_of(start) - 19);
    EXPECT_EQ(u.run()[kState], 0x2D);
    for (int call = 2; call <= 152; ++call) u.run();
    EXPECT_EQ(u.obj()[kState], 0x2E);
    EXPECT_EQ(y_of(u.obj()), y_of(start));
  }
}

// The trigger set outside states 0 and 0x2C is cleared without effect.
TEST(VanishingIdler, TriggerCountsOnlyWhileIdle) {
  Updates u(idling({{kState, 0x2F}, {slot_offset(h_obj_countdown), 0x10}, {slot_offset(h_obj_motion_index), 8}, {kFlags, kInUse | kDropTrigger}}));
  EXPECT_EQ(u.run()[kFlags] & kDropTrigger, 0);
  EXPECT_EQ(u.obj()[kState], 0x2F);
}

// States 4 and 5 hand it to the drifts for good; 0x0A and up (but its own)
// to the puff that marks the map.
TEST(VanishingIdler, KnockAwaysAndDefeat) {
  for (const auto& [state, drift] : {std::pair{uint8_t(4), drift_right}, {uint8_t(5), drift_left}}) {
    Updates u(idling({{kState, state}}));
    EXPECT_EQ(u.run(), idling({{kState, state}, {kHandler, drift & 0xFF}, {kHandler + 1, drift >> 8}, {slot_offset(h_obj_motion_index), 0},
                               {slot_offset(h_obj_speed), 3}, {kFrame, 8}}));
  }
  for (const uint8_t state : {uint8_t(0x0A), uint8_t(0x2B), uint8_t(0x30), uint8_t(0xFF)}) {
    SCOPED_TRACE(int(state));
    Updates u(idling({{kState, state}}));
    const Obj& obj = u.run(defeat_object);
    EXPECT_EQ(handler_of(obj), defeat_step_marking_map);
  }
}

// The idle loop: frame 0 for 8 calls, 1 for 8, 0 for 4, 2 for 8; frame 1
// asks for sound 0x6D or 0x6E unless the tick has bit 1, 4 or 6 set.
TEST(VanishingIdler, IdleLoopAndItsSounds) {
  for (const uint8_t tick : {uint8_t(0x00), uint8_t(0x02), uint8_t(0x40), uint8_t(0x81)}) {
    SCOPED_TRACE(int(tick));
    Updates u(idling(), [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
    std::vector<uint8_t> frames;
    std::vector<uint8_t> sounds;
    for (int call = 0; call < 29; ++call) {
      frames.push_back(u.run()[kFrame]);
      if (u.sound()) sounds.push_back(u.sound());
      u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
    }
    std::vector<uint8_t> expected(8, 0);
    expected.insert(expected.end(), 8, 1);
    expected.insert(expected.end(), 4, 0);
    expected.insert(expected.end(), 8, 2);
    expected.push_back(0);
    EXPECT_EQ(frames, expected);
    if (tick & 0x52) {
      EXPECT_TRUE(sounds.empty());
    } else {
      ASSERT_EQ(sounds.size(), 1u);
      EXPECT_TRUE(sounds[0] == 0x6D || sounds[0] == 0x6E) << int(sounds[0]);
    }
  }
}

Obj ledge(uint16_t start, uint8_t frame) {
  return with(object(0x17, start), {{kProps, 0x0A}, {kBoxTop, 0xF0}, {kFrame, frame}, {kAttr, 0x03},
                                    {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0}, {kFlags, kInUse}});
}

// The starts: the strip's box, wide or narrow, out of the strikes.
TEST(FallingLedge, StartsByWidth) {
  for (const auto& [start, left] : {std::pair{wide_ledge_start, 0xE9}, {narrow_ledge_start, 0xF9}}) {
    Updates u(ledge(start, 0));
    EXPECT_EQ(u.run(), with(ledge(start, 0), {{kHandler, falling_ledge & 0xFF}, {kHandler + 1, falling_ledge >> 8},
                                              {kBoxRight, 0x06}, {kBoxLeft, left}, {kBoxBottom, 0xF1},
                                              {kFlags, kInUse | 0x08}}));
  }
}

// Triggered: 5 calls still, 21 shaking (the wobble showing frame + 2 at the
// end), sound 0x70 with the first fall step on the 26th call, then speeding
// up to 4 pixels a call after 15 steps; a contact's state is undone.
TEST(FallingLedge, ShakesThenFallsForGood) {
  for (const uint8_t frame : {uint8_t(0), uint8_t(3)}) {
    SCOPED_TRACE(int(frame));
    const Obj start = with(ledge(falling_ledge, frame), {{kFlags, kInUse | 0x08 | kDropTrigger}});
    Updates u(start);
    EXPECT_EQ(u.run()[kState], 0x2D);
    std::vector<int> falls;
    uint16_t y = y_of(start);
    for (int call = 1; call <= 42; ++call) {
      u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
      const Obj& obj = u.run();
      falls.push_back(y_of(obj) - y);
      y = y_of(obj);
      if (call == 26) {
        EXPECT_EQ(u.sound(), 0x70);
        EXPECT_EQ(obj[kFrame], frame + 2) << "the shake's last change";
      }
    }
    std::vector<int> expected(25, 0);
    expected.insert(expected.end(), {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4});
    EXPECT_EQ(falls, expected);
  }
  Updates reset(with(ledge(falling_ledge, 0), {{kState, 0x0A}, {kFlags, kInUse | kDropTrigger}}));
  EXPECT_EQ(reset.run(), with(ledge(falling_ledge, 0), {{kState, 0}, {kFlags, kInUse}}));
}

}  // namespace
