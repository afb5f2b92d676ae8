// The rising grabber of bank 31 (types 0x18 and 0x11), an update at a time on
// both engines: its start and travel, the watch with its idle loop, turns
// and the reach that starts the rise, the rise and the return, the grab, the
// carry down with the player and the drift up after it.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kWatch = 0x00, kCarry = 0x11, kRise = 0x20, kReturn = 0x21;

// The grabber at rest after its start, facing left (counter flags 0x01) or
// right (0x81), level with the player and 8 pixels right of him on the
// screen, in the middle of the fixtures' air.
Obj grabber(uint8_t type = 0x18, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(type, rising_grabber),
                   {{kSubstate, kWatch}, {kProps, 0x16}, {kBoxTop, 0xF2}, {kBoxBottom, 0}, {kBoxLeft, 0xF9},
                    {kBoxRight, 6}, {kFrame, 0}, {kAttr, 6}, {kTimer, 4}, {kWork, 7},
                    {slot_offset(h_obj_countdown), type == 0x18 ? 0x28 : 0x18}, {kCounterFlags, 0x01}, {kState, 0}, {kPrestep, 0},
                    {kScreenY, kPlayer}, {kScreenX, kPlayer + 8}, {kY, 0x60}}),
              bytes);
}

// The travel: 40 pixels for type 0x18, 24 for any other.
TEST(RisingGrabber, StartsAtRestWithItsTravel) {
  for (const auto& [type, travel] : {std::pair{0x18, 0x28}, {0x11, 0x18}, {0x12, 0x18}}) {
    SCOPED_TRACE(type);
    const Obj spawned = with(object(uint8_t(type), rising_grabber_start), {{kSubstate, 0}, {kState, 0}});
    Updates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{kHandler, rising_grabber & 0xFF}, {kHandler + 1, rising_grabber >> 8},
                                      {kBoxRight, 6}, {kBoxLeft, 0xF9}, {slot_offset(h_obj_countdown), travel}, {kWork, 7},
                                      {kTimer, 4}}));
  }
}

// Out of reach (the player lower on the screen): frames F to F + 6 for four
// updates each, F = 0 facing left and 7 facing right.
TEST(RisingGrabber, IdlesThroughSevenFrames) {
  for (const uint8_t facing : {uint8_t(0x01), uint8_t(0x81)}) {
    const uint8_t base = facing & 0x80 ? 7 : 0;
    Updates u(grabber(0x18, {{kCounterFlags, facing}, {kFrame, base}, {kScreenY, kPlayer - 1}}));
    std::vector<uint8_t> frames;
    for (int update = 0; update < 28; ++update) frames.push_back(u.run()[kFrame]);
    std::vector<uint8_t> expected(3, base);
    for (int step = 1; step <= 6; ++step) expected.insert(expected.end(), 4, uint8_t(base + step));
    expected.push_back(base);
    EXPECT_EQ(frames, expected) << int(facing);
    EXPECT_EQ(u.obj()[kSubstate], kWatch);
  }
}

// The reach: the player 0 to 95 pixels higher on the screen, 0-23 pixels
// to the left of one facing left, 1-24 to the right of one facing right.
// On its other side (equal positions count as not left of him) it turns,
// its idle loop from the start.
TEST(RisingGrabber, WatchesTurnsAndRisesForAPlayerInReach) {
  struct Case {
    const char* what;
    uint8_t facing, screen_y, screen_x;
    int frame;  // -1: idle on, no rise or turn
    bool turns;
  };
  for (const Case& t : {Case{"left, level", 0x01, kPlayer, kPlayer, 0x16, false},
                        {"left, 23 to his right", 0x01, kPlayer, kPlayer + 0x17, 0x16, false},
                        {"left, 24 to his right", 0x01, kPlayer, kPlayer + 0x18, -1, false},
                        {"left, 95 below him", 0x01, kPlayer + 0x5F, kPlayer, 0x16, false},
                        {"left, 96 below him", 0x01, kPlayer + 0x60, kPlayer, -1, false},
                        {"left, above him", 0x01, kPlayer - 1, kPlayer, -1, false},
                        {"left, left of him", 0x01, kPlayer, kPlayer - 1, 7, true},
                        {"right, 1 left of him", 0x81, kPlayer, kPlayer - 1, 0x18, false},
                        {"right, 24 left of him", 0x81, kPlayer, kPlayer - 0x18, 0x18, false},
                        {"right, 25 left of him", 0x81, kPlayer, kPlayer - 0x19, -1, false},
                        {"right, level", 0x81, kPlayer, kPlayer, 0, true}}) {
    SCOPED_TRACE(t.what);
    const Obj watching = grabber(0x18, {{kCounterFlags, t.facing}, {kScreenY, t.screen_y}, {kScreenX, t.screen_x},
                                        {kTimer, 3}, {kWork, 5}, {kFrame, t.facing & 0x80 ? 9 : 2}});
    Updates u(watching);
    const Obj& obj = u.run();
    if (t.turns) {
      EXPECT_EQ(obj, with(watching, {{kCounterFlags, t.facing ^ 0x80}, {kFrame, t.frame}, {kWork, 7}, {kTimer, 4}}));
    } else if (t.frame < 0) {
      EXPECT_EQ(obj, with(watching, {{kTimer, 2}}));
    } else {
      EXPECT_EQ(obj, with(watching, {{kFrame, t.frame}, {kTimer, 1}, {slot_offset(h_rising_grabber_pause), 0x14}, {kSubstate, kRise}}));
    }
  }
}

