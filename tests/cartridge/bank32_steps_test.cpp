// The animation and motion steps of bank 32, each called alone as a handler
// calls it: the two-frame toggle, the frame-pair step played from its last
// pair, the displacement script taken a record at a time; and the handler
// entry that goes on in a far jump stored as the handler.

#include "support/object_kind_updates.h"

namespace {

using namespace kinds;

constexpr uint16_t kScratch = w_vblank_handler;  // test tables in WRAM, over the VBlank handler

Obj hovering(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x21, hovering_charger), {{kFrame, 0x04}, {kState, 0}, {kPrestep, 0}}), bytes);
}

// A timer of 1 toggles at once and takes the reload; 0 lasts 256 calls; a
// reload of 3 toggles on every third call.
TEST(Bank32Steps, ToggleFlipsBitZeroWhenTheTimerRunsOut) {
  Updates once(hovering({{kTimer, 1}}));
  EXPECT_EQ(once.call(toggle_frame, 3), hovering({{kTimer, 3}, {kFrame, 0x05}}));
  std::vector<uint8_t> frames;
  for (int i = 0; i < 6; ++i) frames.push_back(once.call(toggle_frame, 3)[kFrame]);
  EXPECT_EQ(frames, (std::vector<uint8_t>{0x05, 0x05, 0x04, 0x04, 0x04, 0x05}));

  Updates slow(hovering({{kTimer, 0}}));
  for (int call = 1; call < 256; ++call) ASSERT_EQ(slow.call(toggle_frame, 3)[kFrame], 0x04) << call;
  EXPECT_EQ(slow.call(toggle_frame, 3)[kFrame], 0x05);
  EXPECT_EQ(slow.c()->h, 0xFF) << "HL stays in high RAM";
}

// Pairs (frame, duration) from the last: with A = 6 and the index at 6 the
// pairs 3, 2, 1, 3 show, each for its duration; B = 0 after a pair.
TEST(Bank32Steps, FramePairsPlayFromTheLastPair) {
  Updates u(hovering({{kTimer, 1}, {kWork, 6}}), [](QVContext* c) {
    put(c, kScratch, {0x11, 2, 0x22, 3, 0x33, 1});
  });
  std::vector<uint8_t> frames, indices;
  for (int call = 0; call < 7; ++call) {
    const Obj& obj = u.call(step_frame_pairs, 6, kScratch);
    frames.push_back(obj[kFrame]);
    indices.push_back(obj[kWork]);
  }
  EXPECT_EQ(frames, (std::vector<uint8_t>{0x33, 0x22, 0x22, 0x22, 0x11, 0x11, 0x33}));
  EXPECT_EQ(indices, (std::vector<uint8_t>{4, 2, 2, 2, 6, 6, 4}));
  EXPECT_EQ(u.c()->b, 0);
}

// A record's displacement is made at the call that takes it; the end byte
// restarts at DE. dy -1 at Y 0100 borrows, dx +3 at X low FE carries.
TEST(Bank32Steps, DisplacementRecordsMoveSignedAcrossBytes) {
  const Obj start = hovering({{kY, 0x00}, {kY + 1, 0x01}, {kX, 0xFE}, {kX + 1, 0x01}, {slot_offset(h_obj_row_frames), 1},
                              {slot_offset(h_obj_next_row), kScratch & 0xFF}, {slot_offset(h_obj_next_row) + 1, kScratch >> 8}});
  Updates u(start, [](QVContext* c) { put(c, kScratch, {2, 0xFF, 3, 0}); });
  const uint16_t after_record = kScratch + 3;
  EXPECT_EQ(u.call(step_displacement_script, 0, kScratch),
            with(start, {{kY, 0xFF}, {kY + 1, 0x00}, {kX, 0x01}, {kX + 1, 0x02}, {slot_offset(h_obj_row_frames), 2},
                         {slot_offset(h_obj_next_row), after_record & 0xFF}, {slot_offset(h_obj_next_row) + 1, after_record >> 8}}));
  EXPECT_EQ(u.c()->h, 0xFF);
  EXPECT_EQ(u.call(step_displacement_script, 0, kScratch)[kY], 0xFF) << "resting";
  EXPECT_EQ(u.call(step_displacement_script, 0, kScratch),
            with(start, {{kY, 0xFE}, {kY + 1, 0x00}, {kX, 0x04}, {kX + 1, 0x02}, {slot_offset(h_obj_row_frames), 2},
                         {slot_offset(h_obj_next_row), after_record & 0xFF}, {slot_offset(h_obj_next_row) + 1, after_record >> 8}}))
      << "the end byte restarts at DE";
}

// The hovering charger's path: a round of exactly 110 calls that brings the
// object back where it started; the next round repeats it.
TEST(Bank32Steps, TheHoverPathClosesAfter110Calls) {
  const Obj start = hovering({{slot_offset(h_obj_row_frames), 1}, {slot_offset(h_obj_next_row), hover_path & 0xFF}, {slot_offset(h_obj_next_row) + 1, hover_path >> 8}});
  Updates u(start);
  const auto position = [](const Obj& obj) { return std::vector<uint8_t>(obj.begin() + kY, obj.begin() + kX + 2); };
  std::vector<std::vector<uint8_t>> positions;
  for (int call = 1; call <= 220; ++call) positions.push_back(position(u.call(step_displacement_script, 0, hover_path)));
  EXPECT_EQ(positions[109], position(start));
  EXPECT_NE(positions[104], position(start)) << "the last record comes home";
  for (int call = 0; call < 110; ++call) EXPECT_EQ(positions[call], positions[call + 110]) << call + 1;
}

// A far jump stored as the handler: the entry jumps to it on the next update
// and the shared flight runs (X by the speed 3, out of the contact pass),
// back in the slot loop with its bank mapped.
TEST(Bank32Steps, AStoredFarJumpRunsTheSharedService) {
  Updates u(hovering({{kState, 0x29}}));
  u.run();
  const Obj& obj = u.run();
  EXPECT_EQ(obj[kX] | obj[kX + 1] << 8, 0x0103);
  EXPECT_EQ(obj[kPrestep], 0x81);
}

}  // namespace
