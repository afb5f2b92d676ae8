// Object type 0x35, the hovering diver of bank 33: its first update, the
// bob with its frames, the attack check at the bob's end, the pause, dive,
// climb and dash with their sideways move, the flee and its set-up, and the
// contact codes; each update entered as the slot loop enters it (00:3704
// with B = 0x33) and checked where it returns or reaches the shared
// behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint8_t kFacingRight = 0x80;
constexpr uint8_t kBobEnd = 31;  // the bob table's end marker

// A diver under way in `substate`, in the air at Y 0060, X 0100, facing left,
// 20 pixels right of the player's column (screen X $64) and 48 above him
// (screen Y $20): in reach of an attack. Its hover frames' timer is far from
// running out.
Obj diver(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x35, hovering_diver),
                       {{kY, 0x60}, {kSubstate, substate}, {kProps, 0x28}, {kBoxTop, 0xEC}, {kScreenY, 0x20},
                        {kScreenX, 0x64}, {kFrame, 0x00}, {kTimer, 5}, {kWork, 4}, {slot_offset(h_obj_motion_index), 5},
                        {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0}});
  return with(obj, bytes);
}

// The first update: the main handler, the box's bottom and sides, the bob's
// index and the dive counter cleared, the hover's frames due at once; the
// bytes it does not own stay as the slot held them.
TEST(HoveringDiver, FirstUpdateSetsItUp) {
  const Obj spawned = with(object(0x35, hovering_diver_init), {{kProps, 0x28}, {kBoxTop, 0xEC}, {kCounterFlags, 1}});
  TranslatedUpdates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kHandler, hovering_diver & 0xFF}, {kHandler + 1, hovering_diver >> 8},
                                    {kBoxBottom, 0xFE}, {kBoxLeft, 0xFB}, {kBoxRight, 0x04}, {slot_offset(h_obj_motion_index), 0},
                                    {slot_offset(h_diver_dives), 0}, {kWork, 4}, {kTimer, 1}}));
}

// The bob adds the table's offset at its index (a pixel down at index 7, up
// at index 22), and the hover's frames face the player: left of
// him it faces right with frames 2 then 3, right of him left with 0 then 1,
// 8 updates each.
TEST(HoveringDiver, BobsAndFacesThePlayer) {
  struct Case {
    uint8_t index, screen_x;
    uint16_t y_after;
    uint8_t counter_flags, first_frame, second_frame;
  };
  for (const Case t : {Case{7, 0x40, 0x0061, 0x81, 2, 3}, {22, 0x60, 0x005F, 0x01, 0, 1}}) {
    SCOPED_TRACE(int(t.index));
    TranslatedUpdates u(diver(0, {{slot_offset(h_obj_motion_index), t.index}, {kTimer, 1}, {kScreenX, t.screen_x}}));
    const Obj& first = u.run();
    EXPECT_EQ(y_of(first), t.y_after);
    EXPECT_EQ(first[slot_offset(h_obj_motion_index)], t.index + 1);
    EXPECT_EQ(first[kCounterFlags], t.counter_flags);
    EXPECT_EQ(first[kFrame], t.first_frame);
    EXPECT_EQ(first[kTimer], 8);
    EXPECT_EQ(first[kWork], 2);
    u.on_both([](QVContext* c) { memory(c, h_obj_timer) = 1; });
    const Obj& second = u.run();
    EXPECT_EQ(second[kFrame], t.second_frame);
    EXPECT_EQ(second[kTimer], 8);
    EXPECT_EQ(second[kWork], 4);
  }
}

