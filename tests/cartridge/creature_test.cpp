// Type 0x14, the creature of bank 31: the dispatcher's clear of
// w_type14_flag, the set-ups of its states, the sight test and the walk along
// its floor, the stun that ends in a recovery or a delivery, the holds, the
// budgets of the throw and the falls, and the float away from the player;
// each update entered as the slot loop enters it (00:3704 with B = 0x31) and
// checked where it returns or reaches the far jump of a shared behaviour.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint8_t kRight = 0x80;
constexpr uint8_t kMarkedPlatform = 0x4D;  // marks a ground query in the table of 20:5B6E

// A creature as its template 3E:43C7 and its first states leave it, in
// STATE, facing left (or right), its screen position away from the player's
// at 0xA0, 0x50; the timer and the work bytes what the test gives.
Obj creature_in(uint8_t state, bool right = false) {
  return with(object(0x14, creature), {{kProps, 0x50}, {kBoxTop, 0xF2}, {kBoxBottom, 0}, {kBoxLeft, 0xFA},
                                       {kBoxRight, 0x05}, {kFrame, right ? 2 : 0}, {kAttr, 7},
                                       {kFrameTable, 0xE4}, {kFrameTable + 1, 0x4F},
                                       {kCounterFlags, right ? 0x81 : 0x01}, {kState, state}, {kPrestep, 0},
                                       {kTimer, 0x10}, {kScreenY, 0x50}, {kScreenX, 0xA0}});
}

// Every update of a type 0x14 object clears w_type14_flag; only the held
// states set it again.
TEST(Creature, OnlyAHeldCreatureLeavesTheHeldFlagSet) {
  for (const auto& [state, stop, flag] : {std::tuple{0x31, uint16_t(kReturnMarker), 0},
                                          {0x4A, uint16_t(hold_for_throw_right), 1},
                                          {0x4B, uint16_t(hold_for_throw_left), 1}}) {
    SCOPED_TRACE(state);
    TranslatedUpdates u(creature_in(uint8_t(state)), [](QVContext* c) { memory(c, w_type14_flag) = 1; });
    u.run(stop);
    EXPECT_EQ(u.byte(w_type14_flag), flag);
  }
}

// Each entry's set-up, up to its return or to the shared behaviour it goes
// on in: the state, the frame by the facing, the counters and the contact
// kind (bits 6-7 of h_obj_props kept).
TEST(Creature, EntriesSetUpTheirStates) {
  struct Case {
    uint8_t state;
    bool right;
    uint16_t stop;
    std::vector<std::pair<int, int>> bytes;
  };
  const std::vector<Case> cases = {
      {0x0B, false, kReturnMarker, {{kState, 0x30}, {slot_offset(h_obj_motion_index), 0}, {kBoxLeft, 0xFA}, {kBoxRight, 0x05}, {kProps, 0x50}}},
      {0x02, false, kReturnMarker, {{kState, 0x32}, {kFrame, 0x0C}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}, {kProps, 0x40}}},
      {0x03, true, kReturnMarker, {{kState, 0x33}, {kFrame, 0x0E}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}, {kProps, 0x40}}},
      {0x04, false, kReturnMarker, {{kState, 0x34}, {kFrame, 0x0C}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}},
      {0x05, true, kReturnMarker, {{kState, 0x35}, {kFrame, 0x0E}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}},
      {0x28, false, kReturnMarker, {{kState, 0x35}, {slot_offset(h_obj_speed), 2}, {kPrestep, 0x81}}},
      {0x29, false, kReturnMarker, {{kState, 0x34}, {slot_offset(h_obj_speed), 2}, {kPrestep, 0x81}}},
      {0x08, false, kReturnMarker, {{kState, 0x38}, {kFrame, 0x0C}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2},
                                    {slot_offset(h_obj_countdown), 4}, {kTimer, 1}}},
      {0x09, true, kReturnMarker, {{kState, 0x39}, {kFrame, 0x0E}, {kPrestep, 0x8F}}},
      {0x14, false, kReturnMarker, {{kState, 0x44}, {kFrame, 0x0D}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x40}, {slot_offset(h_obj_countdown), 0x16},
                                    {kTimer, 1}}},
      {0x15, true, kReturnMarker, {{kState, 0x45}, {kFrame, 0x0F}, {slot_offset(h_obj_countdown), 0x16}}},
      // The entries that go on in their continuation in the same update.
      {0x16, false, slide_left_step, {{kState, 0x46}, {kFrame, 0x0C}, {kTimer, 0x0A}, {kProps, 0x40}}},
      {0x17, true, slide_right_step, {{kState, 0x47}, {kFrame, 0x0E}, {kTimer, 0x0A}, {kProps, 0x40}}},
      {0x01, true, kReturnMarker, {{kState, 0x31}, {kFrame, 2}, {kTimer, 0x15}, {kProps, 0x50}}},
      {0x11, false, fall_on_signed_arc, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 0x0F}}},
      {0x13, true, check_ground_else_11, {{kState, 0x43}, {kFrame, 2}, {slot_offset(h_obj_countdown), 0x2F}, {kTimer, 3}}},
      {0x10, false, rise_step, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}},
      {0x12, true, fall_to_state_0f, {{kState, 0x42}, {kFrame, 0x0F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x15},
                                      {kPrestep, 0x9F}, {kProps, 0x40}}},
      {0x06, false, keep_at_player_right, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_row_frames), 1}}},
      {0x07, false, keep_at_player_left, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_row_frames), 1}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << "state " << std::hex << int(t.state));
    TranslatedUpdates u(with(creature_in(t.state, t.right), {{kProps, 0x55}, {kBoxLeft, 0x77}, {kBoxRight, 0x77}}));
    const Obj& obj = u.run(t.stop);
    for (const auto& [offset, value] : t.bytes) EXPECT_EQ(obj[size_t(offset)], value) << "offset " << offset;
  }
}

