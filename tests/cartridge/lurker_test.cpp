// Object type 0x05, the lurker of bank 30: its restart in the idle, whose
// first instruction runs in the interpreter, the distances at which the idle
// hides it or counts towards waking, the wake, the walk with its jumps, the
// wait after a landing with the turn it decides on, and the set-up of its
// other codes; each update entered as the slot loop enters it and checked
// where it returns or reaches the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kMain = lurker, kRestart = lurker_restart;
constexpr uint16_t kRiseLeft = knock_back_left_medium_step, kRiseRight = knock_back_right_medium_step,
                   kFlightLeft = set_up_fall_left, kFlightRight = set_up_fall_right, kPauseFloor = check_ground_else_11,
                   kRise = rise_step, kFall = fall_on_signed_arc;

// A lurker in `state` in the window at the screen position (0x80, 0x80),
// facing left, contact kind 0x0F, frame 0x12 as its template gives it.
Obj lurker(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x05, kMain), {{kProps, 0x0F}, {kBoxTop, 0xF2}, {kFrame, 0x12}, {kFrameTable, 0x17},
                                    {kFrameTable + 1, 0x46}, {kCounterFlags, counter_flags}, {kState, state},
                                    {kPrestep, 0}, {kSubstate, 0}, {kScreenY, 0x80}, {kScreenX, 0x80}});
}

std::function<void(QVContext*)> player_at(uint8_t dy, uint8_t dx) {
  return [=](QVContext* c) {
    memory(c, w_player_screen_y) = uint8_t(0x80 - dy);
    memory(c, w_player_screen_x) = uint8_t(0x80 - dx);
  };
}

// A freshly spawned lurker (state 0) and every code it has no use for restart
// it in the idle at its place: state 0x5B, frame 0x12, no flight against its
// facing counted, 30 updates to waking, the blink's timer at 0x26, the box;
// the idle's step in the same update. The restart's first instruction, and
// it alone, runs in the interpreter.
TEST(Lurker, RestartsInTheIdleItsFirstInstructionInterpreted) {
  for (const uint8_t code : {0x00, 0x06, 0x0F, 0x12, 0x18, 0x1A, 0x32, 0x44, 0x4F}) {
    SCOPED_TRACE(int(code));
    const Obj before = with(lurker(code), {{kSubstate, 1}, {kFlags, kInUse | 0x10}});
    Updates u(before, player_at(0x30, 0x30));
    EXPECT_EQ(u.run(), with(before, {{kState, 0x5B}, {kFrame, 0x12}, {kSubstate, 0}, {slot_offset(h_obj_countdown), 0x1E}, {kTimer, 0x25},
                                     {kBoxRight, 6}, {kBoxLeft, 0xF9}, {kPrestep, 0x81}, {kFlags, kInUse}}));
    std::set<std::pair<int, int>> bank_30_sites;
    for (const auto& site : rom_fallback_sites(u.c())) {
      if (site.first == 0x30) bank_30_sites.insert(site);
    }
    EXPECT_EQ(bank_30_sites, (std::set<std::pair<int, int>>{{0x30, kRestart}}));
  }
}

// The idle, in the window, by the screen differences dy and dx (object minus
// player): within 0x17 up or down, dx 0x0E-0x1F or 0xE0-0xF1 does nothing,
// closer hides it for the frame, 0x20-0x5F and 0xA0-0xDF count towards
// waking, farther does nothing; outside the window it only keeps out of the
// contact pass and shows itself.
TEST(Lurker, IdleHidesOrCountsByTheDistances) {
  enum Effect { nothing, hides, counts };
  struct Case {
    uint8_t dy, dx;
    bool in_window;
    Effect effect;
  };
  const Case cases[] = {
      {0x00, 0x0D, true, hides},    {0x00, 0x0E, true, nothing},  {0x00, 0xF2, true, hides},
      {0x00, 0xF1, true, nothing},  {0x00, 0x1F, true, nothing},  {0x00, 0x20, true, counts},
      {0x00, 0x5F, true, counts},   {0x00, 0x60, true, nothing},  {0x00, 0x9F, true, nothing},
      {0x00, 0xA0, true, counts},   {0x00, 0xDF, true, counts},   {0x00, 0xE0, true, nothing},
      {0x17, 0x20, true, counts},   {0xE8, 0x20, true, counts},   {0x18, 0x20, true, nothing},
      {0xE7, 0x00, true, nothing},  {0x00, 0x00, false, nothing}, {0x00, 0x20, false, nothing},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "dy " << int(t.dy) << " dx " << int(t.dx) << " window "
                                    << t.in_window);
    const Obj before = with(lurker(0x5B), {{kFlags, t.in_window ? kInUse | 0x10 : 0x11}, {slot_offset(h_obj_countdown), 0x1E},
                                           {kTimer, 0x26}});
    Updates u(before, player_at(t.dy, t.dx));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(obj[kFlags] & 0x10, t.effect == hides ? 0x10 : 0);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.effect == counts ? 0x1D : 0x1E);
    EXPECT_EQ(obj[kTimer], t.in_window ? 0x25 : 0x26);
  }
}

