// Where the level-marks window screen stands in bank 55: its routines, the
// calls other banks name by their addresses, the mark table by its rule, the
// far-call snippet and its copier, and the translated units.

#include "support/code_layout.h"
#include "support/far_call_stubs.h"
#include "support/translated_regions.h"

namespace {

constexpr uint8_t kBank = 0x55;
constexpr uint8_t CALL = 0xCD, LD_A = 0x3E, LD_NN_A = 0xEA, LD_HL = 0x21, LD_DE = 0x11, LD_B = 0x06, RET = 0xC9;

TEST(LevelMarksWindowLayout, RoutinesAtTheirAddresses) {
  expect_labels_at(kBank, {
                              {0x4036, load_bank_55_stream_8000},
                              {0x4038, load_stream_8000},
                              {0x4042, set_up_level_marks_window},
                              {0x410C, start_window_actor},
                              {0x4117, draw_window_level_marks},
                              {0x4131, draw_window_level_mark},
                              {0x414D, window_level_mark_table},
                              {0x4215, copy_mark_position_snippet},
                              {0x4221, mark_position_snippet},
                          });
}

// The calls that other pieces name by their addresses, the stream loader's
// two entries, each routine's end, and the two units that begin inside an
// instruction.
TEST(LevelMarksWindowLayout, InstructionsOtherPiecesName) {
  expect_fixed_operands(kBank, {
                                   {0x4042, 0x4061, CALL, 0x0799, "the progress totals"},
                                   {0x4042, 0x4085, CALL, 0x07AD, "the current level's bit"},
                                   {0x4042, 0x40C6, CALL, 0x3C52, "the window map"},
                                   {0x4042, 0x40E5, CALL, 0x1783, "the monochrome tiles"},
                                   {0x4036, 0x4036, LD_A, 0x55, "bank 55's streams"},
                                   {0x4036, 0x4038, LD_NN_A, w_load_bank, "w_load_bank"},
                                   {0x4036, 0x403E, CALL, 0x2BCC, "the plain decode"},
                                   {0x4215, 0x4215, LD_HL, 0x4221, "the snippet template"},
                                   {0x4215, 0x4218, LD_DE, w_farcall_snippets, "the first snippet slot"},
                                   {0x4215, 0x421B, LD_B, 0x14, "20 bytes"},
                                   {0x4215, 0x421D, CALL, 0x1ACD, "the copy"},
                               });
  expect_fixed_instructions({{0x4036, 0x4041, RET, "the stream loader's return"},
                             {0x4042, 0x410B, RET, "the set-up's return"},
                             {0x410C, 0x4116, RET, "the record starter's return"},
                             {0x4117, 0x4130, RET, "the mark drawer's return"},
                             {0x4131, 0x414C, RET, "the mark's return"},
                             {0x4215, 0x4220, RET, "the copier's return"},
                             {0x4221, 0x4234, RET, "the snippet's return"}},
                            kBank);
  expect_straight_runs(kBank, {{0x4036, {0x4036, 0x4038, 0x403E, 0x4042}, {0x403F}},
                               {0x410C, {0x410C, 0x4117}, {0x4114}}});
}

// Record n: upper tile, upper + 10, then the address 9C85 + 40 r + c of row r
// = n / 10 and column c = n % 10, high byte first; the upper tiles run 2E,
// 2F, 40-4F, 60-6F, 80-8F.
TEST(LevelMarksWindowLayout, MarkTableFollowsItsRule) {
  std::vector<uint8_t> uppers = {0x2E, 0x2F};
  for (const int first : {0x40, 0x60, 0x80}) {
    for (int i = 0; i < 16; ++i) uppers.push_back(uint8_t(first + i));
  }
  for (int n = 0; n < 50; ++n) {
    SCOPED_TRACE(testing::Message() << "mark " << n);
    const uint16_t at = uint16_t(0x9C85 + 0x40 * (n / 10) + n % 10);
    EXPECT_EQ(rom_bytes_of(kBank, uint16_t(0x414D + 4 * n), 4),
              (std::vector<uint8_t>{uppers[n], uint8_t(uppers[n] + 0x10), uint8_t(at >> 8), uint8_t(at)}));
  }
  expect_rom_bytes(kBank, {{0x414D, {0x2E, 0x3E, 0x9C, 0x85}},
                           {uint16_t(0x414D + 4 * 9), {0x47, 0x57, 0x9C, 0x8E}},
                           {uint16_t(0x414D + 4 * 10), {0x48, 0x58, 0x9C, 0xC5}},
                           {uint16_t(0x414D + 4 * 49), {0x8F, 0x9F, 0x9D, 0x8E}}});
}

// Saves h_rom_bank, maps bank 13 (FFA4 first, then 2100), calls 5A33, maps
// the saved bank again the same way and returns: 20 bytes.
TEST(LevelMarksWindowLayout, SnippetTemplate) {
  const std::vector<uint8_t> snippet = stub_bytes({0x4221, Form::plain, 0x13, 0x5A33});
  ASSERT_EQ(snippet.size(), 20u);
  EXPECT_EQ(rom_bytes_of(kBank, 0x4221, 20), snippet);
}

TEST(LevelMarksWindowLayout, TranslatedUnits) {
  expect_translated_regions(
      kBank, {
                 {"body", 0x4036, {0x4038, 0x4041}},
                 {"body", 0x403F, {0x4042, 0x4045, 0x4048, 0x4051, 0x405A, 0x4064, 0x4074, 0x4088, 0x409A, 0x409D,
                                   0x40A0, 0x40C9, 0x40D7, 0x40E8, 0x40F2, 0x40FC, 0x4104, 0x4107, 0x588C, 0x588F,
                                   0x589A}},
                 {"body", 0x410C, {}},
                 {"body", 0x4114, {0x4117, 0x4124}},
                 {"body", 0x4131, {}},
                 {"body", 0x4195, {0x4215, 0x4220}},
                 {"body", 0x4221, {}},
             });
}

}  // namespace
