// The flickering circler, type 0x10 of bank 31, an update at a time on both
// engines: its start, and a round of the circle script with its turns and
// pictures.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

Obj spawned() {
  return with(object(0x10, flickering_circler_start),
              {{kProps, 0x26}, {kBoxTop, 0xF4}, {kFrame, 0}, {kAttr, 0x07}, {kCounterFlags, 0x01}, {kState, 0},
               {kPrestep, 0}});
}

Obj started() {
  return with(spawned(), {{kHandler, flickering_circler & 0xFF}, {kHandler + 1, flickering_circler >> 8},
                          {slot_offset(h_obj_next_row) + 1, 0x42}, {slot_offset(h_obj_next_row), 0xB0}, {slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_countdown), 0x40}, {kTimer, 0x10},
                          {kBoxRight, 0x03}, {kBoxLeft, 0xFC}, {kBoxBottom, 0xFC}, {kFlags, kInUse | 0x08}});
}

TEST(FlickeringCircler, StartSetsTheScriptAndMovesNothing) {
  Updates u(spawned());
  EXPECT_EQ(u.run(), started());
}

// The first call goes 2 pixels up; frames 0 and 1 by sixteen calls facing
// left, 2 and 3 from call 64 facing right, 0 again on call 128, back at the
// place; the second round repeats the first.
TEST(FlickeringCircler, ARoundOf128CallsComesHome) {
  const Obj start = started();
  Updates u(start);
  std::vector<Obj> calls;
  for (int call = 1; call <= 256; ++call) calls.push_back(u.run());
  EXPECT_EQ(calls[0][kY], start[kY] - 2);
  EXPECT_EQ(calls[0][kX], start[kX]);
  for (int call = 1; call <= 128; ++call) {
    const int half = call >= 64 && call < 128 ? 2 : 0;
    EXPECT_EQ(calls[call - 1][kFrame], half + (call / 16) % 2) << call;
    EXPECT_EQ(calls[call - 1][kCounterFlags], half ? 0x81 : 0x01) << call;
  }
  for (const int offset : {kY, kY + 1, kX, kX + 1}) EXPECT_EQ(calls[127][offset], start[offset]) << offset;
  for (int call = 0; call < 128; ++call) {
    EXPECT_EQ(std::vector<uint8_t>(calls[call].begin() + kY, calls[call].begin() + kX + 2),
              std::vector<uint8_t>(calls[call + 128].begin() + kY, calls[call + 128].begin() + kX + 2))
        << call + 1;
  }
}

}  // namespace
