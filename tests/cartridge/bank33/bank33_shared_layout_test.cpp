// What stands where other code relies on it in bank 33's handler entry, its
// shared routines and the hovering diver of type 0x35: the labels, the
// entry's bytes, the motion and frame tables, the diver's template and the
// template lists of its object set, the calls and jumps into the shared
// routines, and the units and entry functions that serve every instruction.

#include <cstdio>
#include <map>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;

TEST(Bank33SharedLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x4040, diver_bob},           {0x40F0, diver_flee_rise},        {0x4460, frame_pair_step},
      {0x4470, load_frame_pair},     {0x4478, frame_wobble},           {0x4491, two_frame_toggle},
      {0x4497, flip_frame},          {0x44B5, y_minus_speed},          {0x44C1, y_plus_speed},
      {0x44CD, x_minus_speed},       {0x44D9, x_plus_speed},           {0x44E5, y_plus_one},
      {0x44ED, y_minus_one},         {0x44F7, y_minus_two},            {0x4501, y_plus_two},
      {0x450B, x_plus_one},          {0x4513, x_minus_one_pixel},      {0x451D, x_plus_two},
      {0x4527, x_minus_two},         {0x4531, y_minus_three},          {0x453B, y_table_step},
      {0x455C, x_table_step},        {0x457D, x_table_loop_step},      {0x45A2, hovering_diver_init},
      {0x45C4, diver_flee_start},    {0x45EE, diver_flee},             {0x465D, diver_puff},
      {0x4668, diver_fall_away_left}, {0x4671, diver_fall_away_right}, {0x46A7, hovering_diver},
      {0x46DA, diver_dash},          {0x46E3, diver_climb},            {0x46F9, diver_pause_or_dive},
      {0x474C, diver_sideways_move}, {0x4791, diver_hover},            {0x4841, diver_hover_frames_left},
      {0x4845, diver_hover_frames_right}, {0x4849, diver_pause}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(hovering_diver_template.address, 0x448F);
  EXPECT_EQ(colour_hovering_diver_set_templates.address, 0x53EB);
  EXPECT_EQ(mono_hovering_diver_set_templates.address, 0x6665);
}

// The entry (its first instruction's bytes also decode as SBC A,(HL) at 4001
// and RST 38 at 4002), the diver's motion tables (the bob of 31 offsets, the
// flee's rise of 15) and hover frames, its template, and the lists of its
// object set on both models, beside 3E:4287, 4291, 42B9, 4539 and 452F and
// ended by the empty template.
TEST(Bank33SharedLayout, DataStandsAsTheGameHasIt) {
  expect_rom_bytes(kBank, {{0x4000, {0x21, 0x9E, 0xFF, 0x2A, 0x66, 0x6F, 0xE9}},
                           {0x4040, {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1,
                                     0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0x80}},
                           {0x40F0, {0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFE, 0xFD, 0x80}},
                           {0x4841, {0x01, 8, 0x00, 8, 0x03, 8, 0x02, 8}}});
  // Every motion table of 4020-40FF ends in the last byte of a 16-byte block.
  for (const uint16_t end : {0x403F, 0x405F, 0x406F, 0x407F, 0x408F, 0x409F, 0x40AF, 0x40BF, 0x40CF, 0x40FF}) {
    EXPECT_EQ(rom_byte(kBank, end), 0x80) << std::hex << end;
  }
  const std::vector<uint8_t> list = {0x8F, 0x44, 0x87, 0x42, 0x91, 0x42, 0xB9, 0x42,
                                     0x39, 0x45, 0x2F, 0x45, 0x7D, 0x42};
  expect_rom_bytes(0x3E, {{0x448F, {0x35, 0x28, 0xEC, 0x00, 0x06, 0x67, 0x61, 0x01, 0xA2, 0x45}},
                          {0x53EB, list},
                          {0x6665, list}});
}

