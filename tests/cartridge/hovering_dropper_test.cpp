// Type 0x12 of bank 31, the hovering droppers of both variants: the init
// (the first variant's entry runs in the interpreter), the drop when the
// player is below, the fall to the ground and the climb back, the catch of a
// player of its own variant, the hold's phase table, the bob that carries
// him, the climb that lifts him, the fly-off and its end on the alternate
// tile set, and the hand-offs to the shared behaviours; each update entered
// as the slot loop enters it.

#include "support/pair_reactions.h"

namespace {

using namespace kinds;

Obj dropper_in(uint8_t state, uint8_t variant = 0, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x12, dropper), {{kProps, variant ? 0x0E : 0x0D}, {kBoxTop, 0xEE}, {kBoxBottom, 0xF9},
                                           {kBoxLeft, 0xF3}, {kBoxRight, 0xFC}, {kFrame, 0x08}, {kTimer, 1},
                                           {kWork, 6}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_pair_variant), variant}, {slot_offset(h_obj_motion_index), 0},
                                           {kState, state}, {kPrestep, 0}, {kScreenY, 0x30}, {kScreenX, 0x58},
                                           {kY, 0x40}}),
              bytes);
}

// Every slot free, the player at (0x0090, 0x0120) with the carry phase, the
// normal tile set unless `alternate`.
std::function<void(QVContext*)> scene(uint8_t phase = 0, bool alternate = false) {
  return [=](QVContext* c) {
    free_slots(c);
    memory(c, w_alt_tileset_active) = alternate;
    memory(c, w_player_carry_phase) = phase;
    put(c, w_player_y, {0x00, 0x90, 0x01, 0x20});
  };
}

// Both entries set the same up but for the variant byte.
TEST(HoveringDropper, InitsBothVariants) {
  for (const auto& [entry, variant] : {std::pair<uint16_t, int>{dropper_init, 0}, {second_dropper_init, 0x80}}) {
    const Obj spawned = with(object(0x12, entry), {{kState, 0}, {kBoxBottom, 0}});
    TranslatedUpdates u(spawned);
    EXPECT_EQ(u.run(), with(spawned, {{slot_offset(h_pair_variant), variant}, {kHandler, dropper & 0xFF}, {kHandler + 1, dropper >> 8},
                                      {slot_offset(h_obj_motion_index), 0}, {kBoxRight, 0xFC}, {kBoxLeft, 0xF3}, {kBoxBottom, 0xF9},
                                      {kWork, 6}, {kTimer, 1}}));
  }
}

// The drop starts with the player below it and its screen X (+ 0x22) less
// his (+ 0x2A) from 0xF0 to 0x0F: frame 0x0B, no box bottom, sound 0x55.
TEST(HoveringDropper, DropsWhenThePlayerIsBelow) {
  struct Case {
    uint8_t screen_x, screen_y;
    bool drops;
  };
  // The player's screen position is (0x50, 0x50): dx = screen X - 0x58.
  for (const Case t : {Case{0x58, 0x30, true}, {0x67, 0x30, true}, {0x68, 0x30, false}, {0x48, 0x30, true},
                       {0x47, 0x30, false}, {0x58, 0x4F, true}, {0x58, 0x50, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x) << " " << int(t.screen_y));
    const Obj hovering = dropper_in(0, 0, {{kScreenX, t.screen_x}, {kScreenY, t.screen_y}});
    Updates u(hovering, scene());
    const Obj& obj = u.run();
    if (t.drops) {
      EXPECT_EQ(obj, with(hovering, {{kState, 0x2D}, {slot_offset(h_obj_motion_index), 0}, {kFrame, 0x0B}, {kBoxBottom, 0}, {kTimer, 6},
                                     {kWork, 4}}));
      EXPECT_EQ(u.sound(), 0x55);
    } else {
      EXPECT_EQ(obj[kState], 0);
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 1);
    }
  }
}

