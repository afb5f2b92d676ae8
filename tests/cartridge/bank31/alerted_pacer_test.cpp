// The alerted pacers of handler 7933 (types 0x1D and 0x10) of bank 31, an
// update at a time on both engines: the start, the wait turned towards the
// player, what sets them going, the active phase of 224 calls, the
// knock-aways and the defeat, each with the object alert.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj spawned(uint8_t type = 0x1D, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(type, alerted_pacer), {{kProps, 0xD0}, {kBoxTop, 0}, {kBoxBottom, 0}, {kFrame, 0},
                                                 {kAttr, 0x06}, {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0}}),
              bytes);
}

// What the start leaves: waiting, the waiting box and contact kind, the
// animation due on the next call.
Obj waiting(uint8_t type = 0x1D, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(spawned(type), {{kState, 0x30}, {slot_offset(h_pacer_phase), 0x30}, {kBoxRight, 0x04}, {kBoxLeft, 0xFB},
                                   {kBoxBottom, 0xFC}, {kBoxTop, 0xF4}, {kWork, 4}, {kTimer, 1}}),
              bytes);
}

// Both machines with the alert at `alert` and the player's screen X at 0x50.
Updates pacing(const Obj& obj, uint8_t alert = 0) {
  return Updates(obj, [alert](QVContext* c) { memory(c, w_object_alert) = alert; });
}

TEST(AlertedPacer, StartWaitsWithTheWaitingBox) {
  Updates u = pacing(spawned());
  EXPECT_EQ(u.run(), waiting());
}

// Turned towards the player by the screen X + 0x2A test (0xD6-0xFF count as
// left of him); frame 0 for 24 calls and 1 for 32, 2 on facing right, 0x0C
// on for type 0x10.
TEST(AlertedPacer, WaitingFacesThePlayerAndIdles) {
  struct Case {
    uint8_t type, screen_x, counter_flags, base;
  };
  for (const Case t : {Case{0x1D, 0x20, 0x81, 2}, {0x1D, 0x80, 0x01, 0}, {0x1D, 0xE0, 0x81, 2}, {0x10, 0x80, 0x01, 0x0C},
                       {0x10, 0x40, 0x81, 0x0E}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.type) << " at " << int(t.screen_x));
    Updates u = pacing(waiting(t.type, {{kScreenX, t.screen_x}}));
    std::vector<uint8_t> frames;
    for (int call = 0; call < 57; ++call) frames.push_back(u.run()[kFrame]);
    std::vector<uint8_t> expected;
    for (const auto& [frame, calls] : {std::pair<uint8_t, int>{t.base, 24}, {uint8_t(t.base + 1), 32}, {t.base, 1}}) {
      expected.insert(expected.end(), calls, frame);
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(u.obj()[kCounterFlags], t.counter_flags);
    EXPECT_EQ(u.obj()[kState], 0x30);
  }
}

// What the call that goes active leaves: no step and no picture.
Obj gone_active(const Obj& before, uint8_t row, uint8_t top, uint8_t bottom) {
  return with(before, {{kState, 0x2D}, {slot_offset(h_obj_motion_index), row}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_pacer_phase), 0x2D}, {slot_offset(h_obj_countdown), 0xDF},
                       {kWork, 8}, {kTimer, 1}, {kBoxTop, top}, {kBoxBottom, bottom}, {kProps, 0xD4}});
}

// The alert, a shaking ground or a contact's state of its own set it going:
// the alert raised, sound 0x66, the loop's row by the facing, the taller box
// of its type.
TEST(AlertedPacer, GoesActiveOnTheAlertTheShakeOrAContact) {
  struct Case {
    const char* what;
    uint8_t type, alert, effect_timer, state, screen_x;
    uint8_t row, top, bottom;
  };
  for (const Case& t : {Case{"the alert", 0x1D, 0x38, 0, 0x30, 0x80, 0x00, 0xE4, 0x00},
                        Case{"the shake", 0x1D, 0, 0x10, 0x30, 0x20, 0x70, 0xE4, 0x00},
                        Case{"a contact", 0x10, 0, 0, 0x11, 0x80, 0x00, 0xF0, 0x0C},
                        Case{"a contact facing right", 0x10, 0, 0, 0x06, 0x20, 0x70, 0xF0, 0x0C}}) {
    SCOPED_TRACE(t.what);
    const Obj before = waiting(t.type, {{kState, t.state}, {kScreenX, t.screen_x},
                                        {kCounterFlags, t.row ? 0x81 : 0x01}});
    Updates u(before, [&](QVContext* c) {
      memory(c, w_object_alert) = t.alert;
      memory(c, w_effect_timer) = t.effect_timer;
    });
    EXPECT_EQ(u.run(), gone_active(before, t.row, t.top, t.bottom));
    EXPECT_EQ(u.byte(w_object_alert), 0x2D);
    EXPECT_EQ(u.sound(), 0x66);
  }
  Updates calm = pacing(waiting(0x1D, {{kScreenX, 0x80}}));
  EXPECT_EQ(calm.run()[kState], 0x30) << "nothing sets it going";
}

