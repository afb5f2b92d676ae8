// The state machine that the walkers of types 0x2B (the rusher), 0x2C (the
// lobber) and 0x2D (the tosser) of bank 32 share, on each type: the first
// update, the appear state facing the player across the screen's wrap, the
// set-up of every common event with the type's frames and period, the
// lengths of the dazed, get-up and rest states, the rebound without speed,
// and the lifted states that follow the player's facing.

#include "support/object_kind_updates.h"
#include "support/patrol_walkers.h"

namespace {

using namespace kinds;
using namespace patrol;

// The first update: out of the contact pass, the main handler, hidden, the
// box's sides; the state stays 0.
TEST(PatrolWalkers, FirstUpdateInitialises) {
  for (const Walker& w : walkers()) {
    SCOPED_TRACE(w.name);
    const Obj spawned = with(walker_in(w, 0x00), {{kHandler, w.init & 0xFF}, {kHandler + 1, w.init >> 8}});
    Updates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, w.main & 0xFF}, {kHandler + 1, w.main >> 8},
                                      {kFlags, kInUse | 0x10}, {kBoxLeft, w.box_left}, {kBoxRight, w.box_right}}));
  }
}

// State 0 faces the player by both screen X plus 0x2A modulo 256: at 0xE0,
// off the screen's left, with him at 0x20 the walker faces right; level with
// him it faces left. Contact kind 0x10, drawn, the settle from its first step.
TEST(PatrolWalkers, AppearFacesThePlayerAcrossTheWrap) {
  for (const Walker& w : walkers()) {
    for (const auto& [screen_x, right] : std::vector<std::pair<int, bool>>{{0xE0, true}, {0x20, false}}) {
      SCOPED_TRACE(testing::Message() << w.name << " at " << screen_x);
      const Obj before = with(walker_in(w, 0x00), {{kScreenX, screen_x}, {kFlags, kInUse | 0x10}});
      Updates u(before, [](QVContext* c) { memory(c, w_player_screen_x) = 0x20; });
      EXPECT_EQ(u.run(), with(before, {{kState, 0x30}, {kCounterFlags, right ? 0x81 : 0x01},
                                       {kFrame, right ? w.standing_right : 0}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xD0},
                                       {kFlags, kInUse}}));
    }
  }
}

// Every common event's set-up as the type's table leads it.
TEST(PatrolWalkers, CommonEventSetUps) {
  for (const Walker& w : walkers()) {
    SCOPED_TRACE(w.name);
    const auto flight = [](uint8_t state, uint8_t speed) {
      return std::vector<std::pair<int, int>>{{kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), speed}, {slot_offset(h_obj_drops), 1},
                                              {kPrestep, 0x81}};
    };
    const auto bounce = [&](uint8_t state) {
      return std::vector<std::pair<int, int>>{{kState, state}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2},
                                              {slot_offset(h_obj_countdown), 4}, {kTimer, w.period}, {kProps, 0xC0}};
    };
    const std::vector<std::pair<int, int>> harmless = {{kProps, 0xC0}};
    const uint8_t animated = kTimerBefore - 1;
    expect_event_set_ups(
        [&](uint8_t code, uint8_t facing) { return walker_in(w, code, facing); },
        {{0x02, w.pushed.left, w.pushed.right, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
         {0x03, w.pushed.left, w.pushed.right, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}, kReturnMarker},
         {0x04, w.flung.left, w.flung.right, flight(0x34, 3), kReturnMarker, true},
         {0x05, w.flung.left, w.flung.right, flight(0x35, 3), kReturnMarker, true},
         {0x29, w.flung.left, w.flung.right, flight(0x34, 2), kReturnMarker, true},
         {0x28, w.flung.left, w.flung.right, flight(0x35, 2), kReturnMarker, true},
         {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_row_frames), 1}, {kTimer, animated}},
          keep_at_player_right},
         {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_row_frames), 1}, {kTimer, animated}},
          keep_at_player_left},
         {0x08, w.knocked.left, w.knocked.right, bounce(0x38), kReturnMarker},
         {0x09, w.knocked.left, w.knocked.right, bounce(0x39), kReturnMarker},
         {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 99}, {kTimer, animated}, {kFlags, kInUse}}, check_ground_else_12},
         {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, animated}}, rise_step},
         {0x12, -1, -1, plus(harmless, {{kState, 0x42}, {kPrestep, 0x9F}, {slot_offset(h_obj_motion_index), 0}, {kTimer, animated}}),
          fall_to_state_0f},
         {0x14, w.knocked.left, w.knocked.right, plus(harmless, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kTimer, w.period}}),
          kReturnMarker},
         {0x15, w.knocked.left, w.knocked.right, plus(harmless, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kTimer, w.period}}),
          kReturnMarker},
         {0x16, w.knocked.left, w.knocked.right, plus(harmless, {{kState, 0x46}, {kTimer, w.period - 1}}),
          slide_left_step},
         {0x17, w.knocked.left, w.knocked.right, plus(harmless, {{kState, 0x47}, {kTimer, w.period - 1}}),
          slide_right_step},
         {0x18, w.knocked.left, w.knocked.right, {{kState, 0x48}, {kTimer, w.period - 1}}, hold_above_player_left},
         {0x19, w.knocked.left, w.knocked.right, {{kState, 0x49}, {kTimer, w.period - 1}}, hold_above_player_right},
         {0x13, 0, w.standing_right, plus({{kState, 0x43}, {slot_offset(h_obj_countdown), 0x30}}, w.rest_writes), kReturnMarker}});
  }
}

