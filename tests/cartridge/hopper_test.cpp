// Object type 0x29, the hopper of bank 32: its start, the wait with its
// kind's return and its ground, the turn to the player or the series of three
// hops, the rise with its ceiling and wall, the fall and landings, the fall
// after the ground is lost, and the set-up and running of every reaction of
// its state table.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

// A hopper in `state` on the fixtures' floor at X 0100, facing left, far
// right of the player on the screen, its props with bits 6 and 7 set and a
// kind of 0x23 so that a written kind shows; its box as its start sets it.
Obj hopper_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x29, hopper),
              {{kProps, 0xE3}, {kBoxTop, 0xF4}, {kBoxBottom, 0}, {kBoxLeft, 0xFA}, {kBoxRight, 5}, {kFrame, 0x00},
               {kTimer, 0x10}, {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0}, {kScreenY, kPlayer},
               {kScreenX, kPlayer + 0x60}});
}

// Codes 0x00, 0x0E and the unused ones start it: the shared fall (0x30) with
// the standing frame of its facing, no speed, its box's sides and kind 0x10;
// the fall's index is left as the slot had it.
TEST(Hopper, StartSetsUpTheFall) {
  for (const uint8_t code : {0x00, 0x0E, 0x1D, 0x2A, 0x2F, 0x3B, 0x58, 0x5C}) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(code) << " facing " << int(facing));
      const Obj before = with(hopper_in(code, facing), {{kBoxLeft, 0x77}, {kBoxRight, 0x77}});
      Updates u(before);
      EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kFrame, facing & 0x80 ? 6 : 0}, {slot_offset(h_obj_speed), 0},
                                       {kBoxLeft, 0xFA}, {kBoxRight, 5}, {kProps, 0xD0}}));
    }
  }
}

// The wait: 48 updates with the frame toggling every 8, the kind back in the
// 10th, the ground asked for in every update but the last; without ground it
// falls (0x11); the strong shake ends it at once (0x1A).
TEST(Hopper, WaitsOnItsGround) {
  Updates set_up(hopper_in(0x01, 0x81));
  EXPECT_EQ(set_up.run(), with(hopper_in(0x01, 0x81), {{kState, 0x31}, {kFrame, 6}, {slot_offset(h_obj_countdown), 0x30}, {kTimer, 8}}));

  Updates u(with(hopper_in(0x31), {{slot_offset(h_obj_countdown), 0x30}, {kTimer, 8}, {kY, 0xA3}}));
  for (int run = 1; run <= 47; ++run) {
    SCOPED_TRACE(run);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0x31);
    EXPECT_EQ(obj[kFrame], (run / 8) & 1);
    EXPECT_EQ(obj[kProps], run < 10 ? 0xE3 : 0xEB);
    EXPECT_EQ(y_of(obj), 0x00A0) << "on the floor's top";
  }
  Updates air(with(hopper_in(0x31), {{slot_offset(h_obj_countdown), 0x30}}), [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; });
  EXPECT_EQ(air.run(), with(hopper_in(0x31), {{slot_offset(h_obj_countdown), 0x2F}, {kTimer, 0x0F}, {kProps, 0xAB}, {kState, 0x11}}));
  Updates last(with(hopper_in(0x31), {{slot_offset(h_obj_countdown), 1}, {kScreenX, kPlayer}}),
               [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; });
  EXPECT_EQ(last.run()[kState], 0x2D) << "no ground asked for in the last update";
  for (const auto& [shake, state] : std::vector<std::pair<uint8_t, uint8_t>>{{0x0F, 0x31}, {0x10, 0x1A}}) {
    Updates shaken(with(hopper_in(0x31), {{slot_offset(h_obj_countdown), 0x30}}), [&](QVContext* c) { memory(c, w_effect_timer) = shake; });
    const Obj& obj = shaken.run();
    EXPECT_EQ(obj[kState], state);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], state == 0x1A ? 0x30 : 0x2F) << "no count under the shake";
  }
}

