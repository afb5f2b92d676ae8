// Type 0x0A, the platform dropper of bank 30, and its floating platform:
// the dropper's gates and its 120-update cycle, the platform's fall through
// every block to the swim blocks, the bob that carries a standing player,
// the push and the drift with the current into a wall; each update entered
// as the slot loop enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;
using player::kWater;

constexpr uint16_t kChild = w_object_slots;  // the first free slot
constexpr uint8_t kFloating = 0x5A, kPushed = 0x5C, kStoodOn = 0x20;

// A platform as its record makes it, in STATE, at Y 0x0060 and X 0x0108.
Obj platform(uint8_t state, uint8_t flags = 0x41) {
  return with(object(0x0A, floating_platform),
              {{kFlags, flags}, {kMapRef, 0}, {kMapRef + 1, 0}, {kSubstate, 0}, {kProps, 0x05}, {kBoxTop, 0xEA},
               {kBoxBottom, 0}, {kBoxLeft, 0xF4}, {kBoxRight, 0x0B}, {kFrame, 8}, {kAttr, 6}, {kFrameTable, 0xA9},
               {kFrameTable + 1, 0x48}, {kTimer, 0}, {kWork, 0}, {slot_offset(h_obj_countdown), 0}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0},
               {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0}, {kState, state}, {kPrestep, 0}, {kY, 0x60}, {kX, 0x08}});
}

// Water in rows 4-9 of columns 12-20 (its surface at Y 0x0040), odd frames
// (no drift), the player not slowed.
void lay_water(QVContext* c) {
  for (int row = 4; row < 10; ++row) {
    for (int column = 12; column < 21; ++column) block(c, row, column) = kWater;
  }
  memory(c, h_frame_tick) = 1;
  memory(c, w_push_slowdown) = 0;
}

