// Where the creature of type 0x14 of bank 31 starts and what stands where
// other code relies on it: its dispatcher, which clears w_type14_flag before
// the jump-table restart, the 93-entry state table entry by entry (the shared
// rows among them), the routines that the table, the template and the marker
// child's record name, the frame toggle's reload, and the template and the
// record of bank 3E.

#include <map>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x31;

// xor a; ld (w_type14_flag), a; ldh a, (h_obj_state); rst $28.
TEST(CreatureLayout, DispatcherClearsTheHeldFlagBeforeTheDispatch) {
  EXPECT_EQ(creature.address, 0x56F0);
  EXPECT_EQ(creature_states.address, 0x56F7);
  EXPECT_EQ(rom_bytes_of(kBank, 0x56F0, 7),
            (std::vector<uint8_t>{0xAF, 0xEA, uint8_t(w_type14_flag), uint8_t(w_type14_flag >> 8), 0xF0,
                                  uint8_t(h_obj_state), 0xEF}));
}

// The table's 93 words, codes 0x00-0x5C; the shared behaviours through their
// far jumps of the home bank.
TEST(CreatureLayout, StateTable) {
  constexpr uint16_t kStartOver = 0x57E9;
  std::vector<uint16_t> table(93, kStartOver);
  const std::map<int, uint16_t> rows = {
      {0x01, 0x581E}, {0x02, 0x5997}, {0x03, 0x599F}, {0x04, 0x5B47}, {0x05, 0x5B4F}, {0x06, 0x5B6C},
      {0x07, 0x5B82}, {0x08, 0x5B06}, {0x09, 0x5B10}, {0x0A, 0x388A}, {0x0F, 0x5A63}, {0x10, 0x5AB2},
      {0x11, 0x5803}, {0x12, 0x5C09}, {0x13, 0x5ACD}, {0x14, 0x5A1D}, {0x15, 0x5A31}, {0x16, 0x59C3},
      {0x17, 0x59F0}, {0x18, 0x5BD0}, {0x19, 0x5B98}, {0x1C, 0x399B}, {0x20, 0x38CB}, {0x21, 0x38E5},
      {0x22, 0x38FF}, {0x23, 0x3919}, {0x24, 0x3933}, {0x25, 0x394D}, {0x26, 0x3967}, {0x27, 0x3974},
      {0x28, 0x5B3D}, {0x29, 0x5B33}, {0x2A, 0x5C64}, {0x2B, 0x5C5F}, {0x2E, 0x5CFE}, {0x2F, 0x5D82},
      {0x30, 0x39A8}, {0x31, 0x583C}, {0x32, 0x3AE0}, {0x33, 0x3AED}, {0x34, 0x3A44}, {0x35, 0x3A2A},
      {0x36, 0x5B7C}, {0x37, 0x5B92}, {0x38, 0x3926}, {0x39, 0x390C}, {0x3A, 0x3897}, {0x3F, 0x5A70},
      {0x40, 0x5ABF}, {0x41, 0x580C}, {0x42, 0x5C2C}, {0x43, 0x5AE8}, {0x44, 0x5A25}, {0x45, 0x5A57},
      {0x46, 0x59E1}, {0x47, 0x5A0E}, {0x48, 0x5BEE}, {0x49, 0x5BB6}, {0x4A, 0x57B1}, {0x4B, 0x57B9},
      {0x4C, 0x57C1}, {0x4D, 0x57CB}, {0x4E, 0x57D5}, {0x4F, 0x57DF}, {0x50, 0x38D8}, {0x51, 0x38F2},
      {0x52, 0x390C}, {0x53, 0x3926}, {0x54, 0x3940}, {0x55, 0x395A}, {0x56, 0x39DC}, {0x57, 0x39E9},
      {0x5A, 0x5C9B},
  };
  for (const auto& [code, target] : rows) table[size_t(code)] = target;
  for (size_t code = 0; code < table.size(); ++code) {
    EXPECT_EQ(rom_word(kBank, uint32_t(0x56F7 + 2 * code)), table[code]) << "state " << std::hex << code;
  }
  EXPECT_EQ(creature_wind_up_right.address, 0x56F7 + 2 * 93) << "the code right after the table";
}

// The creature's routines stand at the addresses the table, its template and
// its record name.
TEST(CreatureLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x56E6, creature_marker},         {0x57E9, creature_start_over},        {0x5803, creature_fall_set_up},
      {0x580C, creature_falling},        {0x581E, creature_walk_set_up},       {0x583C, creature_walk},
      {0x5997, creature_slide_right_set_up}, {0x599F, creature_slide_left_set_up}, {0x59C3, creature_tumble_left_set_up},
      {0x59E1, creature_tumble_left},    {0x59F0, creature_tumble_right_set_up}, {0x5A0E, creature_tumble_right},
      {0x5A1D, creature_knocked_left_set_up}, {0x5A25, creature_knocked_left}, {0x5A31, creature_knocked_right_set_up},
      {0x5A57, creature_knocked_right},  {0x5A63, creature_stun_set_up},       {0x5A70, creature_stunned},
      {0x5AB2, creature_recovery_set_up}, {0x5ABF, creature_recovery_hop},     {0x5ACD, creature_turn_set_up},
      {0x5AE8, creature_turn_pause},     {0x5B06, creature_hop_right_set_up},  {0x5B10, creature_hop_left_set_up},
      {0x5B33, creature_fly_off_right},  {0x5B3D, creature_fly_off_left},      {0x5B47, creature_fly_off_right_fast},
      {0x5B4F, creature_fly_off_left_fast}, {0x5B6C, creature_grabbed_right},  {0x5B7C, creature_lifted_right},
      {0x5B82, creature_grabbed_left},   {0x5B92, creature_lifted_left},       {0x5B98, creature_held_right_set_up},
      {0x5BB6, creature_held_right},     {0x5BD0, creature_held_left_set_up},  {0x5BEE, creature_held_left},
      {0x5C09, creature_drop_set_up},    {0x5C2C, creature_dropped},           {0x5C39, creature_deliver_left},
      {0x5C3D, creature_deliver_right},  {0x5C5F, creature_delivered},         {0x5C64, creature_float_set_up},
      {0x5C9B, creature_float},          {0x5CFE, creature_flee_left},         {0x5D82, creature_flee_right},
      {0x5E06, creature_frame_toggle},
  };
  expect_labels_at(kBank, labels);
}

// The frame toggle reloads its count with 0x0A, the operand at 5E0C.
TEST(CreatureLayout, FrameToggleReload) {
  EXPECT_EQ(rom_bytes_of(kBank, 0x5E0B, 2), (std::vector<uint8_t>{0x36, 0x0A}));
}

// The template 3E:43C7 and the marker child's record 3E:4BD0.
TEST(CreatureLayout, TemplateAndMarkerRecord) {
  expect_rom_bytes(0x3E, {
      {0x43C7, {0x14, 0x10, 0xF2, 0x00, 0x07, 0xE4, 0x4F, 0x01, 0xF0, 0x56}},
      {0x4BD0, {0x14, 0x00, 0x20, 0xF2, 0x00, 0xFB, 0x04, 0x05, 0x07, 0xE4, 0x4F, 0x00, 0x00, 0x00, 0x00, 0x00,
                0x00, 0x11, 0x00, 0xE6, 0x56}},
  });
  EXPECT_EQ(creature_template.address, 0x43C7);
  EXPECT_EQ(creature_marker_record.address, 0x4BD0);
}

}  // namespace
