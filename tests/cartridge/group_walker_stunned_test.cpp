// The group walker's stunned phase (the third hit's handler): knocked away
// from the player, the rest of 256 updates with its blink, the rise and the
// hand-back to the fall, the straight fall, the carry and hold, and the
// flight for good when another object strikes it; each update entered as the
// slot loop enters it, on both engines.

#include "ppu/ppu.h"
#include "support/group_objects.h"

namespace {

using namespace kinds;

constexpr uint8_t kHeavy = 0x80;  // h_obj_props: the record's bits 6-7, contact kind 0
constexpr uint8_t kLeftOneHit = 0x01, kRightOneHit = 0x81;  // counter flags: facing, one hit left
constexpr int kPalette6Colour1 = 6 * 8 + 2;                  // object palette memory's byte

// The stunned walker on the fixtures' floor in STATE, as the third hit left
// it (substate 1, no contact kind).
Obj stunned_walker(uint8_t state, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x41, group_walker_stunned),
                       {{kFlags, 0x43}, {kSubstate, 1}, {kProps, kHeavy}, {kBoxTop, 0xE7}, {kBoxBottom, 0},
                        {kBoxLeft, 0xF0}, {kBoxRight, 0x0F}, {kFrame, 0x0A}, {kAttr, 6}, {kWork, 0},
                        {kCounterFlags, kLeftOneHit}, {kState, state}, {kPrestep, 0}, {kScreenX, 0x50}});
  return with(obj, bytes);
}

// The phase's first code: the frame of the facing, and the medium hop away
// from the player, both screen X shifted by 0x2A (0xD6-0xFF count as left of
// the screen; level with the player counts as right).
TEST(GroupWalkerStunned, EntryKnocksItAwayFromThePlayer) {
  struct Case {
    uint8_t screen_x, player_x, counter_flags, state, frame;
  };
  for (const Case& t : {Case{0x40, 0x60, kLeftOneHit, 0x39, 0x0A}, {0x40, 0x60, kRightOneHit, 0x39, 0x0B},
                        {0xF0, 0x10, kLeftOneHit, 0x39, 0x0A}, {0xD5, 0x10, kRightOneHit, 0x38, 0x0B},
                        {0x60, 0x60, kLeftOneHit, 0x38, 0x0A}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " " << int(t.player_x));
    const Obj before = stunned_walker(0x0A, {{kScreenX, t.screen_x}, {kCounterFlags, t.counter_flags}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_player_screen_x) = t.player_x; });
    EXPECT_EQ(u.run(), with(before, {{kFrame, t.frame}, {kState, t.state}, {kPrestep, 0x8F}, {slot_offset(h_obj_countdown), 4},
                                     {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_motion_index), 0}}));
  }
}