// The init hides the dropper with its first check due; the check passes
// with the dropper not left of the player and fewer than two spawned objects
// alive (0x78), the next update drops the platform at its position (0x77),
// and the next check comes 120 updates after the drop; a failing check
// tries again 60 updates later; low or far right on the screen, the
// countdown stands.
TEST(PlatformDropper, DropsEvery120UpdatesWhileItsChecksPass) {
  const Obj init = with(object(0x0A, platform_dropper_init), {{slot_offset(h_obj_countdown), 0x77}});
  TranslatedUpdates start(init);
  EXPECT_EQ(start.run(), with(init, {{slot_offset(h_obj_countdown), 1}, {kFlags, kInUse | 0x10}, {kHandler, platform_dropper & 0xFF},
                                     {kHandler + 1, platform_dropper >> 8}}));
  struct Case {
    const char* what;
    uint8_t screen_y, screen_x;
    int spawned;
    uint8_t after;
  };
  for (const Case t : {Case{"passes", 0x4F, 0x50, 0, 0x78},
                       {"left of the player", 0x20, 0x4F, 0, 0x3C},
                       {"one spawned object alive", 0x20, 0xBF, 1, 0x78},
                       {"two spawned objects alive", 0x20, 0x60, 2, 0x3C},
                       {"low on the screen", 0x50, 0x60, 0, 0x01},
                       {"far right on the screen", 0x20, 0xC0, 0, 0x01}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(object(0x0A, platform_dropper),
                            {{slot_offset(h_obj_countdown), 1}, {kScreenY, t.screen_y}, {kScreenX, t.screen_x}, {kPrestep, 0}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      free_slots(c);
      for (int slot = 0; slot < t.spawned; ++slot) memory(c, uint16_t(w_object_slots + 32 * (7 - slot))) = 0x41;
    });
    EXPECT_EQ(u.run(), with(before, {{slot_offset(h_obj_countdown), t.after}, {kPrestep, 0x81}}));
    if (t.after != 0x78) continue;
    EXPECT_EQ(u.run()[slot_offset(h_obj_countdown)], 0x77);
    Obj child;
    for (size_t i = 0; i < child.size(); ++i) child[i] = u.byte(uint16_t(kChild + i));
    EXPECT_EQ(child, with(platform(0x30), {{kY, 0xA0}, {kX, 0x00}, {kScreenY, child[kScreenY]},
                                           {kScreenX, child[kScreenX]}, {kContactSides, child[kContactSides]}}));
    if (t.spawned) continue;
    u.on_both([](QVContext* c) { memory(c, kChild) = 0; });
    int updates = 1;
    while (u.run()[slot_offset(h_obj_countdown)] != 0x77) ASSERT_LT(++updates, 200);
    EXPECT_EQ(updates, 120);
  }
}

// The fall passes through every block, 1 six times, 2 three times, 3 seven
// times, then 4 for good, out of the contact pass; the update that finds a
// swim block 8 pixels above its feet floats it there without a move, with
// the splash inside the window only.
TEST(FloatingPlatform, FallsThroughBlocksFasterToFourPixelsIntoTheWater) {
  for (const uint8_t flags : {uint8_t(0x43), uint8_t(0x41)}) {
    SCOPED_TRACE(flags == 0x43 ? "inside the window" : "outside it");
    TranslatedUpdates u(with(platform(0x30, flags), {{kY, 0x10}}), [](QVContext* c) {
      for (int column = 12; column < 21; ++column) {
        block(c, 2, column) = kSolid;
        block(c, 7, column) = kWater;
      }
      memory(c, h_frame_tick) = 1;
    });
    std::vector<int> steps;
    for (uint16_t y = 0x10; u.run()[kState] == 0x30; y = y_of(u.obj())) {
      ASSERT_EQ(u.obj()[kPrestep], 0x81);
      steps.push_back(y_of(u.obj()) - y);
      ASSERT_LT(steps.size(), 60u);
    }
    std::vector<int> expected(6, 1);
    expected.insert(expected.end(), 3, 2);
    expected.insert(expected.end(), 7, 3);
    // From 0x0031 on by 4 until 8 pixels above the feet lie in row 7 (Y 0x70).
    expected.insert(expected.end(), 18, 4);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(y_of(u.obj()), 0x0079);
    EXPECT_EQ(u.obj()[kState], kFloating);
    EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);
    EXPECT_EQ(u.sound(), flags == 0x43 ? 0x53 : 0x00);
  }
}

