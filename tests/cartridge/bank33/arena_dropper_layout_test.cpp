// What stands where other code relies on it for the dropper of type 0x3E in
// bank 33: its handlers' labels and their continuations, the calls and jumps
// of the bank's shared steps and of the home bank, the drop table, the
// animation pairs, the units and entry stubs that the dispatch reaches, the
// columns' guards, its template in bank 3E and its frames.

#include <map>
#include <string>

#include "support/unit_stubs.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpNz = 0xC2, kJumpNc = 0xD2, kJumpZ = 0xCA;

TEST(ArenaDropperLayout, HandlersStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x6EAC, arena_dropper_init},         {0x6EBE, arena_dropper_idle},
      {0x6EDE, arena_dropper_rise},         {0x6F12, arena_dropper_wait_above},
      {0x6F30, arena_dropper_descent},      {0x6F5E, arena_dropper_show},
      {0x6F89, arena_dropper_rise_again},   {0x6FA2, arena_dropper_fall},
      {0x6FB8, arena_dropper_defeat},       {0x6FE6, arena_dropper_hit_right},
      {0x6FEE, arena_dropper_hit_left},     {0x6FF4, arena_dropper_hit},
      {0x700A, arena_dropper_hit_reaction}, {0x705D, arena_dropper_main},
      {0x708F, arena_dropper_wait},         {0x70B8, arena_dropper_straight_drop},
      {0x70CE, arena_dropper_drift_left},   {0x70E1, arena_dropper_drift_right},
      {0x70F4, arena_dropper_cycle_start},  {0x711A, arena_dropper_attack_start},
      {0x7270, arena_dropper_right_hit_column}, {0x727B, arena_dropper_left_hit_column},
      {0x72E1, arena_dropper_drop_column},  {0x735F, arena_dropper_strength_2_palette},
      {0x7387, arena_dropper_defeat_palette}, {0x73A8, arena_dropper_show_pairs},
      {0x73B0, arena_dropper_straight_pairs}, {0x73BE, arena_dropper_drift_left_pairs},
      {0x73CC, arena_dropper_drift_right_pairs}, {0x4240, arena_dropper_drop_steps}};
  expect_labels_at(kBank, labels);
}

// Every caller of the bank's shared steps in the range holds its call or
// jump, as do the calls into the home bank, whose returns come back at
// 33:7375 and 33:7396, and the main handler's jump to the grab.
TEST(ArenaDropperLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x6EBE, 0x6EC4, kCall, 0x4491, "the idle frames"},
      {0x6EDE, 0x6EE8, kCall, 0x4491, "the rise's frames"},
      {0x6EDE, 0x6EEF, kJumpNz, 0x44ED, "the rise"},
      {0x6F30, 0x6F46, kJumpNz, 0x44E5, "the descent"},
      {0x6F5E, 0x6F67, kCall, 0x4460, "the show's frames"},
      {0x6F89, 0x6F93, kJumpNc, 0x44ED, "the rise again"},
      {0x6FA2, 0x6FAE, kCall, 0x4491, "the fall's frames"},
      {0x6FA2, 0x6FB1, kJump, 0x4501, "the fall"},
      {0x700A, 0x7041, kCall, 0x44F7, "the climb after a hit"},
      {0x70B8, 0x70C2, kCall, 0x4460, "the drops' frames"},
      {0x70B8, 0x70C8, kCall, 0x453B, "the drop table's step"},
      {0x70CE, 0x70DC, kCall, 0x4527, "the drift left"},
      {0x70E1, 0x70EF, kCall, 0x451D, "the drift right"},
      {0x705D, 0x708B, kJumpZ, 0x7159, "the grab of a player below"},
      {0x735F, 0x7372, kCall, 0x1763, "the strength-2 palette's HBlank"},
      {0x7387, 0x7393, kCall, 0x1763, "the defeat palette's HBlank"},
  });
}

TEST(ArenaDropperLayout, UnitsOnOperandBytesFallBackInStep) {
  expect_fall_back_in_step(kBank, {{0x6EAC, 0x6EB4}, {0x6F5E, 0x6F85}, {0x6F5E, 0x6F87}, {0x6FF4, 0x7004},
                                   {0x70F4, 0x7114}});
}