// The callers of the shared routines inside the diver's code, its load of
// frame 9 and its facing bit, whose operand bytes units start on.
TEST(Bank33SharedLayout, InstructionsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {{0x45EE, 0x45F5, 0xCD, 0x4491, "the flee's toggle"},
                                {0x45EE, 0x4614, 0xCD, 0x453B, "the flee's rise"},
                                {0x45EE, 0x4637, 0xCA, 0x4527, "the flee to the left"},
                                {0x45EE, 0x464E, 0xCA, 0x451D, "the flee to the right"},
                                {0x4671, 0x4691, 0x3E, 0x09, "the fall-away's frame 9"},
                                {0x474C, 0x474E, 0xCD, 0x4491, "the sideways toggle"},
                                {0x474C, 0x4771, 0xCA, 0x44CD, "the sideways move left"},
                                {0x474C, 0x4788, 0xCA, 0x44D9, "the sideways move right"}});
  expect_fixed_instructions({{0x4849, 0x485F, 0xCB, "the pause's facing bit"}}, kBank);
  EXPECT_EQ(rom_byte(kBank, 0x4860), 0xFE) << "set 7,(hl)";
  expect_fall_back_in_step(kBank, {{0x4491, 0x4498}, {0x4671, 0x4692}, {0x4849, 0x4860}});
}

// The unit that serves (its own function, or an entry function that hands
// the context to it) an instruction of the share.
std::string unit_serving(uint16_t address) {
  if (address == 0x4693 || address == 0x4695) return "func_33_4692";
  if (address == 0x4865) return "func_33_4860";
  struct Range {
    uint16_t first, last;
    const char* unit;
  };
  for (const Range& r : {Range{0x4000, 0x4006, "body_33_4000"}, {0x4460, 0x4477, "body_33_4421"},
                         {0x4478, 0x4490, "body_33_4478"}, {0x4491, 0x4497, "body_33_4491"},
                         {0x4498, 0x449D, "func_33_4498"}, {0x4501, 0x450A, "body_33_4501"},
                         {0x4531, 0x453A, "body_33_4531"}, {0x455C, 0x457C, "body_33_455c"},
                         {0x457D, 0x45A1, "body_33_457d"}, {0x45A2, 0x45C3, "func_33_45a2"}}) {
    if (address >= r.first && address <= r.last) return r.unit;
  }
  return "body_33_44b5";
}

bool reaches(const std::string& function, const std::string& unit) {
  static std::map<std::string, std::set<uint16_t>> forwarders;
  if (function == unit) return true;
  if (unit.rfind("body_", 0) != 0) return false;
  if (!forwarders.count(unit)) forwarders[unit] = forwarders_of_region(kBank, unit);
  return function.size() == 12 && forwarders[unit].count(uint16_t(std::stoi(function.substr(8), nullptr, 16)));
}

// Every instruction of the entry, the shared routines and the diver is
// dispatched to a function of its unit; the units that start on operand
// bytes serve the instructions after them.
TEST(Bank33SharedLayout, DispatchRowsReachTheUnitsThatHoldThem) {
  struct Run {
    uint16_t first, last;
  };
  for (const Run r : {Run{0x4000, 0x4006}, {0x4460, 0x449D}, {0x44B5, 0x4840}, {0x4849, 0x4865}}) {
    for (uint16_t address = r.first; address <= r.last; address = uint16_t(decode_to(kBank, address, address + 1))) {
      if (address >= 0x449E && address <= 0x44B4) continue;  // the four-frame step
      const std::string function = dispatched_function(kBank, address);
      EXPECT_TRUE(reaches(function, unit_serving(address))) << std::hex << address << " -> " << function;
    }
  }
  for (const uint16_t address : {0x4498, 0x4499, 0x449A, 0x449C, 0x449D}) {
    EXPECT_EQ(dispatched_function(kBank, address), "func_33_4498") << std::hex << address;
  }
  for (const uint16_t address : {0x4692, 0x4693, 0x4695}) {
    EXPECT_EQ(dispatched_function(kBank, address), "func_33_4692") << std::hex << address;
  }
  for (const uint16_t address : {0x4860, 0x4862, 0x4864, 0x4865}) {
    EXPECT_EQ(dispatched_function(kBank, address), "func_33_4860") << std::hex << address;
  }
}

