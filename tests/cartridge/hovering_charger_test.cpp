// Object type 0x21, the hovering charger of bank 32: its hidden first update,
// the second that faces the player, the watch window that starts the wind-up,
// the wind-up's sounds and the charge, the stun and the charge the other way,
// the vanishing and the hand-overs to the shared flights.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// A hovering charger past its first two updates, in `state`, watching from
// the player's screen position, in the window, its path resting for 5 calls.
Obj hovering(uint8_t state, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x21, hovering_charger),
                   {{kProps, 0x11}, {kFrame, 0x04}, {kTimer, 8}, {slot_offset(h_obj_row_frames), 5}, {slot_offset(h_obj_next_row), hover_path & 0xFF},
                    {slot_offset(h_obj_next_row) + 1, hover_path >> 8}, {kCounterFlags, 0x01}, {kState, state}, {kPrestep, 0},
                    {kScreenY, kPlayer}, {kScreenX, kPlayer + 0x20}}),
              bytes);
}

TEST(HoveringCharger, FirstUpdateHidesItAndSetsThePathUp) {
  const Obj spawned = with(hovering(0), {{kHandler, hovering_charger_start & 0xFF},
                                         {kHandler + 1, hovering_charger_start >> 8}});
  Updates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, hovering_charger_facing & 0xFF},
                                    {kHandler + 1, hovering_charger_facing >> 8}, {kBoxRight, 7}, {kBoxLeft, 0xF8},
                                    {kBoxBottom, 0xFB}, {slot_offset(h_obj_next_row) + 1, 0x43}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1},
                                    {kTimer, 8}, {kFlags, kInUse | 0x10}}));
}

// Shown again, facing the player by the screen X plus 0x2A: left of him
// (also just left of the screen, where the sum wraps) faces right, frame 6.
TEST(HoveringCharger, SecondUpdateFacesThePlayer) {
  struct Case {
    uint8_t screen_x;
    bool right;
  };
  for (const Case t : {Case{0x40, true}, {kPlayer, false}, {0x60, false}, {0xD6, true}, {0xD5, false}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj before = with(hovering(0), {{kScreenX, t.screen_x}, {kFlags, kInUse | 0x10},
                                          {kHandler, hovering_charger_facing & 0xFF},
                                          {kHandler + 1, hovering_charger_facing >> 8}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kFlags, kInUse}, {kHandler, hovering_charger & 0xFF},
                                     {kHandler + 1, hovering_charger >> 8}, {kCounterFlags, t.right ? 0x81 : 0x01},
                                     {kFrame, t.right ? 6 : 4}}));
  }
}

// The watch window: 24 pixels above to 23 below, the player 0-63 pixels left
// of the object or 1-64 right of it; only inside the view's window. A
// trigger turns to him and winds up with sound 0x79; out of reach in X the
// frame's side still follows him while it hovers.
TEST(HoveringCharger, TheWatchWindowStartsTheWindUp) {
  struct Case {
    const char* what;
    uint8_t screen_y, screen_x, flags;
    bool triggers;
    uint8_t frame, counter_flags;
  };
  const uint8_t in = kInUse, out = 0x01;
  for (const Case t : {Case{"24 below (dy E8)", kPlayer - 24, kPlayer + 10, in, true, 0x00, 0x01},
                       {"23 above (dy 17)", kPlayer + 23, kPlayer + 10, in, true, 0x00, 0x01},
                       {"24 above (dy 18)", kPlayer + 24, kPlayer + 10, in, false, 0x04, 0x01},
                       {"25 below (dy E7)", kPlayer - 25, kPlayer + 10, in, false, 0x04, 0x01},
                       {"63 right of him", kPlayer, kPlayer + 63, in, true, 0x00, 0x01},
                       {"64 right of him", kPlayer, kPlayer + 64, in, false, 0x04, 0x01},
                       {"64 left of him", kPlayer, kPlayer - 64, in, true, 0x02, 0x81},
                       {"65 left of him", kPlayer, kPlayer - 65, in, false, 0x06, 0x81},
                       {"level with him", kPlayer, kPlayer, in, true, 0x00, 0x01},
                       {"outside the window", kPlayer, kPlayer, out, false, 0x04, 0x01}}) {
    SCOPED_TRACE(t.what);
    const Obj before = hovering(0, {{kScreenY, t.screen_y}, {kScreenX, t.screen_x}, {kFlags, t.flags}});
    Updates u(before);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags);
    if (t.triggers) {
      EXPECT_EQ(obj, with(before, {{kFrame, t.frame}, {kCounterFlags, t.counter_flags}, {kState, 0x2D},
                                   {slot_offset(h_obj_countdown), 0x23}, {kTimer, 3}}));
      EXPECT_EQ(u.sound(), 0x79);
    } else {
      EXPECT_EQ(obj[kState], 0);
      EXPECT_EQ(obj[kTimer], 7) << "the toggle runs";
      EXPECT_EQ(obj[slot_offset(h_obj_row_frames)], 4) << "the path runs";
      EXPECT_EQ(u.sound(), 0);
    }
  }
}

