// What stands where other code relies on it for the charger of type 0x3D in
// bank 33: its handlers' labels and their continuations, the calls and jumps
// of the bank's shared steps, the units and entry stubs that the dispatch
// reaches (the set-up alone left to the interpreter), its pair tables, its
// template in bank 3E and its frames.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/unit_stubs.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpNc = 0xD2, kJumpC = 0xDA;

TEST(ArenaChargerLayout, HandlersStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x68CB, arena_charger_init},         {0x68E6, arena_charger_lock_wait},
      {0x6906, arena_charger_stand},        {0x6927, arena_charger_shake},
      {0x6957, arena_charger_stamp_in},     {0x698E, arena_charger_stand_last},
      {0x69A1, arena_charger_fight},        {0x6A0A, arena_charger_restart},
      {0x6A17, arena_charger_pose},         {0x6A63, arena_charger_charge},
      {0x6AE8, arena_charger_slide},        {0x6B2A, arena_charger_stop},
      {0x6B5E, arena_charger_slide_wait},   {0x6B83, arena_charger_to_wait},
      {0x6B89, arena_charger_start_wait},   {0x6BA0, arena_charger_jump_start},
      {0x6C88, arena_charger_crash},        {0x6E7C, arena_charger_prestep_clear},
      {0x6E84, arena_charger_pose_left_pairs}, {0x6E90, arena_charger_pose_right_pairs},
      {0x6E9C, arena_charger_jump_left_pairs}, {0x6EA0, arena_charger_jump_right_pairs},
      {0x6EA4, arena_charger_stamp_left_pairs}, {0x6EA8, arena_charger_stamp_right_pairs}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(arena_charger_template.bank, 0x3E);
  EXPECT_EQ(arena_charger_template.address, 0x461F);
}

// The callers of the bank's shared steps in the range, the pre-step clear's
// and the continuations the other handlers of the type enter.
TEST(ArenaChargerLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x6906, 0x690C, kCall, 0x4491, "the entrance's first frames"},
      {0x698E, 0x699F, 0x18, 0x6A0A, "the restart after the entrance"},
      {0x6A63, 0x6A68, kCall, 0x6E7C, "the charge's pre-step clear"},
      {0x6A63, 0x6AAA, kJumpNc, 0x44CD, "the charge left"},
      {0x6A63, 0x6AB5, kJump, 0x44D9, "the charge right"},
      {0x6A63, 0x6AC2, kJumpNc, 0x44CD, "the charge left at the top speed"},
      {0x6A63, 0x6ACD, kJump, 0x44D9, "the charge right at the top speed"},
      {0x6AE8, 0x6AED, kCall, 0x6E7C, "the slide's pre-step clear"},
      {0x6AE8, 0x6B21, kJump, 0x44CD, "the slide left"},
      {0x6AE8, 0x6B27, kJump, 0x44D9, "the slide right"},
      {0x6B2A, 0x6B54, kJump, 0x6BA0, "the jump's start facing left"},
      {0x6B2A, 0x6B5B, kJumpC, 0x6BA0, "the jump's start facing right"},
      {0x6B5E, 0x6B79, kJump, 0x6C88, "the crash facing left"},
      {0x6B5E, 0x6B80, kJumpNc, 0x6C88, "the crash facing right"},
  });
  // The slide's jump right ends on the byte $D9, which a unit of its own
  // reads as a return from interrupt.
  EXPECT_EQ(rom_byte(kBank, 0x6B28), 0xD9);
}

// The units that start on an operand byte fall back in step at once, on the
// instructions whose addresses they serve.
TEST(ArenaChargerLayout, UnitsOnOperandBytesFallBackInStep) {
  expect_straight_runs(kBank, {{0x6906, {0x690F, 0x691A, 0x691C, 0x6926}, {0x690E, 0x6918, 0x691B}},
                               {0x6927, {0x693F, 0x6956}, {0x693E}},
                               {0x6957, {0x695A, 0x695F, 0x6960, 0x696D, 0x696F, 0x697D, 0x697E, 0x6980, 0x6981,
                                         0x6988, 0x6989, 0x698D},
                                {0x695E, 0x696E, 0x697F}},
                               {0x6A17, {0x6A52, 0x6A62}, {0x6A51}},
                               {0x6B89, {0x6B9D, 0x6B9F, 0x6BA0, 0x6BA2, 0x6BBA}, {0x6B9C, 0x6BA1}},
                               {0x6AE8, {0x6B2A}, {0x6B28, 0x6B29}},
                               {0x6E7C, {0x6E7E, 0x6E83}, {0x6E7D}}});
  expect_fall_back_in_step(kBank, {{0x6906, 0x6918}, {0x6927, 0x693E}, {0x6957, 0x695E}, {0x6957, 0x696E},
                                   {0x6957, 0x697F}, {0x6A17, 0x6A51}, {0x6B89, 0x6B9C}, {0x6B89, 0x6BA1},
                                   {0x6E7C, 0x6E7D}});
}

