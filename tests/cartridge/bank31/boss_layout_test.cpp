// Where bank 31's handler entry and the boss of type 0x10 with its decoration
// child start, and what stands where other code relies on it: the entry's
// bytes, the routines that the sub-state table, the template and the stored
// handlers name, the sub-state table entry by entry, the waits for the
// player's sequence, the jumps to the frame-pair step, the frame-pair tables,
// the template and the decoration's records of bank 3E.

#include <map>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x31;
constexpr uint8_t kJump = 0xC3, kLoadAFromAddress = 0xFA, kCompare = 0xFE;

TEST(BossLayout, HandlerEntryBytes) {
  EXPECT_EQ(rom_bytes_of(kBank, 0x4000, 7), (std::vector<uint8_t>{0x21, 0x9E, 0xFF, 0x2A, 0x66, 0x6F, 0xE9}));
}

// The labels stand at the addresses the game fixes for them.
TEST(BossLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x44B3, boss}, {0x454F, boss_fight}, {0x45A6, boss_substates}, {0x45EA, boss_push_right},
      {0x46ED, boss_defeat}, {0x4753, boss_collapsed}, {0x4758, boss_box_for_frame},
      {0x47BE, boss_collapse_frames}, {0x49B0, boss_loop_frames}, {0x49E0, boss_watch_frames},
      {0x4A05, boss_closing_frames}, {0x4CA3, boss_damaged_colours}, {0x4CDB, boss_defeat_colours},
      {0x4D0C, step_boss_animation}, {0x4D2D, boss_entrance_frames}, {0x4D3F, boss_waiting_frames},
      {0x4D4D, boss_decoration},
  };
  expect_labels_at(kBank, labels);
}

// The main handler's dispatch on the sub-state and its 34 entries.
TEST(BossLayout, SubStateTable) {
  EXPECT_EQ(rom_byte(kBank, 0x45A5), 0xEF) << "rst $28 before the table";
  const std::vector<uint16_t> entries = {
      0x4A15, 0x4A3F, 0x4A49, 0x4A73, 0x4A7D, 0x4AA7, 0x4AB1, 0x4ACB, 0x4BCA, 0x4C04, 0x4C0E, 0x4C3F,
      0x4C49, 0x4C73, 0x4C84, 0x4C99, 0x4878, 0x4878, 0x4895, 0x489D, 0x48D0, 0x48D8, 0x4912, 0x491A,
      0x47EE, 0x480B, 0x481C, 0x4839, 0x484A, 0x4867, 0x498C, 0x49B8, 0x49E6, 0x46ED};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(rom_word(kBank, uint32_t(0x45A6 + 2 * i)), entries[i]) << "sub-state " << std::hex << i;
  }
}

// The closing sub-states wait at 31:4990 for w_object_pass_hold 0x10 and at
// 31:49CC for 0x20; four routines jump to the frame-pair step.
TEST(BossLayout, WaitsAndJumpsWhereTheGameFixesThem) {
  for (const auto& [address, value] : {std::pair{0x4990, 0x10}, {0x49CC, 0x20}}) {
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(address), 5),
              (std::vector<uint8_t>{kLoadAFromAddress, uint8_t(w_object_pass_hold), uint8_t(w_object_pass_hold >> 8),
                                    kCompare, uint8_t(value)}))
        << std::hex << address;
  }
  for (const uint16_t address : {0x4532, 0x499C, 0x49C9, 0x4A02}) {
    EXPECT_EQ(rom_bytes_of(kBank, address, 3), (std::vector<uint8_t>{kJump, 0x0C, 0x4D})) << std::hex << address;
  }
}

// The frame-pair tables (frame, frames), stored first pair first: the
// entrance, the waiting loop, the collapse (its rows from 0x20, 0x28 and 0x30
// read back to the pair of frame 0x1B), the closing loop, the 64-frame and
// the 156-frame animations.
TEST(BossLayout, FramePairTables) {
  expect_rom_bytes(kBank, {
      {0x4D2D, {5, 21, 4, 9, 5, 9, 4, 9, 5, 9, 4, 9, 5, 9, 4, 9, 3, 12}},
      {0x4D3F, {0x21, 16, 0x20, 16, 0x22, 16, 0x20, 16, 0x21, 16, 0x24, 8, 0x37, 48}},
      {0x47BE, {0xFF, 0xFF, 0x1B, 0xFF, 0x1A, 6,  0x19, 21, 0x19, 12, 0x18, 12, 0x19, 12, 0x18, 12,
                0x19, 12,   0x18, 12,   0x19, 12, 0x18, 12, 0x14, 12, 0x12, 12, 0x14, 12, 0x12, 12,
                0x15, 12,   0x10, 12,   0x15, 12, 0x10, 12, 0x16, 12, 0x0E, 12, 0x16, 12, 0x0E, 12}},
      {0x49B0, {0x11, 32, 0x0A, 32, 0x14, 32, 0x13, 32}},
      {0x49E0, {0x16, 32, 0x15, 16, 0x14, 16}},
      {0x4A05, {4, 100, 5, 32, 0x0F, 4, 4, 4, 0x0F, 4, 4, 4, 0x0F, 4, 4, 4}},
  });
}

// The template 3E:438B and the decoration's records 3E:48E3 (facing left) and
// 3E:48FA (facing right).
TEST(BossLayout, TemplateAndDecorationRecords) {
  const std::vector<uint8_t> decoration = {0x11, 0x00, 0x10, 0, 0, 0, 0, 0x00, 0x01, 0x27, 0x4F,
                                           4,    9,    0,    0, 0, 0, 0x00, 0x00, 0x4D, 0x4D};
  std::vector<uint8_t> left = {0xF0, 0xFB}, right = {0xF0, 0x05};
  left.insert(left.end(), decoration.begin(), decoration.end());
  right.insert(right.end(), decoration.begin(), decoration.end());
  expect_rom_bytes(0x3E, {
      {0x438B, {0x10, 0x88, 0xF9, 0x20, 0x05, 0x4C, 0x42, 0x97, 0xB3, 0x44}},
      {0x48E3, left},
      {0x48FA, right},
  });
  EXPECT_EQ(boss_template.address, 0x438B);
  EXPECT_EQ(boss_decoration_left_record.address, 0x48E3);
  EXPECT_EQ(boss_decoration_right_record.address, 0x48FA);
}

}  // namespace
