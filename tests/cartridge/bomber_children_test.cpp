// The short-lived children of the bomber's fight (type 0x3F), each as its
// spawn record leaves it: the blasts, which jump on frames 8, 16, 24 and 32
// with a sound and are freed on frame 40 without moving; the debris, three
// frames of sound and two frame changes along the fall-away arc, freed on
// frame 12; the falling piece, which waits 7 frames, pops up, hangs and falls
// ever faster drifting a pixel a frame left.

#include <tuple>

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

// A blast from its record at Y 00FC, X 00F8 (so that its jumps carry into
// the high bytes), run by HANDLER.
Obj blast(uint16_t handler) {
  return with(object(0x31, handler),
              {{kSubstate, 0}, {kProps, 0x14}, {kBoxTop, 0xE8}, {kBoxBottom, 0xF7}, {kBoxLeft, 0xF9}, {kBoxRight, 6},
               {kFrame, 0x10}, {kAttr, 0x07}, {kFrameTable, 0x00}, {kFrameTable + 1, 0x6C}, {kTimer, 4}, {kWork, 0},
               {slot_offset(h_obj_countdown), 0}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0}, {kCounterFlags, 0}, {kState, 0},
               {kPrestep, 0}, {kY, 0xFC}, {kY + 1, 0x00}, {kX, 0xF8}, {kX + 1, 0x00}});
}

// Each blast's position relative to its spawn on frames 1-39, its frame
// flickering every 4 frames from the record's timer, out of the strike
// check; the sound on its jumps only; frame 40 frees it where it stands.
TEST(BomberBlast, JumpsFourTimesAndIsFreedOnFrameForty) {
  using Offset = std::pair<int, int>;
  for (const auto& [handler, offsets] : std::vector<std::pair<uint16_t, std::vector<Offset>>>{
           {bomber_blast, {{0, 0}, {0, 16}, {8, 0}, {8, 16}, {12, 8}}},
           {bomber_fuse_blast, {{0, 0}, {0, 16}, {0, -16}, {0, 32}, {0, -32}}}}) {
    SCOPED_TRACE(testing::Message() << std::hex << handler);
    TranslatedUpdates u(blast(handler));
    for (int frame = 1; frame < 40; ++frame) {
      const Obj& obj = u.run(kReturnMarker, quiet);
      const auto [dy, dx] = offsets[size_t(frame / 8)];
      ASSERT_EQ(word_of(obj, kY), 0x00FC + dy) << frame;
      ASSERT_EQ(x_of(obj), 0x00F8 + dx) << frame;
      ASSERT_EQ(obj[kFrame], 0x10 + frame / 4 % 2) << frame;
      ASSERT_EQ(obj[kFlags], kInUse | 0x08) << frame;
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], frame) << frame;
      ASSERT_EQ(u.sound(), frame % 8 == 0 ? 0xA9 : 0) << frame;
    }
    const Obj last = u.obj();
    const Obj& gone = u.run(kReturnMarker, quiet);
    EXPECT_EQ(gone[kFlags], 0);
    EXPECT_EQ(word_of(gone, kY), word_of(last, kY));
    EXPECT_EQ(x_of(gone), x_of(last));
    EXPECT_EQ(u.sound(), 0);
  }
}

// The debris from its records: out of the contact pass and the strike check,
// the sound 0x07 in frames 1-3, frames 0x14, 0x15 and 0x16 from frames 1, 4
// and 8, each frame going on along the fall-away arc the record faces; frame
// 12 frees it without going on.
TEST(BomberDebris, FliesTwelveFramesWithTwoFrameChanges) {
  for (const auto& [counter_flags, arc] :
       std::vector<std::pair<uint8_t, uint16_t>>{{0x00, drift_left}, {0x80, drift_right}}) {
    SCOPED_TRACE(int(counter_flags));
    const Obj spawned = with(object(0x32, bomber_debris),
                             {{kSubstate, 0}, {kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0}, {kBoxLeft, 0}, {kBoxRight, 0},
                              {kFrame, 0x14}, {kAttr, 0x06}, {kFrameTable, 0x00}, {kFrameTable + 1, 0x6C}, {kTimer, 4},
                              {kWork, 3}, {slot_offset(h_obj_countdown), 3}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 3}, {slot_offset(h_obj_motion_index), 0},
                              {kCounterFlags, counter_flags}, {kState, 0}, {kPrestep, 0}});
    TranslatedUpdates u(spawned);
    for (int frame = 1; frame < 12; ++frame) {
      const Obj& obj = u.run(arc, quiet);
      ASSERT_EQ(obj[kFrame], frame < 4 ? 0x14 : frame < 8 ? 0x15 : 0x16) << frame;
      ASSERT_EQ(obj[kPrestep], 0x81) << frame;
      ASSERT_EQ(obj[kFlags], kInUse | 0x08) << frame;
      ASSERT_EQ(obj[slot_offset(h_obj_countdown)], std::max(0, 3 - frame)) << frame;
      ASSERT_EQ(u.sound(), frame <= 3 ? 0x07 : 0) << frame;
    }
    EXPECT_EQ(u.run(kReturnMarker, quiet)[kFlags], 0);
  }
}

// The falling piece from its record at Y 0100: still for 7 frames (the
// sound 0xD0 on the 7th), then a pixel left and its table's step every frame:
// up 8 in 4, 12 hanging, then down by 1 (6 frames), 2 (3), 3 from then on;
// its frame toggled on frame 18 and every 6 after.
TEST(BomberFallingPiece, WaitsPopsUpHangsAndFallsDriftingLeft) {
  const Obj spawned = with(object(0x33, bomber_falling_piece),
                           {{kSubstate, 0}, {kProps, 0x10}, {kBoxTop, 0}, {kBoxBottom, 0}, {kBoxLeft, 0}, {kBoxRight, 0},
                            {kFrame, 0x12}, {kAttr, 0x04}, {kFrameTable, 0x00}, {kFrameTable + 1, 0x6C}, {kTimer, 0x12},
                            {kWork, 0}, {slot_offset(h_obj_countdown), 7}, {kWork + 2, 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0},
                            {kCounterFlags, 0}, {kState, 0}, {kPrestep, 0}, {kY, 0x00}, {kY + 1, 0x01}});
  std::vector<int> steps = {-3, -2, -2, -1};
  steps.insert(steps.end(), 12, 0);
  steps.insert(steps.end(), 6, 1);
  steps.insert(steps.end(), 3, 2);
  steps.insert(steps.end(), 10, 3);
  TranslatedUpdates u(spawned);
  int y = 0x0100, x = 0x0100;
  for (int frame = 1; frame <= 7 + int(steps.size()); ++frame) {
    const Obj& obj = u.run(kReturnMarker, quiet);
    if (frame > 7) {
      y += steps[size_t(frame - 8)];
      --x;
    }
    ASSERT_EQ(word_of(obj, kY), y) << frame;
    ASSERT_EQ(x_of(obj), x) << frame;
    ASSERT_EQ(u.sound(), frame == 7 ? 0xD0 : 0) << frame;
    ASSERT_EQ(obj[kFrame], 0x12 + (frame < 18 ? 0 : (frame - 18) / 6 % 2 ? 0 : 1)) << frame;
    ASSERT_EQ(obj[kPrestep], 0x81) << frame;
    ASSERT_EQ(obj[kFlags], kInUse | 0x08) << frame;
  }
}

}  // namespace
