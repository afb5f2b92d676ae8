// The group leader's short-lived children from their records' handlers: the
// strike child (type 0x45), the dropped child that rolls toward the player
// (type 0x46) and the struck sequence's child that jumps round six positions
// (type 0x47); each update entered as the slot loop enters it, on both
// engines.

#include "support/group_objects.h"

namespace {

using namespace kinds;

// The strike child as its record leaves it, in the view.
Obj strike_child() {
  return with(object(0x45, group_strike_child),
              {{kFlags, 0x43}, {kSubstate, 0}, {kProps, 0x14}, {kFrame, 0x1C}, {kAttr, 1}, {kTimer, 6}, {kWork, 0},
               {slot_offset(h_obj_countdown), 0x3C}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0},
               {kState, 0}, {kPrestep, 0}});
}

// Frames 0x1C/0x1D every 6 updates for 59 updates, the 60th frees it; the
// attribute blinks (bit 4) on the monochrome model's updates with the frame
// tick's low bits clear, never on the colour model.
TEST(GroupStrikeChild, AnimatesForSixtyUpdates) {
  for (const int model : {QV_TEST_COLOUR, QV_TEST_MONOCHROME}) {
    SCOPED_TRACE(model);
    TranslatedUpdates u(strike_child(), [](QVContext* c) { memory(c, w_group_phase) = 4; }, model);
    uint8_t tick = 0, attr = 1;
    for (int run = 1; run < 60; ++run) {
      ++tick;
      const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) { memory(c, h_frame_tick) = tick; });
      if (model == QV_TEST_MONOCHROME && (tick & 3) == 0) attr ^= 0x10;
      ASSERT_EQ(obj[kFlags], 0x43) << "run " << run;
      EXPECT_EQ(obj[kFrame], 0x1C | (run / 6 & 1)) << "run " << run;
      EXPECT_EQ(obj[kAttr], attr) << "run " << run;
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0x3C - run);
    }
    EXPECT_EQ(u.run()[kFlags], 0) << "freed in the 60th update";
  }
}

// Once the walker is stunned (phase 5) the child frees itself in its next
// update without a frame change.
TEST(GroupStrikeChild, GoesAtOnceWhenTheWalkerIsStunned) {
  TranslatedUpdates u(with(strike_child(), {{kTimer, 1}}), [](QVContext* c) { memory(c, w_group_phase) = 5; });
  EXPECT_EQ(u.run(), with(strike_child(), {{kTimer, 1}, {kFlags, 0}}));
}

// The dropped child as its record leaves it at Y (above the fixtures' floor
// at 00A0), its screen X given.
Obj dropped_child(uint16_t y, uint8_t screen_x) {
  return with(object(0x46, group_dropped_child),
              {{kFlags, 0x43}, {kY, y & 0xFF}, {kY + 1, y >> 8}, {kSubstate, 0}, {kProps, 0x14}, {kFrame, 0x10},
               {kAttr, 1}, {kTimer, 0}, {kWork, 0}, {slot_offset(h_obj_countdown), 0}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0},
               {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0}, {kScreenX, screen_x}});
}

// A wall at map row 9 (4 pixels above the floor's top), column 12 (X
// 00C0-00CF), and one at column 19 (X 0130-013F).
void lay_walls(QVContext* c) {
  player::block(c, 9, 12) = player::kSolid;
  player::block(c, 9, 19) = player::kSolid;
}

