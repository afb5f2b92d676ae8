// Type 0x0C, the splitting walker of bank 30, and its projectile: the init,
// the start facing the player, the walk with its ledges and walls, the reach
// that starts the throws, the three throws and the turn after them, the
// shake, the split into two type 0x01 walkers, and the projectile's wait and
// flight; each update entered as the slot loop enters it and checked where it
// returns or reaches the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint8_t kFalling = 0x30, kWalking = 0x31, kPausing = 0x43, kThrowing = 0x2D, kRight = 0x81;

// A walker after its init in STATE facing by COUNTER_FLAGS, at Y 0x00A4 (in
// the fixtures' floor) and X 0x0114, the walk's animation far from its step,
// its screen position out of the player's reach.
Obj walker_in(uint8_t state, uint8_t counter_flags = 0x01) {
  return with(object(0x0C, splitting_walker),
              {{kProps, 0x90}, {kBoxTop, 0xEF}, {kBoxBottom, 0}, {kBoxLeft, 0xFA}, {kBoxRight, 0x05}, {kFrame, 0},
               {kAttr, 6}, {kFrameTable, 0x26}, {kFrameTable + 1, 0x6F}, {kTimer, 0x0C}, {kWork, 4},
               {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0}, {kY, 0xA4}, {kX, 0x14}});
}

Obj slot(Updates& u, int index) {
  Obj obj;
  for (size_t i = 0; i < obj.size(); ++i) obj[i] = u.byte(uint16_t(w_object_slots + index * 32 + i));
  return obj;
}

// The init: out of the contact pass until the next pre-step, the main
// handler, the box's sides, not drawn. The first update shows it facing the
// player (right with frame 4 when its screen X + 0x2A is below his, else
// left with frame 0), falling from its table's start.
TEST(SplittingWalker, StartsHiddenThenFacesThePlayerAndFalls) {
  const Obj spawned = with(walker_in(0), {{kHandler, splitting_walker_init & 0xFF},
                                          {kHandler + 1, splitting_walker_init >> 8}, {kBoxLeft, 0x77},
                                          {kBoxRight, 0x77}});
  TranslatedUpdates init(spawned);
  EXPECT_EQ(init.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, splitting_walker & 0xFF},
                                       {kHandler + 1, splitting_walker >> 8}, {kBoxLeft, 0xFA}, {kBoxRight, 0x05},
                                       {kFlags, kInUse | 0x10}}));
  struct Case {
    uint8_t screen_x;
    bool right;
  };
  for (const Case t : {Case{0x4F, true}, {0x50, false}, {0xD6, true}, {0xD5, false}}) {
    SCOPED_TRACE(int(t.screen_x));
    const Obj before = with(walker_in(0, 0x7F), {{kScreenX, t.screen_x}, {kFlags, kInUse | 0x10}, {slot_offset(h_obj_motion_index), 9}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, kFalling}, {kCounterFlags, t.right ? 0xFF : 0x7F},
                                     {kFrame, t.right ? 4 : 0}, {slot_offset(h_obj_motion_index), 0}, {kFlags, kInUse}}));
  }
}

// Landed (0x01): walking with frame 0 or 4, the animation every 12 updates
// from phase 4; falling (0x30), the shared fall.
TEST(SplittingWalker, WalksOnLandingAndFallsInTheSharedFall) {
  for (const uint8_t facing : {uint8_t(0x01), kRight}) {
    const Obj before = with(walker_in(0x01, facing), {{kTimer, 3}, {kWork, 1}, {kFrame, 2}});
    TranslatedUpdates u(before);
    EXPECT_EQ(u.run(), with(before, {{kState, kWalking}, {kFrame, facing == kRight ? 4 : 0}, {kWork, 4},
                                     {kTimer, 0x0C}}));
  }
  TranslatedUpdates falling(walker_in(kFalling));
  falling.run(fall_straight);
}

// The walk along the ground: a pixel to the left on odd frames, to the right
// on even ones, the ground's height taken and props bit 6 set; a ledge (a
// block 6 to the left or 5 to the right answering 0 or 0x10 in mode 4) or a
// wall (4 up) pauses it with 48 updates and its base frame; no ground
// clears bit 6 and splits it (0x11).
TEST(SplittingWalker, WalksAlongTheGroundAndPausesAtLedgesAndWalls) {
  const auto none = [](QVContext*) {};
  const WalkStep steps[] = {
      {"left, tick set", 0x01, 0x0114, 1, none, 0x0113, kWalking},
      {"left, tick clear", 0x01, 0x0114, 0, none, 0x0114, kWalking},
      {"right, tick clear", kRight, 0x011C, 0, none, 0x011D, kWalking},
      {"right, tick set", kRight, 0x011C, 1, none, 0x011C, kWalking},
      {"ledge left", 0x01, 0x0114, 1, [](QVContext* c) { block(c, kFloorRow, 16) = kLevelAir; }, 0x0114, kPausing},
      {"ledge right", kRight, 0x011C, 0, [](QVContext* c) { block(c, kFloorRow, 18) = kLevelAir; }, 0x011C, kPausing},
      {"wall left", 0x01, 0x0114, 1, [](QVContext* c) { block(c, kFloorRow - 1, 16) = kSolid; }, 0x0114, kPausing},
      {"wall right", kRight, 0x011C, 0, [](QVContext* c) { block(c, kFloorRow - 1, 18) = kSolid; }, 0x011C, kPausing},
      {"no ground", 0x01, 0x0114, 1, [](QVContext* c) { block(c, kFloorRow, 17) = kLevelAir; }, 0x0114, 0x11},
  };
  for (const WalkStep& t : steps) {
    const Obj obj = expect_walk_step(with(walker_in(kWalking), {{kProps, 0x90}, {kFrame, 1}}), t);
    EXPECT_EQ(obj[kY], t.state == 0x11 ? 0xA4 : 0xA0) << t.what << ": the ground's height";
    EXPECT_EQ(obj[kProps], t.state == 0x11 ? 0x90 : 0xD0) << t.what;
    if (t.state == kPausing) {
      EXPECT_EQ(obj[kFrame], t.facing == kRight ? 4 : 0) << t.what;
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x30) << t.what;
    }
  }
}