// Triggered: 35 updates of wind-up in place (the toggle every 3), the sound
// 0x7A on the 35th, the first move of 2 pixels on the 36th; charging left
// across X 0100 borrows.
TEST(HoveringCharger, WindsUpThirtyFiveUpdatesThenCharges) {
  Updates u(hovering(0, {{kScreenX, kPlayer + 10}, {kX, 0x02}, {kX + 1, 0x01}}));
  u.run();
  for (int update = 1; update <= 35; ++update) {
    SCOPED_TRACE(update);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), 0x0102);
    EXPECT_EQ(u.sound(), update == 35 ? 0x7A : 0);
  }
  EXPECT_EQ(x_of(u.run()), 0x0100);
  EXPECT_EQ(x_of(u.run()), 0x00FE);
  EXPECT_EQ(u.obj()[kState], 0x2D);
}

// Stunned by 0x0B (frame 4) or 0x0C (frame 6): 40 updates in place out of
// the contact pass, then state 1 and the charge the other way at once.
TEST(HoveringCharger, StunThenChargesTheOtherWay) {
  struct Case {
    uint8_t code, frame, counter_flags;
  };
  for (const Case t : {Case{0x0B, 4, 0x01}, {0x0C, 6, 0x81}}) {
    SCOPED_TRACE(int(t.code));
    const Obj charging = hovering(t.code, {{kCounterFlags, t.counter_flags}, {slot_offset(h_obj_countdown), 0}});
    Updates u(charging);
    EXPECT_EQ(u.run(), with(charging, {{kFrame, t.frame}, {kHandler, hovering_charger_stunned & 0xFF},
                                       {kHandler + 1, hovering_charger_stunned >> 8}, {kState, 0}, {slot_offset(h_obj_countdown), 0x28},
                                       {kTimer, 8}}));
    for (int update = 1; update <= 40; ++update) {
      const Obj& obj = u.run();
      ASSERT_EQ(obj[kPrestep], 0x81);
      ASSERT_EQ(x_of(obj), 0x0100);
      ASSERT_EQ(obj[kState], update < 40 ? 0 : 1) << update;
    }
    const bool now_right = !(t.counter_flags & 0x80);
    EXPECT_EQ(u.obj()[kCounterFlags], t.counter_flags ^ 0x80);
    EXPECT_EQ(u.obj()[kFrame], now_right ? 2 : 0);
    EXPECT_EQ(x_of(u.run()), now_right ? 0x0102 : 0x00FE);
    EXPECT_EQ(u.obj()[kPrestep], 0x81);
  }
}

// 0x0A starts the vanishing in the same update (08:517C) and leaves 08:5184
// as the handler; the other codes hand it to the flights by their parity,
// 0x28 and 0x29 the other way round, at speed 3 from the arc's start.
TEST(HoveringCharger, ReactionsHandItToTheSharedServices) {
  Updates vanishing(hovering(0x0A));
  const Obj& gone = vanishing.run(defeat_object);
  EXPECT_EQ(handler_of(gone), defeat_step_marking_map);

  struct Case {
    uint8_t code, counter_flags;
    uint16_t handler;
    uint8_t frame;
  };
  for (const Case t : {Case{0x28, 0x01, drift_left, 8}, {0x29, 0x81, drift_right, 9}, {0x0D, 0x81, drift_left, 9},
                       {0x0E, 0x01, drift_right, 8}, {0x2E, 0x01, drift_right, 8}, {0x3F, 0x01, drift_left, 8}}) {
    SCOPED_TRACE(int(t.code));
    const Obj before = hovering(t.code, {{kCounterFlags, t.counter_flags}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kHandler, t.handler & 0xFF}, {kHandler + 1, t.handler >> 8}, {slot_offset(h_obj_motion_index), 0},
                                     {slot_offset(h_obj_speed), 3}, {kFrame, t.frame}}));
  }
}

}  // namespace
