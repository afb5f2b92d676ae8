// Object type 0x3E, the dropper, carrying a player it grabbed: the grab puts
// the player on its base; the carry handler holds still 60 updates, climbs
// 3 pixels an update with the player until the block above stops it, lets
// the player go in its ceiling sequence, then blinks and rises a pixel every
// second frame until screen line 0xF0 frees the slot.

#include <tuple>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kCarrying = 0x48;
constexpr uint8_t kHolding = 0, kAtCeiling = 1, kLeaving = 2;

// In the fight as its template and the box's sides leave it, at HANDLER.
Obj dropper(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(0x3E, handler),
                       {{kSubstate, 0}, {kProps, 0x9B}, {kBoxTop, 0xEC}, {kBoxBottom, 0}, {kBoxLeft, 0xF8},
                        {kBoxRight, 0x07}, {kFrame, 0}, {kAttr, 0x05}, {kFrameTable, 0xB5}, {kFrameTable + 1, 0x67},
                        {kCounterFlags, 0x13}, {kState, 0}, {kPrestep, 0}, {kScreenY, 0x90}, {kScreenX, 0x58}});
  return with(obj, bytes);
}

Obj carrying(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(dropper(arena_dropper_carry, {{kSubstate, substate}, {kState, kCarrying}}), bytes);
}

// The grab, substate 0x10 of the main handler: the player on the base (Y +
// 0x18, carried into the high byte) and at its X; the carry handler with the
// hold's 60 updates; no pre-step written.
TEST(ArenaDropperCarry, GrabPutsThePlayerOnItsBase) {
  const Obj before = dropper(arena_dropper_grab, {{kSubstate, 0x10}, {kY, 0xF0}, {kY + 1, 0x01}, {kX, 0x23}, {kX + 1, 0x01},
                                                  {kPrestep, 0x8F}, {slot_offset(h_obj_countdown), 0x55}});
  TranslatedUpdates u(before);
  EXPECT_EQ(u.run(), with(before, {{kFrame, 0x11}, {kSubstate, 0}, {kHandler, arena_dropper_carry & 0xFF},
                                   {kHandler + 1, arena_dropper_carry >> 8}, {slot_offset(h_obj_countdown), 0x3C}}));
  EXPECT_EQ(u.sound(), 0xA1);
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x0208);
  EXPECT_EQ(u.big_endian_word(w_player_x), 0x0123);
}

// 60 updates still, the player left where the grab put him; then 3 pixels
// up an update with him until the probe 16 pixels above meets the floor
// block of row 10 (Y 00A0-00AF): from Y 00F0, 17 climbs to 00BD, and the
// 18th update starts the ceiling without a frame change.
TEST(ArenaDropperCarry, HoldsStillThenClimbsWithThePlayerToTheCeiling) {
  TranslatedUpdates u(carrying(kHolding, {{slot_offset(h_obj_countdown), 0x3C}, {kY, 0xF0}, {kFrame, 0x11}}), [](QVContext* c) {
    put(c, w_player_y, {0x01, 0x08});
    memory(c, w_scroll_pending_y) = 0;
  });
  for (int update = 1; update <= 60; ++update) {
    const Obj& obj = u.run(kReturnMarker, quiet);
    ASSERT_EQ(y_of(obj), 0x00F0) << update;
    ASSERT_EQ(obj[kPrestep], 0x81) << update;
    ASSERT_EQ(obj[kState], kCarrying) << update;
    ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 60 - update) << update;
  }
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x0108);
  for (int climb = 1; climb <= 17; ++climb) {
    const Obj& obj = u.run(kReturnMarker, quiet);
    ASSERT_EQ(y_of(obj), 0x00F0 - 3 * climb) << climb;
    ASSERT_EQ(obj[kSubstate], kHolding) << climb;
  }
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x0108 - 51);
  EXPECT_EQ(u.byte(w_scroll_pending_y), uint8_t(-51));
  const Obj before_ceiling = u.obj();
  EXPECT_EQ(u.run(kReturnMarker, [](QVContext* c) { memory(c, h_obj + kFrame) = 0x12; }),
            with(before_ceiling, {{kSubstate, kAtCeiling}, {slot_offset(h_obj_countdown), 0x30}, {kWork, 6}, {kTimer, 1}, {kFrame, 0x12}}));
  EXPECT_EQ(u.big_endian_word(w_player_y), 0x0108 - 51);
}