// The wait's end compares both screen X + 0x2A: the player behind it turns
// it (kind 0x10, the wait again); in front of it (level with him counting as
// right of him) it starts three hops with frame 2 or 8 and sound 0x68 in the
// effect byte alone.
TEST(Hopper, TurnsToThePlayerOrHopsAtHim) {
  struct Case {
    const char* what;
    uint8_t screen_x, facing;
    bool hops;
    uint8_t counter_flags, frame;
  };
  for (const Case t : {Case{"left of him, facing left", kPlayer - 1, 0x01, false, 0x81, 0},
                       {"left of him, facing right", kPlayer - 1, 0x81, true, 0x81, 8},
                       {"level with him, facing left", kPlayer, 0x01, true, 0x01, 2},
                       {"level with him, facing right", kPlayer, 0x81, false, 0x01, 0},
                       {"just left of the screen, facing right", 0xD6, 0x81, true, 0x81, 8}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(hopper_in(0x31, t.facing), {{slot_offset(h_obj_countdown), 1}, {kScreenX, t.screen_x}, {kTimer, 5}});
    Updates u(before, [](QVContext* c) { put(c, h_sfx_request, {0x12, 0x00}); });
    const Obj& obj = u.run();
    if (t.hops) {
      EXPECT_EQ(obj, with(before, {{kState, 0x2D}, {kFrame, t.frame}, {kTimer, 4}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_hopper_hops), 3},
                                   {slot_offset(h_obj_countdown), 0x16}, {kProps, 0xA3}}));
      EXPECT_EQ(u.sound(), 0x68);
      EXPECT_EQ(u.byte(h_sfx_request), 0x12) << "the other byte kept";
    } else {
      EXPECT_EQ(obj, with(before, {{kState, 0x01}, {kCounterFlags, t.counter_flags}, {kTimer, 4}, {slot_offset(h_obj_countdown), 0},
                                   {kProps, 0xD0}}));
    }
  }
}

// The rise: 21 updates of its table (40 pixels in the first 14, then level)
// with a pixel ahead each, 0x2E on the 22nd.
TEST(Hopper, RisesTwentyOneFramesThenFalls) {
  const Obj rising = with(hopper_in(0x2D), {{slot_offset(h_obj_countdown), 0x16}, {slot_offset(h_obj_motion_index), 0}});
  Updates u(rising);
  for (int run = 1; run <= 21; ++run) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kState], 0x2D) << run;
    EXPECT_EQ(x_of(obj), 0x0100 - run);
    if (run == 14) {
      EXPECT_EQ(y_of(obj), 0x00A0 - 40);
    }
  }
  EXPECT_EQ(y_of(u.obj()), 0x00A0 - 40);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 15) << "the index stays at the end mark";
  const Obj risen = u.obj();
  EXPECT_EQ(u.run(), with(risen, {{kState, 0x2E}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}));
}

// A ceiling stops the rise before its step (0x15 facing left, 0x14 right,
// speed 1 for the fall back); a wall ahead after its step (0x08, 0x09)
// without the pixel ahead.
TEST(Hopper, CeilingsAndWallsStopTheRise) {
  const auto ceiling = [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; };
  const auto wall_left = [](QVContext* c) { block(c, player::kFloorRow - 1, 15) = kSolid; };
  const auto wall_right = [](QVContext* c) { block(c, player::kFloorRow - 1, 17) = kSolid; };
  struct Case {
    const char* what;
    uint16_t x;
    uint8_t facing;
    std::function<void(QVContext*)> map;
    uint8_t state;
    uint16_t y_after, x_after;
  };
  for (const Case& t : {Case{"ceiling, facing left", 0x0108, 0x01, ceiling, 0x15, 0x00A0, 0x0108},
                        {"ceiling, facing right", 0x0108, 0x81, ceiling, 0x14, 0x00A0, 0x0108},
                        {"wall 6 left", 0x0105, 0x01, wall_left, 0x08, 0x00A0 - 5, 0x0105},
                        {"wall 5 right", 0x010B, 0x81, wall_right, 0x09, 0x00A0 - 5, 0x010B}}) {
    SCOPED_TRACE(t.what);
    const Obj before =
        with(hopper_in(0x2D, t.facing), {{slot_offset(h_obj_countdown), 0x16}, {slot_offset(h_obj_motion_index), 0}, {kX, t.x & 0xFF}, {kX + 1, t.x >> 8}});
    Updates u(before, t.map);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(y_of(obj), t.y_after);
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], t.state < 0x10 ? 0x77 : 1);
  }
}

