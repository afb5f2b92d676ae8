// The thrown child's reactions to the action states through its table:
// the burst of every state nothing claims, the knock away, the hop away,
// the falls, the slides, the pick-up, the drop and the hold that lights the
// fuse; each run entered as the slot loop enters it, on both engines, and
// stopped where it returns or goes on in a shared behaviour of bank 08.

#include "support/thrown_child.h"

namespace {

using namespace kinds;

// The child in the main handler in STATE, its counter flags' low nibble
// set, between two frames' toggles (the animation changes nothing but the
// timer, 5 to 4), MORE.
Obj child_in(uint8_t state, std::initializer_list<std::pair<int, int>> more = {}) {
  return with(thrown_child_in(thrown_child_main, {{kState, state}, {kCounterFlags, 0x8B}}), more);
}

// A reaction: the child in STATE with BEFORE, the run stopped at STOP, the
// bytes it changed besides the timer.
struct Reaction {
  uint8_t state;
  std::vector<std::pair<int, int>> before;
  uint16_t stop;
  std::vector<std::pair<int, int>> changes;
};

void expect_reactions(const std::vector<Reaction>& reactions, const std::function<void(QVContext*)>& fixture) {
  for (const Reaction& t : reactions) {
    SCOPED_TRACE(testing::Message() << std::hex << "state " << int(t.state));
    Obj before = child_in(t.state);
    for (const auto& [offset, value] : t.before) before[size_t(offset)] = uint8_t(value);
    Obj expected = with(before, {{kTimer, 4}});
    for (const auto& [offset, value] : t.changes) expected[size_t(offset)] = uint8_t(value);
    TranslatedUpdates u(before, fixture);
    EXPECT_EQ(u.run(t.stop), expected);
  }
}

// States 0x04/0x05 set up the arc toward increasing/decreasing X (states
// 0x34/0x35, 3 pixels a run, out of the contact pass, the counter flags'
// low nibble cleared); 0x08/0x09 the hop to the right/left (0x38/0x39, out
// of the contact pass for 15 runs); 0x14/0x15 the falls while moving
// (0x44/0x45); 0x16/0x17 and their slides 0x46/0x47 with no speed left turn
// to state 0x01. Each ends its run.
TEST(ThrownChildReactions, SetUpTheSharedBehaviours) {
  expect_reactions(
      {
          {0x04, {}, kReturnMarker, {{kState, 0x34}, {kCounterFlags, 0x80}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}},
          {0x05, {}, kReturnMarker, {{kState, 0x35}, {kCounterFlags, 0x80}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}},
          {0x08, {}, kReturnMarker, {{kState, 0x38}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kPrestep, 0x8F}}},
          {0x09, {}, kReturnMarker, {{kState, 0x39}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kPrestep, 0x8F}}},
          {0x14, {{slot_offset(h_obj_motion_index), 7}}, kReturnMarker, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}}},
          {0x15, {{slot_offset(h_obj_motion_index), 7}}, kReturnMarker, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}}},
          {0x16, {}, kReturnMarker, {{kState, 0x01}}},
          {0x17, {}, kReturnMarker, {{kState, 0x01}}},
          {0x46, {}, kReturnMarker, {{kState, 0x01}}},
          {0x47, {}, kReturnMarker, {{kState, 0x01}}},
      },
      [](QVContext*) {});
}

// State 0x0A hops away from the player by the screen X of both, each 0x2A to
// the right: the object at 0xE0 (0x0A) lies left of the player at 0x10
// (0x3A) and hops left; at the player's X, or right of him, it hops right.
// The pre-step is not written.
TEST(ThrownChildReactions, HopAwayComparesTheScreenXsOffset) {
  struct Case {
    uint8_t object_x, player_x, state;
  };
  for (const Case& t : {Case{0xE0, 0x10, 0x39}, {0x80, 0x80, 0x38}, {0x81, 0x80, 0x38}, {0x7F, 0x80, 0x39}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.object_x) << " " << int(t.player_x));
    const Obj before = child_in(0x0A, {{kScreenX, t.object_x}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_player_screen_x) = t.player_x; });
    EXPECT_EQ(u.run(), with(before, {{kTimer, 4}, {kState, t.state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}}));
  }
}

