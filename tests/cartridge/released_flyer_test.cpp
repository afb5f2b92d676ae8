// Type 0x3B, the flyer that a flyer spawner releases: the hop and the pause
// by its record (31 updates moving right, 64 moving left), the flight with
// its bob and its turn toward the player every 8 updates, the attack
// decision at the end of each bob, the hover, dive and climb with their
// drift, and the flights away by contact code and by the arena opponent's
// last hit.

#include <algorithm>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// As the spawn leaves it from record 3E:4CCC (moving right) or 3E:4CB7
// (moving left), at the spawner's position.
Obj spawned_flyer(bool right) {
  return with(object(0x3B, released_flyer_hop),
              {{kFlags, 0x43}, {kMapRef, 0}, {kMapRef + 1, 0}, {kSubstate, 0}, {kProps, 0x28}, {kBoxTop, 0xF3},
               {kBoxBottom, 0xFC}, {kBoxLeft, 0xFC}, {kBoxRight, 0x03}, {kFrame, right ? 0x10 : 0x0E},
               {kAttr, 0x06}, {kFrameTable, 0xC7}, {kFrameTable + 1, 0x5A}, {kTimer, 6}, {kWork, 0},
               {slot_offset(h_obj_countdown), 0x70}, {slot_offset(h_released_flyer_dives), right ? 0 : 7}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0},
               {kCounterFlags, right ? 0x80 : 0x00}, {kState, 0}, {kPrestep, 0}});
}

// In its main handler, at screen (0x30, 0x50), BYTES changed.
Obj fighting(std::initializer_list<std::pair<int, int>> bytes) {
  const Obj obj = with(spawned_flyer(false), {{kHandler, released_flyer_fight & 0xFF},
                                              {kHandler + 1, released_flyer_fight >> 8}, {kWork, 4},
                                              {slot_offset(h_obj_countdown), 0}, {slot_offset(h_released_flyer_dives), 0}, {kTimer, 0x40}, {kScreenY, 0x30},
                                              {kScreenX, 0x50}});
  return with(obj, bytes);
}

// The screen position as the slot loop would compute it after each update
// (Y 00A0 at screen row 0x30, X 0100 at column 0x50).
void track_screen(QVContext* c) {
  memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0x70);
  memory(c, h_obj + kScreenX) = uint8_t(memory(c, h_obj + kX) - 0xB0);
}

// The hop: 48 updates, 96 pixels sideways and 24 down, then the pause until
// the countdown meets 0x21 moving right, 0 moving left; out of the contact
// pass throughout, the frame's bit 0 every 6 updates, the opponent's last
// hit ignored. Then the fight from its first frame pair.
TEST(ReleasedFlyer, HopsThenPausesThirtyOneUpdatesRightSixtyFourLeft) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right);
    TranslatedUpdates u(spawned_flyer(right), [](QVContext* c) { memory(c, w_arena_final_hit) = 1; });
    int updates = 0;
    while (handler_of(u.obj()) != released_flyer_fight && updates < 200) {
      u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
      const Obj& obj = u.run(kReturnMarker, quiet);
      ++updates;
      ASSERT_EQ(obj[kPrestep], 0x81) << updates;
      ASSERT_EQ(u.sound(), 0) << updates;
      if (updates == 6) {
        EXPECT_EQ(obj[kFrame], spawned_flyer(right)[kFrame] ^ 1);
      }
      if (updates == 48) {
        EXPECT_EQ(x_of(obj), right ? 0x0100 + 96 : 0x0100 - 96);
        EXPECT_EQ(y_of(obj), 0x00A0 + 24);
        EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x40);
      }
      if (updates > 48) {
        ASSERT_EQ(x_of(obj), right ? 0x0100 + 96 : 0x0100 - 96) << updates;
        ASSERT_EQ(y_of(obj), 0x00A0 + 24) << updates;
      }
    }
    EXPECT_EQ(updates, 48 + (right ? 31 : 64));
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(u.obj()[kWork], 4);
    EXPECT_EQ(u.obj()[kTimer], 1);
    EXPECT_EQ(u.obj()[kState], 0);
    // The last hit counts from the first update of the fight.
    const Obj& obj = u.run(kReturnMarker, quiet);
    EXPECT_EQ(handler_of(obj), released_flyer_knocked_flight);
    EXPECT_EQ(obj[kState], 2);
    EXPECT_EQ(u.sound(), 0xB5);
  }
}