// Every reaction of the table: the rest's first wait, the knock-backs, the
// pick-ups that go on in the carry step, the falls and slides, the hold
// beside the player, the heavy landings' bounces, the straight fall that
// lands at once on the floor, the strikes that take the last hit, and the
// rows that lead straight to the shared behaviours.
TEST(GroupWalkerStunned, ContactCodesSetUpTheirReactions) {
  const std::vector<std::pair<int, int>> rest = {{kState, 0x3F}, {kSubstate, 0}, {slot_offset(h_obj_countdown), 0}, {kFlags, kInUse}};
  auto knocked = [](uint8_t state) {
    return std::vector<std::pair<int, int>>{
        {kState, state}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}};
  };
  auto struck = [](uint8_t state) {
    return std::vector<std::pair<int, int>>{
        {kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {kFlags, kInUse}, {kPrestep, 0x81}};
  };
  std::vector<EventSetUp> events = {
      {0x00, -1, -1, rest, kReturnMarker},
      {0x0F, -1, -1, rest, kReturnMarker},
      {0x5C, -1, -1, rest, kReturnMarker},
      {0x04, -1, -1, knocked(0x38), kReturnMarker},
      {0x08, -1, -1, knocked(0x38), kReturnMarker},
      {0x05, -1, -1, knocked(0x39), kReturnMarker},
      {0x09, -1, -1, knocked(0x39), kReturnMarker},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_next_row) + 1, 0x42}}, keep_at_player_right},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_next_row) + 1, 0x42}}, keep_at_player_left},
      {0x12, -1, -1, {{kPrestep, 0x9F}, {kState, 0x0F}, {slot_offset(h_obj_motion_index), 1}}, kReturnMarker},
      {0x14, -1, -1, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
      {0x15, -1, -1, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
      {0x16, -1, -1, {{kState, 0x46}}, slide_left_step},
      {0x17, -1, -1, {{kState, 0x47}}, slide_right_step},
      {0x18, 0x0A, 0x0B, {{kState, 0x48}}, hold_above_player_left},
      {0x19, 0x0A, 0x0B, {{kState, 0x49}}, hold_above_player_right},
      {0x22, -1, -1, {{kState, 0x52}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 2}}, knock_back_left_medium_step},
      {0x25, -1, -1, {{kState, 0x53}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 2}}, knock_back_right_medium_step},
      {0x28, -1, -1, struck(0x58), kReturnMarker, true},
      {0x29, -1, -1, struck(0x59), kReturnMarker, true},
      {0x2A, -1, -1, {{kState, 0x5A}, {slot_offset(h_obj_countdown), 7}, {kProps, kHeavy | 0x20}, {kY, 0x9E}}, kReturnMarker},
  };
  for (const auto& [code, target] : std::vector<std::pair<uint8_t, uint16_t>>{
           {0x20, knock_back_left_weak}, {0x21, knock_back_right_weak}, {0x26, set_up_fall_left},
           {0x27, set_up_fall_right}, {0x38, knock_back_right_medium_step}, {0x39, knock_back_left_medium_step},
           {0x44, fall_left_step}, {0x57, fall_right_step}, {0x4A, hold_for_throw_right},
           {0x4B, hold_for_throw_left}, {0x4C, thrown_high_flight_left}, {0x4D, thrown_high_flight_right},
           {0x4E, thrown_flight_left}, {0x4F, thrown_flight_right}, {0x50, knock_back_left_weak_step},
           {0x51, knock_back_right_weak_step}, {0x54, knock_back_left_strong_step},
           {0x55, knock_back_right_strong_step}, {0x58, drift_left}, {0x59, drift_right}}) {
    events.push_back({code, -1, -1, {}, target});
  }
  expect_event_set_ups(
      [](uint8_t code, uint8_t counter_flags) { return stunned_walker(code, {{kCounterFlags, counter_flags}}); },
      events);
}

// The first rest: the wait of 256 updates counted from 0, the ground tested
// in the first 255; from the 207th (0x31 left) out of the player's contacts
// (kind 0x20) and blinking on every fourth frame tick, between 6 and 0x10 on
// the colour model and 6 and 0x16 on the monochrome one; the 256th starts the
// recovery without the ground's test, which would find none there.
TEST(GroupWalkerStunned, RestsTwoHundredFiftySixUpdatesAndBlinksInTheLast49) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    const uint8_t other = model == QV_TEST_COLOUR ? 0x10 : 0x16;
    TranslatedUpdates u(stunned_walker(0x0F, {{kFlags, 0x47}}), [](QVContext*) {}, model);
    EXPECT_EQ(u.run(), stunned_walker(0x3F, {{kSubstate, 0}, {slot_offset(h_obj_countdown), 0}}));
    uint8_t attr = 6;
    for (int wait = 1; wait <= 255; ++wait) {
      const uint8_t tick = uint8_t(wait);
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
      if (wait >= 207 && (tick & 3) == 0) attr = attr == 6 ? other : 6;
      ASSERT_EQ(obj[kState], 0x3F) << "wait " << wait;
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 256 - wait);
      EXPECT_EQ(obj[kProps], wait >= 207 ? kHeavy | 0x20 : kHeavy) << "wait " << wait;
      EXPECT_EQ(obj[kAttr], attr) << "wait " << wait;
    }
    u.on_both([](QVContext* c) {
      for (int column = 0; column < 32; ++column) player::block(c, kFloorRow, column) = 0;
    });
    const Obj& last = u.run();
    EXPECT_EQ(last[kState], 0x2A);
    EXPECT_EQ(last[slot_offset(h_obj_countdown)], 0);
  }
}

