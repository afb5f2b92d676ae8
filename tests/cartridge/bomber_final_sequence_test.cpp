// Object type 0x3F, the bomber, after the strike that leaves it at strength
// 1: the set-up hands the level's end to the level play state with a
// 500-frame timer and shows frame 0x1D; 36 frames on a blast is spawned 9
// pixels to its left, on the 75th frame it shows frame 0x17 and spawns the
// falling piece where it stands, and from the 76th it flies off to the right
// along the fall-away arc.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj struck(uint16_t handler) {
  return with(object(0x3F, handler), {{kSubstate, 0}, {kProps, 0x9C}, {kFrame, 9}, {kAttr, 0x06}, {kFrameTable, 0x00},
                                      {kFrameTable + 1, 0x6C}, {kCounterFlags, 0x91}, {kState, 0x58}, {kPrestep, 0x81},
                                      {kY, 0x60}, {kY + 1, 0x00}, {kX, 0x30}, {kX + 1, 0x01}});
}

// The slot that holds an object of TYPE, or -1.
int slot_of_type(Updates& u, uint8_t type) {
  for (int slot = 0; slot < 8; ++slot) {
    const uint16_t at = uint16_t(w_object_slots + 32 * slot);
    if ((u.byte(at) & 1) && u.byte(uint16_t(at + kType)) == type) return slot;
  }
  return -1;
}

// The set-up, in the frame of the strike: the handler, frame 0x1D, the
// strength cleared with the high bits kept, the countdown and the flight's
// speed and arc index; the level's end flags and its timer.
TEST(BomberFinalSequence, SetUpHandsTheEndToTheLevel) {
  const Obj before = struck(bomber_defeat);
  TranslatedUpdates u(before, [](QVContext* c) {
    memory(c, w_progress_flags) = 0;
    put(c, w_step_timer, {0, 0});
  });
  EXPECT_EQ(u.run(), with(before, {{kHandler, bomber_final_sequence & 0xFF}, {kHandler + 1, bomber_final_sequence >> 8},
                                   {kFrame, 0x1D}, {kCounterFlags, 0x90}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2},
                                   {slot_offset(h_obj_countdown), 0x4B}}));
  EXPECT_EQ(u.byte(w_progress_flags), 0x32);
  EXPECT_EQ(u.word(w_step_timer), 0x01F4);
}

// The countdown: nothing but the pre-step until frame 36's blast (type 0x31
// from 3E:4A0E, 9 pixels left) and frame 75's falling piece (type 0x33 from
// 3E:4D0B, at the object) with frame 0x17; frame 76 goes on into the arc.
TEST(BomberFinalSequence, SpawnsTheBlastAndTheFallingPieceThenFliesOff) {
  const Obj set_up = with(struck(bomber_final_sequence), {{kFrame, 0x1D}, {kCounterFlags, 0x90}, {slot_offset(h_obj_motion_index), 0},
                                                          {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 0x4B}, {kPrestep, 0}});
  TranslatedUpdates u(set_up, free_slots);
  for (int frame = 1; frame <= 75; ++frame) {
    const Obj& obj = u.run(kReturnMarker, quiet);
    ASSERT_EQ(obj[slot_offset(h_obj_countdown)], 0x4B - frame) << frame;
    ASSERT_EQ(obj[kPrestep], 0x81) << frame;
    ASSERT_EQ(obj[kFrame], frame < 75 ? 0x1D : 0x17) << frame;
    ASSERT_EQ(slot_of_type(u, 0x31) >= 0, frame >= 36) << frame;
    ASSERT_EQ(slot_of_type(u, 0x33) >= 0, frame >= 75) << frame;
    ASSERT_EQ(word_of(obj, kY), 0x0060) << frame;
    ASSERT_EQ(x_of(obj), 0x0130) << frame;
  }
  const uint16_t blast = uint16_t(w_object_slots + 32 * slot_of_type(u, 0x31));
  EXPECT_EQ(u.word(uint16_t(blast + kX)), 0x0130 - 9);
  EXPECT_EQ(u.word(uint16_t(blast + kY)), 0x0060);
  EXPECT_EQ(u.word(uint16_t(blast + kHandler)), bomber_blast);
  const uint16_t piece = uint16_t(w_object_slots + 32 * slot_of_type(u, 0x33));
  EXPECT_EQ(u.word(uint16_t(piece + kX)), 0x0130);
  EXPECT_EQ(u.word(uint16_t(piece + kHandler)), bomber_falling_piece);
  EXPECT_EQ(u.run(drift_right)[slot_offset(h_obj_countdown)], 0);
}

}  // namespace
