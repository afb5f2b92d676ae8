// Object type 0x3F, the bomber, in its second phase: the way to the middle
// (up, then along, then the wait), the start of the phase, the hover looking
// at the player with the bomb dropped when none is left and the pacing when
// the player carries one, the strikes with their stun and the third one's
// hand-over, and the slot scan.

#include <set>

#include "support/bomber.h"

namespace {

using namespace bomber;

constexpr uint8_t kHoverLine = 0x38, kMiddle = 0x58;

// In the second phase, hovering at the middle, strength 4.
Obj hovering(std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = at(bomber_second_phase, {{kProps, 0x9C}, {kBoxBottom, 0}, {kCounterFlags, 0x14}, {kFrame, 8},
                                           {slot_offset(h_obj_countdown), 2}, {kScreenY, kHoverLine}, {kScreenX, kMiddle}});
  return with(obj, bytes);
}

// A type-0x30 object in slot SLOT.
void bomb_in_slot(QVContext* c, int slot) {
  memory(c, uint16_t(w_object_slots + slot * 32)) = 0x03;
  memory(c, uint16_t(w_object_slots + slot * 32 + kType)) = 0x30;
}

// It rises to line 0x38 first, then walks toward column 0x58, then waits;
// every update but the last ends in the flash step; the engine sounds on
// ticks whose low five bits are 0.
TEST(BomberSecondPhase, RisesThenWalksToTheMiddleThenWaits) {
  struct Case {
    uint8_t screen_y, screen_x, counter_flags;
    int dy, dx;
  };
  for (const Case& t : {Case{0x90, 0x10, 0x94, -1, 0}, Case{kHoverLine, 0x10, 0x94, 0, 1},
                        Case{kHoverLine, 0xA0, 0x14, 0, -1}, Case{kHoverLine, kMiddle, 0x14, 0, 0}}) {
    SCOPED_TRACE(int(t.screen_x));
    TranslatedUpdates u(at(bomber_way_to_the_middle, {{kScreenY, t.screen_y}, {kScreenX, t.screen_x},
                                                      {kCounterFlags, t.counter_flags}, {slot_offset(h_obj_countdown), 0x1E},
                                                      {kFrame, 8}}),
                        [](QVContext* c) {
                          arena(c);
                          memory(c, h_frame_tick) = 0x20;
                        });
    const Obj& obj = u.run(kFlashStep);
    EXPECT_EQ(word_of(obj, kY), 0x00A0 + t.dy);
    EXPECT_EQ(x_of(obj), 0x0100 + t.dx);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.dx == 0 && t.dy == 0 ? 0x1D : 0x1E);
    EXPECT_EQ(u.sound(), 0xA7);
  }
}

// The wait's last update starts the phase: bomb countdown 2, offset and
// index 0, box bottom 0, contact kind 0x1C with the props' top bits,
// hovering, attribute 0x06, the strike check on again; no pre-step.
TEST(BomberSecondPhase, TheWaitsLastUpdateStartsThePhase) {
  const Obj waiting = at(bomber_way_to_the_middle, {{kScreenY, kHoverLine}, {kScreenX, kMiddle}, {slot_offset(h_obj_countdown), 1},
                                                     {slot_offset(h_bomber_offset), 0x77}, {slot_offset(h_obj_motion_index), 0x77}, {kSubstate, 1},
                                                     {kAttr, 0x10}, {kFlags, kInUse | 0x08}, {kCounterFlags, 0x14}});
  TranslatedUpdates u(waiting, arena);
  EXPECT_EQ(u.run(), with(waiting, {{slot_offset(h_obj_countdown), 2}, {slot_offset(h_bomber_offset), 0}, {slot_offset(h_obj_motion_index), 0}, {kBoxBottom, 0}, {kProps, 0x9C},
                                    {kSubstate, 0}, {kAttr, 0x06}, {kFlags, kInUse},
                                    {kHandler, bomber_second_phase & 0xFF}, {kHandler + 1, bomber_second_phase >> 8}}));
}

