// Where the save data's routines of bank 21 start and where they call each
// other, as the game fixes it, and the default save records' bytes.

#include <gtest/gtest.h>

#include <set>

#include "support/code_layout.h"
#include "support/save_data.h"
#include "support/unit_stubs.h"

namespace {

constexpr int kBank = 0x21;
constexpr uint8_t kCall = 0xCD;

TEST(SaveDataLayoutTest, RoutinesStartWhereTheGameCallsThem) {
  expect_labels_at(kBank, {{0x5233, sum_progress_record},     {0x527F, test_own_marker},
                           {0x52B3, test_other_marker},       {0x52E7, verify_save_blocks},
                           {0x5971, default_save_record_nqv}, {0x59C0, default_save_record_kqv},
                           {0x5A0F, test_save_counter},       {0x5A1A, vote_checksum},
                           {0x5AB3, sum_stored_level_record}, {0x5AC4, add_bytes_to_sum},
                           {0x5ACF, sum_level_record_in_wram}, {0x5AE9, sum_map_area},
                           {0x5B33, sum_map_backup},          {0x5B7D, restore_newest_save},
                           {0x5F35, load_level_record},       {0x5F4C, restore_map_area},
                           {0x5FAD, back_up_map_area},        {0x60B0, validate_saves_at_start}});
}

// The calls between the routines at the call sites the game fixes.
TEST(SaveDataLayoutTest, CallSitesAreWhereTheGameFixesThem) {
  struct Calls {
    uint16_t from;  // the routine's start
    uint16_t target;
    std::vector<uint16_t> sites;
  };
  const Calls calls[] = {
      {0x52E7, 0x527F, {0x52EE, 0x53BE, 0x54E6, 0x554D, 0x575A, 0x57BF}},
      {0x52E7, 0x5233, {0x5311, 0x537A, 0x53E1, 0x544A}},
      {0x52E7, 0x5A0F, {0x533F, 0x540F, 0x5539, 0x559E, 0x57AB, 0x5810}},
      {0x52E7, 0x5A1A, {0x530B, 0x53DB, 0x54A3, 0x5503, 0x556A, 0x5717, 0x5777, 0x57DC}},
      {0x52E7, 0x5AB3, {0x5509, 0x5570, 0x577D, 0x57E2, 0x55ED, 0x566E, 0x585F, 0x58E0}},
      {0x52E7, 0x5AE9, {0x54B1}},
      {0x52E7, 0x5B33, {0x5725}},
      {0x60B0, 0x527F, {0x60BD, 0x60C6, 0x60CF, 0x60D8, 0x60E0, 0x60E8}},
      {0x60B0, 0x5A0F, {0x60F0, 0x60F9, 0x6102, 0x610B, 0x6114, 0x611D}},
      {0x60B0, 0x52B3, {0x6129, 0x6131, 0x6139, 0x6141, 0x6149, 0x6151}},
      {0x60B0, 0x52E7, {0x6195}},
      {0x60B0, 0x5B7D, {0x6198}},
      {0x5B7D, 0x5F35, {0x5CC9, 0x5E69, 0x5EE1, 0x5F29}},
  };
  for (const Calls& c : calls) {
    for (uint16_t site : c.sites) expect_fixed_operands(kBank, {{c.from, site, kCall, c.target, "call"}});
  }
}

// A copy followed by a fill that takes the copy's B = 0 (256 bytes), then 20
// more: the rebuild of block 3; the restore's defaults and the record load
// entered 2 bytes in.
TEST(SaveDataLayoutTest, FixedStepsInsideTheRoutines) {
  expect_fixed_operands(kBank, {{0x52E7, 0x55D1, kCall, 0x1ACD, "copy of the default record"},
                                {0x52E7, 0x55D7, kCall, 0x1AAA, "fill of 256 zero bytes"},
                                {0x52E7, 0x55DA, 0x06, 0x14, "then 20"}});
  expect_instruction_starts(kBank, 0x5B7D, {0x5B98});
  // The restore's defaults: the two entries on operand bytes before the copy
  // at 5B98, the second decoded as a conditional call of 00:1159.
  expect_straight_runs(kBank, {{0x5B7D, {}, {0x5B87, 0x5B93}}});
  expect_fall_back_in_step(kBank, {{0x5B7D, 0x5B87}, {0x5B7D, 0x5B93}});
  // The entries inside the loads of blocks 3-6: the blocks' addresses and
  // the record load's.
  expect_fall_back_in_step(kBank, {{0x5CC6, 0x5CC7}, {0x5E66, 0x5E68}, {0x5EDE, 0x5EDF}, {0x5F26, 0x5F2A}});
  // The restore decodes as one run of code to the record load, with no filler
  // between its sections, and every entry the dispatcher resumes through
  // starts an instruction or falls back in step within it.
  int filler = 0;
  for (uint32_t at = 0x5B7D; at < 0x5F35; at = decode_to(kBank, at, at + 1)) filler += rom_byte(kBank, at) == 0x00;
  EXPECT_EQ(filler, 0);
  expect_instruction_starts(kBank, 0x5B7D, {0x5CC6, 0x5E66, 0x5EDE, 0x5F26, 0x5F35});
  std::vector<OutOfStep> restore_entries;
  for (uint16_t entry : {0x5BAA, 0x5BAE, 0x5BC6, 0x5BCB, 0x5BCD, 0x5BE2, 0x5BE4, 0x5BEA, 0x5C19, 0x5C4E, 0x5C5A,
                         0x5C5B, 0x5C61, 0x5C62, 0x5C84, 0x5CCD, 0x5CD2, 0x5CD5, 0x5CD6, 0x5CEA, 0x5D0F, 0x5D2A,
                         0x5D38, 0x5D3E, 0x5D44, 0x5D68, 0x5D7A, 0x5DAE, 0x5DC1, 0x5DC2, 0x5DCD, 0x5DE6, 0x5DEA,
                         0x5DFB, 0x5DFE, 0x5E0A, 0x5E20, 0x5E30, 0x5E64, 0x5E72, 0x5E73, 0x5E78, 0x5ECB, 0x5ECD,
                         0x5EDC, 0x5EEA, 0x5EEB, 0x5EF4, 0x5EFA, 0x5F03, 0x5F12, 0x5F20, 0x5F24})
    restore_entries.push_back({0x5B7D, entry});
  expect_fall_back_in_step(kBank, restore_entries);
  EXPECT_EQ(rom_byte(kBank, 0x5B93) & 0xE7, 0xC4) << "a conditional call";
  EXPECT_EQ(rom_word(kBank, 0x5B94), 0x1159);
  expect_instruction_starts(kBank, 0x5F35, {0x5F37});
  EXPECT_EQ(rom_bytes_of(kBank, 0x55D4, 3), (std::vector<uint8_t>{0x62, 0x6B, 0xAF}));  // HL = DE, A = 0
  // The exit to game state 9 runs from 21:61A5 to the return at 21:61B1.
  expect_instruction_starts(kBank, 0x60B0, {0x61A2, 0x61A5, 0x61B1});
  EXPECT_EQ(rom_byte(kBank, 0x61B1), 0xC9);
}

// The vote's entries on its operand bytes, the two units that begin inside
// a store of w_save_checksum, and the ends of the stores and of the two map
// regions' sums.
TEST(SaveDataLayoutTest, VoteAndMapSumsHoldTheirEntries) {
  expect_straight_runs(kBank, {{0x5A1A, {0x5A5B, 0x5A6B, 0x5A82, 0x5A99}, {0x5A1D, 0x5A21, 0x5A4A, 0x5A53, 0x5A9E}},
                               {0x5AE9, {0x5B02}, {0x5AEA, 0x5AFA}},
                               {0x5B33, {0x5B38}, {0x5B34}}});
  expect_fall_back_in_step(kBank, {{0x5A1A, 0x5A1D}, {0x5A1A, 0x5A21}, {0x5A1A, 0x5A4A}, {0x5A1A, 0x5A53},
                                   {0x5A6B, 0x5A6D}, {0x5A82, 0x5A84}, {0x5A99, 0x5A9E}});
  expect_fixed_operands(kBank, {{0x5A6B, 0x5A6C, 0xEA, w_save_checksum, "store of w_save_checksum"},
                                {0x5A82, 0x5A83, 0xEA, w_save_checksum, "store of w_save_checksum"}});
  expect_fixed_instructions({{0x5A6B, 0x5A81, 0xC9, "return"},
                             {0x5A82, 0x5A98, 0xC9, "return"},
                             {0x5A99, 0x5AB2, 0xC9, "return of three different copies"},
                             {0x5AE9, 0x5B32, 0xC9, "return of the map area's sum"},
                             {0x5B33, 0x5B7C, 0xC9, "return of the map backup's sum"}},
                            kBank);
}

// The validation's stubs: those at instructions start them on the straight
// run; those on operand bytes fall back in step, the one inside the call of
// the block check through the restart its low byte reads as.
TEST(SaveDataLayoutTest, ValidationStubsStartInstructionsOrFallBackInStep) {
  const std::vector<uint16_t> at_instructions = {0x60C3, 0x60C9, 0x60D8, 0x60F4, 0x6120,
                                                 0x613E, 0x615C, 0x617C, 0x617F, 0x61A2};
  const std::vector<uint16_t> on_operands = {0x60B1, 0x60CD, 0x60EA, 0x60FA, 0x60FE, 0x6100,
                                             0x6128, 0x615A, 0x6175, 0x618D, 0x6196};
  expect_straight_runs(kBank, {{0x60B0, at_instructions, on_operands}});
  std::vector<OutOfStep> in_step;
  for (uint16_t stub : on_operands) {
    if (stub != 0x6196) in_step.push_back({0x60B0, stub});
  }
  expect_fall_back_in_step(kBank, in_step);
  EXPECT_EQ(rom_byte(kBank, 0x6196), 0xE7) << "the call's low byte reads as a restart";
  EXPECT_EQ(decode_to(kBank, 0x6196, 0x6198), 0x6198u);
  std::vector<uint16_t> stubs = at_instructions;
  stubs.insert(stubs.end(), on_operands.begin(), on_operands.end());
  expect_stubs_reach_their_units(kBank, {{"body_21_60b0", stubs}});
}

// The block check's stubs: those at instructions start them on the check's
// straight run; those on operand bytes lie inside instructions and, but for
// the twelve that nothing enters, fall back in step.
TEST(SaveDataLayoutTest, BlockCheckStubsStartInstructionsOrFallBackInStep) {
  const std::vector<uint16_t> at_instructions = {
      0x52F1, 0x52FA, 0x531E, 0x5328, 0x537D, 0x5400, 0x5470, 0x5506, 0x552C, 0x5536, 0x559B, 0x55AD, 0x55C2,
      0x55EA, 0x55F0, 0x55FE, 0x5609, 0x5611, 0x5621, 0x5628, 0x56C3, 0x56CB, 0x56E0, 0x5703, 0x570B, 0x578C,
      0x57A0, 0x57A2, 0x57CB, 0x581F, 0x583E, 0x5870, 0x589A, 0x58C2, 0x58CD, 0x5900, 0x5909, 0x5959};
  const std::vector<uint16_t> on_operands = {
      0x52E9, 0x52EC, 0x52F0, 0x5300, 0x5305, 0x5323, 0x5332, 0x5338, 0x533E, 0x534D, 0x5362, 0x5380, 0x53CD,
      0x53D8, 0x53DD, 0x53EB, 0x53F3, 0x5402, 0x541D, 0x5420, 0x5430, 0x5432, 0x5498, 0x54C3, 0x54C4, 0x54CD,
      0x54D2, 0x54D5, 0x54F0, 0x550A, 0x551B, 0x552A, 0x5537, 0x5538, 0x553E, 0x5540, 0x554C, 0x5580, 0x5582,
      0x5591, 0x55C3, 0x55CA, 0x55D2, 0x55FA, 0x5604, 0x5641, 0x565F, 0x56A8, 0x56CD, 0x56EA, 0x56F8, 0x5700,
      0x5718, 0x572A, 0x5737, 0x5746, 0x5771, 0x5779, 0x577E, 0x577F, 0x578F, 0x579E, 0x57A1, 0x57BE, 0x57C9,
      0x57CD, 0x57F4, 0x5800, 0x5803, 0x5811, 0x581E, 0x583C, 0x58C3, 0x58C6, 0x58D6, 0x58DE, 0x58E1, 0x58E9,
      0x58F0, 0x58F2, 0x5902, 0x591D, 0x5920, 0x5938, 0x593E};
  const std::set<uint16_t> never_entered = {0x52E9, 0x52F0, 0x54C3, 0x552A, 0x5537, 0x577E,
                                            0x579E, 0x57A1, 0x57C9, 0x581E, 0x583C, 0x58F0};
  expect_straight_runs(kBank, {{0x52E7, at_instructions, on_operands}});
  std::vector<OutOfStep> in_step;
  for (uint16_t stub : on_operands) {
    if (!never_entered.contains(stub)) in_step.push_back({0x52E7, stub});
  }
  expect_fall_back_in_step(kBank, in_step);
  std::vector<uint16_t> stubs = {0x52E7};
  stubs.insert(stubs.end(), at_instructions.begin(), at_instructions.end());
  stubs.insert(stubs.end(), on_operands.begin(), on_operands.end());
  expect_stubs_reach_their_units(kBank, {{"body_21_52e7", stubs}});
}

TEST(SaveDataLayoutTest, DefaultRecordsDifferOnlyInTheirMarkers) {
  std::vector<uint8_t> progress(0x4B, 0);
  progress[0x1A] = 0x01;
  progress[0x2C] = progress[0x2D] = progress[0x2E] = 0x59;
  for (int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    const std::vector<uint8_t> record = default_save_record(model);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 4, record.end()), progress);
  }
}

}  // namespace
