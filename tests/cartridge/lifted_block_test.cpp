// Type 0x13 of bank 31, the lifting pair's lower block: the drop from its
// first update with the fall row's twelve still steps, the landing 30 pixels
// above the ground with sound 0x46 and the shake, the catch of the player at
// phase 1 and the heights it holds him at, the carried drop of phase 4, the
// rest, the lift by its upper part and the flag and the drop it takes from
// the upper part; each update entered as the slot loop enters it.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kParentSlot = w_object_slots + 2 * 32;
constexpr uint8_t kOnBlock = 0x20;

Obj block_in(uint8_t state, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x13, lifted_block), {{kProps, 0x8B}, {kBoxTop, 0}, {kBoxBottom, 0x1B}, {kBoxLeft, 0xEF},
                                                {kBoxRight, 0x00}, {kFrame, 0}, {kAttr, 6}, {kState, state},
                                                {kPrestep, 0}, {slot_offset(h_obj_motion_index), 0}, {kFlags, 0x43}}),
              bytes);
}

// No slot in use but `parent_flags` (0: none) in slot 2 with the block's map
// reference and `parent_state`; the player at (0x0090, 0x0120) with the
// catch phase; the normal tile set unless `alternate`.
std::function<void(QVContext*)> scene(uint8_t phase = 0, uint8_t parent_flags = 0, uint8_t parent_state = 0x2D,
                                      bool alternate = false) {
  return [=](QVContext* c) {
    free_slots(c);
    put(c, kParentSlot, {parent_flags, 0xB4, 0xBF});
    memory(c, kParentSlot + kState) = parent_state;
    memory(c, w_alt_tileset_active) = alternate;
    memory(c, w_player_grab_phase) = phase;
    put(c, w_player_y, {0x00, 0x90, 0x01, 0x20});
  };
}

// On the normal tile set a new block drops on its first update: contact kind
// 0x0B, its box a pixel narrower on each side.
TEST(LiftedBlock, DropsOnItsFirstUpdate) {
  const Obj spawned = block_in(0, {{kProps, 0x8A}, {kBoxLeft, 0xEE}, {kBoxRight, 0x01}, {slot_offset(h_obj_motion_index), 0x77}});
  Updates u(spawned, scene());
  EXPECT_EQ(u.run(), with(spawned, {{kState, 0x2D}, {slot_offset(h_obj_motion_index), 0}, {kProps, 0x8B}, {kBoxLeft, 0xEF},
                                    {kBoxRight, 0x00}}));
}

// Twelve still updates, 1, 1, 2, 3, 4, 4, then 5 a pixel an update; the
// update whose query point 30 pixels below finds the floor sets it there:
// resting, frame 1, sound 0x46, the shake started.
TEST(LiftedBlock, FallsFasterToFivePixelsAndLands) {
  Updates u(block_in(0x2D, {{kY, 0x00}, {kY + 1, 0x00}}), scene());
  std::vector<int> steps;
  for (uint16_t y = 0; u.run()[kState] == 0x2D; y = y_of(u.obj())) {
    steps.push_back(y_of(u.obj()) - y);
    ASSERT_LT(steps.size(), 60u);
  }
  std::vector<int> expected(12, 0);
  expected.insert(expected.end(), {1, 1, 2, 3, 4, 4});
  expected.insert(expected.end(), 22, 5);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(y_of(u.obj()), 0x00A0 - 0x1E);
  EXPECT_EQ(u.obj()[kState], 0x2E);
  EXPECT_EQ(u.obj()[kFrame], 1);
  EXPECT_EQ(u.sound(), 0x46);
  EXPECT_EQ(u.byte(w_effect_timer), 0x20);
}

// Ground 30 pixels below at once: it lands on its first dropping update; a
// shake already running is left alone, the sound requested all the same.
TEST(LiftedBlock, LandsAtOnceOnGroundThirtyPixelsBelow) {
  for (const uint8_t shaking : {0, 5}) {
    Updates u(block_in(0x2D, {{kY, 0x90}}), [&](QVContext* c) {
      scene()(c);
      memory(c, w_effect_timer) = shaking;
    });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], 0x2E);
    EXPECT_EQ(y_of(obj), 0x0082);
    EXPECT_EQ(u.sound(), 0x46);
    EXPECT_EQ(u.byte(w_effect_timer), shaking ? shaking : 0x20);
  }
}

