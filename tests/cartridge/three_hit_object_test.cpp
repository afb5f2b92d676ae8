// Object type 0x06, the three-hit object of bank 30, and its counter child
// (kind 5DFE): the child left on the first update, the hit animation and its
// signal to the child, the codes it ignores, and the child's loops, its
// switch after the second hit and its end after the third; each update
// entered as the slot loop enters it.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kThreeHit = three_hit_object, kCounter = three_hit_counter;
constexpr uint16_t kChildSlot = w_object_slots;  // the first free slot
constexpr uint16_t kChildHitsLeft = w_object_slots + slot_offset(h_three_hit_counter_hits);

Obj three_hit(uint8_t state) {
  return with(object(0x06, kThreeHit), {{kProps, 0x41}, {kBoxTop, 0xF8}, {kFrame, 0}, {kCounterFlags, 0x01},
                                       {kState, state}, {kPrestep, 0}});
}

// The music ended (w_progress_flags set), so that the song check stays out of
// the way, and the child with `hits_left` in the first slot, carrying the
// object's identifier.
void ended_music_and_child(QVContext* c, uint8_t hits_left) {
  memory(c, w_progress_flags) = 1;
  put(c, kChildSlot, {0x41, 0xB4, 0xBF});
  memory(c, kChildHitsLeft) = hits_left;
}

// The first update: at rest (0x01), frame 0, the hit countdown 0, its box,
// never struck; the counter child from its template 48 pixels below and 14 to
// the left, with the object's identifier.
TEST(ThreeHitObject, FirstUpdateLeavesItsCounter) {
  const Obj before = three_hit(0x00);
  Updates u(before, [](QVContext* c) {
    memory(c, w_progress_flags) = 1;
    memory(c, kChildSlot) = 0;
  });
  EXPECT_EQ(u.run(), with(before, {{kState, 0x01}, {slot_offset(h_obj_countdown), 0}, {kBoxRight, 0x14}, {kBoxLeft, 0xFB},
                                   {kFlags, kInUse | 0x08}}));
  std::vector<uint8_t> child;
  for (uint16_t a = kChildSlot; a < kChildSlot + 14; ++a) child.push_back(u.byte(a));
  EXPECT_EQ(child, (std::vector<uint8_t>{0x41, 0xB4, 0xBF, 0xD0, 0x00, 0xF2, 0x00, 0x06, 0x00, 0x10, 0xF1, 0x0E, 0xFC,
                                         0x07}));
  EXPECT_EQ(std::vector<uint8_t>({u.byte(kChildSlot + kFrame), u.byte(kChildSlot + kTimer), u.byte(kChildSlot + kWork),
                                  u.byte(kChildHitsLeft), u.byte(kChildSlot + slot_offset(h_three_hit_counter_phase))}),
            (std::vector<uint8_t>{0x04, 0x04, 0x04, 0x03, 0x00}));
  EXPECT_EQ(u.word(kChildSlot + kHandler), kCounter);
}

// A knock (0x04 or 0x05): sound effect 0x54 in the effect byte alone, contact
// kind 0x1C and 34 updates of animation, the set-up's included: frame 0 for
// 7, then 1, 2, 3 for 8 each and 0 for the last 3; at its end the object
// rests again (kind 1, out of the contact pass no more) and the child has a
// hit less.
TEST(ThreeHitObject, KnockPlaysTheHitAndTellsTheChild) {
  for (const uint8_t code : {uint8_t(0x04), uint8_t(0x05)}) {
    SCOPED_TRACE(int(code));
    Updates u(with(three_hit(code), {{slot_offset(h_obj_countdown), 0}, {kPrestep, 0x8F}}),
              [](QVContext* c) { ended_music_and_child(c, 3); });
    u.on_both([](QVContext* c) { memory(c, h_sfx_request) = 0x5A; });
    std::vector<uint8_t> frames;
    for (int update = 1; update <= 34; ++update) {
      const Obj& obj = u.run();
      if (update == 1) {
        EXPECT_EQ(u.sound(), 0x54);
        EXPECT_EQ(u.byte(h_sfx_request), 0x5A);
        EXPECT_EQ(obj[kProps], 0x5C);
      }
      EXPECT_EQ(obj[kState], update < 34 ? 0x34 : 0x01);
      frames.push_back(obj[kFrame]);
    }
    std::vector<uint8_t> expected(7, 0);
    for (const uint8_t frame : {1, 2, 3}) expected.insert(expected.end(), 8, frame);
    expected.insert(expected.end(), 3, 0);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(u.obj()[kProps], 0x41);
    EXPECT_EQ(u.obj()[kPrestep], 0);
    EXPECT_EQ(u.obj()[kWork], 4);
    EXPECT_EQ(u.obj()[kTimer], 6);
    EXPECT_EQ(u.byte(kChildHitsLeft), 2);
  }
}

