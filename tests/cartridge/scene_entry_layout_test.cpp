// Where bank 09 keeps the scene screens' entry, sub-mode 0, the shared steps,
// frame tails, counters, waits and motion: the addresses that the home bank,
// the far calls, the scene set-up of bank 14 and the sub-modes reach, the
// forms those addresses fix, the two step tables, the level table of border
// sets, and the translated units around them.

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x09;

TEST(SceneEntryLayout, RoutinesWhereOtherCodeReachesThem) {
  expect_labels_at(kBank, {
                              {0x4000, run_scene_screen},
                              {0x4022, scene_step_nothing},
                              {0x4023, end_scene_screens},
                              {0x4026, set_up_first_scene_part},
                              {0x402F, run_scene_without_scene},
                              {0x4039, check_border_without_scene},
                              {0x405B, change_border_without_scene},
                              {0x4061, end_scene_part_frame},
                              {0x407D, end_scene_step_frame},
                              {0x4099, end_scene_frame},
                              {0x40AE, check_scene_border},
                              {0x40D4, level_border_set},
                              {0x40E3, level_border_sets},
                              {0x4116, move_by_delta_pair},
                              {0x4129, move_scene_player},
                              {0x414A, request_effect_every_b_frames},
                              {0x415E, request_effect_c8},
                              {0x416A, next_script_state},
                              {0x416D, advance_script_at_hl},
                              {0x4172, scene_next_substate},
                              {0x4178, scene_next_substep},
                              {0x4181, scene_next_raster_fx_state},
                              {0x4187, next_script2_state},
                              {0x418D, next_script3_state},
                              {0x4193, next_script4_state},
                              {0x4199, next_script5_state},
                              {0x419F, next_scene_part},
                              {0x41AD, wait_scene_64_frames},
                              {0x4248, fade_out_before_scene},
                              {0x4261, pause_before_scene_part},
                              {0x4281, pause_after_scene_set_up},
                              {0x515E, clear_actor_sfx_locks},
                          });
}

// The entry loads D004, stores D000 and loads it again before its RST 28;
// the jumps and calls that the home bank's pieces name; the set-up step
// clears D002-D003 in six bytes before its jump; the lone return.
TEST(SceneEntryLayout, FormsTheAddressesFix) {
  expect_rom_bytes(kBank, {{0x4000, {0xFA, 0x04, 0xD0, 0xEA, 0x00, 0xD0, 0xFA, 0x00, 0xD0, 0xEF}},
                           {0x4022, {0xC9}},
                           {0x402F, {0xFA, 0xF2, 0xC6, 0xEF}}});
  expect_fixed_operands(kBank, {
                                   {0x4023, 0x4023, 0xC3, 0x0681, "end of the game state"},
                                   {0x4026, 0x402C, 0xC3, 0x3D9E, "first part's set-up"},
                                   {0x4039, 0x4058, 0xC3, 0x0681, "sub-mode 0 without a border change"},
                                   {0x405B, 0x405B, 0xCD, 0x3E6A, "sub-mode 0's border upload"},
                                   {0x405B, 0x405E, 0xC3, 0x0681, "sub-mode 0 after the upload"},
                                   {0x40AE, 0x40C8, 0xCD, 0x3E6A, "the opening's border upload"},
                               });
  EXPECT_EQ(rom_byte(kBank, 0x402B), 0x77) << "the set-up step's sixth byte stores D003";
}

// The sub-mode table after the entry's RST 28 and sub-mode 0's steps.
TEST(SceneEntryLayout, StepTablesNameTheirTargets) {
  struct Table {
    uint16_t address;
    std::vector<uint16_t> targets;
  };
  const Table tables[] = {
      {0x400A,
       {0x402F, 0x509C, 0x5A61, 0x5F6F, 0x63D0, 0x6644, 0x68E0, 0x6CFD, 0x706B, 0x78C8, 0x74E2, 0x7BB8}},
      {0x4033, {0x4039, 0x1B13, 0x405B}},
  };
  for (const Table& table : tables) {
    EXPECT_EQ(rom_byte(kBank, table.address - 1), 0xEF) << "RST 28 before " << std::hex << table.address;
    for (size_t i = 0; i < table.targets.size(); ++i) {
      EXPECT_EQ(rom_word(kBank, table.address + 2 * i), table.targets[i]) << std::hex << table.address << " " << i;
    }
  }
}