// 30 updates at medium distance, in a row or not, wake it (0x2C); the wake
// faces the player, frame 8 facing left and 9 right, requests sound effect
// 0x44 and starts a medium jump towards him, a pixel a frame for 4 frames.
TEST(Lurker, WakesAfterThirtyUpdatesAndJumpsAtThePlayer) {
  Updates u(with(lurker(0x5B), {{slot_offset(h_obj_countdown), 0x1E}, {kTimer, 0x26}}), player_at(0, 0x30));
  for (int update = 1; update < 30; ++update) {
    u.run();
    if (update == 10) u.on_both(player_at(0, 0x80));
    if (update == 12) u.on_both(player_at(0, 0x30));
  }
  for (int update = 30; update < 32; ++update) EXPECT_EQ(u.run()[kState], 0x5B) << "two of them far";
  EXPECT_EQ(u.run()[kState], 0x2C);
  struct Case {
    uint8_t dx, facing, frame;
    uint16_t rise;
  };
  for (const Case t : {Case{0x30, 0x01, 8, kRiseLeft}, {0xD0, 0x81, 9, kRiseRight}}) {
    SCOPED_TRACE(int(t.dx));
    const Obj before = lurker(0x2C, 0x81 - (t.facing & 0x80));
    Updates wake(before, player_at(0, t.dx));
    EXPECT_EQ(wake.run(t.rise), with(before, {{kState, 0x5C}, {kCounterFlags, t.facing}, {kFrame, t.frame},
                                              {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 4}}));
    EXPECT_EQ(wake.sound(), 0x44);
  }
}

// The walk: a pixel a frame in the facing's direction, the floor's height
// taken; no floor: the fall (0x11); a ledge 3 pixels to the left or 2 to the
// right: a medium jump (0x22 / 0x23, frame 4 / 5, speed 2); a wall 4 pixels
// up and 0x14 to the left or 0x13 to the right: a high jump from 6 pixels up
// (0x24 / 0x25).
TEST(Lurker, WalksAndJumpsOffLedgesAndUpWalls) {
  struct Case {
    const char* what;
    uint8_t facing;
    uint16_t x;
    std::function<void(QVContext*)> map;
    uint16_t x_after, y_after;
    uint8_t state, frame;
  };
  const auto none = [](QVContext*) {};
  const Case cases[] = {
      {"left", 0x01, 0x0118, none, 0x0117, 0x00A0, 0x31, 1},
      {"right", 0x81, 0x0118, none, 0x0119, 0x00A0, 0x31, 3},
      {"no floor", 0x01, 0x0118, [](QVContext* c) { block(c, kFloorRow, 17) = kLevelAir; }, 0x0117, 0x00A4, 0x11, 1},
      {"ledge left", 0x01, 0x0113, [](QVContext* c) { block(c, kFloorRow, 16) = kLevelAir; }, 0x0112, 0x00A0, 0x22, 4},
      {"no ledge left", 0x01, 0x0114, [](QVContext* c) { block(c, kFloorRow, 16) = kLevelAir; }, 0x0113, 0x00A0, 0x31, 1},
      {"ledge right", 0x81, 0x011D, [](QVContext* c) { block(c, kFloorRow, 18) = kLevelAir; }, 0x011E, 0x00A0, 0x23, 5},
      {"no ledge right", 0x81, 0x011C, [](QVContext* c) { block(c, kFloorRow, 18) = kLevelAir; }, 0x011D, 0x00A0, 0x31, 3},
      {"wall left", 0x01, 0x0128, [](QVContext* c) { block(c, kFloorRow - 1, 17) = kSolid; }, 0x0127, 0x009A, 0x24, 4},
      {"wall right", 0x81, 0x0118, [](QVContext* c) { block(c, kFloorRow - 1, 18) = kSolid; }, 0x0119, 0x009A, 0x25, 5},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    const bool right = t.facing & 0x80;
    Updates u(with(lurker(0x01, t.facing), {{kX, t.x & 0xFF}, {kX + 1, t.x >> 8}, {kY, 0xA4}, {kFrame, 0x12}}), t.map);
    const Obj& obj = u.run();
    EXPECT_EQ(x_of(obj), t.x_after);
    EXPECT_EQ(y_of(obj), t.y_after);
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kProps], t.state == 0x11 ? 0x0F : 0x4F);
    if (t.state != 0x31 && t.state != 0x11) {
      EXPECT_EQ(obj[slot_offset(h_obj_speed)], 2);
    }
    EXPECT_EQ(obj[kTimer], 8) << (right ? "right" : "left");
  }
}