// From 16 pixels above the floor: its first update marks it no target and
// drops a pixel, as does each update until the one at the floor's top, which
// lands it there and turns it toward the player's side (right when it lies
// left of him, left otherwise, screen X + 0x2A compared); from the next it
// rolls 2 pixels an update until the update that finds the wall 4 pixels up
// frees it.
TEST(GroupDroppedChild, DropsThenRollsTowardThePlayerUntilAWall) {
  struct Case {
    uint8_t screen_x;
    bool rolls_right;
    uint16_t freed_at;
  };
  for (const Case& t : {Case{0x80, false, 0x00CE}, {kPlayer, false, 0x00CE}, {0x20, true, 0x0130},
                        {0xF0, true, 0x0130}, {0xD5, false, 0x00CE}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.screen_x));
    TranslatedUpdates u(dropped_child(0x0090, t.screen_x), [](QVContext* c) {
      lay_walls(c);
      memory(c, w_progress_flags) = 0;
      memory(c, h_frame_tick) = 1;
    });
    for (int run = 1; run <= 16; ++run) {
      const Obj& obj = u.run();
      ASSERT_EQ(y_of(obj), 0x0090 + run) << "run " << run;
      EXPECT_EQ(obj[kSubstate], 0x30);
      EXPECT_EQ(obj[kFlags], 0x4B) << "no target";
    }
    const Obj& landed = u.run();
    EXPECT_EQ(y_of(landed), 0x00A0);
    EXPECT_EQ(landed[kSubstate], 0x31);
    EXPECT_EQ(landed[kCounterFlags], t.rolls_right ? 0x80 : 0x00);
    EXPECT_EQ(x_of(landed), 0x0100);
    uint16_t x = 0x0100;
    while (x != t.freed_at) {
      x = uint16_t(t.rolls_right ? x + 2 : x - 2);
      const Obj& obj = u.run();
      ASSERT_EQ(x_of(obj), x);
      ASSERT_EQ(y_of(obj), 0x00A0) << "no ground test while rolling";
    }
    EXPECT_EQ(u.run()[kFlags], 0) << "the wall frees it";
  }
}

// Every update: the blink on every fourth frame tick (the colour model
// between attributes 1 and 0x10, the monochrome model bit 4), its sound on
// every eighth, whatever the substate; the level's end or a substate it
// never takes frees it first.
TEST(GroupDroppedChild, BlinksSoundsAndEnds) {
  struct Case {
    int model;
    uint8_t tick, attr, attr_after, sound;
  };
  for (const Case& t : {Case{QV_TEST_COLOUR, 8, 1, 0x10, 0xAE}, {QV_TEST_COLOUR, 4, 0x10, 1, 0},
                        {QV_TEST_COLOUR, 4, 5, 1, 0}, {QV_TEST_COLOUR, 5, 1, 1, 0},
                        {QV_TEST_MONOCHROME, 8, 1, 0x11, 0xAE}, {QV_TEST_MONOCHROME, 4, 0x11, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << t.model << " tick " << int(t.tick) << " attr " << int(t.attr));
    const Obj before = with(dropped_child(0x00A0, 0x80), {{kSubstate, 0x31}, {kAttr, t.attr}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, h_frame_tick) = t.tick; }, t.model);
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kAttr], t.attr_after);
    EXPECT_EQ(u.sound(), t.sound);
  }
  for (const auto& [progress, substate] : {std::pair{1, 0x31}, {0x32, 0}, {0, 0x20}, {0, 0x32}}) {
    SCOPED_TRACE(testing::Message() << progress << " " << substate);
    const Obj before = with(dropped_child(0x0090, 0x80), {{kSubstate, substate}});
    TranslatedUpdates u(before, [&](QVContext* c) { memory(c, w_progress_flags) = uint8_t(progress); });
    EXPECT_EQ(u.run()[kFlags], 0);
  }
}

// The struck sequence's child as its record leaves it.
Obj struck_child() {
  return with(object(0x47, group_struck_child),
              {{kFlags, 0x43}, {kSubstate, 0}, {kProps, 0x14}, {kFrame, 0x11}, {kAttr, 7}, {kTimer, 1},
               {kWork, 8}, {slot_offset(h_obj_countdown), 0x83}, {kWork + 2, 0x0B}, {slot_offset(h_obj_speed), 0x80}, {slot_offset(h_obj_motion_index), 0x40},
               {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0}});
}

// 131 updates: out of the contact pass and no target every update; the
// frames 0x11 for 2 updates (with the sound at their start), 0x1E for 2, 0x11
// for 3 and 0x1E for 3, round again; the displacements (-16, +16), (0, -32),
// (+24, 0), (0, +32), (-16, -16), (+8, 0) in updates 11, 21, ... 121, twice
// round, back where it began; the 131st update frees it without a step.
TEST(GroupStruckChild, JumpsRoundSixPositionsFor131Updates) {
  const Obj start = struck_child();
  TranslatedUpdates u(start);
  expect_dance_for_130_updates(u, start, {0x11, 0x11, 0x1E, 0x1E, 0x11, 0x11, 0x11, 0x1E, 0x1E, 0x1E});
  const Obj& freed = u.run();
  EXPECT_EQ(freed[kFlags], 0);
  EXPECT_EQ(x_of(freed), x_of(start));
}

}  // namespace
