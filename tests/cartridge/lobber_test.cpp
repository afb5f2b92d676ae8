// Object type 0x2C, the lobber of bank 32: its walk's window, poses, turn
// every 96 frames and pace; the fall's four-frame animation; the wait while
// a projectile it threw is about; the 50-frame throw with its release in the
// 22nd; and its projectile's arc.

#include "support/object_kind_updates.h"
#include "support/patrol_walkers.h"

namespace {

using namespace kinds;
using player::block;

constexpr uint16_t kSlots = w_object_slots;

Obj lobber_in(uint8_t state, uint8_t counter_flags = 0x01, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return patrol::walker_in(patrol::walkers()[1], state, counter_flags, bytes);
}

// The walk starts the throw's wait (0x2A) with the player 32 pixels above or
// below (dy 0x20 and 0xE0 in, 0x21 and 0xDF out) and in front as the
// rusher's; the other tile set does not matter.
TEST(Lobber, TheWindowStartsTheAttack) {
  struct Case {
    const char* what;
    uint8_t facing, dy, dx;
    bool starts;
  };
  for (const Case t : {Case{"dy 20", 0x01, 0x20, 0x10, true}, {"dy E0", 0x01, 0xE0, 0x10, true},
                       {"dy 21", 0x01, 0x21, 0x10, false}, {"dy DF", 0x01, 0xDF, 0x10, false},
                       {"dx 3F facing left", 0x01, 0, 0x3F, true}, {"dx 40 facing left", 0x01, 0, 0x40, false},
                       {"dx C0 facing right", 0x81, 0, 0xC0, true}, {"dx BF facing right", 0x81, 0, 0xBF, false},
                       {"level facing right", 0x81, 0, 0, false}}) {
    SCOPED_TRACE(t.what);
    Updates u(lobber_in(0x31, t.facing, {{kScreenY, kPlayer + t.dy}, {kScreenX, kPlayer + t.dx}, {slot_offset(h_obj_countdown), 0x40}}),
              [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
    EXPECT_EQ(u.run()[kState], t.starts ? 0x2A : 0x31);
  }
}

// The walk from its set-up, facing right: harmful (kind 0x13) and walking at
// once; its poses frame 0 for 7, 1 for 12, 0 for 7, 2 for 12, 8 higher facing
// right; its 96th update turns it round; a pixel on even ticks, the probes 8
// to the left and 7 to the right.
TEST(Lobber, WalksThroughItsPosesAndTurnsEvery96Frames) {
  Updates u(lobber_in(0x01, 0x81, {{kScreenY, 0}}), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
  std::vector<int> frames;
  for (int run = 1; run <= 96; ++run) {
    const Obj& obj = u.run();
    frames.push_back(obj[kFrame]);
    ASSERT_EQ(obj[kState], 0x31);
    ASSERT_EQ(obj[kCounterFlags], run < 96 ? 0x81 : 0x01) << run;
  }
  EXPECT_EQ(u.obj()[kProps], 0xD3);
  const auto frames_at = [&](int from, int to) { return std::vector<int>(frames.begin() + from - 1, frames.begin() + to); };
  EXPECT_EQ(frames_at(1, 7), std::vector<int>(7, 8));
  EXPECT_EQ(frames_at(8, 19), std::vector<int>(12, 9));
  EXPECT_EQ(frames_at(20, 26), std::vector<int>(7, 8));
  EXPECT_EQ(frames_at(27, 38), std::vector<int>(12, 0x0A));

  const Obj walking = lobber_in(0x31, 0x01, {{slot_offset(h_obj_countdown), 0x40}, {kWork, 8}});
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto nothing = [](QVContext*) {};
  expect_walk_step(walking, {"left, X low 7 at a gap", 0x01, 0x0107, 0, gap, 0x0107, 0x13});
  expect_walk_step(walking, {"left, X low 8 over a gap", 0x01, 0x0108, 0, gap, 0x0107, 0x31});
  expect_walk_step(walking, {"right, X low 9 at the floor's end", 0x81, 0x01F9, 0, nothing, 0x01F9, 0x13});
  expect_walk_step(walking, {"right, X low 8", 0x81, 0x01F8, 0, nothing, 0x01F9, 0x31});
  expect_walk_step(walking, {"right, odd tick", 0x81, 0x01F8, 1, nothing, 0x01F8, 0x31});
}

// The fall from its set-up, facing right: frame 8 for 3 updates, then 9, 8,
// 0x0A, 8, 9 ... each for 4; kind 0x10.
TEST(Lobber, FallsWithItsFourFrameAnimation) {
  Updates u(lobber_in(0x11, 0x81), [](QVContext* c) {
    for (int column = 0; column < 32; ++column) block(c, player::kFloorRow, column) = 0;
  });
  std::vector<int> frames;
  for (int run = 1; run <= 19; ++run) frames.push_back(u.run(fall_on_signed_arc)[kFrame]);
  EXPECT_EQ(frames, (std::vector<int>{8, 8, 8, 9, 9, 9, 9, 8, 8, 8, 8, 0x0A, 0x0A, 0x0A, 0x0A, 8, 8, 8, 8}));
  EXPECT_EQ(u.obj()[kProps], 0xD0);
  EXPECT_EQ(u.obj()[kState], 0x41);
}

// A projectile of its own still about (a child with its identifier) keeps it
// standing in 0x2A; a child without it does not count.
TEST(Lobber, WaitsWhileItsProjectileIsAbout) {
  for (const auto& [identifier, waits] : std::vector<std::pair<int, bool>>{{0xBFB4, true}, {0x0000, false}}) {
    SCOPED_TRACE(identifier);
    Updates u(lobber_in(0x2A, 0x01, {{kFrame, 3}}), [&](QVContext* c) {
      free_slots(c);
      put(c, kSlots + 32, {0x41, uint8_t(identifier), uint8_t(identifier >> 8)});
    });
    const Obj& obj = u.run(waits ? check_ground_else_11 : kReturnMarker);
    EXPECT_EQ(obj[kState], waits ? 0x2A : 0x5A);
    EXPECT_EQ(obj[kFrame], 3);
  }
}

// The throw, facing right: 50 updates, frame 8 for 16, 0x0B for 6, 0x0C for
// 16, 0x0D for 12; in the 22nd the projectile leaves 26 above it and 6 to its
// right, with the sound 0x6C and the kind 0x10; the 50th turns it away for the
// walk.
TEST(Lobber, ThrowsInTheTwentySecondFrame) {
  Updates u(lobber_in(0x2A, 0x81, {{kProps, 0xD3}}), free_slots);
  EXPECT_EQ(u.run(), lobber_in(0x2A, 0x81, {{kProps, 0xD3}, {kState, 0x5A}, {slot_offset(h_obj_countdown), 0x32}, {kWork, 8}, {kTimer, 1}}));
  std::vector<int> frames;
  for (int run = 1; run <= 50; ++run) {
    SCOPED_TRACE(run);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.run(run == 50 ? kReturnMarker : check_ground_else_11);
    frames.push_back(obj[kFrame]);
    EXPECT_EQ(u.sound(), run == 22 ? 0x6C : 0);
    EXPECT_EQ(obj[kProps], run < 22 ? 0xD3 : 0xD0);
    EXPECT_EQ(u.byte(kSlots) != 0, run >= 22);
  }
  std::vector<int> poses(16, 8);
  poses.insert(poses.end(), 6, 0x0B);
  poses.insert(poses.end(), 16, 0x0C);
  poses.insert(poses.end(), 12, 0x0D);
  EXPECT_EQ(frames, poses);
  EXPECT_EQ(u.obj()[kState], 0x01);
  EXPECT_EQ(u.obj()[kCounterFlags], 0x01);
  EXPECT_EQ(u.word(kSlots + kHandler), lobbed_right);
  EXPECT_EQ(u.word(kSlots + kY), 0x00A0 - 26);
  EXPECT_EQ(u.word(kSlots + kX), 0x0100 + 6);
}

// With no slot free the throw runs to its end, its sound played.
TEST(Lobber, ThrowsIntoNothingWithoutAFreeSlot) {
  Updates u(lobber_in(0x5A, 0x01, {{slot_offset(h_obj_countdown), 0x1D}, {kWork, 4}, {kTimer, 5}}), [](QVContext* c) {
    for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(kSlots + slot * 32)) = 0x01;
  });
  const Obj& obj = u.run(check_ground_else_11);
  EXPECT_EQ(u.sound(), 0x6C);
  EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x1C);
}

// The projectile flying left from its record: 2 pixels a frame; 7 pixels up
// from its 10th to its 12th frame, at its height in its 20th 40 pixels on,
// then 4 down a frame with the arc's index at 31; the pre-step stays 0.
TEST(Lobber, ItsProjectileFliesTheArc) {
  for (const auto& [handler, step] : std::vector<std::pair<uint16_t, int>>{{lobbed_left, -2}, {lobbed_right, 2}}) {
    SCOPED_TRACE(step);
    const Obj flying = with(object(0x2C, handler), {{kFlags, 0x41}, {slot_offset(h_walker_projectile_no_contact), 0}, {slot_offset(h_obj_motion_index), 0}, {kPrestep, 0}});
    Updates u(flying);
    std::vector<int> heights;
    for (int run = 1; run <= 34; ++run) {
      const Obj& obj = u.run();
      heights.push_back(0x00A0 - y_of(obj));
      ASSERT_EQ(x_of(obj), 0x0100 + step * run);
      ASSERT_EQ(obj[kFlags], 0x49);
      ASSERT_EQ(obj[kPrestep], 0);
    }
    EXPECT_EQ(std::vector<int>(heights.begin() + 9, heights.begin() + 12), (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(heights[19], 0);
    EXPECT_EQ(heights[32] - heights[33], 4);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 31);
  }
}

}  // namespace