// The flight: 2 pixels an update, the bob's 31 steps (5 pixels down and
// back), every 8 updates a turn toward the player with the other frame of
// that side.
TEST(ReleasedFlyer, FliesBobbingAndTurnsTowardThePlayerEveryEightUpdates) {
  TranslatedUpdates u(fighting({{kTimer, 1}, {kScreenX, 0x30}}));
  std::vector<int> frames, ys, xs;
  for (int update = 1; update <= 31; ++update) {
    if (update == 10) u.on_both([](QVContext* c) { memory(c, w_player_screen_x) = 0x10; });
    const Obj& obj = u.run();
    frames.push_back(obj[kFrame]);
    ys.push_back(y_of(obj) - 0xA0);
    xs.push_back(x_of(obj));
  }
  // Right toward the player (frames 10, 11), left from the 17th update.
  const std::vector<int> expected_frames = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x11, 0x11, 0x11,
                                            0x11, 0x11, 0x11, 0x11, 0x11, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E, 0x0E,
                                            0x0E, 0x0E, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F};
  EXPECT_EQ(frames, expected_frames);
  EXPECT_EQ(xs[15], 0x0100 + 32);
  EXPECT_EQ(xs[30], 0x0100 + 32 - 30);
  EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 5);
  EXPECT_EQ(ys[30], 0);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 31);
  EXPECT_EQ(u.obj()[kCounterFlags], 0x00);
}

// At the bob's end marker, the decision: with the chance (bit 0 of the
// divider), the player in the normal form, 1 to 104 pixels lower and from 95
// pixels left of the flyer to 96 right of it, the hover starts without a
// move; otherwise the next bob starts at once.
TEST(ReleasedFlyer, AttacksAPlayerBelowWithinReachAtTheEndOfABob) {
  struct Case {
    const char* what;
    uint8_t chance, alt_form, player_y, player_x;
    bool attacks;
    uint8_t counter_flags;
  };
  for (const Case t : {Case{"just below", 1, 0, 0x31, 0x50, true, 0x00},
                       Case{"104 below", 1, 0, 0x98, 0x50, true, 0x00},
                       Case{"105 below", 1, 0, 0x99, 0x50, false, 0x00},
                       Case{"level", 1, 0, 0x30, 0x50, false, 0x00},
                       Case{"above", 1, 0, 0x20, 0x50, false, 0x00},
                       Case{"95 left of it", 1, 0, 0x60, uint8_t(0x50 - 95), true, 0x00},
                       Case{"96 left of it", 1, 0, 0x60, uint8_t(0x50 - 96), false, 0x00},
                       Case{"96 right of it", 1, 0, 0x60, 0x50 + 96, true, 0x80},
                       Case{"97 right of it", 1, 0, 0x60, 0x50 + 97, false, 0x00},
                       Case{"no chance", 0, 0, 0x60, 0x50, false, 0x00},
                       Case{"alternate form", 1, 1, 0x60, 0x50, false, 0x00}}) {
    SCOPED_TRACE(t.what);
    const Obj before = fighting({{slot_offset(h_obj_motion_index), 31}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      memory(c, w_player_screen_y) = t.player_y;
      memory(c, w_player_screen_x) = t.player_x;
      memory(c, w_alt_tileset_active) = t.alt_form;
    });
    if (t.alt_form == 0) {
      u.run(released_flyer_fight.chance);
      u.on_both([&](QVContext* c) {
        c->a = t.chance;
        run_on_until(c, kReturnMarker, c == u.c() ? Engine::dispatcher : Engine::interpreter);
      });
    } else {
      u.run();
    }
    const auto at = [&](int offset) { return u.byte(uint16_t(h_obj + offset)); };
    EXPECT_EQ(at(kState), t.attacks ? 0x2D : 0);
    EXPECT_EQ(at(kCounterFlags), t.counter_flags);
    EXPECT_EQ(at(slot_offset(h_obj_motion_index)), t.attacks ? 31 : 1);
    EXPECT_EQ(at(kTimer), t.attacks ? 6 : 0x3F);
    EXPECT_EQ(at(slot_offset(h_obj_countdown)), t.attacks ? 0x14 : 0);
    EXPECT_EQ(at(kX) | at(kX + 1) << 8, t.attacks ? 0x0100 : 0x0100 - 2);
    EXPECT_EQ(at(kY), 0xA0);
  }
}

// The hover (20 updates, 0x98 at its end), the dive 2 pixels an update until
// the player is less than 20 pixels lower, then the climb twice as long a
// pixel an update: back at the height the dive began, 14 pixels higher for
// the first dive of a flyer from 3E:4CB7 (its counter starting at 7).
TEST(ReleasedFlyer, HoversDivesAndClimbsBack) {
  for (const uint8_t first_count : {0, 7}) {
    SCOPED_TRACE(int(first_count));
    TranslatedUpdates u(fighting({{kState, 0x2D}, {slot_offset(h_obj_countdown), 0x14}, {slot_offset(h_released_flyer_dives), first_count}, {kTimer, 6}}));
    int tick = 0;
    const auto each = [&tick](QVContext* c) {
      track_screen(c);
      quiet(c);
      memory(c, h_frame_tick) = uint8_t(tick);
    };
    for (int update = 1; update <= 20; ++update, ++tick) {
      const Obj& obj = u.run(kReturnMarker, each);
      ASSERT_EQ(y_of(obj), 0x00A0) << update;
      ASSERT_EQ(x_of(obj), 0x0100) << update;
      ASSERT_EQ(u.sound(), update == 20 ? 0x98 : 0) << update;
    }
    int dives = 0;
    while (u.obj()[kState] == 0x2D && dives < 40) {
      u.run(kReturnMarker, each);
      ++tick;
      if (u.obj()[kState] == 0x2D) ++dives;
    }
    EXPECT_EQ(dives, 7);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 + 14);
    EXPECT_EQ(u.obj()[slot_offset(h_released_flyer_dives)], 2 * (first_count + 7));
    int climbs = 0;
    while (u.obj()[kState] == 0x2E && climbs < 60) {
      u.run(kReturnMarker, each);
      ++tick;
      if (u.obj()[kState] == 0x2E) ++climbs;
    }
    EXPECT_EQ(climbs, 2 * (first_count + 7));
    EXPECT_EQ(u.obj()[kState], 0);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 - 2 * first_count);
  }
}

