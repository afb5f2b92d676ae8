// What stands where other code relies on it for the dropper's (type 0x3E)
// grab and carry and for the bomber's (type 0x3F) flash, damage marks,
// short-lived children and final sequence in bank 33: their labels, the calls and jumps into
// the bank's shared steps and the home bank, the tables and spawn records
// byte for byte, and the units and entry stubs that the dispatch reaches.

#include <array>
#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/unit_stubs.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpNz = 0xC2, kJumpC = 0xDA, kJumpZ = 0xCA, kLoadBc = 0x01;

TEST(DropperCarryAndBomberChildrenLayout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x7159, arena_dropper_grab},        {0x7186, arena_dropper_carry},
      {0x719B, arena_dropper_hold_and_climb}, {0x71F1, arena_dropper_at_ceiling},
      {0x723C, ceiling_sequence},          {0x7242, arena_dropper_leaving},
      {0x726C, leaving_frames},            {0x7832, bomber_flash_step},
      {0x7854, bomber_first_phase_marks},  {0x78CC, bomber_second_phase_marks},
      {0x7D16, bomber_blast},              {0x7D7B, bomber_fuse_blast},
      {0x7DDD, bomber_debris},             {0x7E5B, bomber_falling_piece},
      {0x7E0C, bomber_defeat},             {0x7E37, bomber_final_sequence},
      {0x4320, falling_piece_motion}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(leaving_frames_end, 0x7270) << "the dropper's column writer follows";
  EXPECT_EQ(instructions_in(kBank, 0x7854, 0x78CB), instructions_in(kBank, 0x78CC, 0x7941) + 1)
      << "the second phase's marks are the first's without the height";
}

// The callers of the bank's shared steps in these ranges, the player moved up
// by the home bank's far call at 33:71DA, and the debris's arcs.
TEST(DropperCarryAndBomberChildrenLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x719B, 0x71BA, kCall, 0x1481, "the ceiling probe"},
      {0x719B, 0x71D5, kCall, 0x4531, "the climb"},
      {0x719B, 0x71D8, 0x06, 0x03, "the player's climb"},
      {0x719B, 0x71DA, kCall, 0x2ACC, "the player moved up"},
      {0x71F1, 0x7239, kJump, 0x451D, "the release's step aside"},
      {0x7242, 0x724B, kCall, 0x4460, "the leaving animation"},
      {0x7242, 0x7265, kJumpNz, 0x44ED, "the rise out of view"},
      {0x7E03, 0x7E06, kJumpC, 0x3A44, "the debris's arc right"},
      {0x7E03, 0x7E09, kJump, 0x3A2A, "the debris's arc left"},
      {0x7E5B, 0x7E61, kCall, 0x4491, "the falling piece's frames"},
      {0x7E5B, 0x7E75, kCall, 0x4513, "the falling piece's drift"},
      {0x7E5B, 0x7E7B, kJump, 0x453B, "the falling piece's table"},
      {0x7E37, 0x7E40, kJumpZ, 0x3A44, "the final flight"},
      {0x7E37, 0x7E48, kLoadBc, 0x4A0E, "the final blast's record"},
      {0x7E37, 0x7E4B, kJump, 0x37C1, "the final blast"},
      {0x7E4E, 0x7E55, kLoadBc, 0x4D0B, "the falling piece's record"},
      {0x7E4E, 0x7E58, kJump, 0x37D5, "the falling piece"},
  });
  // The resume points after the calls, and the climb's frame store, whose
  // operand byte starts a unit of its own that falls back in step at once.
  expect_instruction_starts(kBank, 0x719B, {0x71BD, 0x71D8, 0x71DD, 0x71E9, 0x71EB, 0x71EC});
  expect_instruction_starts(kBank, 0x7E5B, {0x7E64, 0x7E78});
  expect_fall_back_in_step(kBank, {{0x71E9, 0x71EA}, {0x7E4E, 0x7E4F}, {0x7E55, 0x7E57}});
}

TEST(DropperCarryAndBomberChildrenLayout, TablesRecordsAndFramesHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {{0x723C, {0x08, 0x20, 0x07, 0x04, 0x04, 0x0C}},
                           {0x726C, {0x06, 0x08, 0x00, 0x08}},
                           {0x4320, {0xFD, 0xFE, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3, 0x80}}});
  const auto blast = [](uint8_t dy, uint8_t dx, uint16_t handler) {
    return std::vector<uint8_t>{dy,   dx,   0x31, 0x00, 0x14, 0xE8, 0xF7, 0xF9, 0x06, 0x10, 0x07, 0x00,
                                0x6C, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, uint8_t(handler),
                                uint8_t(handler >> 8)};
  };
  const auto piece = [](uint8_t type, uint8_t frame, uint8_t attr, uint8_t timer, std::array<uint8_t, 5> work,
                        uint8_t counter_flags, uint16_t handler) {
    return std::vector<uint8_t>{type,    0x00,    0x10,    0,       0,       0,    0,
                                frame,   attr,    0x00,    0x6C,    timer,   work[0], work[1],
                                work[2], work[3], work[4], counter_flags,    0x00, uint8_t(handler),
                                uint8_t(handler >> 8)};
  };
  for (const auto& [address, bytes] : std::vector<std::pair<uint16_t, std::vector<uint8_t>>>{
           {0x49E0, blast(0x00, 0xF8, 0x7D16)},
           {0x49F7, blast(0x08, 0x00, 0x7D7B)},
           {0x4A0E, blast(0x00, 0xF7, 0x7D16)},
           {0x4CE1, piece(0x32, 0x14, 0x06, 4, {3, 3, 0, 3, 0}, 0x00, 0x7DDD)},
           {0x4CF6, piece(0x32, 0x14, 0x06, 4, {3, 3, 0, 3, 0}, 0x80, 0x7DDD)},
           {0x4D0B, piece(0x33, 0x12, 0x04, 0x12, {0, 7, 0, 0, 0}, 0x00, 0x7E5B)}}) {
    EXPECT_EQ(rom_bytes_of(0x3E, address, bytes.size()), bytes) << std::hex << address;
  }
  // Frames 0x10-0x16 of the table at 6C00, which the children show.
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0x10; frame <= 0x16; ++frame) {
      const uint16_t at = rom_word(bank, 0x6C00 + 2u * frame);
      EXPECT_GE(at, 0x7F00) << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "a pair of sprites and the end, frame " << frame;
    }
  }
}