// Floating, it bobs up 5 pixels and down again in 31 updates, the cycle
// from its second step after the marker; standing on it (the stand's bit
// set before each update), the player goes up and down with it, by his Y
// alone, and the bit is cleared; in any other state he is not carried.
TEST(FloatingPlatform, BobsAndCarriesTheStandingPlayerUpAndDown) {
  struct Case {
    const char* what;
    uint8_t state;
    bool carries;
  };
  for (const Case t : {Case{"floating", kFloating, true}, {"a code without a role", 0x12, false}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(platform(t.state), [](QVContext* c) {
      lay_water(c);
      player::put_position(c, 0x0040, 0x0108);
      memory(c, w_scroll_pending_y) = 0;
    });
    std::vector<int> ys;
    for (int update = 0; update < 62; ++update) {
      u.run(kReturnMarker, [](QVContext* c) { memory(c, h_obj + kFlags) |= kStoodOn; });
      ASSERT_EQ(u.obj()[kFlags] & kStoodOn, 0);
      ys.push_back(y_of(u.obj()) - 0x60);
      ASSERT_EQ(player::y_of(u.c()) - 0x40, t.carries ? ys.back() : 0);
    }
    const std::vector<int> cycle = {-1, -1, -2, -2, -3, -3, -4, -4, -5, -5, -5, -5, -5, -5, -5, -4,
                                    -4, -3, -3, -2, -2, -1, -1, 0,  0,  0,  0,  0,  0,  0,  0};
    std::vector<int> expected = cycle;
    expected.insert(expected.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(ys, expected);
    EXPECT_EQ(u.byte(w_scroll_pending_y), 0);
  }
}

// A push from its left (side bit 5) moves it right a pixel an update for 5
// updates, from its right left, the player slowed meanwhile; a wall 16
// pixels up and 12 to the right (13 to the left) stops it at once.
TEST(FloatingPlatform, PushedUpToFivePixelsUntilAWall) {
  struct Case {
    const char* what;
    uint8_t sides;
    int wall_column;
    int dx;
  };
  for (const Case t : {Case{"from the left", 0x20, -1, 5}, {"from the right", 0x10, -1, -5},
                       {"from the left, a wall", 0x20, 17, 0}, {"from the right, a wall", 0x10, 15, 0}}) {
    SCOPED_TRACE(t.what);
    TranslatedUpdates u(with(platform(0x2C), {{kContactSides, t.sides}}), [&](QVContext* c) {
      lay_water(c);
      if (t.wall_column >= 0) block(c, 5, t.wall_column) = kSolid;
    });
    int updates = 0;
    do {
      u.run();
      ++updates;
      ASSERT_LT(updates, 10);
      if (u.obj()[kState] == kPushed) {
        ASSERT_EQ(u.byte(w_push_slowdown), 1);
      }
    } while (u.obj()[kState] == kPushed);
    EXPECT_EQ(updates, t.dx ? 6 : 1);
    EXPECT_EQ(x_of(u.obj()), 0x0108 + t.dx);
    EXPECT_EQ(u.obj()[kState], kFloating);
    EXPECT_EQ(u.byte(w_push_slowdown), 0);
  }
}

// On even frames the current under its top moves it a pixel (1 right, any
// other value left) and the standing player with it; into a wall it becomes
// a puff (code 8, sound 0x62) without the state's step, which a push leaves
// with the player still slowed.
TEST(FloatingPlatform, DriftsWithTheCurrentAndVanishesAtAWall) {
  struct Case {
    const char* what;
    uint8_t tick, current, state;
    int wall_column;
    int dx;
  };
  for (const Case t : {Case{"right", 0, 1, kFloating, -1, 1}, {"left", 0, 2, kFloating, -1, -1},
                       {"down drifts left", 0, 8, kFloating, -1, -1}, {"odd frame", 1, 1, kFloating, -1, 0},
                       {"into a wall on the right", 0, 1, kFloating, 17, 0},
                       {"into a wall on the left while pushed", 0, 2, kPushed, 15, 0}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(platform(t.state), {{slot_offset(h_obj_countdown), 3}, {kContactSides, 0x20}, {kFlags, 0x41 | kStoodOn}});
    TranslatedUpdates u(before, [&](QVContext* c) {
      const auto water = player::use_current_in_water(c, t.current);
      for (int row = 4; row < 10; ++row) {
        for (int column = 12; column < 21; ++column) block(c, row, column) = water.water;
      }
      block(c, 5, 16) = water.current;
      if (t.wall_column >= 0) block(c, 5, t.wall_column) = kSolid;
      memory(c, h_frame_tick) = t.tick;
      memory(c, w_push_slowdown) = t.state == kPushed ? 1 : 0;
      player::put_position(c, 0x0040, 0x0108);
      put(c, w_player_hitbox, {0xE5, 0xFF, 0xF7, 0x09});
    });
    const Obj& obj = u.run();
    if (t.wall_column >= 0) {
      EXPECT_EQ(obj[kPrestep], 8);
      EXPECT_EQ(u.sound(), 0x62);
      EXPECT_EQ(obj[kState], t.state);
      EXPECT_EQ(u.byte(w_push_slowdown), t.state == kPushed ? 1 : 0);
    }
    EXPECT_EQ(x_of(obj), 0x0108 + t.dx);
    EXPECT_EQ(player::x_of(u.c()), 0x0108 + t.dx);
  }
}

}  // namespace