// At the end of a bob with no type-0x30 object it holds still for its
// countdown, then drops a bomb 48 pixels above and to the side that bit 0
// of the divider picks (right from 3E:49B2, left from 3E:49C9), with its
// sound; the marks end every update.
TEST(BomberSecondPhase, DropsABombWhenNoneIsLeft) {
  std::set<uint16_t> records;
  for (const uint16_t divider : {0x0000, 0x0100}) {
    SCOPED_TRACE(divider);
    TranslatedUpdates u(hovering({{slot_offset(h_obj_motion_index), 31}}), arena);
    const Obj& counting = u.run(kSecondPhaseMarks);
    EXPECT_EQ(counting[slot_offset(h_obj_countdown)], 1);
    EXPECT_EQ(word_of(counting, kY), 0x00A0);
    EXPECT_EQ(u.sound(), 0);
    u.on_both([divider](QVContext* c) { c->div_counter = divider; });
    const Obj& spawning = u.run(spawn_child_object_at_offset);
    EXPECT_EQ(spawning[slot_offset(h_obj_countdown)], 2);
    EXPECT_EQ(word_of(spawning, kY), 0x00A0);
    EXPECT_EQ(u.sound(), 0x91);
    records.insert(uint16_t(u.c()->b << 8 | u.c()->c));
  }
  EXPECT_EQ(records, (std::set<uint16_t>{kBombRight, kBombLeft}));
}

// With a type-0x30 object anywhere in the slots the bob goes on from its
// start, unless the player carries something (h_player_submode non-zero):
// then it paces, facing as it last looked.
TEST(BomberSecondPhase, PacesWhileThePlayerCarriesABomb) {
  for (const uint8_t submode : {0, 2}) {
    SCOPED_TRACE(int(submode));
    TranslatedUpdates u(hovering({{slot_offset(h_obj_motion_index), 31}}), [submode](QVContext* c) {
      arena(c);
      bomb_in_slot(c, 6);
      memory(c, h_player_submode) = submode;
    });
    const Obj& obj = u.run(kSecondPhaseMarks);
    if (submode == 0) {
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 1);
      EXPECT_EQ(word_of(obj, kY), 0x00A0 - 1) << "the bob's first step";
      EXPECT_EQ(obj[kSubstate], 0);
    } else {
      EXPECT_EQ(obj[kSubstate], 1);
      EXPECT_EQ(obj[slot_offset(h_obj_countdown)], 0);
      EXPECT_EQ(word_of(obj, kY), 0x00A0);
    }
  }
}

// The pacing walks a pixel an update up to 64 pixels each side of the
// middle, pauses 8 updates at each end with frame 8, and at the middle with
// no type-0x30 object left goes back to the hover.
TEST(BomberSecondPhase, PacingTurnsAtSixtyFourPixelsAndEndsAtTheMiddle) {
  struct Case {
    uint8_t offset, counter_flags;
    bool bomb;
    int dx;
    uint8_t offset_after, frame, pause, substate;
  };
  for (const Case& t : {Case{0x00, 0x14, true, -1, 0xFF, 6, 0, 1}, Case{0xC0, 0x14, true, 0, 0xC0, 8, 8, 1},
                        Case{0x3F, 0x94, true, 1, 0x40, 0x0A, 0, 1}, Case{0x40, 0x94, true, 0, 0x40, 8, 8, 1},
                        Case{0x00, 0x94, false, 0, 0x00, 8, 2, 0}}) {
    SCOPED_TRACE(int(t.offset));
    TranslatedUpdates u(hovering({{kSubstate, 1}, {slot_offset(h_obj_countdown), 0}, {slot_offset(h_bomber_offset), t.offset}, {slot_offset(h_obj_motion_index), 0x1F},
                                  {kCounterFlags, t.counter_flags}}),
                        [&t](QVContext* c) {
                          arena(c);
                          if (t.bomb) bomb_in_slot(c, 0);
                        });
    const Obj& obj = u.run(kSecondPhaseMarks);
    EXPECT_EQ(x_of(obj), 0x0100 + t.dx);
    EXPECT_EQ(obj[slot_offset(h_bomber_offset)], t.offset_after);
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(obj[slot_offset(h_obj_countdown)], t.pause);
    if (t.substate == 0) {
      EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
      continue;
    }
    if (t.dx == 0) {
      EXPECT_EQ(obj[kCounterFlags], t.counter_flags ^ 0x80) << "turned";
      const Obj& paused = u.run(kSecondPhaseMarks);
      EXPECT_EQ(paused[slot_offset(h_obj_countdown)], 7);
      EXPECT_EQ(paused[kFrame], t.frame);
    } else {
      EXPECT_EQ(obj[kFrame], t.frame);
    }
  }
}