// True when the entry function ROW ("func_33_7e35") forwards to the region BODY.
bool reaches(const std::string& row, const std::string& body) {
  return row.size() == 12 && forwarders_of_region(kBank, body).count(uint16_t(std::stoi(row.substr(8), nullptr, 16)));
}

TEST(DropperCarryAndBomberChildrenLayout, EveryStubReachesItsUnit) {
  const std::vector<UnitStubs> units = {
      {"body_33_44b5",
       {0x7159, 0x715A, 0x7181, 0x7186, 0x7198, 0x719B, 0x71A8, 0x71CD, 0x71D5, 0x71EC, 0x71F1, 0x71FE, 0x7207,
        0x7225, 0x723C, 0x723D, 0x7242, 0x7258, 0x726C, 0x726D, 0x7854, 0x7855, 0x7877, 0x7890, 0x789E, 0x78A1,
        0x78AC, 0x78C0, 0x78C3, 0x78C5, 0x78C6, 0x78C8, 0x78C9, 0x78CA, 0x7E5B, 0x7E66, 0x7E6A, 0x7E70, 0x7E76,
        0x7E77}},
      {"body_33_74ba", {0x7832, 0x7833, 0x783E, 0x7844, 0x784D, 0x784F}},
      {"body_33_7687", {0x78CC, 0x78CD, 0x78CF, 0x78E2, 0x78EA, 0x78F5, 0x78F8, 0x78FA, 0x78FE, 0x7900, 0x7907,
                        0x790C, 0x7914, 0x7922, 0x7928, 0x7931, 0x7932, 0x793B, 0x793E}},
      {"body_33_7ce0", {0x7D16, 0x7D20, 0x7D21, 0x7D22, 0x7D3E, 0x7D45, 0x7D47, 0x7D52, 0x7D57, 0x7D67, 0x7D77}},
      {"body_33_7d7b", {0x7D7B, 0x7DA9, 0x7DB6, 0x7DC0, 0x7DC3, 0x7DC6, 0x7DCD, 0x7DD0}},
      {"body_33_7ddd", {0x7DDD, 0x7DE2, 0x7DEA, 0x7DEF, 0x7E01, 0x7E03, 0x7E04, 0x7E06, 0x7E07, 0x7E09}},
      {"body_33_7687", {0x7E0C, 0x7E0D, 0x7E0F, 0x7E10, 0x7E11, 0x7E13, 0x7E14, 0x7E15, 0x7E17, 0x7E22, 0x7E28,
                        0x7E2C}},
      {"body_33_7e32", {0x7E32, 0x7E34, 0x7E35, 0x7E38, 0x7E3A, 0x7E3E}},
      {"body_33_44b5", {0x7E45, 0x7E47}},
  };
  expect_stubs_reach_their_units(kBank, units);
  EXPECT_EQ(dispatched_function(kBank, 0x71EA), "func_33_71ea");
  EXPECT_EQ(dispatched_function(kBank, 0x71EB), "func_33_71ea");
  // The final sequence's handler leaves its first spawn's jump to the shared
  // body and its frame change and second spawn to the units on operand bytes.
  for (const auto& [address, unit] : std::vector<std::pair<int, std::string>>{
           {0x7E37, "body_33_7e32"}, {0x7E4B, "body_33_44b5"}, {0x7E4E, "body_33_7e32"}, {0x7E51, "body_33_7e32"},
           {0x7E53, "func_33_7e4f"}, {0x7E55, "func_33_7e4f"}, {0x7E58, "func_33_7e57"}}) {
    const std::string row = dispatched_function(kBank, address);
    EXPECT_TRUE(row == unit || reaches(row, unit)) << std::hex << address << " " << row;
  }
}

// Every instruction of these routines, decoded from each start, has a
// dispatch row: nothing of the ranges falls back to the interpreter.
TEST(DropperCarryAndBomberChildrenLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x7159, 0x723B}, {0x7242, 0x726B}, {0x7832, 0x7853}, {0x7854, 0x78CB}, {0x78CC, 0x7941},
           {0x7D16, 0x7E0B}, {0x7E0C, 0x7E5A}, {0x7E5B, 0x7E7D}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

}  // namespace
