// Object type 0x28, the attacker of bank 32, and its child: the start and the
// facing set-up, the watch with its distance, the wind-up and the walk with
// its probes ahead, the attack with the child's spawn and the recoil that a
// state after it starts, the throw-off under the other tile set, and the
// child's trips out and back, its end and its blinking out.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;
using player::block;
using player::kSolid;

constexpr uint16_t kSlots = w_object_slots;

// An attacker in `substate` on the fixtures' floor at X 0100 facing left,
// far right of the player on the screen, after its facing set-up.
Obj attacker_in(uint8_t substate, uint8_t counter_flags = 0x01) {
  return with(object(0x28, attacker),
              {{kProps, 0x1C}, {kBoxTop, 0xF7}, {kBoxBottom, 0}, {kBoxLeft, 0xFD}, {kBoxRight, 9}, {kFrame, 0x04},
               {kTimer, 0x10}, {kCounterFlags, counter_flags}, {kState, 0}, {kPrestep, 0}, {kSubstate, substate},
               {kScreenY, kPlayer}, {kScreenX, kPlayer + 0x60}});
}

// The child as its record spawns it, moving left first.
Obj child_spawned() {
  return with(object(0x28, attacker_child),
              {{kSubstate, 1}, {kProps, 0x26}, {kBoxTop, 0xF4}, {kBoxBottom, 0xFC}, {kBoxLeft, 0xFB}, {kBoxRight, 4},
               {kFrame, 0x10}, {kTimer, 0x0B}, {kWork, 0}, {slot_offset(h_obj_countdown), 0x14}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0},
               {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0}, {kFlags, 0x43}});
}

// The first update hides it, out of the contact pass, with no rest; the
// second faces the player (level with him: left) with the box of its facing
// and shows it.
TEST(Attacker, StartsHiddenThenFacesThePlayer) {
  const Obj spawned = with(attacker_in(0), {{kHandler, attacker_start & 0xFF}, {kHandler + 1, attacker_start >> 8}});
  Updates first(spawned);
  EXPECT_EQ(first.run(), with(spawned, {{kPrestep, 0x81}, {kHandler, attacker_facing & 0xFF},
                                        {kHandler + 1, attacker_facing >> 8}, {slot_offset(h_obj_countdown), 0}, {kFlags, kInUse | 0x10}}));
  for (const auto& [screen_x, right] : std::vector<std::pair<uint8_t, bool>>{{kPlayer - 1, true}, {kPlayer, false}}) {
    const Obj before = with(attacker_in(0, right ? 0x01 : 0x81), {{kScreenX, screen_x}, {kFlags, kInUse | 0x10},
                                                                  {kHandler, attacker_facing & 0xFF},
                                                                  {kHandler + 1, attacker_facing >> 8},
                                                                  {kBoxTop, 0}, {kBoxLeft, 0}, {kBoxRight, 0}});
    Updates u(before);
    EXPECT_EQ(u.run(), with(before, {{kPrestep, 0x81}, {kHandler, attacker & 0xFF}, {kHandler + 1, attacker >> 8},
                                     {kFlags, kInUse}, {kCounterFlags, right ? 0x81 : 0x01}, {kFrame, right ? 7 : 4},
                                     {kBoxTop, 0xF7}, {kBoxLeft, right ? 0xF6 : 0xFD}, {kBoxRight, right ? 2 : 9}}))
        << int(screen_x);
  }
}

// Watching: the rest counts down first (out of the contact pass); the
// player near in front of it (screen X difference below 0x40 facing left,
// 0x40 below him or less facing right) starts the wind-up; not while the
// other tile set is active, which leaves the pre-step as it was.
TEST(Attacker, WatchesForThePlayerInFront) {
  struct Case {
    const char* what;
    uint8_t screen_x, facing;
    bool near;
  };
  for (const Case t : {Case{"level with him, facing left", kPlayer, 0x01, true},
                       {"level with him, facing right", kPlayer, 0x81, false},
                       {"63 right of him", kPlayer + 63, 0x01, true},
                       {"64 right of him", kPlayer + 64, 0x01, false},
                       {"64 left of him, facing right", kPlayer - 64, 0x81, true},
                       {"63 left of him, facing right", kPlayer - 63, 0x81, true},
                       {"65 left of him, facing right", kPlayer - 65, 0x81, false}}) {
    SCOPED_TRACE(t.what);
    const Obj before = with(attacker_in(0, t.facing), {{slot_offset(h_obj_countdown), 0}, {kScreenX, t.screen_x}});
    Updates u(before);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kPrestep], 0x81);
    if (t.near) {
      EXPECT_EQ(obj, with(before, {{kPrestep, 0x81}, {kFrame, t.facing & 0x80 ? 8 : 5}, {kSubstate, 1},
                                   {slot_offset(h_obj_countdown), 0x20}}));
    } else {
      EXPECT_EQ(obj[kSubstate], 0);
    }
  }
  Updates resting(with(attacker_in(0), {{slot_offset(h_obj_countdown), 5}, {kScreenX, kPlayer}}));
  EXPECT_EQ(resting.run(), with(attacker_in(0), {{slot_offset(h_obj_countdown), 4}, {kScreenX, kPlayer}, {kPrestep, 0x81}}));
  Updates other_tiles(with(attacker_in(0), {{slot_offset(h_obj_countdown), 0}, {kScreenX, kPlayer}}),
                      [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
  EXPECT_EQ(other_tiles.run(), with(attacker_in(0), {{slot_offset(h_obj_countdown), 0}, {kScreenX, kPlayer}}));
}

// The wind-up: its second frame and the tall box at the count 0x10, the walk
// facing the player after 32 updates.
TEST(Attacker, WindsUpThenWalks) {
  Updates u(with(attacker_in(1, 0x81), {{slot_offset(h_obj_countdown), 0x20}, {kFrame, 8}, {kScreenX, kPlayer - 10}}));
  for (int run = 1; run < 32; ++run) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kSubstate], 1) << run;
    EXPECT_EQ(obj[kFrame], run < 17 ? 8 : 9) << run;
  }
  EXPECT_EQ(u.obj()[kBoxTop], 0xE8);
  EXPECT_EQ(u.obj()[kBoxLeft], 0xFB);
  EXPECT_EQ(u.obj()[kBoxRight], 6);
  const Obj& walking = u.run();
  EXPECT_EQ(walking[kSubstate], 2);
  EXPECT_EQ(walking[slot_offset(h_obj_countdown)], 0x40);
  EXPECT_EQ(walking[kTimer], 0x10);
  EXPECT_EQ(walking[kFrame], 2);
  EXPECT_EQ(walking[kCounterFlags], 0x81);
}