// Losing the ground during the wait: the straight fall's code.
TEST(GroupWalkerStunned, WaitWithoutGroundFalls) {
  TranslatedUpdates u(stunned_walker(0x3F, {{kSubstate, 0}, {slot_offset(h_obj_countdown), 0x80}, {kY, 0x50}}));
  EXPECT_EQ(u.run()[kState], 0x12);
}

// A rest after the first (substate 0) starts the recovery at once; from the
// next update the walker rises 2 pixels an update for 7 updates, with
// contact kind 0x20, attribute 6 and on the colour model palette 6 in the
// colours of full hits (0x23FF, 0x001F); the eighth hands it back to its
// fall: state 0, two hits, frame 4 or 5 by its facing, the fall's pause of
// 7, kind 0x35, substate 3, the group's phase 4 and the leader sent to the
// walker's screen X.
TEST(GroupWalkerStunned, RisesFourteenPixelsAndHandsBackWithAHitMore) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    for (const uint8_t facing : {kLeftOneHit, kRightOneHit}) {
      SCOPED_TRACE(testing::Message() << model << " " << std::hex << int(facing));
      const Obj rest = stunned_walker(0x0F, {{kSubstate, 0}, {kCounterFlags, facing}, {kScreenX, 0x64},
                                             {kAttr, 0x10}, {slot_offset(h_group_walker_fast_walk), 9}, {slot_offset(h_group_walker_slow_walk), 9}, {slot_offset(h_obj_motion_index), 9}});
      TranslatedUpdates u(rest, [](QVContext* c) {
        memory(c, w_group_phase) = 5;
        for (uint8_t& byte : c->ppu->obj_palette_ram) byte = 0x5A;
      }, model);
      EXPECT_EQ(u.run(), with(rest, {{kState, 0x2A}}));
      for (int rise = 1; rise <= 7; ++rise) {
        const Obj& obj = u.run();
        EXPECT_EQ(y_of(obj), 0xA0 - 2 * rise);
        EXPECT_EQ(obj[kState], 0x5A);
        EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 8 - rise);
        EXPECT_EQ(obj[kProps], kHeavy | 0x20);
        EXPECT_EQ(obj[kAttr], 6);
        ASSERT_EQ(handler_of(obj), group_walker_stunned);
      }
      const Obj risen = u.obj();
      EXPECT_EQ(u.run(), with(risen, {{kFrame, facing & 0x80 ? 5 : 4}, {kState, 0}, {kCounterFlags, facing + 1},
                                      {slot_offset(h_obj_countdown), 7}, {slot_offset(h_group_walker_fast_walk), 0}, {slot_offset(h_group_walker_slow_walk), 0}, {slot_offset(h_obj_motion_index), 0},
                                      {kHandler, group_walker_fall & 0xFF}, {kHandler + 1, group_walker_fall >> 8},
                                      {kProps, kHeavy | 0x35}, {kSubstate, 3}}));
      EXPECT_EQ(y_of(u.obj()), 0xA0 - 14);
      EXPECT_EQ(u.byte(w_group_phase), 4);
      EXPECT_EQ(u.byte(w_group_target_x), 0x64);
      std::vector<uint8_t> palettes(64, 0x5A);
      if (model == QV_TEST_COLOUR) {
        const std::vector<uint8_t> full = {0xFF, 0x23, 0x1F, 0x00};
        std::copy(full.begin(), full.end(), palettes.begin() + kPalette6Colour1);
      }
      const auto& ram = u.c()->ppu->obj_palette_ram;
      EXPECT_EQ(std::vector<uint8_t>(ram, ram + 64), palettes);
    }
  }
}