// The fall to the floor's top; six updates on the ground, the landing's
// included; the next hop (with its sound) while hops are left, the wait's
// set-up after the third; a wall ahead in the fall gives 0x15 (facing left)
// or 0x14 (right) without the pixel ahead.
TEST(Hopper, LandsAndHopsAgainUntilTheThird) {
  for (const auto& [hops, state] : std::vector<std::pair<uint8_t, uint8_t>>{{2, 0x2D}, {1, 0x01}}) {
    SCOPED_TRACE(int(hops));
    Updates u(with(hopper_in(0x2E), {{kY, 0xA2}, {slot_offset(h_obj_countdown), 6}, {slot_offset(h_hopper_hops), hops}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xA3}}));
    const Obj& landed = u.run();
    EXPECT_EQ(y_of(landed), 0x00A0);
    EXPECT_EQ(landed[kProps], 0xE3);
    for (int run = 2; run <= 5; ++run) ASSERT_EQ(u.run()[kState], 0x2E) << run;
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], state);
    EXPECT_EQ(obj[slot_offset(h_hopper_hops)], hops - 1);
    EXPECT_EQ(u.sound(), state == 0x2D ? 0x68 : 0);
    if (state == 0x2D) {
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x16);
      EXPECT_EQ(obj[kProps], 0xA3);
    }
  }
  Updates falling(with(hopper_in(0x2E), {{kY, 0x80}, {slot_offset(h_obj_motion_index), 15}}));
  const Obj& obj = falling.run();
  EXPECT_EQ(y_of(obj), 0x0084) << "the last step again";
  EXPECT_EQ(x_of(obj), 0x00FF);
  struct Walled {
    uint8_t facing, x, state;
  };
  for (const Walled t : {Walled{0x01, 0x00, 0x15}, {0x81, 0x0B, 0x14}}) {
    const Obj before = with(hopper_in(0x2E, t.facing), {{kY, 0x94}, {kX, t.x}, {slot_offset(h_obj_motion_index), 0}});
    Updates walled(before, [](QVContext* c) {
      block(c, player::kFloorRow - 1, 15) = kSolid;
      block(c, player::kFloorRow - 1, 17) = kSolid;
    });
    EXPECT_EQ(walled.run(), with(before, {{kY, 0x95}, {slot_offset(h_obj_motion_index), 1}, {kState, t.state}}));
  }
}

// The ground lost (0x11): the shared fall (0x41) from its first step, which
// toggles the frame every second update.
TEST(Hopper, FallsWhenTheGroundIsLost) {
  Updates u(hopper_in(0x11));
  EXPECT_EQ(u.run(), with(hopper_in(0x11), {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}}));
  Updates falling(with(hopper_in(0x41), {{kTimer, 1}}));
  EXPECT_EQ(falling.run(fall_on_signed_arc), with(hopper_in(0x41), {{kTimer, 2}, {kFrame, 1}}));
}

// The shared fall of state 0x30 with the index a slot's earlier object left
// beyond its table runs alike on both engines.
TEST(Hopper, TheStartFallWithAStaleIndex) {
  Updates u(with(hopper_in(0x30), {{slot_offset(h_obj_motion_index), 0x42}, {kY, 0x60}}));
  u.run();
}

