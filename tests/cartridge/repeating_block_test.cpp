// Type 0x13 of bank 31, the repeating falling block of both variants: the
// init, the drop armed from idle (only in the window, and not on the
// alternate tile set), the fall with its 21 still steps, the landing 30
// pixels above the ground with sound 0x46 even on the first dropping update,
// the catch of a player of its variant and the heights it holds him at, the
// rest and the climb that lifts him; each update entered as the slot loop
// enters it.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// Dropping unless STATE says otherwise.
Obj block_in(uint8_t state, uint8_t variant = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x13, falling_block), {{kProps, variant ? 0x8C : 0x8B}, {kBoxTop, 0}, {kBoxBottom, 0x1B},
                                                 {kBoxLeft, 0xEF}, {kBoxRight, 0x00}, {kFrame, 0x12}, {kAttr, 0},
                                                 {kTimer, 1}, {kWork, 6}, {slot_offset(h_pair_variant), variant}, {slot_offset(h_obj_motion_index), 0},
                                                 {kState, state}, {kPrestep, 0}, {kScreenY, 0x40}, {kY, 0x40}}),
              bytes);
}

// The landed or catching block's common end: frame 0x13, 30 updates of rest,
// contact kind 0x0A, its full width.
Obj held_or_landed(Obj obj) {
  return with(obj, {{kFrame, 0x13}, {slot_offset(h_obj_countdown), 0x1E}, {kProps, 0x8A}, {kBoxLeft, 0xEE}, {kBoxRight, 0x01}});
}

std::function<void(QVContext*)> scene(uint8_t phase = 0, bool alternate = false) {
  return [=](QVContext* c) {
    free_slots(c);
    memory(c, w_alt_tileset_active) = alternate;
    memory(c, w_player_grab_phase) = phase;
    put(c, w_player_y, {0x00, 0x90, 0x01, 0x20});
  };
}

TEST(RepeatingBlock, InitsBothVariants) {
  for (const auto& [entry, variant] : {std::pair<uint16_t, int>{falling_block_init, 0}, {second_falling_block_init, 0x80}}) {
    const Obj spawned = with(object(0x13, entry), {{kState, 0}, {kBoxBottom, 0}});
    TranslatedUpdates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{slot_offset(h_pair_variant), variant}, {kHandler, falling_block & 0xFF},
                                      {kHandler + 1, falling_block >> 8}, {kBoxBottom, 0x1B}, {kBoxLeft, 0xEE},
                                      {kBoxRight, 0x01}, {kWork, 6}, {kTimer, 1}}));
  }
}

// The query point 30 pixels below in the ground: it lands on its first
// dropping update, before any still step is over, with sound 0x46 and the
// shake.
TEST(RepeatingBlock, LandsOnItsFirstDroppingUpdateOverGround) {
  for (const uint8_t variant : {0x00, 0x80}) {
    const Obj dropping = block_in(0x2D, variant, {{kY, 0x90}});
    TranslatedUpdates u(dropping, scene());
    EXPECT_EQ(u.run(), held_or_landed(with(dropping, {{kY, 0x82}, {kState, 0x2E}, {slot_offset(h_obj_motion_index), 1}})));
    EXPECT_EQ(u.sound(), 0x46);
    EXPECT_EQ(u.byte(w_effect_timer), 0x20);
  }
}

// Idle in the window on the normal tile set it arms the drop: its variant's
// contact kind, the box a pixel narrower, frame 0x12. On the alternate tile
// set it only animates; outside the window nothing runs.
TEST(RepeatingBlock, ArmsTheDropFromIdle) {
  for (const uint8_t variant : {0x00, 0x80}) {
    const Obj idle = block_in(0, variant, {{kProps, 0x8A}, {kBoxLeft, 0xEE}, {kBoxRight, 0x01}, {kFrame, 0x0F},
                                           {slot_offset(h_obj_motion_index), 0x33}});
    Updates u(idle, scene());
    EXPECT_EQ(u.run(), with(idle, {{kState, 0x2D}, {slot_offset(h_obj_motion_index), 0}, {kProps, variant ? 0x8C : 0x8B},
                                   {kBoxLeft, 0xEF}, {kBoxRight, 0x00}, {kFrame, 0x12}}));
    Updates alternate(idle, scene(0, true));
    EXPECT_EQ(alternate.run(), with(idle, {{kTimer, 6}, {kWork, 4}}));
  }
  for (const uint8_t state : {0x00, 0x2D, 0x2E, 0x2F, 0x5C}) {
    const Obj outside = block_in(state, 0, {{kFlags, 0x01}, {slot_offset(h_obj_countdown), 5}});
    Updates u(outside, scene(1));
    EXPECT_EQ(u.run(), outside) << int(state);
  }
}

