// Type 0x08 of bank 30: the knocked objects (kinds 606A and 612F), their
// start and fall, the flight or stay after a knock-away or a defeat with
// their four frames and life of 24 updates, the objects they release or the
// puff they leave, and the sinking block's splash (kind 64E0); each update
// entered as the slot loop enters it and checked where it returns or
// reaches the shared behaviour it goes on in.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kChild = w_object_slots;  // the first free slot
constexpr uint16_t kFall = fall_straight, kArcRight = drift_right, kArcLeft = drift_left;

Obj knocked(uint16_t handler, uint8_t state) {
  return with(object(0x08, handler), {{kProps, 0x84}, {kBoxTop, 0xE0}, {kBoxBottom, 0}, {kFrame, 4}, {kAttr, 0x06},
                                      {kCounterFlags, 0x01}, {kState, state}, {kPrestep, 0}});
}

// The start (state 0): the fall from its table's first step, speed 1, life
// 24, frames from 4, the box's sides, never struck; then the shared fall.
TEST(KnockedObjects, StartSetsUpAndFalls) {
  for (const uint16_t handler : {uint16_t(knocked_object_releasing), uint16_t(knocked_object_puffing)}) {
    const Obj before = knocked(handler, 0x00);
    Updates u(before);
    EXPECT_EQ(u.run(kFall), with(before, {{kState, 0x30}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 1}, {slot_offset(h_obj_countdown), 0x18},
                                          {kWork, 4}, {kTimer, 6}, {kBoxRight, 0x0E}, {kBoxLeft, 0xF1},
                                          {kFlags, kInUse | 0x08}}));
  }
}

// Resting, an unknown code and a slope's landing code leave the object alone.
TEST(KnockedObjects, UnknownCodesDoNothing) {
  for (const uint16_t handler : {uint16_t(knocked_object_releasing), uint16_t(knocked_object_puffing)}) {
    for (const uint8_t state : {uint8_t(0x01), uint8_t(0x16), uint8_t(0x25)}) {
      const Obj before = knocked(handler, state);
      Updates u(before);
      EXPECT_EQ(u.run(), before);
    }
  }
}

// Knocked away or defeated, a kind 606A object counts its life of 24
// updates (the first of them the knock-away's), releases on the 4th the
// walker 16 pixels above it (in object set 0x2F the object of bank 31 for
// its way) and frees its slot on the 24th; it shows 4, 5, 6, 7, ... 6
// updates each, and flies by the shared arc or stays out of the contact
// pass. Sound 7 on the first update.
TEST(KnockedObjects, ReleasingKindReleasesOnItsFourthUpdate) {
  struct Case {
    uint8_t code, set;
    uint16_t stop, released;
    uint8_t released_type;
  };
  const Case cases[] = {{0x04, 0x04, kArcRight, walker_child_template, 0x01},
                        {0x05, 0xAF, kArcLeft, walker_child_template, 0x01},
                        {0x0A, 0x04, kReturnMarker, walker_child_template, 0x01},
                        {0x04, 0x2F, kArcRight, knocked_release_right_template, 0x1E},
                        {0x05, 0x2F, kArcLeft, knocked_release_left_template, 0x1E},
                        {0x0A, 0x2F, kReturnMarker, knocked_release_staying_template, 0x10}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "code " << int(t.code) << " set " << int(t.set));
    Updates u(with(knocked(knocked_object_releasing, t.code), {{slot_offset(h_obj_countdown), 0x18}, {kWork, 4}, {kTimer, 6}, {slot_offset(h_obj_motion_index), 9}}),
              [&](QVContext* c) { memory(c, w_object_set) = t.set; });
    for (int update = 1; update <= 23; ++update) {
      SCOPED_TRACE(update);
      const Obj& obj = u.run(t.stop, [](QVContext* c) { put(c, h_sfx_request, {0, 0}); });
      ASSERT_EQ(obj[kFlags] & 1, 1);
      EXPECT_EQ(obj[kState], t.code + 0x30);
      EXPECT_EQ(obj[kFrame], 4 + update / 6 % 4);
      EXPECT_EQ(u.sound(), update == 1 ? 7 : 0);
      EXPECT_EQ(u.byte(kChild), update < 4 ? 0x00 : 0x41);
      if (t.code != 0x0A) {
        EXPECT_EQ(obj[slot_offset(h_obj_motion_index)], 0);
      }
      if (t.code == 0x0A) {
        EXPECT_EQ(obj[kPrestep], 0x81);
      }
    }
    EXPECT_EQ(u.byte(kChild + kType), t.released_type);
    EXPECT_EQ(u.run()[kFlags], 0) << "freed on the 24th update";
    (void)t.released;
  }
}

// A kind 612F object knocked away or defeated leaves the puff at once, is
// no longer handed back to the object map (counter nibble cleared), releases
// nothing else and lives 24 updates; a defeat keeps the arc's step.
TEST(KnockedObjects, PuffingKindLeavesAPuff) {
  for (const uint8_t code : {uint8_t(0x04), uint8_t(0x05), uint8_t(0x0A)}) {
    SCOPED_TRACE(int(code));
    Updates u(with(knocked(knocked_object_puffing, code), {{slot_offset(h_obj_countdown), 0x18}, {kWork, 4}, {kTimer, 6}, {slot_offset(h_obj_motion_index), 9}}));
    const uint16_t stop = code == 0x04 ? kArcRight : code == 0x05 ? kArcLeft : kReturnMarker;
    const Obj& first = u.run(stop);
    EXPECT_EQ(first[kCounterFlags], 0x00);
    EXPECT_EQ(first[slot_offset(h_obj_motion_index)], code == 0x0A ? 9 : 0);
    EXPECT_EQ(u.sound(), 7);
    EXPECT_EQ(u.word(kChild + kHandler), 0x74C5) << "the puff";
    for (int update = 2; update <= 23; ++update) ASSERT_EQ(u.run(stop)[kFlags] & 1, 1) << update;
    EXPECT_EQ(u.byte(kChild + 32), 0x00) << "nothing else";
    EXPECT_EQ(u.run()[kFlags], 0);
  }
}

// The splash: frame 4 for 6 updates, 5 for 6, 6 for 9, 7 for 15, then 4
// again; out of the contact pass; freed on its 30th update.
TEST(SinkSplash, ShowsFourFramesAndEndsOnItsThirtiethUpdate) {
  Updates u(with(object(0x08, sink_splash), {{kFrame, 4}, {kTimer, 1}, {kWork, 8}, {slot_offset(h_obj_countdown), 0x1E}, {kPrestep, 0}}));
  std::vector<uint8_t> frames;
  for (int update = 1; update < 30; ++update) {
    const Obj& obj = u.run();
    ASSERT_EQ(obj[kPrestep], 0x81);
    frames.push_back(obj[kFrame]);
  }
  std::vector<uint8_t> expected;
  for (const auto& [frame, count] : std::vector<std::pair<uint8_t, int>>{{4, 6}, {5, 6}, {6, 9}, {7, 8}}) {
    expected.insert(expected.end(), size_t(count), frame);
  }
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(u.run()[kFlags], 0);
}

}  // namespace