// The ground lost: out of the contact pass for 31 updates, down by 1 to 7
// and then 8 pixels an update without moving sideways; on the floor the rest
// (0x0F) with the landing's sound and the ground's shake.
TEST(GroupWalkerStunned, FallsStraightOntoTheFloor) {
  TranslatedUpdates u(stunned_walker(0x12, {{kY, 0x50}, {kSubstate, 0}}));
  uint16_t y = 0x50;
  for (const int step : {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 8}) {
    const Obj& obj = u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    y = uint16_t(y + step);
    EXPECT_EQ(y_of(obj), y) << "step " << step;
    EXPECT_EQ(x_of(obj), 0x0100);
    EXPECT_EQ(obj[kState], 0x42);
    EXPECT_EQ(obj[kPrestep], 0x9F);
    EXPECT_EQ(u.sound(), 0);
  }
  const Obj& landed = u.run();
  EXPECT_EQ(y_of(landed), 0xA0);
  EXPECT_EQ(landed[kState], 0x0F);
  EXPECT_EQ(u.sound(), 0x77);
  EXPECT_EQ(u.byte(w_effect_timer), 0x10);
}

// Picked up on the player's right while he carries (sub-mode 1): the lift
// script's first entry is taken in the same update, out of the player's
// contacts.
TEST(GroupWalkerStunned, PickUpTakesTheCarryScriptsFirstEntry) {
  TranslatedUpdates u(stunned_walker(0x06), [](QVContext* c) {
    memory(c, h_player_submode) = 1;
    put(c, w_player_y, {0x00, 0x90, 0x01, 0x00});  // in the air above the floor, high bytes first
  });
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0x36);
  EXPECT_EQ(obj[slot_offset(h_obj_next_row)], 0x13) << "the script's second entry";
  EXPECT_EQ(obj[slot_offset(h_obj_next_row) + 1], 0x42);
  EXPECT_NE(obj[slot_offset(h_obj_row_frames)], 0) << "the first entry's count";
  EXPECT_EQ(obj[kPrestep], 0x81);
}

// Held beside the player, it turns with him in the update that sees his
// turn, the frame of its new facing with it.
TEST(GroupWalkerStunned, HeldTurnsWithThePlayer) {
  expect_held_turns([](uint8_t state, uint8_t counter_flags) {
    return stunned_walker(state, {{kCounterFlags, counter_flags}, {kFrame, 0x0B}});
  });
  TranslatedUpdates u(stunned_walker(0x49, {{kCounterFlags, kRightOneHit}, {kFrame, 0x0B}}),
                      [](QVContext* c) { memory(c, w_player_facing) = 0; });
  EXPECT_EQ(u.run(hold_above_player_left)[kFrame], 0x0A);
}

// Struck by another object (code 0x28 or 0x29): no hit left, out of the
// contacts, and from the next update 2 pixels an update sideways along the
// heavy arc (up 4, 3, 3, 3, ...) through the floor's blocks.
TEST(GroupWalkerStunned, StrikeFliesItOffThroughTheBlocks) {
  for (const auto& [code, dx] : std::vector<std::pair<uint8_t, int>>{{0x28, -2}, {0x29, 2}}) {
    SCOPED_TRACE(int(code));
    const Obj inside_the_floor = stunned_walker(code, {{kY, 0xA8}, {kCounterFlags, kRightOneHit}, {kFlags, 0x47}});
    TranslatedUpdates u(inside_the_floor);
    const Obj& struck = u.run();
    EXPECT_EQ(struck[kCounterFlags], 0x80);
    EXPECT_EQ(struck[kPrestep], 0x81);
    EXPECT_EQ(struck[kFlags], 0x43);
    uint16_t y = 0xA8, x = 0x0100;
    for (const int dy : {-4, -3, -3, -3}) {
      const Obj& obj = u.run();
      y = uint16_t(y + dy);
      x = uint16_t(x + dx);
      EXPECT_EQ(y_of(obj), y);
      EXPECT_EQ(x_of(obj), x);
      EXPECT_EQ(obj[kState], code + 0x30);
      EXPECT_EQ(obj[kPrestep], 0x81);
    }
  }
}

}  // namespace
