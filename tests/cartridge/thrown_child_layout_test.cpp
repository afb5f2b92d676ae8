// What stands where the game fixes it in bank 34 for the type-0x44 object's
// thrown child (type 0x46), its burst and the hopping effect: the routines
// at their addresses, the state table's rows, the frame pairs, the records
// in bank 3E, the calls and jumps others name with the instructions they
// return to, and the rows that lead to the translated units (which
// bank34_layout_test lists with their entry functions).

#include <map>
#include <string>
#include <tuple>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x34;

TEST(ThrownChildLayout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x5BC3, thrown_child},          {0x5BD5, thrown_child_gone},            {0x5BD8, thrown_child_main},
      {0x5C0E, thrown_child_states},   {0x5CC8, thrown_child_flying_left},     {0x5CCD, thrown_child_flying_right},
      {0x5CEA, thrown_child_burst},    {0x5CFD, thrown_child_bursting},        {0x5D15, thrown_child_struck_left},
      {0x5D22, thrown_child_bounce_left}, {0x5D35, thrown_child_struck_right}, {0x5D42, thrown_child_bounce_right},
      {0x5D55, thrown_child_explosion}, {0x5D5E, thrown_child_knocked_right}, {0x5D66, thrown_child_knocked_left},
      {0x5D7A, thrown_child_hop_right}, {0x5D84, thrown_child_hop_left},       {0x5D98, thrown_child_hop_away},
      {0x5DAE, thrown_child_dropped},  {0x5DBA, thrown_child_falling_to_rest}, {0x5DBD, thrown_child_falls_left},
      {0x5DC7, thrown_child_falls_right}, {0x5DD1, thrown_child_slide_left},   {0x5DD5, thrown_child_sliding_left},
      {0x5DE2, thrown_child_slide_right}, {0x5DE6, thrown_child_sliding_right},
      {0x5DF3, thrown_child_picked_up_right}, {0x5E03, thrown_child_kept_right},
      {0x5E06, thrown_child_picked_up_left}, {0x5E16, thrown_child_kept_left},
      {0x5E19, thrown_child_held_left_set_up}, {0x5E2B, thrown_child_held_left},
      {0x5E34, thrown_child_held_right_set_up}, {0x5E46, thrown_child_held_right}, {0x5E4F, burst_effect},
      {0x5E64, burst_effect_frames},   {0x5E6E, hopping_effect},               {0x5E8C, hopping_effect_frames},
      {0x5E96, frame_pairs_with_sound}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(rom_byte(kBank, 0x5C0D), 0xEF) << "the rst $28 before the table";
  EXPECT_EQ(rom_byte(kBank, 0x5EB4), 0xC9) << "the stepper's last return";
}

// The 93 rows for the states 0x00-0x5C, as the game gives them; rows 0x34
// and 0x35 lead to the arcs 00:3A44 and 00:3A2A.
TEST(ThrownChildLayout, StateTableHoldsTheGamesRows) {
  std::map<int, uint16_t> rows;
  const auto name = [&](uint16_t target, std::initializer_list<int> states) {
    for (const int state : states) rows[state] = target;
  };
  for (int state = 0; state <= 0x5C; ++state) rows[state] = 0x5CEA;
  name(0x5D5E, {0x04});
  name(0x5D66, {0x05});
  name(0x5DF3, {0x06});
  name(0x5E06, {0x07});
  name(0x5D7A, {0x08});
  name(0x5D84, {0x09});
  name(0x5D98, {0x0A});
  name(0x5DAE, {0x12});
  name(0x5DBD, {0x14});
  name(0x5DC7, {0x15});
  name(0x5DD1, {0x16});
  name(0x5DE2, {0x17});
  name(0x5E19, {0x18});
  name(0x5E34, {0x19});
  name(0x3967, {0x26});
  name(0x3974, {0x27});
  name(0x5D15, {0x28});
  name(0x5D35, {0x29});
  name(0x5CC8, {0x2D});
  name(0x5CCD, {0x2E});
  name(0x39A8, {0x30});
  name(0x5CFD, {0x31});
  name(0x3A44, {0x34});
  name(0x3A2A, {0x35});
  name(0x5E03, {0x36});
  name(0x5E16, {0x37});
  name(0x3926, {0x38});
  name(0x390C, {0x39});
  name(0x5DBA, {0x42});
  name(0x39DC, {0x44, 0x56});
  name(0x39E9, {0x45, 0x57});
  name(0x5DD5, {0x46});
  name(0x5DE6, {0x47});
  name(0x5E2B, {0x48});
  name(0x5E46, {0x49});
  name(0x3A92, {0x4A});
  name(0x3A9F, {0x4B});
  name(0x3AC6, {0x4C});
  name(0x3AD3, {0x4D});
  name(0x3AAC, {0x4E});
  name(0x3AB9, {0x4F});
  name(0x5D22, {0x58});
  name(0x5D42, {0x59});
  int bursts = 0;
  for (const auto& [state, target] : rows) {
    EXPECT_EQ(rom_word(kBank, 0x5C0E + 2u * unsigned(state)), target) << std::hex << "state " << state;
    bursts += target == 0x5CEA;
  }
  EXPECT_EQ(bursts, 48);
  EXPECT_EQ(drift_right, 0x3A44);
  EXPECT_EQ(drift_left, 0x3A2A);
}

