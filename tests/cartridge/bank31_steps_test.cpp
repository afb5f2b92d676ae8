// The animation and motion steps that bank 31's kinds share, each called
// alone as a handler calls it: the four-phase frame wobble, the two-frame
// toggle, the motion script taken a record at a time and the upward step
// along its row.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kScratch = w_vblank_handler;  // test scripts in WRAM, over the VBlank handler

Obj drifting(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x1E, 0x7A8D), {{kFrame, 0x10}, {kTimer, 1}, {kWork, 4}}), bytes);
}

std::vector<uint8_t> frames_of(Updates& u, uint16_t step, uint8_t a, int calls) {
  std::vector<uint8_t> frames;
  for (int i = 0; i < calls; ++i) frames.push_back(u.call(step, a)[kFrame]);
  return frames;
}

// From phase 4 a base frame f shows f+1, f, f+2, f, each for A calls; a timer
// of 1 changes the frame at once, one of 0 holds it for 255 calls.
TEST(Bank31Steps, WobbleRunsFourPhasesOfAFrames) {
  Updates u(drifting());
  EXPECT_EQ(frames_of(u, wobble_frame, 2, 9),
            (std::vector<uint8_t>{0x11, 0x11, 0x10, 0x10, 0x12, 0x12, 0x10, 0x10, 0x11}));
  EXPECT_EQ(u.obj()[kWork], 3) << "phases 4, 3, 2, 1, 0 read as phase 0 and back to 4, then 3";
  EXPECT_EQ(u.obj()[kTimer], 2);

  Updates slow(drifting({{kTimer, 0}}));
  for (int call = 1; call < 256; ++call) ASSERT_EQ(slow.call(wobble_frame, 2)[kFrame], 0x10) << call;
  EXPECT_EQ(slow.call(wobble_frame, 2)[kFrame], 0x11);
}

// Phase 1 steps by -2 (the step of phase 0) and starts again at 4: +1 next.
TEST(Bank31Steps, WobbleFromPhaseOneWrapsToFour) {
  Updates u(drifting({{kWork, 1}}));
  EXPECT_EQ(u.call(wobble_frame, 3), drifting({{kWork, 4}, {kTimer, 3}, {kFrame, 0x0E}}));
  EXPECT_EQ(frames_of(u, wobble_frame, 3, 3), (std::vector<uint8_t>{0x0E, 0x0E, 0x0F}));
}

// Only bit 0 of the frame changes: 7 and 6 alternate, every A calls.
TEST(Bank31Steps, ToggleFlipsBitZero) {
  Updates seven(drifting({{kFrame, 7}}));
  EXPECT_EQ(frames_of(seven, toggle_frame_bit, 2, 5), (std::vector<uint8_t>{6, 6, 7, 7, 6}));
  EXPECT_EQ(seven.obj()[kTimer], 2) << "reloaded on the fifth call";
  Updates six(drifting({{kFrame, 6}}));
  EXPECT_EQ(six.call(toggle_frame_bit, 0x10), drifting({{kFrame, 7}, {kTimer, 0x10}}));
}

Obj scripted(uint16_t y, uint16_t x, uint16_t next_record) {
  return drifting({{kY, y & 0xFF}, {kY + 1, y >> 8}, {kX, x & 0xFF}, {kX + 1, x >> 8}, {slot_offset(h_obj_row_frames), 1},
                   {slot_offset(h_obj_next_row), next_record & 0xFF}, {slot_offset(h_obj_next_row) + 1, next_record >> 8}});
}

// A record moves once when it is taken and holds for its duration; the signed
// steps carry into and borrow from the high bytes.
TEST(Bank31Steps, ScriptRecordsMoveSignedAcrossBytes) {
  struct Case {
    const char* what;
    uint16_t y, x;
    uint8_t dy, dx;
    uint16_t y_after, x_after;
  };
  for (const Case& t : {Case{"Y carries, X borrows", 0x01FF, 0x0200, 0x01, 0xFF, 0x0200, 0x01FF},
                        Case{"Y borrows, X carries", 0x0100, 0x02FE, 0xFF, 0x03, 0x00FF, 0x0301},
                        Case{"within the low bytes", 0x0110, 0x0220, 0x80, 0x7F, 0x0090, 0x029F}}) {
    SCOPED_TRACE(t.what);
    Updates u(scripted(t.y, t.x, kScratch), [&](QVContext* c) { put(c, kScratch, {2, t.dy, t.dx, 0}); });
    EXPECT_EQ(u.call(step_motion_script, 0, kScratch),
              with(scripted(t.y_after, t.x_after, kScratch + 3), {{slot_offset(h_obj_row_frames), 2}}));
    EXPECT_EQ(u.call(step_motion_script, 0, kScratch)[slot_offset(h_obj_row_frames)], 1) << "held";
  }
}

// The end byte starts the script again at DE in the same call: a script of
// one record repeats it for ever.
TEST(Bank31Steps, ScriptEndRestartsAtTheFirstRecord) {
  Updates u(scripted(0x0100, 0x0200, kScratch), [](QVContext* c) { put(c, kScratch, {1, 0xFE, 0x01, 0}); });
  for (int call = 1; call <= 4; ++call) {
    const Obj& obj = u.call(step_motion_script, 0, kScratch);
    EXPECT_EQ(obj[kY], uint8_t(0x00 - 2 * call)) << call;
    EXPECT_EQ(obj[kX], uint8_t(call)) << call;
    EXPECT_EQ(obj[slot_offset(h_obj_next_row)], uint8_t(kScratch + 3)) << call;
  }
  EXPECT_EQ(u.obj()[kY + 1], 0x00);
}

Obj rising(uint16_t y, uint8_t index) {
  return drifting({{kY, y & 0xFF}, {kY + 1, y >> 8}, {slot_offset(h_obj_motion_index), index}});
}

// From index 0: up 4, 4, 3, 3, 2, 2, 1, twenty calls still, 1 four times, then
// 1 on every call at the end marker, whose index stays at 0x1F.
TEST(Bank31Steps, UpwardStepRisesAlongItsRow) {
  Updates u(rising(0x0200, 0));
  std::vector<int> rises;
  uint16_t y = 0x0200;
  for (int call = 0; call < 40; ++call) {
    const Obj& obj = u.call(upward_step, 0);
    const uint16_t now = uint16_t(obj[kY] | obj[kY + 1] << 8);
    rises.push_back(y - now);
    y = now;
  }
  std::vector<int> expected = {4, 4, 3, 3, 2, 2, 1};
  expected.insert(expected.end(), 20, 0);
  expected.insert(expected.end(), 13, 1);
  EXPECT_EQ(rises, expected);
  EXPECT_EQ(u.obj()[slot_offset(h_obj_motion_index)], 0x1F);
}

// At index 0x1F the step before the marker (-1) is used and the index
// stays; Y low 02 with step -4 borrows from the high byte.
TEST(Bank31Steps, UpwardStepEdges) {
  Updates end(rising(0x0180, 0x1F));
  EXPECT_EQ(end.call(upward_step, 0), rising(0x017F, 0x1F));
  Updates borrow(rising(0x0302, 0));
  EXPECT_EQ(borrow.call(upward_step, 0), rising(0x02FE, 1));
  Updates still(rising(0x0302, 0x07));
  EXPECT_EQ(still.call(upward_step, 0), rising(0x0302, 0x08));
}

}  // namespace
