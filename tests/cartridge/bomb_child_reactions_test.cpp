// The bomb child of type 0x3F answering the shared state codes: it settles
// on ground or falls, is knocked out, stunned (its fuse lit, grabbable,
// knocked back), hops, turns in a fall, slides to a stop, is lifted,
// carried by the player's facing and thrown, knocked out at its flight's
// end.

#include "support/bomb_child.h"

namespace {

using namespace bombs;

Obj in_state(uint8_t state, uint8_t counter_flags) {
  return bomb_child(bomb_main, {{kState, state}, {kCounterFlags, counter_flags}, {kScreenX, 0x60}});
}

// The set-ups the table leads to, each facing left and right (the facing
// never changes: the bomb has no facing frames).
TEST(BombChildReactions, SetUpsOfTheSharedCodes) {
  const std::vector<std::pair<int, int>> stun = {{slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kProps, 0x80},
                                                 {kSubstate, 0xFF}, {kFrame, 0x0E}, {kPrestep, 0x8F}};
  expect_event_set_ups(in_state, {
      {0x04, -1, -1, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x05, -1, -1, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_next_row) + 1, 0x42}}, keep_at_player_right},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_next_row) + 1, 0x42}}, keep_at_player_left},
      {0x08, -1, -1, plus(stun, {{kState, 0x38}}), kReturnMarker},
      {0x09, -1, -1, plus(stun, {{kState, 0x39}}), kReturnMarker},
      {0x12, -1, -1, {{kState, 0x42}, {slot_offset(h_obj_motion_index), 0}, {kPrestep, 0x9F}}, fall_to_state_0f},
      {0x14, -1, -1, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
      {0x15, -1, -1, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}, kReturnMarker},
      {0x16, -1, -1, {{kState, 0x46}}, slide_left_step},
      {0x17, -1, -1, {{kState, 0x47}}, slide_right_step},
      {0x18, -1, -1, {{kState, 0x48}}, hold_above_player_left},
      {0x19, -1, -1, {{kState, 0x49}}, hold_above_player_right},
  });
}

// The settle codes: on ground it rests on its surface, in the air it starts
// to fall; rest then does nothing.
TEST(BombChildReactions, SettlesOnGroundOrFalls) {
  for (const uint8_t code : {uint8_t(0x01), uint8_t(0x0B), uint8_t(0x13), uint8_t(0x2C), uint8_t(0x43), uint8_t(0x5C)}) {
    SCOPED_TRACE(int(code));
    const Obj on_ground = bomb_child(bomb_main, {{kState, code}, {kY, 0xA6}});
    TranslatedUpdates u(on_ground, parent_of_strength(7));
    EXPECT_EQ(u.run(), with(on_ground, {{kState, 0x31}, {kY, 0xA0}, {kProps, 0xDF}}));
    EXPECT_EQ(u.run(), u.obj()) << "at rest";
    const Obj in_the_air = bomb_child(bomb_main, {{kState, code}, {kY, 0x40}, {kProps, 0xDF}});
    TranslatedUpdates falls(in_the_air, parent_of_strength(7));
    EXPECT_EQ(falls.run(), with(in_the_air, {{kState, 0x12}, {kProps, 0x9F}}));
  }
}

// 0x0A knocks it back by its screen X against the player's, both offset by
// what C holds (0x22 from the slot loop): toward larger X from the player's
// column on, smaller X left of it, and smaller X again once the offset
// carries the object's column past 0xFF.
TEST(BombChildReactions, StunAwayFromThePlayerByTheOffsetComparison) {
  for (const auto& [screen_x, state] : std::vector<std::pair<int, int>>{{kPlayer, 0x38}, {0x60, 0x38}, {0x40, 0x39},
                                                                        {0xE0, 0x39}}) {
    SCOPED_TRACE(screen_x);
    const Obj before = bomb_child(bomb_main, {{kState, 0x0A}, {kScreenX, screen_x}});
    TranslatedUpdates u(before, parent_of_strength(7));
    EXPECT_EQ(u.run(), with(before, {{kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kProps, 0x80},
                                     {kSubstate, 0xFF}, {kFrame, 0x0E}}));
  }
}

// A stun while the fuse burns shortens it by a frame; at 1 it stops it.
TEST(BombChildReactions, ASecondStunShortensTheFuse) {
  for (const auto& [fuse, after] : std::vector<std::pair<int, int>>{{0x40, 0x3E}, {2, 0}}) {
    SCOPED_TRACE(fuse);
    TranslatedUpdates u(bomb_child(bomb_main, {{kState, 0x08}, {kSubstate, fuse}, {kProps, 0x80}}),
                        parent_of_strength(7));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], after);
    EXPECT_EQ(obj[kState], 0x38);
  }
}

// A slide without speed ends in state 0x01, settled in the next update.
TEST(BombChildReactions, SlideWithoutSpeedStops) {
  for (const uint8_t code : {uint8_t(0x16), uint8_t(0x17), uint8_t(0x46), uint8_t(0x47)}) {
    SCOPED_TRACE(int(code));
    const Obj before = bomb_child(bomb_main, {{kState, code}, {slot_offset(h_obj_speed), 0}});
    TranslatedUpdates u(before, parent_of_strength(7));
    EXPECT_EQ(u.run(), with(before, {{kState, 0x01}}));
  }
}

// Carried, it follows the player's facing in the update that sees it.
TEST(BombChildReactions, CarriedByThePlayersFacing) {
  struct Case {
    uint8_t state, player_facing, state_after;
    uint16_t stop;
  };
  for (const Case t : {Case{0x48, 0, 0x48, hold_above_player_left}, {0x48, 1, 0x49, hold_above_player_right},
                       {0x49, 1, 0x49, hold_above_player_right}, {0x49, 0, 0x48, hold_above_player_left}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " facing " << int(t.player_facing));
    const Obj before = bomb_child(bomb_main, {{kState, t.state}, {kFlags, 0x47}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      parent_of_strength(7)(c);
      memory(c, w_player_facing) = t.player_facing;
    });
    EXPECT_EQ(u.run(t.stop), with(before, {{kState, t.state_after}}));
  }
}

// Each throw's flight runs through its service of bank 08; in the air it
// flies on, and once the service ends it (here a landing on the floor) the
// bomb is knocked out the way it flew, with the sound 0x20.
TEST(BombChildReactions, ThrownFlightsEndInAKnockOut) {
  struct Case {
    uint8_t code;
    uint16_t service;
    uint8_t knocked_out;
  };
  for (const Case t : {Case{0x4C, thrown_high_flight_left, 0x05}, {0x4D, thrown_high_flight_right, 0x04},
                       {0x4E, thrown_flight_left, 0x05}, {0x4F, thrown_flight_right, 0x04}}) {
    SCOPED_TRACE(int(t.code));
    const Obj before = bomb_child(bomb_main, {{kState, t.code}, {kFlags, 0x47}, {kY, 0x40}, {kProps, 0x80}});
    TranslatedUpdates reaches(before, parent_of_strength(7));
    EXPECT_EQ(reaches.run(t.service), before);
    TranslatedUpdates flies(before, parent_of_strength(7));
    EXPECT_EQ(flies.run()[kState], t.code);
    EXPECT_EQ(flies.sound(), 0);
    TranslatedUpdates lands(with(before, {{kY, 0xA6}, {slot_offset(h_obj_countdown), 1}}), parent_of_strength(7));
    EXPECT_EQ(lands.run()[kState], t.knocked_out);
    EXPECT_EQ(lands.sound(), 0x20);
  }
}

}  // namespace
