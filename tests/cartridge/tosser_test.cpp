// Object type 0x2D, the tosser of bank 32: its walk's window and pace (left
// on odd ticks, right on even ones), the 48-frame throw with its sound from
// the set-up and its projectile in the 25th, the turn of 8 frames after a
// throw or a rest, and its projectile's path. (Its walk and fall animate
// through the frame-delta step, step_frame_deltas, which these tests do not
// follow.)

#include "support/object_kind_updates.h"
#include "support/patrol_walkers.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

Obj tosser_in(uint8_t state, uint8_t counter_flags = 0x01, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return patrol::walker_in(patrol::walkers()[2], state, counter_flags, bytes);
}

// The walk starts the throw (0x2A) with the player 32 above or below and in
// front; it walks left on odd ticks and right on even ones, the probes 7 to
// the left and 6 to the right; a wall or a floor end rests it.
TEST(Tosser, WalksAndSeesThePlayer) {
  struct Case {
    const char* what;
    uint8_t facing, dy, dx;
    bool starts;
  };
  for (const Case t : {Case{"dy 20", 0x01, 0x20, 0x3F, true}, {"dy E0", 0x01, 0xE0, 0, true},
                       {"dy 21", 0x01, 0x21, 0, false}, {"dy DF", 0x01, 0xDF, 0, false},
                       {"dx 40 facing left", 0x01, 0, 0x40, false}, {"dx C0 facing right", 0x81, 0, 0xC0, true},
                       {"dx BF facing right", 0x81, 0, 0xBF, false}, {"level facing right", 0x81, 0, 0, false}}) {
    SCOPED_TRACE(t.what);
    Updates u(tosser_in(0x31, t.facing, {{kScreenY, kPlayer + t.dy}, {kScreenX, kPlayer + t.dx}}));
    EXPECT_EQ(u.run()[kState], t.starts ? 0x2A : 0x31);
  }
  const Obj walking = tosser_in(0x31);
  const auto nothing = [](QVContext*) {};
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  expect_walk_step(walking, {"left, odd tick", 0x01, 0x0107, 1, nothing, 0x0106, 0x31});
  expect_walk_step(walking, {"left, even tick", 0x01, 0x0107, 0, nothing, 0x0107, 0x31});
  expect_walk_step(walking, {"left, X low 6 at a gap", 0x01, 0x0106, 1, gap, 0x0106, 0x13});
  expect_walk_step(walking, {"right, even tick", 0x81, 0x01F9, 0, nothing, 0x01FA, 0x31});
  expect_walk_step(walking, {"right, odd tick", 0x81, 0x01F9, 1, nothing, 0x01F9, 0x31});
  expect_walk_step(walking, {"right, X low 10 at the floor's end", 0x81, 0x01FA, 0, nothing, 0x01FA, 0x13});
  expect_walk_step(walking, {"a wall 7 ahead", 0x01, 0x0116, 1,
                             [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; }, 0x0116, 0x13});
}

// The throw, facing right: the sound 0x71 in the set-up's update; frame 4 for
// 16 updates counted from it, 7 for 32; the projectile in the 25th, 12 above
// it and 9 to its right; the 48th turns (0x2B) without a floor check, and the
// turn shows frame 0x0E for 8 updates, then walks facing left.
TEST(Tosser, ThrowsInTheTwentyFifthFrameAndTurns) {
  Updates u(tosser_in(0x2A, 0x81), free_slots);
  std::vector<int> frames;
  for (int run = 1; run <= 48; ++run) {
    SCOPED_TRACE(run);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.run(run == 48 ? kReturnMarker : check_ground_else_11);
    frames.push_back(obj[kFrame]);
    EXPECT_EQ(u.sound(), run == 1 ? 0x71 : 0);
    EXPECT_EQ(u.byte(kSlots) != 0, run >= 25);
  }
  std::vector<int> poses(16, 4);
  poses.insert(poses.end(), 32, 7);
  EXPECT_EQ(frames, poses);
  EXPECT_EQ(u.obj()[kState], 0x2B);
  EXPECT_EQ(u.word(kSlots + kHandler), tossed_right);
  EXPECT_EQ(u.word(kSlots + kY), 0x00A0 - 12);
  EXPECT_EQ(u.word(kSlots + kX), 0x0100 + 9);
  for (int run = 1; run <= 8; ++run) {
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kFrame], 0x0E) << run;
    EXPECT_EQ(obj[kCounterFlags], 0x01) << run;
    EXPECT_EQ(obj[kState], run < 8 ? 0x5B : 0x01) << run;
  }
}

// The rest ends in the turn as the throw does; the shake (0x10) stops the
// throw with 0x1C.
TEST(Tosser, TheShakeStopsTheThrow) {
  Updates u(tosser_in(0x5A, 0x01, {{slot_offset(h_obj_countdown), 0x20}, {kWork, 2}, {kTimer, 9}}),
            [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
  EXPECT_EQ(u.run()[kState], 0x1C);
}

// Its projectile from the right-flying record's state: 2 pixels a frame, 1
// up in the first, 7 up after 10 and back after 20; a wall changes nothing.
TEST(Tosser, ItsProjectileFliesThroughWalls) {
  for (const auto& [handler, step] : std::vector<std::pair<uint16_t, int>>{{tossed_left, -2}, {tossed_right, 2}}) {
    SCOPED_TRACE(step);
    const Obj flying = with(object(0x2D, handler), {{kFlags, 0x41}, {slot_offset(h_walker_projectile_no_contact), 0}, {slot_offset(h_obj_motion_index), 0}, {kPrestep, 0}});
    Updates u(flying, [](QVContext* c) {
      for (int row = 7; row < 10; ++row)
        for (int column = 12; column < 20; ++column) block(c, row, column) = kSolid;
    });
    std::vector<int> heights;
    for (int run = 1; run <= 20; ++run) {
      const Obj& obj = u.run();
      heights.push_back(0x00A0 - y_of(obj));
      ASSERT_EQ(x_of(obj), 0x0100 + step * run);
    }
    EXPECT_EQ(heights[0], 1);
    EXPECT_EQ(heights[9], 7);
    EXPECT_EQ(heights[19], 0);
  }
}

}  // namespace