// The drop runs 1, 1, 2, 2, 2, 3, 3, 3 pixels, then 4, until its own
// position is in the ground; there it climbs back 87 pixels with contact kind
// 0x10 and hovers again with its variant's kind.
TEST(HoveringDropper, DropsToTheGroundAndClimbsBack) {
  for (const uint8_t variant : {0x00, 0x80}) {
    SCOPED_TRACE(int(variant));
    Updates u(dropper_in(0x2D, variant, {{kBoxBottom, 0}, {kFrame, 0x0B}}), scene());
    std::vector<int> steps;
    for (uint16_t y = 0x40; u.run()[kState] == 0x2D; y = y_of(u.obj())) {
      steps.push_back(y_of(u.obj()) - y);
      ASSERT_LT(steps.size(), 40u);
    }
    std::vector<int> expected = {1, 1, 2, 2, 2, 3, 3, 3};
    expected.insert(expected.end(), 19, 4);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(u.obj(), with(dropper_in(0x2C, variant), {{kProps, 0x10}, {kY, 0xA0}, {kFrame, 0x0B},
                                                        {slot_offset(h_obj_countdown), 0x58}, {slot_offset(h_obj_motion_index), 15}}));
    u.run_times(87);
    EXPECT_EQ(y_of(u.obj()), 0x00A0 - 87);
    EXPECT_EQ(u.obj()[kState], 0x2C);
    const Obj& hovering = u.run();
    EXPECT_EQ(hovering[kState], 0);
    EXPECT_EQ(hovering[kProps], variant ? 0x0E : 0x0D);
    EXPECT_EQ(y_of(hovering), 0x00A0 - 87);
  }
}

// A phase of its own variant catches the player in the drop: held 26 pixels
// below it (7 on the alternate tile set), under its middle; a phase of the
// other variant does not.
TEST(HoveringDropper, CatchesAPlayerOfItsVariant) {
  struct Case {
    uint8_t variant, phase;
    bool alternate, catches;
    uint16_t y_after;
  };
  for (const Case t : {Case{0x00, 0x01, false, true, 0x0090 - 0x1A}, {0x80, 0x81, true, true, 0x0090 - 7},
                       {0x80, 0x01, false, false, 0x0041}, {0x00, 0x81, false, false, 0x0041}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.variant) << " " << int(t.phase));
    Updates u(dropper_in(0x2D, t.variant, {{kBoxBottom, 0}, {slot_offset(h_obj_countdown), 0x33}}), scene(t.phase, t.alternate));
    const Obj& obj = u.run();
    EXPECT_EQ(y_of(obj), t.y_after);
    EXPECT_EQ(obj[kState], t.catches ? 0x2F : 0x2D);
    if (!t.catches) continue;
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x28);
    EXPECT_EQ(obj[kBoxBottom], 0xF9);
    EXPECT_EQ(u.big_endian_word(w_player_x), 0x00F8);
  }
}

// Holding, out of the contact pass, it waits out its count; then it acts on
// the phase's nibble whatever its variant bit.
TEST(HoveringDropper, HoldFollowsThePhases) {
  struct Case {
    uint8_t variant, phase;
    uint8_t state_after, phase_after;
    uint16_t y_after;
  };
  for (const Case t : {Case{0x00, 0x84, 0x5C, 0x00, 0x0040 - 4}, {0x00, 0x05, 0x2F, 0x06, 0x0090 - 0x0B},
                       {0x80, 0x85, 0x2F, 0x86, 0x0090 - 0x0B}, {0x00, 0x06, 0x2F, 0x06, 0x0040},
                       {0x00, 0x07, 0x2F, 0x07, 0x0090 - 0x15}, {0x00, 0x08, 0x2C, 0x08, 0x0040},
                       {0x00, 0x81, 0x2C, 0x02, 0x0040}, {0x80, 0x09, 0x2C, 0x82, 0x0040}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.variant) << " " << int(t.phase));
    Updates u(dropper_in(0x2F, t.variant), scene(t.phase));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kPrestep], 0x81);
    EXPECT_EQ(obj[kState], t.state_after);
    EXPECT_EQ(u.byte(w_player_carry_phase), t.phase_after);
    EXPECT_EQ(y_of(obj), t.y_after);
    if (t.state_after == 0x2C) {
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x58);
    }
    if ((t.phase & 0x0F) == 5) {
      EXPECT_EQ(u.big_endian_word(w_player_x), 0x00F8);
    }
  }
  Updates waiting(dropper_in(0x2F, 0, {{slot_offset(h_obj_countdown), 3}}), scene(0x04));
  EXPECT_EQ(waiting.run()[slot_offset(h_obj_countdown)], 2);
  EXPECT_EQ(waiting.byte(w_player_carry_phase), 0x04);
}