// Up a pixel an update by its travel, 20 updates at the top (the last one
// switches to the return); the first update shows frame 0x17, then the
// frame's bit 0 flips every 10.
TEST(RisingGrabber, RisesByItsTravelAndPauses) {
  for (const auto& [type, travel] : {std::pair{0x18, 40}, {0x11, 24}}) {
    SCOPED_TRACE(type);
    Updates u(grabber(uint8_t(type), {{kFrame, 0x16}, {kTimer, 1}, {slot_offset(h_rising_grabber_pause), 0x14}, {kSubstate, kRise}}));
    std::vector<int> flips;
    int updates = 0;
    uint8_t frame = 0x16;
    while (u.obj()[kSubstate] != kReturn && updates < 100) {
      const Obj& obj = u.run();
      ++updates;
      if (obj[kFrame] != frame) flips.push_back(updates);
      frame = obj[kFrame];
      if (updates <= travel) {
        EXPECT_EQ(y_of(obj), 0x60 - updates);
      }
    }
    EXPECT_EQ(updates, travel + 20);
    EXPECT_EQ(y_of(u.obj()), 0x60 - travel);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0);
    EXPECT_EQ(u.obj()[slot_offset(h_rising_grabber_pause)], 0x14);
    EXPECT_EQ(flips.front(), 1);
    EXPECT_EQ(flips[1], 11);
  }
}

// Turned towards the player first, in an update without a move; then down
// by its travel, 20 updates at the bottom, and watching again with the idle
// loop from the facing's first frame.
TEST(RisingGrabber, ReturnsTurnedTowardsThePlayer) {
  const Obj top = grabber(0x11, {{kFrame, 0x17}, {kTimer, 5}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_rising_grabber_pause), 0x14},
                                 {kSubstate, kReturn}, {kY, 0x48}, {kScreenX, kPlayer - 8}});
  Updates u(top);
  EXPECT_EQ(u.run(), with(top, {{kCounterFlags, 0x81}, {kFrame, 0x18}})) << "the turn";
  int updates = 0;
  while (u.obj()[kSubstate] == kReturn && updates < 100) {
    const Obj& obj = u.run();
    ++updates;
    if (updates <= 24) {
      EXPECT_EQ(y_of(obj), 0x48 + updates);
    }
  }
  EXPECT_EQ(updates, 24 + 20);
  EXPECT_EQ(y_of(u.obj()), 0x60);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x18);
  EXPECT_EQ(u.obj()[kFrame], 7);
  EXPECT_EQ(u.obj()[kWork], 7);
  EXPECT_EQ(u.obj()[kTimer], 4);
  Updates facing_right(with(top, {{kCounterFlags, 0x81}, {kScreenX, kPlayer}}));
  EXPECT_EQ(facing_right.run()[kFrame], 0x16) << "turned left";
  EXPECT_EQ(facing_right.obj()[kCounterFlags], 0x01);
}