// After 25 updates of the landing wait: the player behind it turns it to
// him (0x2A); ahead of it, the walk goes on unless the flight before this
// wait and one before went against its facing (work byte 2's bit 0: set
// for the flight to the right), which turns it away from him.
TEST(Lurker, LandingWaitDecidesTheTurn) {
  struct Case {
    const char* what;
    uint8_t facing, dx, last_flight, substate;
    uint8_t state, facing_after, substate_after;
  };
  const Case cases[] = {
      {"facing right, player behind", 0x81, 0x30, 0x27, 1, 0x2A, 0x01, 0},
      {"facing left, player behind", 0x01, 0xD0, 0x26, 1, 0x2A, 0x81, 0},
      {"facing right, flown left once", 0x81, 0xD0, 0x26, 0, 0x01, 0x81, 1},
      {"facing right, flown left twice", 0x81, 0xD0, 0x26, 1, 0x2A, 0x01, 0},
      {"facing right, flown right", 0x81, 0xD0, 0x27, 1, 0x01, 0x81, 1},
      {"facing left, flown right twice", 0x01, 0x30, 0x27, 1, 0x2A, 0x81, 0},
      {"facing left, flown left", 0x01, 0x30, 0x26, 1, 0x01, 0x01, 1},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    Updates u(with(lurker(0x43, t.facing), {{slot_offset(h_obj_countdown), 1}, {slot_offset(h_lurker_last_flight), t.last_flight}, {kSubstate, t.substate}}),
              player_at(0, t.dx));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state);
    EXPECT_EQ(obj[kCounterFlags], t.facing_after);
    EXPECT_EQ(obj[kSubstate], t.substate_after);
  }
  Updates wait(lurker(0x16, 0x81));
  const Obj& set_up = wait.run(kPauseFloor);
  EXPECT_EQ(std::vector<uint8_t>({set_up[kState], set_up[kFrame], set_up[slot_offset(h_obj_countdown)], set_up[kTimer]}),
            (std::vector<uint8_t>{0x43, 2, 0x18, 1}));
}

// The turn: 16 updates of frames 8 and 9, its first frame 8 when it now
// faces right, 9 when left, flipped every 8 frames (first on the 8th
// update); then the walk. A floor gone ends it at once.
TEST(Lurker, TurnsSixteenUpdates) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    Updates u(lurker(0x2A, facing));
    std::vector<uint8_t> frames;
    for (int update = 1; update <= 16; ++update) {
      const Obj& obj = u.run();
      EXPECT_EQ(obj[kState], update < 16 ? 0x5A : 0x01) << update;
      frames.push_back(obj[kFrame]);
    }
    const uint8_t first = facing & 0x80 ? 8 : 9;
    EXPECT_EQ(frames[6], first);
    EXPECT_EQ(frames[7], first ^ 1) << "flipped on the 8th update";
  }
  Updates no_floor(lurker(0x5A), [](QVContext* c) { player::block(c, kFloorRow, 16) = kLevelAir; });
  EXPECT_EQ(no_floor.run()[kState], 0x01);
}