// At the bob's end marker: a player 21 to 80 pixels lower on the screen (r
// $B0-$EB) and less than 96 pixels left (e below $60) or 97 right (e $A0 or
// more) is attacked, the diver facing him; otherwise, or in the alternate
// form, the bob starts again in the same update (index 1, its first offset
// 0), the frames' timer counting on. An attack ends the update where it is,
// the index on the marker: the pause and dive (DIV bit 0 set, speed 1) or the
// dash (speed 2), 16 updates, 4 a frame, sound $63.
TEST(HoveringDiver, AttacksOnlyAPlayerBelowAndInReach) {
  struct Case {
    const char* what;
    uint8_t screen_y, screen_x;
    bool alternate_form, attacks;
    uint8_t counter_flags;
  };
  for (const Case t : {Case{"r EB", 0x3B, 0x50, false, true, 0x01}, {"r EC", 0x3C, 0x50, false, false, 0x01},
                       {"r B0", 0x00, 0x50, false, true, 0x01}, {"r AF", 0xFF, 0x50, false, false, 0x01},
                       {"e 5F", 0x20, 0xAF, false, true, 0x01}, {"e 60", 0x20, 0xB0, false, false, 0x01},
                       {"e 9F", 0x20, 0xEF, false, false, 0x01}, {"e A0", 0x20, 0xF0, false, true, 0x81},
                       {"alternate form", 0x20, 0x50, true, false, 0x01}}) {
    SCOPED_TRACE(t.what);
    const Obj before = diver(0, {{slot_offset(h_obj_motion_index), kBobEnd}, {kScreenY, t.screen_y}, {kScreenX, t.screen_x},
                                 {kCounterFlags, t.counter_flags ^ kFacingRight}});
    std::vector<uint8_t> substates;
    for (const uint16_t divider : {uint16_t(0x0000), uint16_t(0x0100)}) {
      TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_alt_tileset_active) = t.alternate_form; });
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { c->div_counter = divider; });
      if (!t.attacks) {
        EXPECT_EQ(obj, with(before, {{slot_offset(h_obj_motion_index), 1}, {kTimer, 4}}));
        EXPECT_EQ(u.sound(), 0);
        continue;
      }
      const uint8_t substate = obj[kSubstate];
      ASSERT_TRUE(substate == 1 || substate == 4) << int(substate);
      EXPECT_EQ(obj, with(before, {{kSubstate, substate}, {slot_offset(h_obj_speed), substate == 1 ? 1 : 2}, {slot_offset(h_obj_countdown), 0x10},
                                   {kTimer, 4}, {kCounterFlags, t.counter_flags}}));
      EXPECT_EQ(u.sound(), 0x63);
      substates.push_back(substate);
    }
    if (t.attacks) {
      EXPECT_NE(substates[0], substates[1]) << "DIV's bit 0 chooses";
    }
  }
}

// The attack check comes only with the bob's end marker: 32 updates from the
// index 0 (the bob, 5 pixels down and back, ends where it began), then
// every 31 updates while no attack starts.
TEST(HoveringDiver, ChecksForAnAttackOnceEachBob) {
  TranslatedUpdates u(diver(0, {{slot_offset(h_obj_motion_index), 0}}), [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
  EXPECT_EQ(u.run_times(31)[slot_offset(h_obj_motion_index)], kBobEnd);
  EXPECT_EQ(y_of(u.obj()), 0x0060);
  EXPECT_EQ(u.run()[slot_offset(h_obj_motion_index)], 1) << "the bob starts again";
  u.on_both([](QVContext* c) { memory(c, w_alt_tileset_active) = 0; });
  EXPECT_EQ(u.run_times(30)[kSubstate], 0);
  EXPECT_NE(u.run()[kSubstate], 0) << "the attack at the next end marker";
}

// A dive and its climb: after the 16 updates of the pause the diver goes
// down 2 pixels an update (the player's screen position staying in reach)
// until it stands on the fixtures' floor at Y 00A0, then climbs as many
// updates back to the height it dived from and hovers again.
TEST(HoveringDiver, ClimbsBackToTheHeightOfTheDive) {
  TranslatedUpdates u(diver(1, {{slot_offset(h_obj_countdown), 0x10}, {slot_offset(h_diver_dives), 0}, {slot_offset(h_obj_speed), 1}}));
  EXPECT_EQ(u.run_times(16)[slot_offset(h_obj_countdown)], 0);
  EXPECT_EQ(y_of(u.run_times(32)), 0x00A0);
  EXPECT_EQ(u.obj()[slot_offset(h_diver_dives)], 32);
  EXPECT_EQ(u.run()[kSubstate], 2) << "the floor ends the dive";
  EXPECT_EQ(y_of(u.run_times(32)), 0x0060);
  EXPECT_EQ(u.obj()[slot_offset(h_diver_dives)], 0);
  EXPECT_EQ(u.run()[kSubstate], 0);
}

// Codes 0x0A and 4 up. 0x0A: the shared puff with a reward, its step the
// handler from the next update. Every other code from 4 sends the diver along
// the fall-away arc by its parity, 0x28 toward smaller X although even and
// 0x29 toward larger X although odd: speed 3, one reward, the arc from its
// start, the counter nibble cleared, frame 8 facing left or 9 facing right.
TEST(HoveringDiver, StrikesEndItInAPuffOrAFallAway) {
  const Obj struck = diver(0, {{kState, 0x0A}});
  TranslatedUpdates puff(struck);
  EXPECT_EQ(puff.run(defeat_with_piece), with(struck, {{kHandler, defeat_step & 0xFF}, {kHandler + 1, defeat_step >> 8}}));
  struct Case {
    uint8_t code;
    uint16_t handler;
  };
  for (const Case t : {Case{0x28, spawn_then_drift_left}, {0x29, spawn_then_drift_right}, {0x05, spawn_then_drift_left},
                       {0x04, spawn_then_drift_right}, {0x0B, spawn_then_drift_left}, {0x2A, spawn_then_drift_right}}) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << std::hex << int(t.code) << " facing " << int(facing));
      const Obj before = diver(2, {{kState, t.code}, {kCounterFlags, facing}});
      TranslatedUpdates u(before);
      EXPECT_EQ(u.run(), with(before, {{kHandler, t.handler & 0xFF}, {kHandler + 1, t.handler >> 8},
                                       {kCounterFlags, facing & 0xF0}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3},
                                       {slot_offset(h_obj_drops), 1}, {kFrame, facing & kFacingRight ? 9 : 8}}));
    }
  }
}