// Facing left, a player 0 to 47 pixels to the left is ahead, 48 is not;
// facing right, 1 to 48 pixels to the right, not 0 or 49; a creature from 23
// pixels above the player down to level with him sees him, not 24 above or 1
// below. Seen, it turns and runs the other way with its sound.
TEST(Creature, SeesThePlayerAheadAndLevelWithIt) {
  struct Case {
    bool right;
    int ahead, above;
    bool seen;
  };
  for (const Case t : {Case{false, 0, 0, true}, {false, 47, 0, true}, {false, 48, 0, false},
                       {true, 1, 0, true}, {true, 48, 0, true}, {true, 0, 0, false}, {true, 49, 0, false},
                       {false, 10, 23, true}, {false, 10, 24, false}, {false, 10, -1, false},
                       {true, 10, 23, true}, {true, 10, 24, false}}) {
    SCOPED_TRACE(testing::Message() << t.right << " ahead " << t.ahead << " above " << t.above);
    const int screen_x = t.right ? 0x50 - t.ahead : 0x50 + t.ahead;
    TranslatedUpdates u(with(creature_in(0x31, t.right), {{kScreenX, screen_x}, {kScreenY, 0x50 - t.above}}));
    const Obj& obj = u.run();
    if (!t.seen) {
      EXPECT_EQ(obj[kState], 0x31);
      EXPECT_EQ(u.sound(), 0);
      continue;
    }
    EXPECT_EQ(obj[kState], t.right ? 0x2E : 0x2F);
    EXPECT_EQ(obj[kCounterFlags], t.right ? 0x01 : 0x81);
    EXPECT_EQ(obj[kFrame], t.right ? 0 : 2);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x3C);
    EXPECT_EQ(obj[kTimer], 6);
    EXPECT_EQ(u.sound(), 0x59);
  }
}