TEST(ArenaChargerLayout, EveryStubReachesItsUnit) {
  const std::vector<UnitStubs> units = {
      {"body_33_68bb", {0x68CD, 0x68E0}},
      {"body_33_6906", {0x6906, 0x690E}},
      {"body_33_6927", {0x6927, 0x693E}},
      {"body_33_6957", {0x6957, 0x695A, 0x695E, 0x6960, 0x696E, 0x697F, 0x6989}},
      {"body_33_6e7c", {0x6E7C, 0x6E7D}},
      {"body_33_6e84", {0x6E84, 0x6E85, 0x6E90, 0x6E9C, 0x6E9E, 0x6EA0, 0x6EA4, 0x6EA8}},
      {"body_33_44b5",
       {0x698E, 0x69A1, 0x69B5, 0x69C4, 0x69CC, 0x69E0, 0x6A0A, 0x6A0B, 0x6A0E, 0x6A17, 0x6A29, 0x6A2E, 0x6A4E,
        0x6A63, 0x6A64, 0x6A6C, 0x6A85, 0x6AB4, 0x6ABF, 0x6AC4, 0x6ACC, 0x6ACD, 0x6AE0, 0x6AE8, 0x6AE9, 0x6B0E,
        0x6B20, 0x6B29, 0x6B2E, 0x6B39, 0x6B59, 0x6B66, 0x6B77, 0x6B7B, 0x6B7F, 0x6B89, 0x6C88, 0x6C89}},
  };
  expect_stubs_reach_their_units(kBank, units);
  // The units of their own, and the aligned addresses that go to each unit.
  expect_dispatched_to(kBank, {{0x68CE, 0x68DE, "func_33_68cd"}, {0x68E0, 0x68E5, "func_33_68e0"},
                          {0x68E6, 0x6905, "func_33_68e6"}, {0x690F, 0x691A, "func_33_690e"},
                          {0x691C, 0x6926, "func_33_6918"}, {0x693F, 0x6956, "func_33_693e"},
                          {0x695A, 0x695D, "func_33_695a"}, {0x695F, 0x695F, "func_33_695e"},
                          {0x6960, 0x696D, "func_33_6960"}, {0x696F, 0x697D, "func_33_696e"},
                          {0x697E, 0x6980, "func_33_695a"}, {0x6981, 0x6988, "func_33_697f"},
                          {0x6989, 0x698D, "func_33_6989"}, {0x6A52, 0x6A62, "func_33_6a51"},
                          {0x6B5E, 0x6B65, "func_33_6b59"}, {0x6B9D, 0x6B9F, "func_33_6b9c"},
                          {0x6BA0, 0x6BA0, "func_33_6b59"}, {0x6BA2, 0x6BBA, "func_33_6ba1"},
                          {0x6E7E, 0x6E83, "func_33_6e7d"}});
  EXPECT_EQ(dispatched_function(kBank, 0x68CB), "") << "the set-up is left to the interpreter";
  EXPECT_EQ(dispatched_function(kBank, 0x6B28), "func_33_6b28") << "the return from interrupt of the operand byte";
}

// Every instruction of the handlers, decoded from each entry, has a dispatch
// row: nothing of the range but the set-up falls back to the interpreter.
TEST(ArenaChargerLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x68CE, 0x68E5}, {0x68E6, 0x6BBA}, {0x6C88, 0x6CB0}, {0x6E7C, 0x6E83}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

TEST(ArenaChargerLayout, TablesAndTemplateHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {{0x6E84, {0x08, 0x10, 0x02, 0x10, 0x01, 0x0F, 0x00, 0x10, 0x01, 0x0F, 0x00, 0x14}},
                           {0x6E90, {0x09, 0x10, 0x06, 0x10, 0x05, 0x0F, 0x04, 0x10, 0x05, 0x0F, 0x04, 0x14}},
                           {0x6E9C, {0x02, 0x10, 0x08, 0x25}},
                           {0x6EA0, {0x06, 0x10, 0x09, 0x25}},
                           {0x6EA4, {0x02, 0x11, 0x08, 0x0D}},
                           {0x6EA8, {0x06, 0x11, 0x09, 0x0D}}});
  expect_rom_bytes(0x3E, {{0x461F, {0x3D, 0x9A, 0xE2, 0x00, 0x00, 0x71, 0x61, 0x14, 0xCB, 0x68}}});
}

// Its frames 0x00-0x1B in both sprite banks, each a sprite; the first five
// are the hovering diver's last five.
TEST(ArenaChargerLayout, EveryFrameOfItsTableIsASprite) {
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0; frame < 0x1C; ++frame) {
      const uint16_t at = rom_word(bank, 0x6171 + 2u * frame);
      EXPECT_GE(at, 0x7F00) << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "a pair of sprites and the end, frame " << frame;
    }
  }
}

}  // namespace