// Twenty-one still steps, then 1, 1, 2, 3, 4, 4 and 5 a pixel an update.
TEST(RepeatingBlock, FallsFasterToFivePixels) {
  Updates u(block_in(0x2D, 0, {{kY, 0x00}}), scene());
  std::vector<int> steps;
  for (uint16_t y = 0; u.run()[kState] == 0x2D; y = y_of(u.obj())) {
    steps.push_back(y_of(u.obj()) - y);
    ASSERT_LT(steps.size(), 80u);
  }
  std::vector<int> expected(21, 0);
  expected.insert(expected.end(), {1, 1, 2, 3, 4, 4});
  expected.insert(expected.end(), 4 + 18, 5);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(y_of(u.obj()), 0x0082);
}

// Phase 1 of its variant catches the player: 55 pixels above him, he under
// its middle. The heights of phases 2 and 3 follow the phase's nibble alone.
TEST(RepeatingBlock, CatchesAPlayerOfItsVariantAndHoldsHim) {
  struct Case {
    uint8_t variant, phase;
    bool catches;
  };
  for (const Case t : {Case{0x00, 0x01, true}, {0x80, 0x81, true}, {0x00, 0x81, false}, {0x80, 0x01, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.variant) << " " << int(t.phase));
    const Obj dropping = block_in(0x2D, t.variant);
    Updates u(dropping, scene(t.phase));
    const Obj& obj = u.run();
    if (!t.catches) {
      EXPECT_EQ(obj[kState], 0x2D);
      EXPECT_EQ(u.big_endian_word(w_player_x), 0x0120);
      continue;
    }
    EXPECT_EQ(obj, held_or_landed(with(dropping, {{kY, 0x90 - 0x37}, {kState, 0x5C}})));
    EXPECT_EQ(u.big_endian_word(w_player_x), 0x00F8);
  }
  Updates u(block_in(0x5C), scene(0x82));
  EXPECT_EQ(y_of(u.run()), 0x0090 - 0x2F);
  EXPECT_EQ(u.obj()[kState], 0x5B);
  u.on_both([](QVContext* c) { memory(c, w_player_grab_phase) = 0x83; });
  EXPECT_EQ(y_of(u.run()), 0x0090 - 0x2A);
  EXPECT_EQ(u.obj()[kState], 0x2E);
}

// At phase 4 a player of its variant goes down with each step.
TEST(RepeatingBlock, CarriesAPlayerOfItsVariantDown) {
  for (const auto& [phase, carried] : {std::pair{uint8_t(0x04), true}, {uint8_t(0x84), false}}) {
    Updates u(block_in(0x2D, 0, {{kY, 0x20}, {slot_offset(h_obj_motion_index), 25}}), scene(phase));
    EXPECT_EQ(y_of(u.run()), 0x0024);
    EXPECT_EQ(u.big_endian_word(w_player_y), carried ? 0x0094 : 0x0090);
  }
}

// 30 updates of rest, then a climb of 44 pixels and idle again.
TEST(RepeatingBlock, RestsAndClimbsBack) {
  Updates u(held_or_landed(block_in(0x2E, 0, {{kY, 0x82}})), scene());
  u.run_times(29);
  EXPECT_EQ(u.obj()[kState], 0x2E);
  const Obj& climbing = u.run();
  EXPECT_EQ(climbing[kState], 0x2F);
  EXPECT_EQ(climbing[slot_offset(h_obj_countdown)], 0x2D);
  int updates = 0;
  while (u.run()[kState] == 0x2F) ASSERT_LT(++updates, 50);
  EXPECT_EQ(y_of(u.obj()), 0x0082 - 44);
  EXPECT_EQ(u.obj()[kState], 0);
}

// Climbing with a phase set it lifts a player of its variant; once above
// screen Y 0x15 it stops, clearing only a phase of its own variant.
TEST(RepeatingBlock, ClimbLiftsThePlayerAndStopsHigh) {
  struct Case {
    uint8_t phase, screen_y, state_after, phase_after;
    int object_move, player_move;
  };
  for (const Case t : {Case{0x02, 0x40, 0x2F, 0x02, -1, -1}, {0x82, 0x40, 0x2F, 0x82, -1, 0},
                       {0x00, 0x10, 0x2F, 0x00, -1, 0}, {0x03, 0x14, 0x00, 0x00, -1, 0},
                       {0x83, 0x14, 0x00, 0x83, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.phase) << " " << int(t.screen_y));
    Updates u(block_in(0x2F, 0, {{slot_offset(h_obj_countdown), 0x10}, {kScreenY, t.screen_y}}), scene(t.phase));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state_after);
    EXPECT_EQ(y_of(obj), 0x0040 + t.object_move);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x0090 + t.player_move);
    EXPECT_EQ(u.byte(w_player_grab_phase), t.phase_after);
  }
}

}  // namespace