// The frame pairs of the burst and of the hopping effect; the records of the
// thrown child (to the left, to the right) and of the hopping effect, and
// the burst's record that bank 30's walking child spawns too.
TEST(ThrownChildLayout, PairsAndRecordsHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {
      {0x5E64, {0x0C, 4, 0x0D, 4, 0x0C, 4, 0x0B, 4, 0x0A, 5}},
      {0x5E8C, {0x0C, 2, 0x0D, 2, 0x0C, 2, 0x0B, 2, 0x0A, 2}},
  });
  expect_rom_bytes(0x3E, {
      {0x4AAF, {0x04, 0xF0, 0x46, 0x00, 0x00, 0xF3, 0xFF, 0xFA, 0x05, 0x00, 0x00, 0xDB, 0x76, 0x05, 0x00, 0x02,
                0x00, 0x00, 0x00, 0x00, 0x2D, 0xC3, 0x5B}},
      {0x4AC6, {0x04, 0x10, 0x46, 0x00, 0x00, 0xF3, 0xFF, 0xFA, 0x05, 0x00, 0x00, 0xDB, 0x76, 0x05, 0x00, 0x02,
                0x00, 0x00, 0x00, 0x80, 0x2E, 0xC3, 0x5B}},
      {0x4B22, {0x00, 0xFF, 0x46, 0x00, 0x14, 0xEB, 0x05, 0xF3, 0x0C, 0x0A, 0x06, 0xDB, 0x76, 0x01, 0x0A, 0x83,
                0x0B, 0x80, 0x40, 0x00, 0x00, 0x6E, 0x5E}},
      {0x4D74, {0x46, 0x00, 0x14, 0xEB, 0x05, 0xF3, 0x0C, 0x0A, 0x06, 0xDB, 0x76, 0x01, 0x0A, 0x15, 0x00, 0x00,
                0x00, 0x00, 0x00, 0x4F, 0x5E}},
  });
  EXPECT_EQ(thrown_child_left_template, 0x4AAF);
  EXPECT_EQ(thrown_child_right_template, 0x4AC6);
  EXPECT_EQ(hopping_effect_template, 0x4B22);
  EXPECT_EQ(burst_effect_template, 0x4D74);
}

// The calls and jumps where the game fixes them: the flight's steps, its
// fall table and motion step, the burst's spawn of 3E:4D74 from 5CF2 and the
// explosion's from 5D58, the floor walkers' records, the far jumps of the
// reactions, the frame stepper's calls with their tables and the dance's
// jump at 5E85; the instructions their returns come back to.
TEST(ThrownChildLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x5BC3, 0x5BCC, 0x21, h_obj_handler, "the main handler installed"},
      {0x5BD5, 0x5BE6, 0xCA, 0x5D55, "the fuse's explosion"},
      {0x5CC8, 0x5CC8, 0xCD, 0x4153, "the flight to the left"},
      {0x5CC8, 0x5CCD, 0xCD, 0x414B, "the flight to the right"},
      {0x5CC8, 0x5CDE, 0xCD, 0x140F, "the landing query"},
      {0x5CC8, 0x5CE4, 0x01, 0x4070, "the slow drop"},
      {0x5CC8, 0x5CE7, 0xC3, 0x41AD, "its motion step"},
      {0x5CC8, 0x5CF2, 0x01, 0x4D74, "the burst's record"},
      {0x5CC8, 0x5CF5, 0xCD, 0x37D5, "the burst's spawn"},
      {0x5CC8, 0x5D09, 0x01, 0x4ADD, "the left floor walker"},
      {0x5CC8, 0x5D0C, 0xCD, 0x37C1, "its spawn"},
      {0x5CC8, 0x5D0F, 0x01, 0x4AF4, "the right floor walker"},
      {0x5CC8, 0x5D12, 0xC3, 0x37C1, "its spawn"},
      {0x5D55, 0x5D58, 0x01, 0x4D74, "the explosion's record"},
      {0x5D55, 0x5D5B, 0xC3, 0x37D5, "the explosion's spawn"},
      {0x5DAE, 0x5DBA, 0xC3, 0x3A85, "the drop to rest"},
      {0x5DD1, 0x5DD8, 0xC2, 0x39C2, "the slide to the left"},
      {0x5DE2, 0x5DE9, 0xC2, 0x39CF, "the slide to the right"},
      {0x5DF3, 0x5E03, 0xC3, 0x3A51, "the pick-up to the right"},
      {0x5E06, 0x5E16, 0xC3, 0x3A5E, "the pick-up to the left"},
      {0x5E19, 0x5E31, 0xC3, 0x3A78, "held, facing 0"},
      {0x5E34, 0x5E4C, 0xC3, 0x3A6B, "held, facing 1"},
      {0x5E4F, 0x5E51, 0x11, 0x5E64, "the burst's pairs"},
      {0x5E4F, 0x5E54, 0xCD, 0x5E96, "its frame stepper"},
      {0x5E6E, 0x5E74, 0x11, 0x5E8C, "the hopping effect's pairs"},
      {0x5E6E, 0x5E77, 0xCD, 0x5E96, "its frame stepper"},
      {0x5E6E, 0x5E82, 0x11, 0x4080, "the dance"},
      {0x5E6E, 0x5E85, 0xC2, 0x4214, "its step"},
  });
  expect_instruction_starts(kBank, 0x5CC8, {0x5CE1, 0x5CF8, 0x5D0F});
  expect_instruction_starts(kBank, 0x5E4F, {0x5E57});
  expect_instruction_starts(kBank, 0x5E6E, {0x5E7A});
  EXPECT_EQ(rom_byte(kBank, 0x4070 + 15), 0x80) << "the slow drop's end";
}

