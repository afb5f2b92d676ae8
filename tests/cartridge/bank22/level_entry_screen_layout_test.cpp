// Where the level entry screen stands in bank 22: its routines, the calls
// and jumps that other banks name, the animation tables and stage codes, the
// last instructions of the set-up that a unit of their own resumes, and the
// translated units.

#include <map>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr uint8_t kBank = 0x22;
constexpr uint8_t CALL = 0xCD, JP_NZ = 0xC2, LDH_STORE = 0xE0, LD_HL = 0x21, INC_AT_HL = 0x34, RET = 0xC9, CP = 0xFE;

TEST(LevelEntryScreenLayout, RoutinesAtTheirAddresses) {
  expect_labels_at(kBank, {
                              {0x4000, set_up_level_entry_screen},
                              {0x4076, set_up_level_entry_sprite},
                              {0x40CB, run_level_entry_screen},
                              {0x40F5, update_level_entry_sprite},
                              {0x4142, step_level_entry_sprite},
                              {0x4180, load_level_entry_screen_tiles},
                          });
}

// Calls and jumps that other pieces name by their addresses, and each
// routine's last instruction at the end of its span.
TEST(LevelEntryScreenLayout, InstructionsOtherPiecesName) {
  expect_fixed_operands(kBank, {
                                   {0x4000, 0x401F, CALL, 0x4180, "the screen's tile set"},
                                   {0x4000, 0x4027, CALL, 0x0554, "the monochrome map"},
                                   {0x4000, 0x402C, CALL, 0x6F5E, "the colour map"},
                                   {0x4000, 0x402F, CALL, 0x41A1, "the level's tile rows"},
                                   {0x4000, 0x4054, CALL, 0x4076, "the sprite's set-up"},
                                   {0x40CB, 0x40CB, CALL, 0x40F5, "the sprite's update"},
                                   {0x40CB, 0x40E9, JP_NZ, 0x28E0, "B out of the level"},
                                   {0x40F5, 0x4131, CALL, 0x4142, "the sprite's step"},
                                   {0x40F5, 0x413B, CALL, 0x061D, "record 0 drawn"},
                                   {0x4180, 0x418D, CALL, 0x08DB, "the monochrome tiles"},
                               });
  expect_fixed_instructions({{0x4000, 0x406F, LDH_STORE, "the LCDC store"},
                             {0x4000, 0x4071, LD_HL, "the set-up's resumed tail"},
                             {0x4000, 0x4074, INC_AT_HL, "step 10"},
                             {0x4000, 0x4075, RET, "the set-up's return"},
                             {0x4076, 0x40CA, RET, "the sprite set-up's return"},
                             {0x40CB, 0x40F4, RET, "the frame step's return"},
                             {0x40F5, 0x4141, RET, "the sprite update's return"},
                             {0x4142, 0x4171, RET, "the sprite step's return"},
                             {0x4180, 0x41A0, RET, "the tile set's return"}},
                            kBank);
  EXPECT_EQ(rom_byte(kBank, 0x4070), 0x40) << "the LCDC store's operand byte";
}

// The two animation tables, and the eleven stage codes that both tests of
// the sprite's condition compare in turn.
TEST(LevelEntryScreenLayout, AnimationTablesAndStageCodes) {
  expect_rom_bytes(kBank, {{0x4172, {0x30, 0x20, 0x30, 0x30, 0x20, 0x30, 0x80}}, {0x4179, {0, 1, 2, 0, 1, 2, 0}}});
  const uint8_t codes[] = {0x05, 0x10, 0x15, 0x20, 0x25, 0x30, 0x35, 0x39, 0x40, 0x45, 0x50};
  for (const uint16_t routine : {uint16_t(0x4076), uint16_t(0x40F5)}) {
    std::vector<FixedOperand> compares;
    for (size_t i = 0; i < std::size(codes); ++i) {
      compares.push_back({routine, uint16_t(routine + 0x0F + 4 * i), CP, codes[i], "a stage code"});
    }
    expect_fixed_operands(kBank, compares);
  }
}

TEST(LevelEntryScreenLayout, TranslatedUnits) {
  expect_translated_regions(
      kBank, {
                 {"body", 0x4000, {0x4003, 0x400D, 0x4010, 0x401C, 0x401F, 0x4022, 0x402A, 0x402F, 0x4032, 0x4054,
                                   0x4057, 0x406A, 0x406D}},
                 {"func", 0x4070, {}},
                 {"body", 0x4076, {}},
                 {"body", 0x40CB, {0x40CE, 0x40F0}},
                 {"body", 0x40F5, {0x4134, 0x413E, 0x4141, 0x4180, 0x4190, 0x41A0, 0x41A1}},
                 {"body", 0x4142, {}},
             });
  for (const uint16_t address : {0x4071, 0x4074, 0x4075}) {
    EXPECT_EQ(dispatched_function(kBank, address), "func_22_4070") << std::hex << address;
  }
}

}  // namespace
