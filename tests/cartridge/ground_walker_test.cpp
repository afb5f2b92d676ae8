// Object type 0x03, the ground walker of bank 30: the walker's life with its
// own frames, timings and probe distances, the pause counted from its
// set-up, the slide away from a dangerous contact and the frame flip of its
// turned-over states; each update entered as the slot loop enters it and
// checked where it returns or reaches the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kInit = ground_walker_init, kMain = ground_walker;
constexpr uint16_t kSlideLeft = slide_left_step, kSlideRight = slide_right_step, kStunFloor = check_ground_else_12,
                   kRise = rise_step, kPauseFloor = check_ground_else_11, kLiftRight = keep_at_player_right,
                   kLiftLeft = keep_at_player_left, kHoldRight = hold_above_player_right,
                   kHoldLeft = hold_above_player_left, kDropFall = fall_to_state_0f, kFall = fall_on_signed_arc;

Obj ground_walker(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x03, kMain), {{kProps, 0xD0}, {kBoxTop, 0xF2}, {kFrame, 0}, {kTimer, 0x10}, {kWork, 4},
                                    {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0}});
}

// The initialiser alone on the first update; the start on the next: facing
// the player (frame 9 right of him, 0 else), the start fall, drawn.
TEST(GroundWalker, InitialiserThenStart) {
  expect_hidden_start(ground_walker(0), kInit, kMain);
  for (const auto& [screen_x, right] : {std::pair{0xD6, true}, {0xD5, false}, {0x50, false}, {0x4F, true}}) {
    SCOPED_TRACE(screen_x);
    Updates start(with(ground_walker(0x00), {{kScreenX, screen_x}}));
    const Obj& obj = start.run();
    EXPECT_EQ(obj[kState], 0x30);
    EXPECT_EQ(obj[kFrame], right ? 9 : 0);
    EXPECT_EQ(obj[kCounterFlags], right ? 0x81 : 0x01);
  }
}

// The walk's set-up by the facing, then 10 updates standing with the walk
// animating every 5 frames (frame 4 on the 5th), the 10th making the front
// dangerous, the 11th walking a pixel (h_frame_tick bit 0 set, both facings).
TEST(GroundWalker, WalkSetUpAndTenUpdatesStanding) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const bool right = facing & 0x80;
    Updates u(ground_walker(0x01, facing), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
    const Obj& set_up = u.run();
    EXPECT_EQ(set_up[kFrame], right ? 0x0C : 3);
    EXPECT_EQ(set_up[kBoxLeft], right ? 0xF9 : 0xF6);
    EXPECT_EQ(set_up[kBoxRight], right ? 9 : 6);
    EXPECT_EQ(std::vector<uint8_t>(set_up.begin() + kTimer, set_up.begin() + kWork + 2),
              (std::vector<uint8_t>{5, 4, 0x0A}));
    for (int update = 1; update <= 10; ++update) {
      const Obj& obj = u.run();
      EXPECT_EQ(x_of(obj), 0x0100);
      EXPECT_EQ(obj[kProps] & 0x3F, update < 10 ? 0x10 : 0x11);
      if (update == 5) {
        EXPECT_EQ(obj[kFrame], (right ? 0x0C : 3) + 1);
      }
    }
    EXPECT_EQ(x_of(u.run()), right ? 0x0101 : 0x00FF);
  }
}

// The walk's probes: the block beside the floor block facing left while X's
// low nibble is below 6, facing right while it is 0x0B or more; the walls 4
// pixels up and 6 to the left or 5 to the right; no move on frames where
// bit 0 of h_frame_tick is clear, the probes made all the same.
TEST(GroundWalker, ProbesAheadAtItsOwnDistances) {
  const auto ledge_left = [](QVContext* c) { block(c, kFloorRow, 15) = kLevelAir; };
  const auto ledge_right = [](QVContext* c) { block(c, kFloorRow, 17) = kLevelAir; };
  const WalkStep steps[] = {
      {"ledge left, nibble 5", 0x01, 0x0105, 1, ledge_left, 0x0105, 0x13},
      {"no probe left, nibble 6", 0x01, 0x0106, 1, ledge_left, 0x0105, 0x31},
      {"ledge right, nibble 0x0B", 0x81, 0x010B, 1, ledge_right, 0x010B, 0x13},
      {"no probe right, nibble 0x0A", 0x81, 0x010A, 1, ledge_right, 0x010B, 0x31},
      {"wall left, not moving", 0x01, 0x0114, 0, [](QVContext* c) { block(c, kFloorRow - 1, 16) = kSolid; }, 0x0114, 0x13},
      {"wall right", 0x81, 0x011B, 1, [](QVContext* c) { block(c, kFloorRow - 1, 18) = kSolid; }, 0x011B, 0x13},
      {"clear right, tick clear", 0x81, 0x0118, 0, [](QVContext*) {}, 0x0118, 0x31},
  };
  for (const WalkStep& t : steps) expect_walk_step(with(ground_walker(0x31), {{slot_offset(h_obj_countdown), 0}, {kTimer, 5}}), t);
}