// The walk: a pixel when the frame tick's low two bits are 0; no floor 8
// ahead (left) or 9 ahead (right), or a wall there, turns it without a step;
// the 64th update starts the attack with its state cleared; the other tile
// set makes it walk without counting.
TEST(Attacker, WalksAndTurnsAtFloorEndsAndWalls) {
  struct Case {
    WalkStep step;
    uint8_t counter_flags, frame;
  };
  const auto none = [](QVContext*) {};
  const auto floor_gap = [](int column) { return [column](QVContext* c) { block(c, player::kFloorRow, column) = 0; }; };
  const auto wall = [](QVContext* c) { block(c, player::kFloorRow - 1, 16) = kSolid; };
  for (const Case& t : {Case{{"left", 0x01, 0x0108, 4, none, 0x0107, 0}, 0x01, 0},
                        {{"left, tick 1", 0x01, 0x0108, 1, none, 0x0108, 0}, 0x01, 0},
                        {{"left, a floor end", 0x01, 0x0107, 4, floor_gap(15), 0x0107, 0}, 0x81, 2},
                        {{"left, a wall", 0x01, 0x0108, 4, wall, 0x0108, 0}, 0x81, 2},
                        {{"right", 0x81, 0x0106, 0, none, 0x0107, 0}, 0x81, 2},
                        {{"right, a floor end", 0x81, 0x0107, 0, floor_gap(17), 0x0107, 0}, 0x01, 0},
                        {{"right, a wall", 0x81, 0x0106, 0, wall, 0x0106, 0}, 0x01, 0}}) {
    const Obj walking = with(attacker_in(2, t.step.facing), {{slot_offset(h_obj_countdown), 0x30}, {kTimer, 5},
                                                            {kFrame, t.step.facing & 0x80 ? 2 : 0}});
    const Obj obj = expect_walk_step(walking, t.step);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags) << t.step.what;
    EXPECT_EQ(obj[kFrame], t.frame) << t.step.what;
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x2F) << t.step.what;
  }
  const Obj last = with(attacker_in(2, 0x81), {{slot_offset(h_obj_countdown), 1}, {kState, 0x0B}});
  Updates attack(last);
  EXPECT_EQ(attack.run(), with(last, {{kSubstate, 3}, {slot_offset(h_obj_countdown), 0xC6}, {kWork, 8}, {kTimer, 1}, {kState, 0},
                                      {kFrame, 0x0D}}));
  Updates endless(with(attacker_in(2), {{slot_offset(h_obj_countdown), 1}}), [](QVContext* c) { memory(c, w_alt_tileset_active) = 1; });
  EXPECT_EQ(endless.run()[kSubstate], 2);
  EXPECT_EQ(endless.obj()[slot_offset(h_obj_countdown)], 1);
}

// The attack: the child sets off with sound 0x65 at the count 0xB5, in the
// update that first shows frame 0x0B; the 198th update walks again.
TEST(Attacker, AttacksWithItsChild) {
  Updates u(with(attacker_in(3), {{slot_offset(h_obj_countdown), 0xC6}, {kWork, 8}, {kTimer, 1}, {kFrame, 0x0A}}), free_slots);
  for (int run = 1; run < 198; ++run) {
    SCOPED_TRACE(run);
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kSubstate], 3);
    EXPECT_EQ(u.sound(), run == 17 ? 0x65 : 0);
    EXPECT_EQ(u.byte(kSlots) != 0, run >= 17);
    if (run == 16 || run == 17) {
      EXPECT_EQ(obj[kFrame], run == 16 ? 0x0A : 0x0B);
    }
  }
  EXPECT_EQ(u.byte(kSlots + kType), 0x28);
  EXPECT_EQ(u.byte(kSlots + kSubstate), 1);
  EXPECT_EQ(u.word(kSlots + kHandler), attacker_child);
  EXPECT_EQ(u.word(kSlots + kX), 0x0100 - 2);
  EXPECT_EQ(u.byte(kSlots + kY), 0xA0 - 16);
  EXPECT_EQ(u.run()[kSubstate], 2);
}