// Dazed lasts 100 updates counted from its set-up, then gets up (0x10); the
// get-up rises 7, counted alike, then appears again (0); the rest's 48th
// update ends it; each strong shake (0x10, not 0x0F) cuts in.
TEST(PatrolWalkers, DazedGetUpAndRestLast) {
  for (const Walker& w : walkers()) {
    SCOPED_TRACE(w.name);
    Updates dazed(walker_in(w, 0x0F));
    for (int run = 1; run < 100; ++run) ASSERT_EQ(dazed.run(check_ground_else_12)[kState], 0x3F) << run;
    EXPECT_EQ(dazed.run()[kState], 0x10);
    Updates up(walker_in(w, 0x10));
    for (int run = 1; run < 7; ++run) ASSERT_EQ(up.run(rise_step)[kState], 0x40) << run;
    EXPECT_EQ(up.run()[kState], 0x00);
    Updates resting(walker_in(w, 0x13));
    resting.run();
    for (int run = 1; run < 48; ++run) ASSERT_EQ(resting.run(check_ground_else_11)[kState], 0x43) << run;
    const Obj& rested = resting.run();
    EXPECT_EQ(rested[kState], w.after_rest);
    EXPECT_EQ(rested[kCounterFlags], w.after_rest == 0x01 ? 0x81 : 0x01) << "turned round by the walk only";
    for (const auto& [shake, state, stop] : std::vector<std::tuple<uint8_t, uint8_t, uint16_t>>{
             {0x0F, 0x3F, check_ground_else_12}, {0x10, 0x1C, kReturnMarker}}) {
      Updates u(walker_in(w, 0x3F, 0x01, {{slot_offset(h_obj_countdown), 50}}), [&](QVContext* c) { memory(c, w_effect_timer) = shake; });
      EXPECT_EQ(u.run(stop)[kState], state);
    }
    Updates shaken(walker_in(w, 0x43, 0x01, {{slot_offset(h_obj_countdown), 20}}), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
    EXPECT_EQ(shaken.run()[kState], 0x1A);
  }
}

// A rebound that finds no speed left is dazed at once, in its set-up's
// update; held above the player the walker turns with his facing.
TEST(PatrolWalkers, ReboundWithoutSpeedAndHeldTurns) {
  for (const Walker& w : walkers()) {
    SCOPED_TRACE(w.name);
    for (const uint8_t code : {uint8_t(0x16), uint8_t(0x17)}) {
      Updates u(walker_in(w, code, 0x01, {{slot_offset(h_obj_speed), 0}}));
      EXPECT_EQ(u.run()[kState], 0x0F);
    }
    expect_held_turns([&](uint8_t state, uint8_t facing) { return walker_in(w, state, facing); });
  }
}

}  // namespace