// Phase 1 (the whole byte) catches the player: the block 55 pixels above him,
// he under its middle; phases 2 and 3 lift it to 47 and 42 above him and it
// rests. A phase of the second kind (0x81) is not its own.
TEST(LiftedBlock, CatchesAndHoldsThePlayer) {
  Updates u(block_in(0x2D, {{kY, 0x40}}), scene(1));
  const Obj& caught = u.run();
  EXPECT_EQ(caught[kState], 0x5C);
  EXPECT_EQ(caught[kFrame], 1);
  EXPECT_EQ(y_of(caught), 0x0090 - 0x37);
  EXPECT_EQ(u.big_endian_word(w_player_x), 0x00F8);
  u.run();
  EXPECT_EQ(u.obj()[kState], 0x5C) << "waits for phase 2";
  u.on_both([](QVContext* c) { memory(c, w_player_grab_phase) = 2; });
  EXPECT_EQ(y_of(u.run()), 0x0090 - 0x2F);
  EXPECT_EQ(u.obj()[kState], 0x5B);
  u.on_both([](QVContext* c) { memory(c, w_player_grab_phase) = 3; });
  EXPECT_EQ(y_of(u.run()), 0x0090 - 0x2A);
  EXPECT_EQ(u.obj()[kState], 0x2E);

  Updates other(block_in(0x2D, {{kY, 0x40}}), scene(0x81));
  EXPECT_EQ(other.run()[kState], 0x2D);
  EXPECT_EQ(other.big_endian_word(w_player_x), 0x0120);
}

// At phase 4 the player goes down with every step that moves the block.
TEST(LiftedBlock, CarriesThePlayerDownAtPhaseFour) {
  for (const auto& [index, step] : {std::pair{0, 0}, {13, 1}, {20, 5}}) {
    Updates u(block_in(0x2D, {{kY, 0x20}, {slot_offset(h_obj_motion_index), index}}), scene(4));
    EXPECT_EQ(y_of(u.run()), 0x0020 + step);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x0090 + step);
  }
}

// At rest contact kind 0x0A and the standing flag cleared, until the upper
// part lifts it: still for the update that finds its count at 0x25, then a
// pixel up an update (not on odd ticks with the player on it) for 35 pixels,
// then idle and dropping again.
TEST(LiftedBlock, RestsAndRisesWhenLifted) {
  Updates resting(block_in(0x2E, {{kFlags, 0x43 | kOnBlock}}), scene());
  EXPECT_EQ(resting.run(), block_in(0x2E, {{kProps, 0x8A}}));

  Updates u(block_in(0x2F, {{slot_offset(h_obj_countdown), 0x25}, {kY, 0x82}, {slot_offset(h_obj_motion_index), 9}}), scene());
  EXPECT_EQ(y_of(u.run()), 0x0082);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_countdown)], 0x24);
  int updates = 0;
  while (u.run()[kState] == 0x2F) ASSERT_LT(++updates, 40);
  EXPECT_EQ(updates + 1, 0x24);
  EXPECT_EQ(y_of(u.obj()), 0x0082 - 35);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0);

  for (const uint8_t tick : {0, 1}) {
    Updates on_it(block_in(0x2F, {{slot_offset(h_obj_countdown), 0x10}, {kY, 0x82}, {kFlags, 0x43 | kOnBlock}}),
                  [&](QVContext* c) {
                    scene()(c);
                    memory(c, h_frame_tick) = tick;
                  });
    EXPECT_EQ(y_of(on_it.run()), tick ? 0x0082 : 0x0081) << int(tick);
  }
}

// The upper part (in use, in the window, placed by the level) takes the
// block's standing flag, its other flags kept; its fly-off, flings and defeat
// make a lifted block drop in that update. One outside the window is not
// found.
TEST(LiftedBlock, FollowsItsUpperPart) {
  struct Case {
    uint8_t parent_flags, parent_state, flags_after, block_state_after;
  };
  for (const Case t : {Case{0x03, 0x2F, 0x23, 0x2F}, {0x83, 0x5C, 0xA3, 0x2D}, {0x03, 0x34, 0x23, 0x2D},
                       {0x03, 0x35, 0x23, 0x2D}, {0x03, 0x3A, 0x23, 0x2D}, {0x01, 0x5C, 0x01, 0x2F}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.parent_flags) << " " << int(t.parent_state));
    Updates u(block_in(0x2F, {{slot_offset(h_obj_countdown), 0x10}, {kFlags, 0x43 | kOnBlock}}),
              scene(0, t.parent_flags, t.parent_state));
    EXPECT_EQ(u.run()[kState], t.block_state_after);
    EXPECT_EQ(u.byte(kParentSlot), t.flags_after);
  }
}

// On the alternate tile set an idle block bobs with its upper part, passes
// its standing flag on and clears it.
TEST(LiftedBlock, BobsOnTheAlternateTileSet) {
  Updates u(block_in(0, {{kFlags, 0x43 | kOnBlock}, {slot_offset(h_obj_motion_index), 7}, {kY, 0x40}}), scene(0, 0x03, 0x30, true));
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kState], 0);
  EXPECT_EQ(y_of(obj), 0x0041);
  EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 8);
  EXPECT_EQ(obj[kFlags], 0x43);
  EXPECT_EQ(u.byte(kParentSlot), 0x23);
}

}  // namespace
