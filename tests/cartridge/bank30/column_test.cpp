// Type 0x0B, the column of bank 30: the height step the distance of the first
// type 0x0F object in use gives, its set-up and the three-frame loop with its
// sound, the untouchable last step, and the drawing every other frame; each
// update entered as the slot loop enters it and checked where it returns.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint8_t kColumnScreenX = 0x60;

Obj column_in(uint8_t substate) {
  return with(object(0x0B, column), {{kProps, 0x1C}, {kBoxTop, 0xC8}, {kBoxBottom, 0}, {kFrame, 0x11}, {kAttr, 7},
                                     {kCounterFlags, 0x01}, {kSubstate, substate}, {kPrestep, 0},
                                     {kScreenX, kColumnScreenX}});
}

// A type 0x0F object in use in SLOT whose screen X gives the distance d
// (its screen X less the column's, + 8).
void watched_at(QVContext* c, int slot, uint8_t d, uint8_t type = 0x0F, uint8_t flags = 0x01) {
  const uint16_t base = uint16_t(w_object_slots + 32 * slot);
  memory(c, base) = flags;
  memory(c, uint16_t(base + kType)) = type;
  memory(c, uint16_t(base + kScreenX)) = uint8_t(kColumnScreenX + d - 8);
}

// The step for d: 6 (10 pixels high, untouchable) within 4 of 0, 4 within 8,
// 2 within 12, else 0; set up at once: its box's top, base frame (shown 7
// updates after its set-up) and sound.
TEST(Column, DistanceOfTheWatchedObjectGivesTheStep) {
  struct Case {
    uint8_t d, substate, top, frame, sound;
  };
  for (const Case t : {Case{0x00, 7, 0xF6, 0x08, 0x52}, {0x03, 7, 0xF6, 0x08, 0x52}, {0xFC, 7, 0xF6, 0x08, 0x52},
                       {0x04, 5, 0xE8, 0x0B, 0x51}, {0xFB, 5, 0xE8, 0x0B, 0x51}, {0x08, 3, 0xD8, 0x0E, 0x51},
                       {0xF7, 3, 0xD8, 0x0E, 0x51}, {0x0C, 1, 0xC8, 0x11, 0x50}, {0xF3, 1, 0xC8, 0x11, 0x50}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.d));
    const Obj before = column_in(t.substate == 1 ? 6 : 0);
    Updates u(before, [&](QVContext* c) { watched_at(c, 2, t.d); });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kSubstate], t.substate);
    EXPECT_EQ(obj[kBoxTop], t.top);
    EXPECT_EQ(obj[kFrame], t.frame);
    EXPECT_EQ(obj[slot_offset(h_column_sound) + 1], t.sound);
    EXPECT_EQ(obj[slot_offset(h_column_sound)], 0);
    EXPECT_EQ(obj[kWork], 3);
    EXPECT_EQ(obj[kTimer], 7);
    EXPECT_EQ(obj[kPrestep], t.substate == 7 ? 0x81 : 0);
    EXPECT_EQ(obj[kBoxLeft], t.substate == 1 ? 0xF2 : 0x77) << "the sides only from step 0";
    EXPECT_EQ(obj[kBoxRight], t.substate == 1 ? 0xFD : 0x77);
  }
}

// Only the first type 0x0F slot in use counts, also when a later one is
// nearer; with none in use the step stays, untouchable no more.
TEST(Column, WatchesTheFirstTypeFifteenInUse) {
  Updates u(column_in(0), [](QVContext* c) {
    watched_at(c, 1, 0x00, 0x0F, 0x00);  // not in use
    watched_at(c, 2, 0x00, 0x0E);        // another type
    watched_at(c, 3, 0x0C);
    watched_at(c, 4, 0x00);
  });
  EXPECT_EQ(u.run()[kSubstate], 1);
  u.on_both([](QVContext* c) {
    for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + 32 * slot)) = 0;
  });
  const Obj before = with(column_in(7), {{kPrestep, 0}});
  Updates none(before);
  const Obj& obj = none.run();
  EXPECT_EQ(obj[kSubstate], 7);
  EXPECT_EQ(obj[kPrestep], 0);
}

// The loop: base, base + 1, base + 2, 8 updates each; back at the base, both
// bytes of h_sfx_request (0, then the step's sound). Drawn on odd frames.
TEST(Column, LoopsThreeFramesWithItsSound) {
  Updates u(column_in(0), [](QVContext* c) { watched_at(c, 0, 0x20); });
  std::vector<uint8_t> frames;
  for (int update = 1; update <= 24; ++update) {
    const Obj& obj = u.run(kReturnMarker, [&](QVContext* c) {
      memory(c, h_frame_tick) = uint8_t(update);
      put(c, h_sfx_request, {0x77, 0x77});
    });
    frames.push_back(obj[kFrame]);
    EXPECT_EQ(obj[kFlags] & 0x10, update % 2 ? 0 : 0x10) << update;
    const uint8_t sfx_first = u.byte(h_sfx_request), sfx = u.byte(h_sfx_request + 1);
    if (update == 24) {
      EXPECT_EQ(sfx_first, 0);
      EXPECT_EQ(sfx, 0x50);
    } else {
      EXPECT_EQ(sfx, 0x77) << update;
    }
  }
  std::vector<uint8_t> expected;
  for (const auto& [frame, calls] : {std::pair<uint8_t, int>{0x11, 7}, {0x12, 8}, {0x13, 8}, {0x11, 1}}) {
    expected.insert(expected.end(), calls, frame);
  }
  EXPECT_EQ(frames, expected);
}

}  // namespace
