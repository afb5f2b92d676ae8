// Object type 0x2B, the rusher of bank 32: the window in which the walk
// starts the wind-up, the walk's pace, probes and turn every 128 frames, and
// the rush: 20 frames standing, then a pixel a frame for 99, its sound every
// 20 frames, its end in the walk.

#include "support/object_kind_updates.h"
#include "support/patrol_walkers.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

Obj rusher_in(uint8_t state, uint8_t counter_flags = 0x01, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return patrol::walker_in(patrol::walkers()[0], state, counter_flags, bytes);
}

// The walk starts the wind-up (0x2A) with the player 24 pixels above to 23
// below (dy 0x17 and 0xE8 in, 0x18 and 0xE7 out), 0-63 pixels left of it
// facing left (dx 0x3F in, 0x40 out) or 1-64 right of it facing right (dx
// 0xC0 in, 0xBF out), never while the other tile set is on.
TEST(Rusher, TheWindowStartsTheWindUp) {
  struct Case {
    const char* what;
    uint8_t facing, dy, dx, alt;
    bool starts;
  };
  for (const Case t : {Case{"dx 3F facing left", 0x01, 0, 0x3F, 0, true}, {"dx 40 facing left", 0x01, 0, 0x40, 0, false},
                       {"level facing left", 0x01, 0, 0x00, 0, true}, {"level facing right", 0x81, 0, 0x00, 0, false},
                       {"dx C0 facing right", 0x81, 0, 0xC0, 0, true}, {"dx BF facing right", 0x81, 0, 0xBF, 0, false},
                       {"dx 3F facing right", 0x81, 0, 0x3F, 0, false}, {"dy 17", 0x01, 0x17, 0, 0, true},
                       {"dy E8", 0x01, 0xE8, 0, 0, true}, {"dy 18", 0x01, 0x18, 0, 0, false},
                       {"dy E7", 0x01, 0xE7, 0, 0, false}, {"the other tile set", 0x01, 0, 0, 1, false}}) {
    SCOPED_TRACE(t.what);
    Updates u(rusher_in(0x31, t.facing, {{kScreenY, kPlayer + t.dy}, {kScreenX, kPlayer + t.dx}, {slot_offset(h_obj_countdown), 0x40}}),
              [&](QVContext* c) { memory(c, w_alt_tileset_active) = t.alt; });
    EXPECT_EQ(u.run()[kState], t.starts ? 0x2A : 0x31);
  }
}

// The walk: a pixel on even ticks; the floor beside asked for facing left at
// X low 0-6 and facing right at 10-15; a floor end or a wall rests it (0x13),
// no floor a fall (0x11). Every 128th update it turns round with its frame.
TEST(Rusher, WalksItsFloorAndTurnsEvery128Frames) {
  const Obj walking = rusher_in(0x31, 0x01, {{slot_offset(h_obj_countdown), 0x40}});
  const auto gap = [](QVContext* c) { block(c, player::kFloorRow, 15) = 0; };
  const auto nothing = [](QVContext*) {};
  expect_walk_step(walking, {"left, X low 6 at a gap", 0x01, 0x0106, 0, gap, 0x0106, 0x13});
  expect_walk_step(walking, {"left, X low 7 over a gap", 0x01, 0x0107, 0, gap, 0x0106, 0x31});
  expect_walk_step(walking, {"left, odd tick", 0x01, 0x0107, 1, nothing, 0x0107, 0x31});
  expect_walk_step(walking, {"right, X low 10 at the floor's end", 0x81, 0x01FA, 0, nothing, 0x01FA, 0x13});
  expect_walk_step(walking, {"right, X low 9", 0x81, 0x01F9, 0, nothing, 0x01FA, 0x31});
  expect_walk_step(walking, {"a wall 6 ahead", 0x81, 0x0109, 0,
                             [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; }, 0x0109, 0x13});
  expect_walk_step(walking, {"no floor below", 0x01, 0x0100, 0,
                             [](QVContext* c) { block(c, player::kFloorRow, 16) = 0; }, 0x0100, 0x11});

  Updates set_up(rusher_in(0x01, 0x81));
  EXPECT_EQ(set_up.run(), rusher_in(0x01, 0x81, {{kState, 0x31}, {kFrame, 2}, {slot_offset(h_obj_countdown), 0x80}, {kTimer, 0x0D}}));
  Updates turning(rusher_in(0x31, 0x01, {{slot_offset(h_obj_countdown), 1}, {kFrame, 1}}), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
  const Obj& turned = turning.run();
  EXPECT_EQ(turned[kCounterFlags], 0x81);
  EXPECT_EQ(turned[kFrame], 2);
  EXPECT_EQ(turned[slot_offset(h_obj_countdown)], 0x80);
  EXPECT_EQ(turned[kTimer], 0x0D);
}

// The wind-up and the rush, facing right: dangerous (kind 0x29) from the
// set-up; 20 updates standing, then 99 a pixel each; the sound 0x6A with the
// first frame change and every 20 updates after; the 120th ends it in the
// walk with kind 0x10 and the frame kept.
TEST(Rusher, RushesAfterTwentyFramesForNinetyNine) {
  Updates u(rusher_in(0x2A, 0x81, {{kTimer, 1}}), [](QVContext* c) { memory(c, h_frame_tick) = 1; });
  EXPECT_EQ(u.run(), rusher_in(0x2A, 0x81, {{kTimer, 1}, {kState, 0x5A}, {kFrame, 6}, {slot_offset(h_obj_countdown), 0x78}, {kProps, 0xE9}}));
  std::vector<int> sounds;
  for (int run = 1; run <= 120; ++run) {
    SCOPED_TRACE(run);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.run();
    if (u.sound() == 0x6A) sounds.push_back(run);
    EXPECT_EQ(x_of(obj), 0x0100 + std::clamp(run - 20, 0, 99));
    if (run < 120) {
      ASSERT_EQ(obj[kState], 0x5A);
    }
  }
  EXPECT_EQ(sounds, (std::vector<int>{1, 21, 41, 61, 81, 101}));
  EXPECT_EQ(u.obj()[kState], 0x01);
  EXPECT_EQ(u.obj()[kProps], 0xD0);
}

// The other tile set ends a rush in its next update, after the shake's test
// and the animation; a wall ends it in the rest, its kind left at 0x29.
TEST(Rusher, TheOtherTileSetOrAWallEndsTheRush) {
  Updates alt(rusher_in(0x5A, 0x81, {{slot_offset(h_obj_countdown), 0x50}, {kTimer, 1}, {kProps, 0xE9}}),
              [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
  const Obj& ended = alt.run();
  EXPECT_EQ(ended[kState], 0x01);
  EXPECT_EQ(ended[kProps], 0xD0);
  EXPECT_EQ(ended[kFrame], 1) << "the animation ran";
  Updates wall(rusher_in(0x5A, 0x81, {{kX, 0x09}, {slot_offset(h_obj_countdown), 0x50}, {kProps, 0xE9}}),
               [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; });
  const Obj& stopped = wall.run();
  EXPECT_EQ(stopped[kState], 0x13);
  EXPECT_EQ(stopped[kProps], 0xE9);
}

}  // namespace