// Each event's set-up as the state table leads it.
TEST(Hopper, EventSetUps) {
  const auto flight = [](uint8_t state, uint8_t speed) {
    return std::vector<std::pair<int, int>>{{kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), speed}, {slot_offset(h_obj_drops), 1},
                                            {kPrestep, 0x81}};
  };
  const auto bounce = [](uint8_t state) {
    return std::vector<std::pair<int, int>>{{kState, state}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2},
                                            {slot_offset(h_obj_countdown), 4}, {kProps, 0xC0}};
  };
  const auto stunned_kind = std::vector<std::pair<int, int>>{{kProps, 0xC0}};
  expect_event_set_ups(
      [](uint8_t code, uint8_t facing) { return hopper_in(code, facing); },
      {{0x02, 3, 9, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}, {kProps, 0xD0}}, kReturnMarker},
       {0x03, 3, 9, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}, {kProps, 0xD0}}, kReturnMarker},
       {0x04, 3, 9, flight(0x34, 3), kReturnMarker, true},
       {0x05, 3, 9, flight(0x35, 3), kReturnMarker, true},
       {0x29, 3, 9, flight(0x34, 2), kReturnMarker, true},
       {0x28, 3, 9, flight(0x35, 2), kReturnMarker, true},
       {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_right},
       {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}}, keep_at_player_left},
       {0x08, 4, 5, bounce(0x38), kReturnMarker},
       {0x0B, 4, 5, bounce(0x38), kReturnMarker},
       {0x09, 4, 5, bounce(0x39), kReturnMarker},
       {0x0C, 4, 5, bounce(0x39), kReturnMarker},
       {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kFlags, kInUse}}, check_ground_else_12},
       {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}, rise_step},
       {0x12, -1, -1, plus(stunned_kind, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}}), fall_to_state_0f},
       {0x13, 0, 6, {{kState, 0x43}, {slot_offset(h_obj_countdown), 0x30}, {kTimer, 2}}, kReturnMarker},
       {0x14, 4, 5, plus(stunned_kind, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x15, 4, 5, plus(stunned_kind, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}), kReturnMarker},
       {0x16, 4, 5, plus(stunned_kind, {{kState, 0x46}}), slide_left_step},
       {0x17, 4, 5, plus(stunned_kind, {{kState, 0x47}}), slide_right_step},
       {0x18, 4, 5, {{kState, 0x48}}, hold_above_player_left},
       {0x19, 4, 5, {{kState, 0x49}}, hold_above_player_right}});
}

// Bounced away from the player (0x0D): to the left when it is left of him,
// to the right level with him.
TEST(Hopper, BouncesAwayFromThePlayer) {
  for (const auto& [screen_x, state] : std::vector<std::pair<uint8_t, uint8_t>>{{kPlayer - 1, 0x39}, {kPlayer, 0x38}}) {
    Updates u(with(hopper_in(0x0D), {{kScreenX, screen_x}}));
    EXPECT_EQ(u.run()[kState], state) << int(screen_x);
  }
}

// The running reactions: a slide without speed stuns at once; the stun and
// the stand end the update on the strong shake before counting, the stun
// recovers after 100 updates and the recovery hop starts again on its 7th;
// the stand's kind returns as its count goes from 0x25 and it waits on its
// 48th; the carried hopper turns with the player.
TEST(Hopper, RunningReactions) {
  for (const uint8_t slide : {0x46, 0x47}) {
    Updates u(with(hopper_in(slide), {{slot_offset(h_obj_speed), 0}}));
    EXPECT_EQ(u.run()[kState], 0x0F);
  }
  for (const auto& [state, shaken] : std::vector<std::pair<uint8_t, uint8_t>>{{0x3F, 0x1C}, {0x43, 0x1A}}) {
    Updates u(with(hopper_in(state), {{slot_offset(h_obj_countdown), 5}}), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
    EXPECT_EQ(u.run(), with(hopper_in(state), {{slot_offset(h_obj_countdown), 5}, {kState, shaken}}));
  }
  Updates stunned(with(hopper_in(0x3F), {{slot_offset(h_obj_countdown), 100}}));
  for (int run = 1; run < 100; ++run) ASSERT_EQ(stunned.run(check_ground_else_12)[kState], 0x3F) << run;
  EXPECT_EQ(stunned.run()[kState], 0x10);
  Updates hop(with(hopper_in(0x40), {{slot_offset(h_obj_countdown), 7}}));
  for (int run = 1; run < 7; ++run) ASSERT_EQ(hop.run(rise_step)[kState], 0x40) << run;
  EXPECT_EQ(hop.run()[kState], 0x00);
  Updates standing(with(hopper_in(0x43), {{slot_offset(h_obj_countdown), 0x30}}));
  for (int run = 1; run < 48; ++run) {
    const Obj& obj = standing.run(check_ground_else_11);
    ASSERT_EQ(obj[kProps], run < 12 ? 0xE3 : 0xEB) << run;
  }
  EXPECT_EQ(standing.run()[kState], 0x01);
  expect_held_turns([](uint8_t state, uint8_t facing) { return hopper_in(state, facing); });
}

}  // namespace