// Codes 1-3 are dropped. A hovering diver, or any while the player is in the
// alternate form, starts the flee, turned away from the player (left of him
// facing left with frame 0, else right with 2): its table from the start, 27
// updates, 8 a frame. A diver in the pause without the alternate form goes
// on with it.
TEST(HoveringDiver, TouchesStartTheFleeWhileItHovers) {
  struct Case {
    const char* what;
    uint8_t code, substate, screen_x;
    bool alternate_form, flees;
  };
  for (const Case t : {Case{"hovering left of him", 1, 0, 0x40, false, true},
                       {"hovering right of him", 3, 0, 0x60, false, true},
                       {"pausing", 2, 1, 0x60, false, false},
                       {"pausing, alternate form", 2, 1, 0x60, true, true}}) {
    SCOPED_TRACE(t.what);
    const Obj before = diver(t.substate, {{kState, t.code}, {kScreenX, t.screen_x}, {slot_offset(h_obj_countdown), 5}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_alt_tileset_active) = t.alternate_form; });
    const bool left_of_player = t.screen_x < kPlayer;
    if (t.flees) {
      EXPECT_EQ(u.run(), with(before, {{kState, 0}, {kSubstate, 3}, {kCounterFlags, left_of_player ? 0x01 : 0x81},
                                       {kFrame, left_of_player ? 0 : 2}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x1B},
                                       {kTimer, 8}}));
    } else {
      EXPECT_EQ(u.run(), with(before, {{kState, 0}, {slot_offset(h_obj_countdown), 4}, {kFrame, 4}}));
    }
  }
}

// The pause turns toward the player on each of its updates: left of him
// facing right with frame 6, right of him left with 4.
TEST(HoveringDiver, PauseFacesThePlayer) {
  for (const uint8_t screen_x : {uint8_t(0x40), uint8_t(0x60)}) {
    const bool left_of_player = screen_x < kPlayer;
    const Obj before = diver(1, {{slot_offset(h_obj_countdown), 0x10}, {kScreenX, screen_x}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), 0x0F}, {kCounterFlags, left_of_player ? 0x81 : 0x01},
                                     {kFrame, left_of_player ? 6 : 4}}));
  }
}

// After the pause the dive goes on while the player is 20 to 127 pixels below
// it (d $14-$7F): 2 pixels down, one more in the dive counter, the two-frame
// toggle every 4 updates and X by the speed (1). Nearer, above it, or on a
// floor that leaves w_query_side_flag clear, the climb starts.
TEST(HoveringDiver, DivesWhileThePlayerIsWellBelow) {
  struct Case {
    const char* what;
    uint8_t screen_y;
    uint16_t y;
    bool dives;
  };
  for (const Case t : {Case{"d 14", 0x3C, 0x0060, true}, {"d 13", 0x3D, 0x0060, false},
                       {"d 7F", 0xD1, 0x0060, true}, {"d 80", 0xD0, 0x0060, false},
                       {"on the floor", 0x20, 0x00A0, false}}) {
    SCOPED_TRACE(t.what);
    const Obj before = diver(1, {{slot_offset(h_obj_countdown), 0}, {slot_offset(h_diver_dives), 3}, {slot_offset(h_obj_speed), 1}, {kScreenY, t.screen_y},
                                 {kY, t.y & 0xFF}, {kTimer, 1}, {kFrame, 4}});
    TranslatedUpdates u(before);
    if (t.dives) {
      EXPECT_EQ(u.run(), with(before, {{slot_offset(h_diver_dives), 4}, {kY, (t.y + 2) & 0xFF}, {kTimer, 4}, {kFrame, 5}, {kX, 0xFF},
                                       {kX + 1, 0x00}}));
    } else {
      EXPECT_EQ(u.run(), with(before, {{kSubstate, 2}}));
    }
  }
}