TEST(ArenaDropperLayout, EveryStubReachesItsUnit) {
  expect_stubs_reach_their_units(kBank, {
      {"body_33_6ebe", {0x6EBE, 0x6EC7, 0x6ECD}},
      {"body_33_6f5e", {0x6F5E, 0x6F66, 0x6F6E}},
      {"body_33_735f", {0x735F, 0x7360, 0x737B, 0x737C}},
      {"body_33_7387", {0x7387, 0x7388, 0x7398}},
      {"body_33_73ab", {0x73AB, 0x73AE, 0x73B0, 0x73BE, 0x73CC, 0x73CD, 0x73EA, 0x73FE}},
      {"body_33_4501", {0x6FA2, 0x6FB0, 0x6FB1, 0x6FB4}},
      {"body_33_44b5",
       {0x6EDE, 0x6F00, 0x6F0E, 0x6F0F, 0x6F11, 0x6F30, 0x6F3E, 0x6F3F, 0x6F5A, 0x6F89, 0x6F9B, 0x6FB8, 0x6FB9,
        0x6FC6, 0x6FC7, 0x6FCD, 0x6FE6, 0x6FE9, 0x7001, 0x7003, 0x700B, 0x7017, 0x7018, 0x701E, 0x7021, 0x7028,
        0x702A, 0x702E, 0x703E, 0x704D, 0x704E, 0x7057, 0x705D, 0x7068, 0x7071, 0x7090, 0x709C, 0x70A4, 0x70B9,
        0x70CD, 0x70CF, 0x70D5, 0x70D6, 0x70DA, 0x70E0, 0x70E2, 0x70F4, 0x70F5, 0x70FE, 0x7100, 0x7101, 0x7107,
        0x711B, 0x7122, 0x712E, 0x713E, 0x7149, 0x7270, 0x727B, 0x727C, 0x72E1, 0x72E2, 0x72EA, 0x72EE, 0x72FE,
        0x7336}},
  });
  // The units that start on an operand byte take the dispatch of what follows.
  expect_dispatched_to(kBank, {{0x6EB5, 0x6EBD, "func_33_6eb4"}, {0x6F86, 0x6F86, "func_33_6f85"},
                              {0x6F88, 0x6F88, "func_33_6f87"}, {0x7005, 0x7009, "func_33_7004"},
                              {0x7115, 0x7119, "func_33_7114"}, {0x72C7, 0x72E0, "func_33_72c6"},
                              {0x733B, 0x735E, "func_33_733a"}});
  EXPECT_EQ(dispatched_function(kBank, 0x7270), "guard_dropper_right_hit_column_fits");
  EXPECT_EQ(dispatched_function(kBank, 0x727B), "guard_dropper_left_hit_column_fits");
  EXPECT_EQ(dispatched_function(kBank, 0x72E1), "guard_dropper_drop_column_fits");
}

// Every instruction of the handlers, decoded from each entry, has a dispatch
// row (the set-up's first bytes lie in type 0x3D's tables' unit).
TEST(ArenaDropperLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x6EB5, 0x6F9F}, {0x6FA2, 0x7158}, {0x7270, 0x73A7}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

TEST(ArenaDropperLayout, TablesAndTemplateHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {{0x73A8, {0x05, 0x10, 0x00, 0x10, 0x04, 0x10, 0x00, 0x10}},
                           {0x73B0, {0x00, 0x08, 0x01, 0x10, 0x02, 0x04, 0x03, 0x20, 0x02, 0x02, 0x01, 0x02, 0x00, 0x20}},
                           {0x73BE, {0x04, 0x08, 0x04, 0x08, 0x07, 0x10, 0x08, 0x20, 0x07, 0x10, 0x04, 0x08, 0x04, 0x08}},
                           {0x73CC, {0x05, 0x08, 0x05, 0x08, 0x09, 0x10, 0x0A, 0x10, 0x09, 0x10, 0x05, 0x08, 0x05, 0x08}}});
  // The drop: 6, 5, 4, 3, 2, 1 down (112 pixels in 32), 32 still, -1 ... -6
  // up (112 in 31), the end marker.
  std::vector<uint8_t> drop;
  for (const auto& [step, count] : std::vector<std::pair<int, int>>{
           {6, 4}, {5, 4}, {4, 8}, {3, 8}, {2, 4}, {1, 4}, {0, 32}, {-1, 2}, {-2, 5}, {-3, 8}, {-4, 8}, {-5, 4}, {-6, 4}}) {
    drop.insert(drop.end(), size_t(count), uint8_t(step));
  }
  drop.push_back(0x80);
  expect_rom_bytes(kBank, {{0x4240, drop}});
  expect_rom_bytes(0x3E, {{0x4629, {0x3E, 0x9B, 0xEC, 0x14, 0x00, 0xB5, 0x67, 0x15, 0xAC, 0x6E}}});
}

// Its frames 0x00-0x15 in both sprite banks.
TEST(ArenaDropperLayout, EveryFrameOfItsTableIsASprite) {
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0; frame < 0x16; ++frame) {
      const uint16_t at = rom_word(bank, 0x67B5 + 2u * frame);
      EXPECT_GE(at, 0x7F00) << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "a pair of sprites and the end, frame " << frame;
    }
  }
}

}  // namespace
