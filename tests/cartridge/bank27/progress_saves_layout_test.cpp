// Where the progress save (27:4948) and the save of a level in progress
// (21:4E34) call what they use, the instructions and operand bytes at the
// addresses the game fixes inside them, and the units that resume them.

#include <gtest/gtest.h>

#include "support/code_layout.h"
#include "support/save_data.h"
#include "support/unit_stubs.h"

namespace {

constexpr uint8_t kCall = 0xCD, kStore = 0xEA, kReturn = 0xC9;

TEST(ProgressSavesLayoutTest, CallsAndStoresAreWhereTheGameFixesThem) {
  expect_labels_at(0x27, {{0x4948, save_progress_record}});
  expect_labels_at(0x21, {{0x4E34, save_level_in_progress}});
  expect_fixed_operands(0x27, {{0x4948, 0x4948, kCall, 0x1FB1, "LCD off"},
                               {0x4948, 0x4952, kCall, 0x0BA4, "the level's bit"},
                               {0x4948, 0x4955, kCall, 0x4AF7, "the next level"},
                               {0x4948, 0x4958, kCall, 0x6060, "the totals"},
                               {0x4948, 0x495B, kCall, 0x0BBE, "the next level's bit"},
                               {0x4948, 0x4974, kCall, 0x5FC7, "the counter"},
                               {0x4948, 0x49CB, kCall, 0x0B54, "the record's sum"},
                               {0x4948, 0x4A8D, kCall, 0x08B3, "the after-save VBlank handler"},
                               {0x4948, 0x4A90, kCall, 0x0721, "the after-save screen"},
                               {0x4948, 0x4A94, kStore, w_level_load_flags, "w_level_load_flags = 0"}});
  expect_fixed_instructions({{0x4948, 0x4AB8, kReturn, "return"}}, 0x27);
  expect_fixed_operands(0x21, {{0x4E34, 0x4E34, kCall, 0x1FB1, "LCD off"},
                               {0x4E34, 0x4E37, kCall, 0x0A4C, "the counter"},
                               {0x4E34, 0x4E99, kCall, 0x5ACF, "checksum 3"},
                               {0x4E34, 0x4EDB, kCall, 0x5AE9, "checksum 7"},
                               {0x4E34, 0x4F67, kCall, 0x5ACF, "checksum 4"},
                               {0x4E34, 0x4FF3, kCall, 0x5ACF, "checksum 5"},
                               {0x4E34, 0x502A, kCall, 0x5FAD, "the map area's copy"},
                               {0x4E34, 0x5038, kCall, 0x5B33, "checksum 8"},
                               {0x4E34, 0x50C4, kCall, 0x5ACF, "checksum 6"},
                               {0x4E34, 0x510E, kCall, 0x66AF, "the after-save VBlank handler"},
                               {0x4E34, 0x5111, kCall, 0x0721, "the after-save screen"}});
  expect_fixed_instructions({{0x4E34, 0x5130, kReturn, "return"}}, 0x21);
  // The record copies of blocks 3, 4 and 5 hold instructions where the game
  // enters them; block 6's holds an operand byte.
  expect_straight_runs(0x21, {{0x4E34, {0x4E78, 0x4F48, 0x4FD4}, {0x4E35, 0x4FCB, 0x50A5}}});
}

TEST(ProgressSavesLayoutTest, StubsOnOperandBytesFallBackInStep) {
  expect_straight_runs(0x27, {{0x4948,
                               {0x4A10, 0x4A21, 0x4A3E, 0x4A49},
                               {0x4949, 0x494A, 0x49A6, 0x49CD, 0x49EA, 0x49F0, 0x4A2B, 0x4A58, 0x4A8E, 0x4A8F,
                                0x4A92, 0x4AA3, 0x4AA4, 0x4AA6}}});
  expect_fall_back_in_step(0x27, {{0x4948, 0x4949}, {0x4948, 0x49A6}, {0x4948, 0x49CD}, {0x4948, 0x49EA},
                                  {0x4948, 0x49F0}, {0x4948, 0x4A2B}, {0x4948, 0x4A58}, {0x4948, 0x4A8E},
                                  {0x4948, 0x4AA3}});
  expect_fall_back_in_step(0x21, {{0x4E34, 0x4E35}, {0x4E34, 0x4FCB}, {0x4E34, 0x50A5}});
  expect_stubs_reach_their_units(
      0x27, {{"body_27_4948",
              {0x4949, 0x49A6, 0x49CD, 0x49EA, 0x49F0, 0x4A10, 0x4A21, 0x4A2B, 0x4A3E, 0x4A49, 0x4A58, 0x4A8E, 0x4AA3}}});
  expect_stubs_reach_their_units(0x21, {{"body_21_4e34", {0x4E78, 0x4F48, 0x4FCB, 0x4FD4, 0x50A5}}});
}

// Each return address and jump target of the progress save resumes through
// the stub whose decode reaches it.
TEST(ProgressSavesLayoutTest, ResumeAddressesGoToTheStubsThatReachThem) {
  expect_dispatched_to(0x27, {{0x494B, 0x49A5, "func_27_4949"},
                              {0x49A7, 0x49CB, "func_27_49a6"},
                              {0x49CE, 0x49E8, "func_27_49cd"},
                              {0x49EB, 0x49EF, "func_27_49ea"},
                              {0x49F1, 0x4A0D, "func_27_49f0"},
                              {0x4A2C, 0x4A3B, "func_27_4a2b"},
                              {0x4A59, 0x4A90, "func_27_4a58"},
                              {0x4A93, 0x4AA5, "func_27_4a8e"},
                              {0x4AA8, 0x4AB8, "func_27_4aa3"}});
}

// The two stubs of the level-in-progress save that begin on operand bytes of
// its record copies are never entered: no call returns through them.
TEST(ProgressSavesLayoutTest, TheLevelSavesOperandByteStubsAreNeverEntered) {
  for (uint32_t at = 0x4E34; at <= 0x5130; at = decode_to(0x21, at, at + 1)) {
    if (rom_byte(0x21, at) != kCall) continue;
    const std::string unit = dispatched_function(0x21, int(at + 3));
    EXPECT_NE(unit, "func_21_4fcb") << std::hex << at;
    EXPECT_NE(unit, "func_21_50a5") << std::hex << at;
  }
}

}  // namespace