// The pause's set-up runs its first update: the facing is turned round on the
// 48th, counted from the set-up.
TEST(GroundWalker, PauseCountsItsSetUpAsTheFirstUpdate) {
  Updates u(ground_walker(0x13));
  const Obj& set_up = u.run(kPauseFloor);
  EXPECT_EQ(set_up[kState], 0x43);
  EXPECT_EQ(set_up[kFrame], 0);
  EXPECT_EQ(set_up[kBoxLeft], 0xFA);
  EXPECT_EQ(set_up[kBoxRight], 5);
  for (int update = 2; update < 48; ++update) u.run(kPauseFloor);
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0x01);
  EXPECT_EQ(obj[kCounterFlags], 0x81);
}

// Slid away from a dangerous contact: frame 5 for code 0x0B, 0x0E for 0x0C,
// whatever the facing, box and contact kind kept; the slide at 2 pixels a
// frame, then 10 updates, then the pause.
TEST(GroundWalker, SlidesAwayThenWaitsTenUpdates) {
  for (const auto& [code, frame, slide] : {std::tuple{0x0B, 5, kSlideRight}, {0x0C, 0x0E, kSlideLeft}}) {
    SCOPED_TRACE(code);
    const Obj before = with(ground_walker(uint8_t(code), 0x81), {{kProps, 0xD1}});
    Updates u(before);
    EXPECT_EQ(u.run(slide), with(before, {{kState, code + 0x30}, {kFrame, frame}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x0A}}));
    u.on_both([](QVContext* c) { memory(c, h_obj_speed) = 0; });
    for (int update = 1; update < 10; ++update) EXPECT_EQ(u.run()[kState], code + 0x30);
    EXPECT_EQ(u.run()[kState], 0x13);
  }
}

// The turned-over frame flips bit 0 every 6 updates, in the stun here, whose
// set-up gives it 100 updates.
TEST(GroundWalker, TurnedOverFrameFlipsEverySixUpdates) {
  Updates u(with(ground_walker(0x0F), {{kFrame, 0x10}, {kTimer, 1}}));
  std::vector<uint8_t> frames;
  for (int update = 1; update <= 13; ++update) frames.push_back(u.run(kStunFloor)[kFrame]);
  EXPECT_EQ(frames, (std::vector<uint8_t>{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x11}));
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 100 - 13);
}

// The set-up of the events, for both facings (held: the player facing left
// for 0x18, right for 0x19): the state, the frame by the facing (kept when
// -1), what else it writes, where the update goes on.
TEST(GroundWalker, EventsSetUpTheirStates) {
  const std::vector<std::pair<int, int>> box = {{kBoxLeft, 0xFA}, {kBoxRight, 5}};
  expect_event_set_ups(ground_walker, {
      {0x02, 8, 0x0F, plus(box, {{kState, 0x32}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}), kReturnMarker},
      {0x03, 8, 0x0F, plus(box, {{kState, 0x33}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x20}}), kReturnMarker},
      {0x04, 6, 0x10, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x05, 6, 0x10, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x28, 6, 0x10, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x29, 6, 0x10, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}, kReturnMarker, true},
      {0x06, -1, -1, {{kState, 0x36}, {slot_offset(h_obj_next_row), 0x00}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}}, kLiftRight},
      {0x07, -1, -1, {{kState, 0x37}, {slot_offset(h_obj_next_row), 0x20}, {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_row_frames), 1}, {kTimer, 0x0F}}, kLiftLeft},
      {0x08, 6, 0x10,
       plus(box, {{kPrestep, 0x8F}, {kState, 0x38}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kTimer, 1},
                  {kProps, 0xC0}}),
       kReturnMarker},
      {0x09, 6, 0x10,
       plus(box, {{kPrestep, 0x8F}, {kState, 0x39}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}, {kTimer, 1},
                  {kProps, 0xC0}}),
       kReturnMarker},
      {0x0F, -1, -1, {{kState, 0x3F}, {slot_offset(h_obj_countdown), 0x63}, {kFlags, kInUse}, {kTimer, 0x0F}}, kStunFloor},
      {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}, {kTimer, 0x0F}}, kRise},
      {0x11, 0, 9, plus(box, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 0x30}, {kWork, 4}, {kTimer, 1}}), kFall},
      {0x12, -1, -1, {{kPrestep, 0x9F}, {kState, 0x42}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0xC0}, {kTimer, 0x0F}}, kDropFall},
      {0x14, 6, 0x10, plus(box, {{kState, 0x44}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 1}, {kProps, 0xC0}}), kReturnMarker},
      {0x15, 6, 0x10, plus(box, {{kState, 0x45}, {slot_offset(h_obj_motion_index), 0}, {kTimer, 1}, {kProps, 0xC0}}), kReturnMarker},
      {0x16, 6 ^ 1, 0x10 ^ 1, plus(box, {{kState, 0x46}, {kTimer, 6}, {kProps, 0xC0}}), kSlideLeft},
      {0x17, 6 ^ 1, 0x10 ^ 1, plus(box, {{kState, 0x47}, {kTimer, 6}, {kProps, 0xC0}}), kSlideRight},
      {0x18, 6 ^ 1, 0x10 ^ 1, plus(box, {{kState, 0x48}, {kTimer, 6}}), kHoldLeft},
      {0x19, 6 ^ 1, 0x10 ^ 1, plus(box, {{kState, 0x49}, {kTimer, 6}}), kHoldRight},
  });
}

// Held, the state follows w_player_facing, each switch turning the object's
// facing round in the update that sees the new facing.
TEST(GroundWalker, HeldFollowsThePlayersFacing) { expect_held_turns(ground_walker); }

}  // namespace