// Sixteen waits of nine bytes from 41B8, each reading its script's timer,
// returning below its value and jumping to its script's advance.
TEST(SceneEntryLayout, WaitsOnTheirGrid) {
  struct Wait {
    uint16_t timer;
    uint8_t frames;
    uint16_t advance;
  };
  const Wait waits[] = {
      {w_script_timer, 0x10, 0x416A}, {w_script_timer, 0x20, 0x416A}, {w_script_timer, 0x40, 0x416A}, {w_script_timer, 0x60, 0x416A},
      {w_script_timer, 0x80, 0x416A}, {w_script2_timer, 0x08, 0x4187}, {w_script2_timer, 0x10, 0x4187}, {w_script2_timer, 0x20, 0x4187},
      {w_script2_timer, 0x40, 0x4187}, {w_script2_timer, 0x60, 0x4187}, {w_script2_timer, 0x80, 0x4187}, {w_script2_timer, 0xB0, 0x4187},
      {w_script5_timer, 0x08, 0x4199}, {w_script5_timer, 0x20, 0x4199}, {w_script5_timer, 0x40, 0x4199}, {w_script3_timer, 0x40, 0x418D},
  };
  for (int n = 0; n < 16; ++n) {
    const uint16_t at = uint16_t(0x41B8 + 9 * n);
    const Wait& w = waits[n];
    const std::vector<uint8_t> bytes = {0xFA, uint8_t(w.timer), uint8_t(w.timer >> 8), 0xFE, w.frames,
                                        0xD8, 0xC3, uint8_t(w.advance), uint8_t(w.advance >> 8)};
    EXPECT_EQ(rom_bytes_of(kBank, at, 9), bytes) << std::hex << at;
  }
}

// Every address that the pieces name in 4000-42A0 starts an instruction on
// its routine's straight run; the level table holds border sets 0-7.
TEST(SceneEntryLayout, NamedAddressesStartInstructions) {
  expect_instruction_starts(kBank, 0x4000, {0x4003, 0x4006, 0x4009});
  expect_instruction_starts(kBank, 0x4022, {0x4023, 0x4026, 0x402C, 0x402F, 0x4032});
  expect_instruction_starts(kBank, 0x4039, {0x4058, 0x405B, 0x405E, 0x4061, 0x407D, 0x4099, 0x40AE, 0x40C8,
                                            0x40D4, 0x40E3});
  expect_instruction_starts(kBank, 0x4116,
                            {0x4129, 0x414A, 0x415E, 0x416A, 0x416D, 0x4172, 0x4178, 0x4181, 0x4187, 0x418D, 0x4193,
                             0x4199, 0x419F, 0x41AD, 0x4245, 0x4248, 0x4261, 0x4281, 0x42A1});
  const std::vector<uint8_t> sets = rom_bytes_of(kBank, 0x40E3, 51);
  for (size_t level = 0; level < sets.size(); ++level) EXPECT_LE(sets[level], 7) << "level " << level;
}

// The units that begin on an operand byte fall back in step with the code.
TEST(SceneEntryLayout, OperandByteUnitsFallBackInStep) {
  expect_fall_back_in_step(kBank, {{0x4000, 0x4002}, {0x4023, 0x4024}, {0x402C, 0x402E}, {0x402F, 0x4030}});
  EXPECT_TRUE(starts_instruction(0x4019, 0x4022, kBank)) << "the unit from inside the sub-mode table";
  EXPECT_TRUE(starts_instruction(0x40FC, 0x4116, kBank)) << "the unit from inside the level table";
}

// The bank's code ends with the ambient sound's interval routine at 7DA8; the
// rest of the bank is zero.
TEST(SceneEntryLayout, BankEndsAfterTheIntervalRoutine) {
  EXPECT_EQ(rom_byte(0x09, 0x7DA8), 0xC9) << "its return";
  for (uint32_t address = 0x7DA9; address < 0x8000; ++address) {
    ASSERT_EQ(rom_byte(0x09, address), 0) << std::hex << address;
  }
}

TEST(SceneEntryLayout, TranslatedRegions) {
  expect_translated_regions(kBank, {
                                       {"body", 0x4000, {0x4002}},
                                       {"body", 0x4019, {0x4022}},
                                       {"func", 0x4023, {}},
                                       {"body", 0x4024, {0x4026}},
                                       {"body", 0x402E, {0x402F, 0x4032}},
                                       {"body", 0x4030, {0x4039}},
                                       {"func", 0x405B, {}},
                                       {"body", 0x40AE, {}},
                                       {"body", 0x40D4, {}},
                                       {"body", 0x40FC, {0x4116}},
                                       {"body", 0x4129, {}},
                                       {"body", 0x414A, {}},
                                       {"func", 0x415E, {}},
                                       {"body", 0x4059, {0x4061, 0x407D, 0x4099, 0x416A, 0x416D, 0x4172, 0x4178,
                                                         0x4181, 0x4187, 0x418D, 0x4193, 0x4199, 0x419F, 0x41AD,
                                                         0x41B8, 0x423F, 0x4248, 0x4261, 0x4281}},
                                   });
  EXPECT_EQ(dispatched_function(kBank, 0x4003), "func_09_4002") << "the entry's store resumes in its unit";
}

}  // namespace