// The walk along the floor: a ledge beside the floor block (tested near the
// block's edge only) or a wall ahead turns it (0x13), no floor makes it fall
// (0x11, bit 6 of h_obj_props cleared); a step of a pixel on an odd tick while
// the second frame shows.
TEST(Creature, WalksAlongItsFloorAndTurnsAtLedgesAndWalls) {
  struct Case {
    const char* what;
    bool right;
    uint16_t x;
    int row, column;
    uint8_t block, state, props;
  };
  for (const Case t : {Case{"nothing ahead", false, 0x0100, 10, 15, kSolid, 0x31, 0x50},
                       {"ledge on the left", false, 0x0105, 10, 15, kLevelAir, 0x13, 0x50},
                       {"too far from the ledge", false, 0x0106, 10, 15, kLevelAir, 0x31, 0x50},
                       {"wall on the left", false, 0x0100, 9, 15, kSolid, 0x13, 0x50},
                       {"ledge on the right", true, 0x010B, 10, 17, kLevelAir, 0x13, 0x50},
                       {"too far from the right ledge", true, 0x010A, 10, 17, kLevelAir, 0x31, 0x50},
                       {"wall on the right", true, 0x010B, 9, 17, kSolid, 0x13, 0x50},
                       {"no floor", false, 0x0108, 10, 16, kLevelAir, 0x11, 0x10}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(with(creature_in(0x31, t.right), {{kX, t.x & 0xFF}, {kX + 1, t.x >> 8}}),
                        [&](QVContext* c) { block(c, t.row, t.column) = t.block; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(obj[kProps], t.props);
    EXPECT_EQ(x_of(obj), t.x);
  }
  for (const bool right : {false, true}) {
    TranslatedUpdates u(with(creature_in(0x31, right), {{kFrame, right ? 3 : 1}}),
                        [](QVContext* c) { memory(c, h_frame_tick) = 1; });
    EXPECT_EQ(x_of(u.run()), right ? 0x0101 : 0x00FF);
  }
}

// Running away: a pixel an update in the run's direction; a ledge ahead
// makes it float away instead of turning, a wall holds it until its count
// runs out and then turns it (0x13), no floor makes it fall (0x11), and a
// shake makes it float away.
TEST(Creature, FleesUntilAWallALedgeOrTheEndOfItsFloor) {
  struct Case {
    const char* what;
    bool right;
    uint16_t x;
    int row, column;
    uint8_t block, count, shake, state;
    uint16_t x_after;
    uint8_t count_after;
  };
  for (const Case t : {Case{"nothing ahead", false, 0x0108, 10, 15, kSolid, 2, 0, 0x2E, 0x0107, 2},
                       {"ledge ahead", false, 0x0105, 10, 15, kLevelAir, 2, 0, 0x5A, 0x0105, 2},
                       {"against a wall", false, 0x0100, 9, 15, kSolid, 2, 0, 0x2E, 0x0100, 1},
                       {"wall count over", false, 0x0100, 9, 15, kSolid, 1, 0, 0x13, 0x0100, 0},
                       {"no floor", false, 0x0108, 10, 16, kLevelAir, 2, 0, 0x11, 0x0108, 2},
                       {"shaking", false, 0x0108, 10, 15, kSolid, 2, 0x10, 0x5A, 0x0108, 2},
                       {"nothing ahead on the right", true, 0x0100, 10, 17, kSolid, 2, 0, 0x2F, 0x0101, 2},
                       {"ledge on the right", true, 0x010B, 10, 17, kLevelAir, 2, 0, 0x5A, 0x010B, 2},
                       {"wall on the right", true, 0x010B, 9, 17, kSolid, 1, 0, 0x13, 0x010B, 0}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(with(creature_in(t.right ? 0x2F : 0x2E, t.right),
                             {{kX, t.x & 0xFF}, {kX + 1, t.x >> 8}, {slot_offset(h_obj_countdown), t.count}}),
                        [&](QVContext* c) {
                          block(c, t.row, t.column) = t.block;
                          memory(c, w_effect_timer) = t.shake;
                        });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.count_after);
  }
}

// The turn's pause ends with the facing turned round and the walk started
// again (0x01).
TEST(Creature, TurnPauseEndsFacingTheOtherWay) {
  for (const bool right : {false, true}) {
    TranslatedUpdates u(with(creature_in(0x43, right), {{slot_offset(h_obj_countdown), 1}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0x01);
    EXPECT_EQ(obj[kCounterFlags], right ? 0x01 : 0x81);
  }
}

// The stun's last update decides by its own floor query: on a marked block
// the creature is delivered (15 pixels above its marker, frame 0x0D or 0x0F,
// sound 0x49, the level's end, out of reach), elsewhere it recovers (0x10);
// before that it lies on; a shake jolts it (0x1C), no floor drops it (0x12).
TEST(Creature, StunEndsInADeliveryOnAMarkedBlockElseInARecovery) {
  struct Case {
    const char* what;
    uint8_t floor, count, shake;
    bool right;
    uint8_t state;
  };
  for (const Case t : {Case{"marked, stun over", kMarkedPlatform, 1, 0, false, 0x2B},
                       {"marked, facing right", kMarkedPlatform, 1, 0, true, 0x2B},
                       {"marked, stun on", kMarkedPlatform, 2, 0, false, 0x3F},
                       {"unmarked, stun over", kSolid, 1, 0, false, 0x10},
                       {"shaking", kMarkedPlatform, 1, 0x10, false, 0x1C},
                       {"no floor", kLevelAir, 1, 0, false, 0x12}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(with(creature_in(0x3F, t.right), {{slot_offset(h_obj_countdown), t.count}, {kProps, 0x40}}), [&](QVContext* c) {
      use_tile_table(c, tile_behaviours_5b6e);
      block(c, kinds::kFloorRow, 16) = t.floor;
      memory(c, w_effect_timer) = t.shake;
      memory(c, w_progress_flags) = 0;
      for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = 0;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    const bool delivered = t.state == 0x2B;
    EXPECT_EQ(u.byte(w_progress_flags), delivered ? 1 : 0);
    if (!delivered) continue;
    EXPECT_EQ(obj[kFrame], t.right ? 0x0F : 0x0D);
    EXPECT_EQ(y_of(obj), 0x00A0 - 0x0F);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(u.sound(), 0x49);
    const uint16_t marker = w_object_slots;
    EXPECT_EQ(u.byte(marker + kType), 0x14);
    EXPECT_EQ(u.byte(marker + kFrame), 5);
    EXPECT_EQ(u.word(marker + kY), 0x00A0);
    EXPECT_EQ(u.word(marker + kHandler), creature_marker.address);
  }
}

// A creature that lay on a marked block but no longer does when its stun
// runs out recovers; the delivered one stays out of reach.
TEST(Creature, OnlyTheStunsLastFloorCounts) {
  TranslatedUpdates u(with(creature_in(0x3F), {{slot_offset(h_obj_countdown), 2}}), [](QVContext* c) {
    use_tile_table(c, tile_behaviours_5b6e);
    block(c, kinds::kFloorRow, 16) = kMarkedPlatform;
  });
  EXPECT_EQ(u.run()[kState], 0x3F);
  u.on_both([](QVContext* c) { block(c, kinds::kFloorRow, 16) = kSolid; });
  EXPECT_EQ(u.run()[kState], 0x10);
}

// Held on the side the player faces: while he faces that way the shared
// hold; when he turns, the facing flips and the other side's set-up runs in
// the same update, with the flight budget renewed.
TEST(Creature, HeldCreatureChangesSidesWithThePlayer) {
  struct Case {
    uint8_t state, facing_flags, player_facing;
    uint16_t stop;
    uint8_t state_after, flags_after, frame_after;
  };
  for (const Case t : {Case{0x49, 0x81, 1, hold_above_player_right, 0x49, 0x81, 0x0F},
                       {0x49, 0x81, 0, hold_above_player_left, 0x48, 0x01, 0x0D},
                       {0x48, 0x01, 0, hold_above_player_left, 0x48, 0x01, 0x0D},
                       {0x48, 0x01, 1, hold_above_player_right, 0x49, 0x81, 0x0F}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.player_facing));
    TranslatedUpdates u(with(creature_in(t.state), {{kCounterFlags, t.facing_flags}, {kFrame, t.frame_after},
                                                   {kWork, 3}, {kTimer, 5}, {kFlags, kInUse}}),
                        [&](QVContext* c) { memory(c, w_player_facing) = t.player_facing; });
    const Obj& obj = u.run(t.stop);
    EXPECT_EQ(obj[kState], t.state_after);
    EXPECT_EQ(obj[kCounterFlags], t.flags_after);
    EXPECT_EQ(obj[kFrame], t.frame_after);
    const bool turned = t.state != t.state_after;
    EXPECT_EQ(obj[kWork], turned ? 0x16 : 3);
    EXPECT_EQ(obj[kTimer], turned ? 0x09 : 4);
    EXPECT_EQ(obj[kFlags], turned ? kInUse | 4 : kInUse);
    EXPECT_EQ(u.byte(w_type14_flag), 1);
  }
}

// A throw flies while its budget lasts, a knocked or dropped creature falls
// while its count lasts; at their end it floats away (0x5A).
TEST(Creature, ThrowsAndFallsEndInFloatingAway) {
  struct Case {
    uint8_t state;
    int counter;
    uint16_t shared;
  };
  for (const Case t : {Case{0x4C, kWork, thrown_high_flight_left}, {0x4D, kWork, thrown_high_flight_right},
                       {0x4E, kWork, thrown_flight_left}, {0x4F, kWork, thrown_flight_right},
                       {0x44, slot_offset(h_obj_countdown), fall_left_step}, {0x45, slot_offset(h_obj_countdown), fall_right_step},
                       {0x42, slot_offset(h_obj_countdown), fall_to_state_0f}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state));
    TranslatedUpdates on(with(creature_in(t.state), {{t.counter, 2}}));
    EXPECT_EQ(on.run(t.shared)[size_t(t.counter)], 1);
    TranslatedUpdates over(with(creature_in(t.state), {{t.counter, 1}}));
    EXPECT_EQ(over.run()[kState], 0x5A);
  }
}

// Floating starts facing away from the player by the screen X + 0x2A of
// both (equal floats right): at 0xF0 against the player's 0x10 it floats
// left. Then frames 6, 7, 8 six updates each, a pixel aside every update and
// one up every 16 ticks.
TEST(Creature, FloatsAwayFromThePlayer) {
  struct Case {
    uint8_t screen_x, player_x;
    bool right;
  };
  for (const Case t : {Case{0xF0, 0x10, false}, {0x10, 0xF0, true}, {0x50, 0x50, true}, {0x4F, 0x50, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " " << int(t.player_x));
    TranslatedUpdates u(with(creature_in(0x2A, !t.right), {{kScreenX, t.screen_x}, {kFlags, kInUse | 4}}),
                        [&](QVContext* c) { memory(c, w_player_screen_x) = t.player_x; });
    const Obj& start = u.run();
    EXPECT_EQ(start[kState], 0x5A);
    EXPECT_EQ(start[kCounterFlags] & kRight, t.right ? kRight : 0);
    EXPECT_EQ(start[kFrame], t.right ? 9 : 6);
    EXPECT_EQ(start[kWork], 3);
    EXPECT_EQ(start[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(start[kTimer], 6);
    EXPECT_EQ(start[kProps], 0x40);
    EXPECT_EQ(start[kFlags], kInUse);
  }
  TranslatedUpdates u(with(creature_in(0x2A), {{kScreenX, 0xF0}}), [](QVContext* c) { memory(c, w_player_screen_x) = 0x10; });
  u.run();
  std::vector<int> frames;
  for (int tick = 1; tick <= 18; ++tick) {
    frames.push_back(u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(tick); })[kFrame]);
  }
  EXPECT_EQ(frames, (std::vector<int>{6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 6}));
  EXPECT_EQ(x_of(u.obj()), 0x0100 - 18);
  EXPECT_EQ(y_of(u.obj()), 0x00A0 - 1);
}

// The marker child stays out of the contact pass and of the objects' strikes.
TEST(Creature, MarkerStaysOutOfReach) {
  TranslatedUpdates u(with(object(0x14, creature_marker), {{kFrame, 5}, {kPrestep, 0}}));
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kPrestep], 0x81);
  EXPECT_EQ(obj[kFlags], kInUse | 0x08);
  EXPECT_EQ(obj[kFrame], 5);
}

}  // namespace