// The entry functions of the units, each handing the context to its unit.
TEST(Bank33SharedLayout, EntryFunctionsReachTheirUnits) {
  struct Stubs {
    const char* unit;
    std::vector<uint16_t> addresses;
  };
  const std::vector<uint16_t> diver_stubs = {
      0x44B5, 0x44B6, 0x44C1, 0x44C2, 0x44CA, 0x44CD, 0x44CE, 0x44D9, 0x44DA, 0x44E5, 0x44EA, 0x44ED, 0x44F0,
      0x44F2, 0x44F7, 0x44FA, 0x44FC, 0x450B, 0x4513, 0x4517, 0x4518, 0x451D, 0x4521, 0x4522, 0x4527, 0x452C,
      0x453B, 0x453E, 0x4543, 0x454C, 0x454E, 0x45C4, 0x45C5, 0x45CD, 0x45D1, 0x45DC, 0x45E0, 0x45EA, 0x45EE,
      0x45EF, 0x4609, 0x460E, 0x4626, 0x4628, 0x463E, 0x4642, 0x464F, 0x465D, 0x4669, 0x4671, 0x4678, 0x4696,
      0x4698, 0x46A7, 0x46C0, 0x46C4, 0x46C6, 0x46CD, 0x46DB, 0x46E0, 0x46E4, 0x46EA, 0x46EE, 0x46FA, 0x46FE,
      0x4700, 0x4704, 0x470F, 0x4718, 0x471A, 0x4720, 0x4721, 0x4722, 0x4723, 0x4727, 0x472A, 0x472E, 0x4734,
      0x4737, 0x473A, 0x473E, 0x473F, 0x4740, 0x4741, 0x4744, 0x4745, 0x4746, 0x4747, 0x474A, 0x474E, 0x4765,
      0x4778, 0x4779, 0x477C, 0x477E, 0x477F, 0x4781, 0x4784, 0x478F, 0x4790, 0x4791, 0x4792, 0x4794, 0x4798,
      0x479A, 0x47A0, 0x47A2, 0x47AC, 0x47C0, 0x47C3, 0x47C6, 0x47C8, 0x47C9, 0x47CB, 0x47CD, 0x47D5, 0x47E0,
      0x47E1, 0x47E3, 0x47EA, 0x47EE, 0x47F0, 0x47FA, 0x47FC, 0x47FD, 0x480D, 0x4821, 0x4833, 0x483E, 0x4841,
      0x4842, 0x4845, 0x4849, 0x4851, 0x4854, 0x4859};
  for (const Stubs& t : {Stubs{"body_33_4000", {0x4000, 0x4001, 0x4002, 0x4006}},
                         {"body_33_4421", {0x4421, 0x443C, 0x4447, 0x4460, 0x4470}},
                         {"body_33_4478", {0x4478, 0x447B, 0x448E}},
                         {"body_33_4491", {0x4491, 0x4497}},
                         {"body_33_4501", {0x4501, 0x4506}},
                         {"body_33_4531", {0x4531, 0x4536}},
                         {"body_33_455c", {0x455C, 0x4564, 0x456D, 0x457A}},
                         {"body_33_457d", {0x457D, 0x4586, 0x4592, 0x459B}},
                         {"body_33_44b5", diver_stubs}}) {
    const std::set<uint16_t> forwarders = forwarders_of_region(kBank, t.unit);
    for (const uint16_t address : t.addresses) EXPECT_EQ(forwarders.count(address), 1u) << t.unit << " " << std::hex << address;
  }
  const std::set<uint16_t> defined = generated_functions_of_bank(kBank, " {");
  for (const uint16_t own : {0x4498, 0x45A2, 0x4692, 0x4860}) EXPECT_EQ(defined.count(own), 1u) << std::hex << own;
}

}  // namespace