// A strike (0x28 or 0x29) lowers the strength, publishes it and stuns for 60
// updates counting its own, showing the frame after; at the end the frame
// is back, the strike check on again and, away from the middle, it faces it.
// The strike that lowers the strength to 1 hands over to the final sequence.
TEST(BomberSecondPhase, StrikesStunItAndTheThirdEndsTheFight) {
  struct Case {
    uint8_t offset, counter_flags_after;
  };
  for (const Case& t : {Case{0x00, 0x13}, Case{0xF0, 0x93}, Case{0x10, 0x13}}) {
    SCOPED_TRACE(int(t.offset));
    TranslatedUpdates u(hovering({{kState, 0x29}, {slot_offset(h_bomber_offset), t.offset}, {kFlags, kInUse | 0x08}}), arena);
    Obj obj = run_past(u, kSecondPhaseMarks);
    EXPECT_EQ(obj[kCounterFlags], 0x13);
    EXPECT_EQ(u.byte(w_boss_counter_copy), 0x13);
    int updates = 1;
    for (; obj[kState] == 0x58; ++updates) {
      ASSERT_LT(updates, 70);
      EXPECT_EQ(obj[kFrame], 9);
      EXPECT_EQ(obj[kFlags], kInUse | 0x08);
      obj = run_past(u, kSecondPhaseMarks);
    }
    EXPECT_EQ(updates, 60);
    EXPECT_EQ(obj[kFrame], 8);
    EXPECT_EQ(obj[kFlags], kInUse);
    EXPECT_EQ(obj[kCounterFlags], t.counter_flags_after);
    EXPECT_EQ(x_of(obj), 0x0100);
  }
  TranslatedUpdates last(hovering({{kState, 0x28}, {kCounterFlags, 0x12}}), arena);
  const Obj& obj = last.run(kDefeat);
  EXPECT_EQ(obj[kCounterFlags], 0x11);
  EXPECT_EQ(obj[kState], 0x58);
  EXPECT_EQ(last.byte(w_boss_counter_copy), 0x11);
}

// The scan finds an object of the type in any slot that is in use, and no
// other.
TEST(BomberSecondPhase, SlotScanFindsAnObjectOfTheTypeInUse) {
  struct Case {
    int slot;
    uint8_t flags, type, found;
  };
  for (const Case& t : {Case{0, 0x01, 0x30, 1}, Case{7, 0x03, 0x30, 1}, Case{3, 0x02, 0x30, 0},
                        Case{5, 0x01, 0x31, 0}}) {
    SCOPED_TRACE(t.slot);
    TranslatedUpdates u(hovering(), [&t](QVContext* c) {
      arena(c);
      memory(c, uint16_t(w_object_slots + t.slot * 32)) = t.flags;
      memory(c, uint16_t(w_object_slots + t.slot * 32 + kType)) = t.type;
      c->c = 0x30;
      c->e = 0x77;
    });
    u.call(bomber_slot_scan, 0);
    EXPECT_EQ(u.c()->e, t.found);
  }
}

}  // namespace
