// Object type 0x34 of bank 33, the stationary thrower, and the object it
// tosses: the first update, the toss window, the 64-frame toss with its
// sounds and its release in the 48th, the turns every 32 frames, the hide of
// 120 frames that faces the player across the screen's wrap, the defeat;
// the four-frame step; the tossed object's speed check, flight, drop and
// stop in a block.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

// The thrower watching, facing left, the player out of its window.
Obj thrower_in(uint8_t state, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x34, stationary_thrower),
                       {{kProps, 0x10}, {kBoxTop, 0xF2}, {kBoxBottom, 0}, {kBoxLeft, 0xF0}, {kBoxRight, 0xFE},
                        {kFrame, 0}, {kTimer, 0x20}, {kCounterFlags, 0x01}, {kState, state}, {kPrestep, 0},
                        {kScreenY, kPlayer}, {kScreenX, kPlayer}});
  return with(obj, bytes);
}

TEST(StationaryThrower, FirstUpdateInitialises) {
  const Obj spawned = with(thrower_in(0), {{kHandler, 0xE0}, {kHandler + 1, 0x4A}, {kBoxLeft, 0x77},
                                           {kBoxRight, 0x77}, {kTimer, 0x77}});
  Updates u(spawned);
  EXPECT_EQ(u.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, 0x99}, {kHandler + 1, 0x4B}, {kBoxLeft, 0xF0},
                                    {kBoxRight, 0xFE}, {kTimer, 0x20}}));
}

// The window: the player 4 to 69 pixels below it on the screen (dy 4 and
// 0x45 in, 3 and 0x46 out) and, with its X taken 8 to the left, 0-63 pixels
// left of it (dx 0x3F: toss left, frame 2) or 1-64 right (dx 0xC0: toss
// right, frame 7); dx 0x40 and 0xBF toss nothing.
TEST(StationaryThrower, TheWindowStartsTheToss) {
  struct Case {
    const char* what;
    uint8_t dy, dx;
    bool tosses;
    uint8_t frame, counter_flags;
  };
  for (const Case t : {Case{"dy 3", 3, 0x10, false, 0, 0x01}, {"dy 4", 4, 0x10, true, 2, 0x01},
                       {"dy 45", 0x45, 0x10, true, 2, 0x01}, {"dy 46", 0x46, 0x10, false, 0, 0x01},
                       {"dx 3F", 0x10, 0x3F, true, 2, 0x01}, {"dx 40", 0x10, 0x40, false, 0, 0x01},
                       {"dx BF", 0x10, 0xBF, false, 0, 0x01}, {"dx C0", 0x10, 0xC0, true, 7, 0x81}}) {
    SCOPED_TRACE(t.what);
    Updates u(thrower_in(0, {{kScreenY, kPlayer - t.dy}, {kScreenX, kPlayer + 8 + t.dx}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.tosses ? 0x2D : 0x00);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags);
    if (t.tosses) {
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x40);
      EXPECT_EQ(obj[kWork], 4);
      EXPECT_EQ(obj[kTimer], 0x10);
    }
  }
}

// The toss to the left from its set-up (frame 0): frames 2, 3, 4, 5 for 16
// each; the sound 0x9B in the 28th toss frame, the tossed object 30 pixels
// to its left with the sound 0x1A in the 48th; the 64th ends it with the
// watch's frame and timer; the 65th tosses again.
TEST(StationaryThrower, TossesInTheFortyEighthFrame) {
  Updates u(thrower_in(0, {{kScreenY, kPlayer - 0x10}, {kScreenX, kPlayer + 8 + 0x10}}), free_slots);
  EXPECT_EQ(u.run()[kState], 0x2D);
  std::vector<int> frames;
  for (int frame = 1; frame <= 64; ++frame) {
    SCOPED_TRACE(frame);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.run();
    frames.push_back(obj[kFrame]);
    EXPECT_EQ(u.sound(), frame == 28 ? 0x9B : frame == 48 ? 0x1A : 0);
    EXPECT_EQ(u.byte(kSlots) != 0, frame >= 48);
  }
  std::vector<int> poses(15, 2);
  for (int frame = 3; frame <= 5; ++frame) poses.insert(poses.end(), 16, frame);
  poses.push_back(0);
  EXPECT_EQ(frames, poses);
  EXPECT_EQ(u.obj()[kState], 0x00);
  EXPECT_EQ(u.obj()[kTimer], 0x20);
  EXPECT_EQ(u.word(kSlots + kHandler), tossed_object_left_init);
  EXPECT_EQ(u.word(kSlots + kX), 0x0100 - 30);
  EXPECT_EQ(u.run()[kState], 0x2D);
}

// Outside the window it turns every 32 frames, its facing following its
// frame's bit 0.
TEST(StationaryThrower, TurnsEveryThirtyTwoFrames) {
  Updates u(thrower_in(0, {{kScreenY, 0}}));
  for (int frame = 1; frame <= 64; ++frame) {
    const Obj& obj = u.run();
    const bool right = frame >= 32 && frame < 64;
    ASSERT_EQ(obj[kFrame], right ? 1 : 0) << frame;
    ASSERT_EQ(obj[kCounterFlags], right ? 0x81 : 0x01) << frame;
  }
}