// A touch's pre-step code 0x0B writes substate 2 or 3 by the side, from any
// phase: the player snapped 18 pixels above it at its X, sound 0x4D, the
// carry's wobble from frame 0x10 (0x13 facing right).
TEST(RisingGrabber, GrabsThePlayerFromAnyPhase) {
  struct Case {
    uint8_t substate, facing, sides, frame;
  };
  for (const Case t : {Case{kWatch, 0x01, 0x20, 0x10}, {kRise, 0x81, 0x10, 0x13}, {kReturn, 0x01, 0x10, 0x10}}) {
    SCOPED_TRACE(int(t.substate));
    const Obj touched = grabber(0x18, {{kSubstate, t.substate}, {kCounterFlags, t.facing}, {kPrestep, 0x0B},
                                       {kContactSides, t.sides}, {kY, 0x05}, {kY + 1, 0x01}, {kX, 0x34}});
    Updates u(touched);
    const Obj& obj = u.run_after_pre_step();
    EXPECT_EQ(obj, with(touched, {{kSubstate, kCarry}, {kPrestep, 0x8F}, {kFrame, t.frame}, {kWork, 4}, {kTimer, 5}}));
    EXPECT_EQ(u.byte(w_player_y), 0x00);
    EXPECT_EQ(u.byte(w_player_y + 1), 0xF3);
    EXPECT_EQ(u.byte(w_player_x), 0x01);
    EXPECT_EQ(u.byte(w_player_x + 1), 0x34);
    EXPECT_EQ(u.sound(), 0x4D);
  }
}

// The carry: a pixel down an update, the player (and the camera) with it
// while he is held, until the query 16 pixels below finds the floor; there,
// in the window, he is let go and the object leaves the contact pass.
TEST(RisingGrabber, CarriesThePlayerDownToABlock) {
  for (const uint8_t held : {uint8_t(2), uint8_t(0)}) {
    SCOPED_TRACE(int(held));
    const Obj carrying = grabber(0x18, {{kSubstate, kCarry}, {kFrame, 0x10}, {kWork, 4}, {kTimer, 5}, {kY, 0x8E}});
    Updates u(carrying, [&](QVContext* c) {
      memory(c, w_player_held) = held;
      player::put_position(c, 0x007C, 0x0100);
      memory(c, w_scroll_pending_y) = 0;
    });
    u.run_times(2);
    EXPECT_EQ(y_of(u.obj()), 0x90);
    EXPECT_EQ(player::y_of(u.c()), held ? 0x007E : 0x007C);
    EXPECT_EQ(u.byte(w_scroll_pending_y), held ? 2 : 0);
    const Obj& bottom = u.run();
    EXPECT_EQ(y_of(bottom), 0x90);
    EXPECT_EQ(handler_of(bottom), grabber_released);
    EXPECT_EQ(bottom[kPrestep], 0x81);
    EXPECT_EQ(u.byte(w_player_held), 0);
  }
}

// At the bottom outside the window it neither moves nor lets go, and its
// wobble goes on: G for 5 updates from the grab, then G + 1 for 6.
TEST(RisingGrabber, WaitsAtTheBottomOutsideTheWindow) {
  const Obj carrying = grabber(0x18, {{kSubstate, kCarry}, {kFrame, 0x10}, {kWork, 4}, {kTimer, 5}, {kY, 0x90},
                                      {kFlags, 0x01}});
  Updates u(carrying, [](QVContext* c) { memory(c, w_player_held) = 2; });
  std::vector<uint8_t> frames;
  for (int update = 0; update < 11; ++update) frames.push_back(u.run()[kFrame]);
  std::vector<uint8_t> expected(4, 0x10);
  expected.insert(expected.end(), 6, 0x11);
  expected.push_back(0x10);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(y_of(u.obj()), 0x90);
  EXPECT_EQ(handler_of(u.obj()), rising_grabber);
  EXPECT_EQ(u.byte(w_player_held), 2);
}

// Let go: up 2 pixels an update for good, out of the contact pass, the
// wobble on with 2 updates a frame.
TEST(RisingGrabber, DriftsUpAfterTheRelease) {
  Updates u(grabber(0x18, {{kFrame, 0x13}, {kWork, 4}, {kTimer, 1}, {kY, 0x01}, {kY + 1, 0x01},
                           {kHandler, grabber_released & 0xFF}, {kHandler + 1, grabber_released >> 8}}));
  std::vector<uint8_t> frames;
  for (int update = 0; update < 6; ++update) {
    const Obj& obj = u.run();
    frames.push_back(obj[kFrame]);
    ASSERT_EQ(obj[kPrestep], 0x81);
  }
  EXPECT_EQ(frames, (std::vector<uint8_t>{0x14, 0x14, 0x13, 0x13, 0x15, 0x15}));
  EXPECT_EQ(y_of(u.obj()), 0x0101 - 12);
}

}  // namespace