// The drift of the dive and the climb: a pixel toward its facing, turning
// without a move at screen X 0x10 and 0xA0.
TEST(ReleasedFlyer, DriftsAndTurnsAtTheScreensEdges) {
  struct Case {
    uint8_t facing, screen_x;
    uint16_t x_after;
    uint8_t facing_after;
  };
  for (const Case t : {Case{0x00, 0x10, 0x00FF, 0x00}, Case{0x00, 0x0F, 0x0100, 0x80},
                       Case{0x80, 0x9F, 0x0101, 0x80}, Case{0x80, 0xA0, 0x0100, 0x00}}) {
    SCOPED_TRACE(testing::Message() << int(t.facing) << " " << int(t.screen_x));
    TranslatedUpdates u(fighting({{kState, 0x2D}, {kCounterFlags, t.facing}, {kScreenX, t.screen_x}}),
                        [](QVContext* c) { memory(c, w_player_screen_y) = 0x80; });
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[kCounterFlags], t.facing_after);
    EXPECT_EQ(y_of(obj), 0x00A2);
    EXPECT_EQ(obj[slot_offset(h_released_flyer_dives)], 1);
  }
}

// A contact in any state of the fight: codes 1-3 (also forced by the
// opponent's last hit) send it up and away from the player with 0xB5, any
// other code along the fall-away arc away from him, in the same update.
TEST(ReleasedFlyer, ContactsSendItAwayFromThePlayer) {
  struct Case {
    uint8_t state, final_hit, screen_x;
    uint16_t handler;
    uint8_t frame, counter_flags, speed, sound;
  };
  for (const Case t : {Case{1, 0, 0x30, released_flyer_knocked_flight, 0x0E, 0x00, 2, 0xB5},
                       Case{3, 0, 0x70, released_flyer_knocked_flight, 0x10, 0x80, 2, 0xB5},
                       Case{0x2D, 1, 0x70, released_flyer_knocked_flight, 0x10, 0x80, 2, 0xB5},
                       Case{0x2E, 1, 0x30, released_flyer_knocked_flight, 0x0E, 0x00, 2, 0xB5},
                       Case{8, 0, 0x30, drift_left, 0x12, 0x80, 3, 0},
                       Case{0x0A, 0, 0x70, drift_right, 0x12, 0x80, 3, 0},
                       Case{0x29, 0, 0x50, drift_right, 0x12, 0x80, 3, 0},
                       Case{0x2C, 0, 0x30, drift_left, 0x12, 0x80, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.final_hit));
    TranslatedUpdates u(fighting({{kState, t.state}, {kScreenX, t.screen_x}, {kCounterFlags, 0x80},
                                  {slot_offset(h_obj_motion_index), 9}, {slot_offset(h_obj_countdown), 5}}),
                        [&](QVContext* c) { memory(c, w_arena_final_hit) = t.final_hit; });
    const Obj& obj = u.run();
    EXPECT_EQ(handler_of(obj), t.handler);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags);
    EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], t.speed);
    EXPECT_EQ(obj[kState], t.final_hit ? 2 : t.state);
    EXPECT_EQ(u.sound(), t.sound);
    EXPECT_EQ(x_of(obj), 0x0100);
    EXPECT_EQ(y_of(obj), 0x00A0);
  }
}

// Knocked away it rises faster and faster (the last step, 3 pixels, kept)
// and drifts 2 pixels an update, out of the contact pass.
TEST(ReleasedFlyer, KnockedAwayRisesFasterAndDrifts) {
  TranslatedUpdates u(fighting({{kHandler, released_flyer_knocked_flight & 0xFF},
                                {kHandler + 1, released_flyer_knocked_flight >> 8}, {kState, 2}, {kTimer, 6}}));
  const std::vector<int> rise = {0, 0, 0, -1, 0, 0, -1, 0, -1, 0, -1, -1, -1, -2, -3, -3, -3};
  int y = 0xA0;
  for (size_t update = 0; update < rise.size(); ++update) {
    const Obj& obj = u.run();
    y += rise[update];
    ASSERT_EQ(y_of(obj), y) << update;
    ASSERT_EQ(x_of(obj), 0x0100 - 2 * int(update + 1)) << update;
    ASSERT_EQ(obj[kPrestep], 0x81) << update;
    if (update == 5) {
      EXPECT_EQ(obj[kFrame], 0x0F);
    }
  }
}

}  // namespace