// Hovering, it moves a player of its own variant by its bob step, down or
// up; phase 3 lets him go and it flies off. Climbing, it lifts him at phase
// 2; phase 3 lets go.
TEST(HoveringDropper, CarriesAndLiftsThePlayerOfItsVariant) {
  struct Case {
    uint8_t state, index, phase, state_after;
    int object_move, player_move;
  };
  for (const Case t : {Case{0x00, 7, 0x02, 0x00, 1, 1}, {0x00, 22, 0x02, 0x00, -1, -1}, {0x00, 0, 0x02, 0x00, 0, 0},
                       {0x00, 7, 0x82, 0x00, 1, 0}, {0x00, 7, 0x03, 0x5C, -3, 0}, {0x2C, 0, 0x02, 0x2C, -1, -1},
                       {0x2C, 0, 0x82, 0x2C, -1, 0}, {0x2C, 0, 0x03, 0x5C, -5, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.state) << " " << int(t.index) << " " << int(t.phase));
    Updates u(dropper_in(t.state, 0, {{slot_offset(h_obj_motion_index), t.index}, {slot_offset(h_obj_countdown), 0x20}, {kScreenY, 0x60}}), scene(t.phase));
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kState], t.state_after);
    EXPECT_EQ(y_of(obj), 0x0040 + t.object_move);
    EXPECT_EQ(u.big_endian_word(w_player_y), 0x0090 + t.player_move);
    EXPECT_EQ(u.byte(w_player_carry_phase), t.state_after == 0x5C ? 0 : t.phase);
  }
}

// Any state it does not know starts the fly-off: contact kind 0x10, out of
// the contact pass, 4 pixels up first, sound 0x57 on the next update; on the
// alternate tile set above screen Y 0x30 it hovers again at once.
TEST(HoveringDropper, FliesOffAndOnTheAlternateSetHoversAgain) {
  Updates u(dropper_in(0x11), scene());
  const Obj& flying = u.run();
  EXPECT_EQ(flying[kState], 0x5C);
  EXPECT_EQ(flying[kProps], 0x10);
  EXPECT_EQ(flying[kPrestep], 0x81);
  EXPECT_EQ(y_of(flying), 0x003C);
  u.run();
  EXPECT_EQ(u.sound(), 0x57);

  Updates back(dropper_in(0x11, 0x80, {{kScreenY, 0x2F}, {kBoxBottom, 0}}), scene(0, true));
  EXPECT_EQ(back.run(), with(dropper_in(0, 0x80, {{kScreenY, 0x2F}}),
                             {{kY, 0x3C}, {kFrame, 0x0C}, {kTimer, 1}, {kWork, 6}, {slot_offset(h_obj_countdown), 1}, {kPrestep, 0x81}}));
}

// Knocked: the shared drifts at speed 3; defeated: the shared puff at once.
TEST(HoveringDropper, ReactionsHandItToTheSharedBehaviours) {
  expect_pair_reactions([](uint8_t state) { return dropper_in(state, 0x80); }, scene());
}

}  // namespace