// The reach: the walker's screen Y from 24 rows above the player's to 23
// below, and the player ahead, level with it or up to 71 pixels to its left
// facing left, 1 to 72 pixels to its right facing right: the throws start
// (0x2D, countdown 0x2B, the pose's timer 0); else the walk goes on.
TEST(SplittingWalker, ThrowsAtAPlayerAheadWithinReach) {
  struct Case {
    const char* what;
    uint8_t facing, screen_y, screen_x;
    bool throws;
  };
  for (const Case t : {Case{"level, facing left", 0x01, 0x50, 0x50, true},
                       {"71 to the left", 0x01, 0x50, 0x50 + 71, true},
                       {"72 to the left", 0x01, 0x50, 0x50 + 72, false},
                       {"behind, facing left", 0x01, 0x50, 0x4F, false},
                       {"1 to the right", kRight, 0x50, 0x4F, true},
                       {"72 to the right", kRight, 0x50, 0x50 - 72, true},
                       {"73 to the right", kRight, 0x50, 0x50 - 73, false},
                       {"level, facing right", kRight, 0x50, 0x50, false},
                       {"23 rows below", 0x01, 0x50 + 23, 0x50, true},
                       {"24 rows below", 0x01, 0x50 + 24, 0x50, false},
                       {"24 rows above", 0x01, 0x50 - 24, 0x50, true},
                       {"25 rows above", 0x01, 0x50 - 25, 0x50, false}}) {
    SCOPED_TRACE(t.what);
    const Obj before =
        with(walker_in(kWalking, t.facing), {{kScreenY, t.screen_y}, {kScreenX, t.screen_x}, {slot_offset(h_obj_countdown), 7}});
    TranslatedUpdates u(before, [](QVContext* c) { memory(c, h_frame_tick) = 0; });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.throws ? kThrowing : kWalking);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.throws ? 0x2B : 7);
    EXPECT_EQ(obj[kTimer], t.throws ? 0 : 0x0B);
  }
}

// The throws: at the countdown's 0x2B, 0x2A and 0x29, each once the pose of
// the one before (32 updates) and the base frame's 33 are over, a
// projectile 3 pixels above and 18 to the left (17 to the right), sound
// 0x6B; while one of its own is alive it waits, the ground tested (the first
// projectile here lives 100 updates). After the third, its poses and 0x28
// updates more, then it walks the other way.
TEST(SplittingWalker, ThrowsThreeTimesThenTurnsRound) {
  for (const uint8_t facing : {uint8_t(0x01), kRight}) {
    SCOPED_TRACE(facing == kRight ? "right" : "left");
    const bool right = facing == kRight;
    TranslatedUpdates u(with(walker_in(kThrowing, facing), {{slot_offset(h_obj_countdown), 0x2B}, {kTimer, 0}, {kFrame, right ? 4 : 0}}),
                        free_slots);
    std::vector<int> throws;
    int update = 0;
    while (u.obj()[kState] != 0x01 || update == 0) {
      u.run(kReturnMarker, [](QVContext* c) { put(c, h_sfx_request, {0x00, 0x00}); });
      ++update;
      ASSERT_LT(update, 300);
      if (u.byte(w_object_slots) == 0) continue;
      throws.push_back(update);
      EXPECT_EQ(u.sound(), 0x6B);
      EXPECT_EQ(u.obj()[kFrame], right ? 7 : 3);
      const Obj projectile = slot(u, 0);
      EXPECT_EQ(projectile[kY] | projectile[kY + 1] << 8, 0x00A4 - 3);
      EXPECT_EQ(x_of(projectile), right ? 0x0114 + 17 : 0x0114 - 18);
      EXPECT_EQ(handler_of(projectile),
                right ? splitting_walker_projectile_right : splitting_walker_projectile_left);
      EXPECT_EQ(projectile[kFrame], right ? 0x0A : 0x08);
      EXPECT_EQ(projectile[slot_offset(h_obj_countdown)], 5);
      EXPECT_EQ(projectile[kMapRef] | projectile[kMapRef + 1] << 8, 0xBFB4);
      if (throws.size() == 1) {
        // Its own projectile alive for 100 updates: the second throw waits.
        u.run_times(100);
        EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x2A);
        EXPECT_EQ(u.obj()[kState], kThrowing);
        update += 100;
      }
      u.on_both([](QVContext* c) { memory(c, w_object_slots) = 0; });
    }
    EXPECT_EQ(throws, (std::vector<int>{1, 102, 167}));
    EXPECT_EQ(update, 167 + 104);
    EXPECT_EQ(u.obj()[kCounterFlags], facing ^ 0x80);
    EXPECT_EQ(u.obj()[kFrame], right ? 4 : 0);
  }
}