// The jumps and flings that its codes set up, for both facings: bumped,
// away from the player (frame kept); landed on, in its facing's direction;
// repelled, against it; the flights note their direction; the flings fly
// at speed 3 (0x04 right, 0x05 left) or 2 (0x29 right, 0x28 left) out of
// the contact pass, the counter nibble kept; the shaking ground's short hop.
TEST(Lurker, CodesSetUpJumpsAndFlings) {
  struct Case {
    uint8_t code;
    int frame_left, frame_right;
    std::vector<std::pair<int, int>> writes;
    uint16_t stop_left, stop_right;  // by the facing after the set-up
  };
  const Case cases[] = {
      {0x08, 6, 7, {{kState, 0x5C}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 5}}, kRiseLeft, kRiseRight},
      {0x09, 6, 7, {{kState, 0x5C}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 5}}, kRiseLeft, kRiseRight},
      {0x0B, -1, -1, {{kState, 0x3B}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 4}}, kRiseRight, kRiseLeft},
      {0x3C, -1, -1, {}, kRiseRight, kRiseLeft},
      {0x26, -1, -1, {{slot_offset(h_lurker_last_flight), 0x26}}, kFlightLeft, kFlightLeft},
      {0x27, -1, -1, {{slot_offset(h_lurker_last_flight), 0x27}}, kFlightRight, kFlightRight},
      {0x14, -1, -1, {}, kFlightLeft, kFlightLeft},
      {0x04, 6, 7, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}, kReturnMarker, kReturnMarker},
      {0x05, 6, 7, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 3}, {kPrestep, 0x81}}, kReturnMarker, kReturnMarker},
      {0x28, 6, 7, {{kState, 0x35}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {kPrestep, 0x81}}, kReturnMarker, kReturnMarker},
      {0x29, 6, 7, {{kState, 0x34}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {kPrestep, 0x81}}, kReturnMarker, kReturnMarker},
      {0x10, -1, -1, {{kState, 0x40}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_countdown), 6}}, kRise, kRise},
      {0x11, -1, -1, {{kState, 0x41}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x10}, {kTimer, 0x0F}}, kFall, kFall},
  };
  for (const Case& t : cases) {
    for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
      SCOPED_TRACE(testing::Message() << "code " << std::hex << int(t.code) << " facing " << int(facing));
      const bool right = facing & 0x80;
      const Obj before = with(lurker(t.code, facing), {{kTimer, 0x10}});
      Obj expected = before;
      for (const auto& [offset, value] : t.writes) expected[size_t(offset)] = uint8_t(value);
      const int frame = right ? t.frame_right : t.frame_left;
      if (frame >= 0) expected[kFrame] = uint8_t(frame);
      Updates u(before);
      EXPECT_EQ(u.run(right ? t.stop_right : t.stop_left), expected);
    }
  }
  // Bumped: facing away from the player, to the right when at or right of him.
  for (const auto& [dx, facing, rise] : {std::tuple{0x00, 0x81, kRiseRight}, {0xFF, 0x01, kRiseLeft}}) {
    SCOPED_TRACE(dx);
    Updates u(lurker(0x02), player_at(0, uint8_t(dx)));
    const Obj& obj = u.run(rise);
    EXPECT_EQ(obj[kCounterFlags], facing);
    EXPECT_EQ(std::vector<uint8_t>({obj[kState], obj[kFrame], obj[slot_offset(h_obj_speed)], obj[slot_offset(h_obj_countdown)]}),
              (std::vector<uint8_t>{0x5C, 0x12, 1, 4}));
  }
}

// The short hop: 6 rising updates, then the fall with the walk's frame; the
// shaking ground sets it up from the walk, the wait and the turn.
TEST(Lurker, ShortHopOnTheShakingGround) {
  for (const uint8_t state : {uint8_t(0x31), uint8_t(0x43), uint8_t(0x5A)}) {
    Updates shaken(lurker(state), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
    EXPECT_EQ(shaken.run()[kState], 0x10) << int(state);
  }
  Updates u(lurker(0x10, 0x81));
  for (int update = 1; update < 7; ++update) EXPECT_EQ(u.run(kRise)[kState], 0x40);
  const Obj& obj = u.run();
  EXPECT_EQ(std::vector<uint8_t>({obj[kState], obj[kFrame], obj[kTimer]}), (std::vector<uint8_t>{0x11, 2, 1}));
}

}  // namespace