// 224 calls from the one that goes active: sound 0x66 on it and on the
// 32nd, 96th and 160th after it; frame 9 for 7 calls, then 4, 5, 4; the
// loop run twice brings it back to its X facing the other way, and the
// last call clears the alert and ends the phase.
TEST(AlertedPacer, ActivePhaseLasts224Calls) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    SCOPED_TRACE(int(facing));
    const Obj before = waiting(0x1D, {{kState, 0x12}, {kCounterFlags, facing}});
    Updates u = pacing(before);
    std::vector<int> sounds;
    std::vector<uint8_t> frames;
    int farthest = 0;
    for (int call = 1; call <= 224; ++call) {
      u.on_both([](QVContext* c) { memory(c, h_sfx_request + 1) = 0; });
      const Obj& obj = u.run();
      if (u.sound() == 0x66) sounds.push_back(call);
      if (call <= 31) frames.push_back(obj[kFrame] & ~2);
      farthest = std::max(farthest, std::abs(int(obj[kX] | obj[kX + 1] << 8) - 0x0100));
      if (call < 224) {
        ASSERT_EQ(obj[kState], 0x2D) << call;
      }
    }
    EXPECT_EQ(sounds, (std::vector<int>{1, 33, 97, 161}));
    std::vector<uint8_t> expected = {0};
    for (const auto& [frame, hold] : {std::pair{9, 7}, {4, 2}, {5, 13}, {4, 8}}) expected.insert(expected.end(), hold, frame);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(farthest, 34);
    const Obj& end = u.obj();
    EXPECT_EQ(end[kX] | end[kX + 1] << 8, 0x0100);
    EXPECT_EQ(end[kCounterFlags] & 0x80, ~facing & 0x80);
    EXPECT_EQ(end[kState], 0);
    EXPECT_EQ(end[slot_offset(h_pacer_phase)], 0);
    EXPECT_EQ(u.byte(w_object_alert), 0);
  }
}

// A contact's state during the phase puts it back to 0x2D and goes on in
// the same call without starting again.
TEST(AlertedPacer, AContactDuringThePhaseResumesIt) {
  Updates u = pacing(waiting(0x1D, {{kState, 0x12}}));
  for (int call = 0; call < 10; ++call) u.run();
  const uint8_t count = u.obj()[slot_offset(h_obj_countdown)];
  u.on_both([](QVContext* c) { memory(c, h_obj + kState) = 0x14; });
  EXPECT_EQ(u.run()[kState], 0x2D);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], count - 1);
}

// States 4 and 5: the shared drift to the right and left for good, the
// alert at its picture (8, 0x0A facing right), 0x0C on for type 0x10.
TEST(AlertedPacer, KnockedAwayRaisesTheAlert) {
  struct Case {
    uint8_t type, state, counter_flags;
    uint16_t drift;
    uint8_t alert, frame;
  };
  for (const Case t : {Case{0x1D, 4, 0x87, spawn_then_drift_right, 0x0A, 0x0A},
                       {0x1D, 5, 0x07, spawn_then_drift_left, 0x08, 0x08},
                       {0x10, 4, 0x03, spawn_then_drift_right, 0x08, 0x14}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.type) << " state " << int(t.state));
    const Obj before = waiting(t.type, {{kState, t.state}, {kCounterFlags, t.counter_flags}});
    Updates u = pacing(before);
    EXPECT_EQ(u.run(), with(before, {{kHandler, t.drift & 0xFF}, {kHandler + 1, t.drift >> 8},
                                     {kCounterFlags, t.counter_flags & 0xF0}, {kFrame, t.frame}, {slot_offset(h_obj_motion_index), 0},
                                     {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}}));
    EXPECT_EQ(u.byte(w_object_alert), t.alert);
  }
}

TEST(AlertedPacer, DefeatRaisesTheAlert) {
  Updates u = pacing(waiting(0x1D, {{kState, 0x0A}}));
  const Obj& obj = u.run(defeat_with_piece);
  EXPECT_EQ(u.byte(w_object_alert), 0x38);
  EXPECT_EQ(handler_of(obj), defeat_step);
}

}  // namespace