// While the ground shakes (w_effect_timer 0x10 or more) walking, pausing and
// throwing stop for the shared hop (0x1A); the start, the fall and the
// landing go on.
TEST(SplittingWalker, ShakenWhileWalkingPausingOrThrowing) {
  for (const uint8_t state : {kWalking, kPausing, kThrowing, uint8_t(0x01)}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(walker_in(state), [](QVContext* c) { memory(c, w_effect_timer) = 0x10; });
    EXPECT_EQ(u.run()[kState], state == 0x01 ? kWalking : 0x1A);
  }
}

// Any other state splits it: a type 0x01 walker 16 pixels above it that
// starts in its initialiser, another 4 pixels above it in the walker's main
// handler with state 0x2D, and its slot free; without a free slot neither is
// made.
TEST(SplittingWalker, SplitsIntoTwoWalkers) {
  for (const uint8_t state : {uint8_t(0x02), uint8_t(0x11), uint8_t(0x1A), uint8_t(0x16)}) {
    SCOPED_TRACE(int(state));
    TranslatedUpdates u(walker_in(state), free_slots);
    EXPECT_EQ(u.run()[kFlags], 0);
    const Obj upper = slot(u, 0), lower = slot(u, 1);
    EXPECT_EQ(upper[kFlags], 0x41);
    EXPECT_EQ(upper[kType], 0x01);
    EXPECT_EQ(upper[kY], 0xA4 - 16);
    EXPECT_EQ(handler_of(upper), walker_init);
    EXPECT_EQ(lower[kY], 0xA4 - 4);
    EXPECT_EQ(lower[kState], 0x2D);
    EXPECT_EQ(handler_of(lower), walker);
    EXPECT_EQ(x_of(upper), 0x0114);
    EXPECT_EQ(x_of(lower), 0x0114);
  }
  TranslatedUpdates full(walker_in(0x02), [](QVContext* c) {
    for (int i = 0; i < 8 * 32; ++i) memory(c, uint16_t(w_object_slots + i)) = i % 32 ? 0x77 : 0x01;
  });
  EXPECT_EQ(full.run()[kFlags], 0);
  EXPECT_EQ(full.byte(w_object_slots + kType), 0x77);
}

// The projectile waits 5 updates, then flies 2 pixels an update, its frame
// flickering every 4 updates, passing the objects by; a wall 8 pixels above
// its feet ends it, and so does any state.
TEST(SplittingWalkerProjectile, WaitsFiveUpdatesThenFliesUntilAWall) {
  struct Case {
    const char* what;
    uint16_t handler;
    uint8_t frame;
    int dx;
  };
  for (const Case t : {Case{"left", splitting_walker_projectile_left, 8, -2},
                       {"right", splitting_walker_projectile_right, 0x0A, 2}}) {
    SCOPED_TRACE(t.what);
    const Obj thrown = with(object(0x0C, t.handler), {{kFlags, 0x41}, {kProps, 0x2E}, {kFrame, t.frame}, {kTimer, 4},
                                                     {slot_offset(h_obj_countdown), 5}, {kState, 0}, {kY, 0x90}, {kX, 0x40}});
    TranslatedUpdates u(thrown);
    std::vector<int> xs, frames;
    for (int update = 0; update < 12; ++update) {
      xs.push_back(x_of(u.run()) - 0x0140);
      frames.push_back(u.obj()[kFrame] - t.frame);
      ASSERT_EQ(u.obj()[kFlags], 0x41 | 0x08);
    }
    std::vector<int> expected_xs(5, 0);
    for (int step = 1; step <= 7; ++step) expected_xs.push_back(step * t.dx);
    EXPECT_EQ(xs, expected_xs);
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1}));
    u.on_both([](QVContext* c) {
      block(c, 8, (0x0140 + 8 * 2) / 16) = kSolid;
      block(c, 8, (0x0140 - 8 * 2) / 16) = kSolid;
    });
    EXPECT_EQ(u.run()[kFlags], 0);
    TranslatedUpdates struck(thrown);
    struck.on_both([](QVContext* c) { memory(c, h_obj + kState) = 0x28; });
    EXPECT_EQ(struck.run()[kFlags], 0);
  }
}

}  // namespace