// The climb takes back a dive's updates, 2 pixels up each with the sideways
// move, and then hovers again; the dash moves sideways until its count runs
// out. Facing right the move adds the speed; a wall 4 pixels right (at the
// height 4 above the feet) turns the diver round without a move.
TEST(HoveringDiver, ClimbAndDashMoveSideways) {
  struct Case {
    const char* what;
    Obj before, after;
    bool wall;
  };
  const Obj climbing = diver(2, {{slot_offset(h_diver_dives), 2}, {slot_offset(h_obj_speed), 1}, {kCounterFlags, 0x81}});
  const Obj dashing = diver(4, {{slot_offset(h_obj_countdown), 5}, {slot_offset(h_obj_speed), 2}, {kCounterFlags, 0x81}});
  for (const Case& t :
       {Case{"climbing", climbing, with(climbing, {{slot_offset(h_diver_dives), 1}, {kY, 0x5E}, {kTimer, 4}, {kX, 0x01}}), false},
        Case{"climb done", with(climbing, {{slot_offset(h_diver_dives), 0}}), with(climbing, {{slot_offset(h_diver_dives), 0}, {kSubstate, 0}}), false},
        Case{"dashing", dashing, with(dashing, {{slot_offset(h_obj_countdown), 4}, {kTimer, 4}, {kX, 0x02}}), false},
        Case{"dash done", with(dashing, {{slot_offset(h_obj_countdown), 1}}), with(dashing, {{slot_offset(h_obj_countdown), 0}, {kSubstate, 0}}), false},
        Case{"dashing at a wall", dashing, with(dashing, {{slot_offset(h_obj_countdown), 4}, {kTimer, 4}, {kCounterFlags, 0x01}}),
             true}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(t.before, [&](QVContext* c) {
      if (t.wall) block(c, 5, 16) = kSolid;  // (Y - 4, X + 4) = (005C, 0104)
    });
    EXPECT_EQ(u.run(), t.after);
  }
}

// The flee: a frame flip every 8 updates, the rise by its table (index 13:
// 2 pixels) unless a block stands 20 pixels above the diver, which holds the
// index too, and 2 pixels a update away from the player (facing left: X - 2)
// either way; at the end of its count the dive counter is cleared and the
// hover starts again.
TEST(HoveringDiver, FleesUpAndAway) {
  const Obj fleeing = diver(3, {{slot_offset(h_obj_countdown), 10}, {slot_offset(h_diver_dives), 3}, {slot_offset(h_obj_motion_index), 13}, {kTimer, 1}});
  struct Case {
    const char* what;
    Obj before, after;
    bool ceiling;
  };
  for (const Case& t :
       {Case{"rising", fleeing,
             with(fleeing, {{slot_offset(h_obj_countdown), 9}, {slot_offset(h_obj_motion_index), 14}, {kY, 0x5E}, {kTimer, 8}, {kFrame, 1}, {kX, 0xFE},
                            {kX + 1, 0x00}}),
             false},
        Case{"under a ceiling", fleeing,
             with(fleeing, {{slot_offset(h_obj_countdown), 9}, {kTimer, 8}, {kFrame, 1}, {kX, 0xFE}, {kX + 1, 0x00}}), true},
        Case{"over", with(fleeing, {{slot_offset(h_obj_countdown), 1}}), with(fleeing, {{slot_offset(h_obj_countdown), 0}, {slot_offset(h_diver_dives), 0}, {kSubstate, 0}}),
             false}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(t.before, [&](QVContext* c) {
      if (t.ceiling) block(c, 4, 16) = kSolid;  // (Y - $14, X) = (004C, 0100)
    });
    EXPECT_EQ(u.run(), t.after);
  }
}

}  // namespace