// The frame while holding and climbing: 0x11 on screen lines 0x40-0xBF,
// 0x12 above and below; a ceiling at the first probe means no climb at all.
TEST(ArenaDropperCarry, FrameByScreenLineAndACeilingAtOnce) {
  for (const auto& [line, frame] : std::vector<std::pair<uint8_t, uint8_t>>{
           {0x3F, 0x12}, {0x40, 0x11}, {0xBF, 0x11}, {0xC0, 0x12}, {0x10, 0x12}}) {
    SCOPED_TRACE(int(line));
    TranslatedUpdates u(carrying(kHolding, {{slot_offset(h_obj_countdown), 5}, {kScreenY, line}}));
    EXPECT_EQ(u.run()[kFrame], frame);
  }
  const Obj under = carrying(kHolding, {{slot_offset(h_obj_countdown), 0}, {kY, 0xB8}, {kFrame, 0x11}});
  TranslatedUpdates u(under);
  EXPECT_EQ(u.run(), with(under, {{kPrestep, 0x81}, {kSubstate, kAtCeiling}, {slot_offset(h_obj_countdown), 0x30}, {kWork, 6}, {kTimer, 1}}));
}

// 48 updates at the ceiling, no pre-step written: frame 4 for 1-12, the
// release frame 7 for 13-16 (the player let go, contact kind 0x14, X + 2 in
// the 13th), 8 after; the sound 0xA6 in the 9th; then the leaving.
TEST(ArenaDropperCarry, LetsThePlayerGoAtTheCeiling) {
  TranslatedUpdates u(carrying(kAtCeiling, {{slot_offset(h_obj_countdown), 0x30}, {kWork, 6}, {kTimer, 1}, {kX, 0xFF}, {kX + 1, 0x00}}),
                      [](QVContext* c) { memory(c, w_contact_suspend) = 0x11; });
  for (int update = 1; update <= 47; ++update) {
    const Obj& obj = u.run(kReturnMarker, quiet);
    ASSERT_EQ(obj[kFrame], update <= 12 ? 4 : update <= 16 ? 7 : 8) << update;
    ASSERT_EQ(u.sound(), update == 9 ? 0xA6 : 0) << update;
    ASSERT_EQ(u.byte(w_contact_suspend), update < 13 ? 0x11 : 0) << update;
    ASSERT_EQ(obj[kProps], update < 13 ? 0x9B : 0x94) << update;
    ASSERT_EQ(x_of(obj), update < 13 ? 0x00FF : 0x0101) << update;
    ASSERT_EQ(obj[kPrestep], 0) << update;
    ASSERT_EQ(obj[kSubstate], kAtCeiling) << update;
  }
  const Obj& leaving = u.run(kReturnMarker, quiet);
  EXPECT_EQ(leaving[kSubstate], kLeaving);
  EXPECT_EQ(leaving[slot_offset(h_obj_countdown)], 0x14);
  EXPECT_EQ(leaving[kWork], 4);
  EXPECT_EQ(leaving[kTimer], 1);
  EXPECT_EQ(leaving[kFrame], 8);
}

// Leaving: 20 updates of frames 0 and 6 (8 updates each) in place, then the
// drawing bit flips every update, and a pixel up on even ticks only, until
// the update that finds screen line 0xF0 frees the slot.
TEST(ArenaDropperCarry, BlinksAndRisesOutOfViewThenFreesItsSlot) {
  TranslatedUpdates u(carrying(kLeaving, {{slot_offset(h_obj_countdown), 0x14}, {kWork, 4}, {kTimer, 1}, {kY, 0x10}, {kY + 1, 0x01}}));
  int tick = 0;
  // The camera still: screen line = Y low + 0x10 - 0x20.
  const auto each = [&tick](QVContext* c) {
    memory(c, h_frame_tick) = uint8_t(tick);
    memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) - 0x10);
  };
  for (int update = 1; update <= 20; ++update, ++tick) {
    const Obj& obj = u.run(kReturnMarker, each);
    ASSERT_EQ(obj[kFrame], (update - 1) / 8 % 2 ? 6 : 0) << update;
    ASSERT_EQ(obj[kFlags], kInUse) << update;
    ASSERT_EQ(y_of(obj), 0x0110) << update;
    ASSERT_EQ(obj[kPrestep], 0x81) << update;
  }
  uint16_t y = 0x0110;
  int blinks = 0;
  for (; u.obj()[kFlags] != 0; ++tick) {
    ASSERT_LT(blinks, 600);
    const uint8_t line = uint8_t(y - 0x10);
    const Obj& obj = u.run(kReturnMarker, each);
    ++blinks;
    if (line == 0xF0 && tick % 2 == 0) break;
    ASSERT_EQ(obj[kFlags], blinks % 2 ? (kInUse | 0x10) : kInUse) << blinks;
    if (tick % 2 == 0) --y;
    ASSERT_EQ(y_of(obj), y) << blinks;
  }
  EXPECT_EQ(u.obj()[kFlags], 0);
  EXPECT_EQ(y, 0x0100);
}

// Any other substate of the carry handler only keeps the object drawn.
TEST(ArenaDropperCarry, OtherSubstatesOnlyKeepItDrawn) {
  const Obj before = with(carrying(3), {{kState, 0}});
  TranslatedUpdates u(before);
  EXPECT_EQ(u.run(), with(before, {{kState, kCarrying}}));
}

}  // namespace