// A state after the spawn starts the 138-update recoil: the child gets state
// 0x0A, sound 0x67, the recoil frame, then its second at 0x81, hidden from
// 0x78; at its end a rest of 100 and the facing set-up. Before the spawn the
// state is kept and ignored.
TEST(Attacker, RecoilsFromAStateAfterTheSpawn) {
  Updates early(with(attacker_in(3), {{slot_offset(h_obj_countdown), 0xC0}, {kWork, 8}, {kTimer, 5}, {kState, 0x0B}}));
  EXPECT_EQ(early.run()[kSubstate], 3);
  EXPECT_EQ(early.obj()[kState], 0x0B);

  const auto child = [](QVContext* c) {
    free_slots(c);
    put(c, kSlots, {0x41, 0xB4, 0xBF});
  };
  Updates u(with(attacker_in(3, 0x81), {{slot_offset(h_obj_countdown), 0xB0}, {kWork, 8}, {kTimer, 5}, {kState, 0x0B}}), child);
  const Obj& hit = u.run();
  EXPECT_EQ(hit[kSubstate], 4);
  EXPECT_EQ(hit[slot_offset(h_obj_countdown)], 0x8A);
  EXPECT_EQ(hit[kFrame], 0x16);
  EXPECT_EQ(u.sound(), 0x67);
  EXPECT_EQ(u.byte(kSlots + kState), 0x0A) << "the child blinks out";
  for (int run = 1; run < 138; ++run) {
    SCOPED_TRACE(run);
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kSubstate], 4);
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(obj[kFrame], run < 10 ? 0x16 : 0x17);
    EXPECT_EQ((obj[kFlags] & 0x10) != 0, run >= 19);
  }
  const Obj& rested = u.run();
  EXPECT_EQ(rested[kSubstate], 0);
  EXPECT_EQ(rested[slot_offset(h_obj_countdown)], 0x64);
  EXPECT_EQ(handler_of(rested), attacker_facing);
}

// With the other tile set active the contacts 0x04 and 0x05 throw it off to
// the right or left along the shared arc: its child blinks out, the counter
// nibble is cleared; other states walk on.
TEST(Attacker, IsThrownOffUnderTheOtherTileSet) {
  for (const auto& [state, handler] :
       std::vector<std::pair<uint8_t, uint16_t>>{{0x04, spawn_then_drift_right}, {0x05, spawn_then_drift_left}}) {
    const Obj before = with(attacker_in(2), {{kState, state}, {slot_offset(h_obj_countdown), 0x30}});
    Updates u(before, [](QVContext* c) {
      memory(c, w_alt_tileset_active) = 1;
      free_slots(c);
      put(c, kSlots, {0x41, 0xB4, 0xBF});
    });
    EXPECT_EQ(u.run(), with(before, {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}, {kCounterFlags, 0x00},
                                     {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}}));
    EXPECT_EQ(u.byte(kSlots + kState), 0x0A);
  }
  Updates walks(with(attacker_in(2), {{kState, 0x04}, {slot_offset(h_obj_countdown), 0x30}}));
  EXPECT_EQ(walks.run()[kSubstate], 2);
}

// The child: 19 steps of 2 pixels out, a pause, 19 back, a wait, three
// times, its slot freed at its 182nd call; state 0x0A blinks it out for 40
// updates; an unknown substate frees it at once.
TEST(Attacker, TheChildShootsOutAndBackThreeTimes) {
  Updates u(child_spawned());
  int furthest = 0;
  for (int call = 1; call < 182; ++call) {
    const Obj& obj = u.run();
    ASSERT_NE(obj[kFlags], 0) << call;
    furthest = std::max(furthest, 0x0100 - x_of(obj));
    if (call == 66 || call == 132) {
      EXPECT_EQ(x_of(obj), 0x0100) << call;
    }
  }
  EXPECT_EQ(furthest, 38);
  EXPECT_EQ(u.run()[kFlags], 0);

  Updates blinking(with(child_spawned(), {{kState, 0x0A}}));
  const Obj& first = blinking.run();
  EXPECT_EQ(handler_of(first), attacker_child_blinking);
  EXPECT_EQ(first[slot_offset(h_obj_countdown)], 0x27);
  for (int run = 2; run < 40; ++run) ASSERT_NE(blinking.run()[kFlags], 0) << run;
  EXPECT_EQ(blinking.run()[kFlags], 0);

  Updates odd(with(child_spawned(), {{kSubstate, 5}}));
  EXPECT_EQ(odd.run()[kFlags], 0);
}

}  // namespace