// The rows that lead to the units on operand bytes and to the entries
// before the instructions that have none of their own; the instruction
// counts of the units of their own; the operand bytes the entries stand on.
TEST(ThrownChildLayout, ResumePointsAndUnitsOnOperandBytes) {
  for (const auto& [first, last, function] : std::vector<std::tuple<uint16_t, uint16_t, const char*>>{
           {0x5BCE, 0x5BD4, "func_34_5bcd"}, {0x5D17, 0x5D1F, "func_34_5d16"},
           {0x5D21, 0x5D21, "func_34_5d20"}, {0x5D37, 0x5D41, "func_34_5d36"}, {0x5DC2, 0x5DC6, "func_34_5dc1"},
           {0x5E6E, 0x5E6E, "func_34_5e68"}, {0x5E70, 0x5E72, "func_34_5e6f"}, {0x5E74, 0x5E8B, "func_34_5e73"},
           {0x5E97, 0x5E9F, "func_34_5e96"}, {0x5EA1, 0x5EA2, "func_34_5e96"},
           {0x5EA3, 0x5EB4, "func_34_5ea0"}, {0x5E50, 0x5E5A, "func_34_5e4f"},
           {0x5E5D, 0x5E63, "func_34_5e5c"}}) {
    for (uint16_t at = first; at <= last; ++at) {
      const std::string row = dispatched_function(kBank, at);
      if (!row.empty()) {
        EXPECT_EQ(row, function) << std::hex << at;
      }
    }
  }
  for (const auto& [first, last, count] : std::vector<std::tuple<uint16_t, uint16_t, int>>{
           {0x5D15, 0x5D21, 7}, {0x5D35, 0x5D41, 7}, {0x5DBD, 0x5DC6, 7}, {0x5E96, 0x5EB4, 22}}) {
    EXPECT_EQ(instructions_in(kBank, first, last), count) << std::hex << first;
  }
  const std::vector<std::pair<uint16_t, std::vector<uint16_t>>> operands = {
      {0x5BC3, {0x5BC4, 0x5BC6, 0x5BCD}}, {0x5BD5, {0x5BEA}}, {0x5CC8, {0x5CCE, 0x5CEB}},
      {0x5D15, {0x5D16, 0x5D20, 0x5D23, 0x5D28, 0x5D36, 0x5D43, 0x5D65, 0x5D68, 0x5D7E, 0x5D88, 0x5D99, 0x5DAD,
                0x5DC1, 0x5DCB, 0x5DD2, 0x5DDA, 0x5DE3, 0x5DEA, 0x5DF7, 0x5DFE, 0x5E0E, 0x5E1A, 0x5E35, 0x5E3E}},
      {0x5E6E, {0x5E6F, 0x5E73, 0x5EA0}}};
  for (const auto& [from, entries] : operands) {
    for (const uint16_t entry : entries) {
      EXPECT_FALSE(starts_instruction(from, entry, kBank)) << std::hex << entry << " is an operand byte";
    }
  }
  expect_instruction_starts(kBank, 0x5BD5, {0x5BE2, 0x5C0D});
  expect_instruction_starts(kBank, 0x5D15, {0x5D2A, 0x5D79, 0x5DCC, 0x5DCD, 0x5E5C});
}

}  // namespace