// Another code hides it: out of the contact pass every frame, undrawn from
// its 60th hide frame to its 119th; the 120th faces the player by the two
// shifted screen X, which wrap apart: at 0xE0 with him at 0x10 it faces
// right.
TEST(StationaryThrower, HidesAHundredAndTwentyFrames) {
  Updates u(thrower_in(0x07, {{kScreenY, 0}, {kScreenX, 0xE0}}),
            [](QVContext* c) { memory(c, w_player_screen_x) = 0x10; });
  for (int frame = 1; frame <= 120; ++frame) {
    u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0x81) << frame;
    ASSERT_EQ((obj[kFlags] & 0x10) != 0, frame >= 60 && frame < 120) << frame;
    if (frame < 120) {
      ASSERT_EQ(obj[kFrame], 6) << frame;
    }
  }
  EXPECT_EQ(u.obj()[kState], 0x00);
  EXPECT_EQ(u.obj()[kCounterFlags], 0x81);
  EXPECT_EQ(u.obj()[kFrame], 1);
}

// 0x04, 0x05 and 0x0A hand it to the shared defeat; its animation is the
// handler from the next frame.
TEST(StationaryThrower, IsDefeated) {
  for (const uint8_t code : {uint8_t(0x04), uint8_t(0x05), uint8_t(0x0A)}) {
    Updates u(thrower_in(code), free_slots);
    EXPECT_EQ(handler_of(u.run(defeat_with_piece)), defeat_step) << int(code);
  }
}

// The four-frame step: frames f to f + 3, each for the calls of A, the
// first again after the fourth; a timer of 0 wraps to 256 calls.
TEST(StationaryThrower, FourFrameStep) {
  Updates u(thrower_in(0, {{kTimer, 1}, {kWork, 4}, {kFrame, 2}}));
  std::vector<int> frames;
  for (int call = 1; call <= 10; ++call) frames.push_back(u.call(four_frame_step, 2)[kFrame]);
  EXPECT_EQ(frames, (std::vector<int>{3, 3, 4, 4, 5, 5, 2, 2, 3, 3}));
  EXPECT_EQ(u.obj()[kWork], 3);
  Updates wrapping(thrower_in(0, {{kTimer, 0}, {kFrame, 2}}));
  EXPECT_EQ(wrapping.call(four_frame_step, 2)[kTimer], 0xFF);
}

// The tossed object from its record at Y 0070 over the floor, flying left or
// right by its handler.
Obj tossed(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x34, handler), {{kFlags, 0x49}, {kY, 0x70}, {kFrame, 0x0C}, {kTimer, 9}, {kWork, 4},
                                               {slot_offset(h_obj_countdown), 0}, {slot_offset(h_tossed_fast), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_motion_index), 0},
                                               {kState, 0}, {kPrestep, 0}, {kScreenX, kPlayer}});
  return with(obj, bytes);
}

// The speed check: state 1 and no motion; the lead ahead of it 0x10 gives 2
// pixels a move, 0x0F or a borrow keeps 1.
TEST(TossedObject, ChecksItsSpeedFirst) {
  struct Case {
    uint16_t handler;
    int screen_x;
    uint8_t speed;
  };
  for (const Case t : {Case{tossed_object_left, kPlayer + 0x10, 2}, {tossed_object_left, kPlayer + 0x0F, 1},
                       {tossed_object_left, kPlayer - 1, 1}, {tossed_object_right, kPlayer - 0x10, 2},
                       {tossed_object_right, kPlayer - 0x0F, 1}}) {
    SCOPED_TRACE(t.screen_x);
    Updates u(tossed(t.handler, {{kScreenX, t.screen_x}}));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 1);
    EXPECT_EQ(obj[slot_offset(h_obj_speed)], t.speed);
    EXPECT_EQ(obj[slot_offset(h_tossed_fast)], t.speed - 1);
    EXPECT_EQ(x_of(obj), 0x0100);
  }
}

// Flying at speed 1: left a pixel every frame, right only on odd frames; it
// drops 6 pixels in 6 frames, 12 in 9 and 33 in 16, cycling its four frames
// 9 frames each.
TEST(TossedObject, FliesAndDrops) {
  for (const auto& [handler, moves] : std::vector<std::pair<uint16_t, int>>{{tossed_object_left, -16},
                                                                             {tossed_object_right, 8}}) {
    SCOPED_TRACE(moves);
    Updates u(tossed(handler, {{kState, 1}, {kY, 0x00}, {kY + 1, 0x00}}));
    std::vector<int> fallen;
    for (int frame = 1; frame <= 16; ++frame) {
      u.on_both([&](QVContext* c) { memory(c, h_frame_tick) = uint8_t(frame); });
      fallen.push_back(word_of(u.run(), kY));
    }
    EXPECT_EQ(fallen[5], 6);
    EXPECT_EQ(fallen[8], 12);
    EXPECT_EQ(fallen[15], 33);
    EXPECT_EQ(x_of(u.obj()), 0x0100 + moves);
    EXPECT_EQ(u.obj()[kFrame], 0x0D);
  }
}

// In a block it stops with the sound 6 and the puff's code, without the
// frame's drop.
TEST(TossedObject, StopsInABlock) {
  Updates u(tossed(tossed_object_left, {{kState, 1}, {kY, 0x74}}),
            [](QVContext* c) { block(c, 7, 15) = kSolid; });
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kPrestep], 8);
  EXPECT_EQ(u.sound(), 6);
  EXPECT_EQ(word_of(obj, kY), 0x0074);
  EXPECT_EQ(x_of(obj), 0x00FF);
}

}  // namespace