// The child's last hit marks the object (work byte 1 = 0xFF), after which a
// knock leaves it at rest; without a child the signal finds nothing and the
// object takes knocks without end; a knock during the animation sets it up
// again.
TEST(ThreeHitObject, AfterTheLastHitKnocksDoNothing) {
  Updates last(with(three_hit(0x34), {{slot_offset(h_obj_countdown), 1}, {kTimer, 5}, {kWork, 4}}),
               [](QVContext* c) { ended_music_and_child(c, 1); });
  EXPECT_EQ(last.run()[slot_offset(h_obj_countdown)], 0xFF);
  EXPECT_EQ(last.byte(kChildHitsLeft), 0);
  last.on_both([](QVContext* c) { memory(c, h_obj + kState) = 0x04; });
  const Obj counted = last.obj();
  EXPECT_EQ(last.run(), with(counted, {{kState, 0x01}}));

  Updates no_child(with(three_hit(0x34), {{slot_offset(h_obj_countdown), 1}, {kTimer, 5}, {kWork, 4}}),
                   [](QVContext* c) { memory(c, w_progress_flags) = 1; memory(c, kChildSlot) = 0; });
  EXPECT_EQ(no_child.run()[slot_offset(h_obj_countdown)], 0);

  Updates again(with(three_hit(0x05), {{slot_offset(h_obj_countdown), 9}, {kFrame, 2}, {kTimer, 3}}),
                [](QVContext* c) { ended_music_and_child(c, 3); });
  const Obj& obj = again.run();
  EXPECT_EQ(std::vector<uint8_t>({obj[kState], obj[kFrame], obj[slot_offset(h_obj_countdown)], obj[kTimer]}),
            (std::vector<uint8_t>{0x34, 0, 0x21, 7}));
}

// It ignores the codes it has no use for, but 0x0B-0x0E, which run the
// animation as it stands: from rest (work byte 1 = 0) for 256 updates, with
// 0xFF for 255, then the child is told.
TEST(ThreeHitObject, IgnoresOtherCodesButRunsTheAnimationFromElevenToFourteen) {
  for (const uint8_t code : {uint8_t(0x01), uint8_t(0x02), uint8_t(0x0A), uint8_t(0x0F), uint8_t(0x30)}) {
    SCOPED_TRACE(int(code));
    const Obj before = with(three_hit(code), {{slot_offset(h_obj_countdown), 0}});
    Updates u(before, [](QVContext* c) { ended_music_and_child(c, 3); });
    EXPECT_EQ(u.run(), before);
  }
  for (const auto& [work, updates] : {std::pair{0x00, 256}, {0xFF, 255}}) {
    SCOPED_TRACE(work);
    Updates u(with(three_hit(0x0C), {{slot_offset(h_obj_countdown), work}, {kTimer, 8}, {kWork, 4}}),
              [](QVContext* c) { ended_music_and_child(c, 3); });
    for (int update = 1; update < updates; ++update) EXPECT_EQ(u.run()[kState], 0x34);
    EXPECT_EQ(u.run()[kState], 0x01);
    EXPECT_EQ(u.byte(kChildHitsLeft), 2);
  }
}

// The counter from its template: frames 4-7 changing every 4 updates and
// sound effect 0x50 (both bytes of the request) at each return to frame 4;
// with one hit left it switches on the next update and, on the one after,
// loops frames 8-11 with 0x51; with none left it frees its slot and ends the
// music for good (w_progress_flags = 1) on the update after the next.
TEST(ThreeHitCounter, LoopsSwitchesAndEnds) {
  const Obj spawned = with(object(0x06, kCounter), {{kFlags, 0x41}, {kFrame, 4}, {kTimer, 4}, {kWork, 4}, {slot_offset(h_three_hit_counter_hits), 3},
                                                    {slot_offset(h_three_hit_counter_phase), 0}});
  Updates u(spawned, [](QVContext* c) { memory(c, w_progress_flags) = 0; });
  std::vector<std::pair<int, int>> changes;
  uint8_t frame = 4;
  for (int update = 1; update <= 32; ++update) {
    u.on_both([](QVContext* c) { put(c, h_sfx_request, {0x5A, 0x00}); });
    const Obj& obj = u.run();
    EXPECT_EQ(obj[kPrestep], 0x81);
    if (obj[kFrame] != frame) changes.push_back({update, obj[kFrame]});
    frame = obj[kFrame];
    const bool sounds = update % 16 == 0;
    EXPECT_EQ(u.byte(h_sfx_request), sounds ? 0x00 : 0x5A) << update;
    EXPECT_EQ(u.sound(), sounds ? 0x50 : 0x00) << update;
  }
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{4, 5}, {8, 6}, {12, 7}, {16, 4}, {20, 5}, {24, 6}, {28, 7},
                                                       {32, 4}}));
  u.on_both([](QVContext* c) { memory(c, h_three_hit_counter_hits) = 1; });
  EXPECT_EQ(u.run()[slot_offset(h_three_hit_counter_phase)], 1);
  const Obj& switched = u.run();
  EXPECT_EQ(std::vector<uint8_t>({switched[slot_offset(h_three_hit_counter_phase)], switched[kFrame], switched[kTimer], switched[kWork]}),
            (std::vector<uint8_t>{2, 8, 3, 4}));
  u.on_both([](QVContext* c) { put(c, h_sfx_request, {0x5A, 0x00}); });
  for (int update = 0; update < 15; ++update) u.run();
  EXPECT_EQ(u.obj()[kFrame], 8);
  EXPECT_EQ(u.sound(), 0x51);
  u.on_both([](QVContext* c) { memory(c, h_three_hit_counter_hits) = 0; });
  EXPECT_EQ(u.run()[slot_offset(h_three_hit_counter_phase)], 3);
  EXPECT_EQ(u.byte(w_progress_flags), 0);
  EXPECT_EQ(u.run()[kFlags], 0x00);
  EXPECT_EQ(u.byte(w_progress_flags), 1);
}

}  // namespace