// Picked up (0x06/0x07): the carry script 08:4210 or 08:4230 with its first
// count, on in keep_at_player_right/left in the same run, as 0x36/0x37 go on
// there; dropped (0x12): out of the contact pass for 31 runs, on to rest in
// the same run, as 0x42 does; sliding with speed left (0x16/0x17) on in the
// slide's step.
TEST(ThrownChildReactions, HandOverToTheSharedBehaviours) {
  expect_reactions(
      {
          {0x06, {}, keep_at_player_right, {{kState, 0x36}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x10}, {slot_offset(h_obj_row_frames), 1}}},
          {0x07, {}, keep_at_player_left, {{kState, 0x37}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0x30}, {slot_offset(h_obj_row_frames), 1}}},
          {0x36, {}, keep_at_player_right, {}},
          {0x37, {}, keep_at_player_left, {}},
          {0x12, {{slot_offset(h_obj_motion_index), 7}}, fall_to_state_0f, {{kPrestep, 0x9F}, {kState, 0x42}, {slot_offset(h_obj_motion_index), 0}}},
          {0x42, {}, fall_to_state_0f, {}},
          {0x16, {{slot_offset(h_obj_speed), 2}}, slide_left_step, {{kState, 0x46}}},
          {0x17, {{slot_offset(h_obj_speed), 2}}, slide_right_step, {{kState, 0x47}}},
      },
      [](QVContext*) {});
}

// Held (0x18/0x19 and 0x48/0x49): the held state that the player's facing
// gives (0x48 for 0, 0x49 for 1, switching in the run that sees the
// facing change), a projectile, the fuse lit at 0xF0 unless it burns
// already; on in the hold of bank 08 in the same run.
TEST(ThrownChildReactions, HeldFollowsTheFacingAndLightsTheFuse) {
  struct Case {
    uint8_t state, facing, fuse, held, fuse_after;
    uint16_t hold;
  };
  for (const Case& t : {Case{0x18, 0, 0, 0x48, 0xF0, hold_above_player_left},
                        {0x18, 0, 0x50, 0x48, 0x4F, hold_above_player_left},
                        {0x18, 1, 0, 0x49, 0xF0, hold_above_player_right},
                        {0x19, 1, 0, 0x49, 0xF0, hold_above_player_right},
                        {0x19, 0, 0, 0x48, 0xF0, hold_above_player_left},
                        {0x48, 1, 0, 0x49, 0xF0, hold_above_player_right},
                        {0x49, 0, 0, 0x48, 0xF0, hold_above_player_left},
                        {0x48, 0, 0, 0x48, 0, hold_above_player_left}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " facing " << int(t.facing));
    const Obj before = child_in(t.state, {{kSubstate, t.fuse}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_player_facing) = t.facing; });
    const bool set_up = t.state != t.held;
    EXPECT_EQ(u.run(t.hold), with(before, {{kTimer, 4}, {kState, t.held}, {kSubstate, t.fuse_after},
                                           {kFlags, set_up ? 0x47 : 0x43}}));
  }
}

// Every state that nothing claims bursts the child in the run that sees it:
// state 0x31 with its first wait counted, the burst effect at its place.
TEST(ThrownChildReactions, UnclaimedStatesBurstTheChild) {
  for (const uint8_t state : {0x00, 0x03, 0x0B, 0x11, 0x13, 0x1A, 0x25, 0x2C, 0x2F, 0x33, 0x3A, 0x43, 0x55, 0x5C}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(child_in(state), free_slots);
    EXPECT_EQ(u.run(), child_in(state, {{kTimer, 4}, {kState, 0x31}, {slot_offset(h_obj_countdown), 9}, {kPrestep, 0x81}}));
    expect_burst_effect_at(slot_at(u, 0), 0x0080, 0x0100);
  }
}

}  // namespace
