// Where bank 09 keeps the scripts of the opening's scenes 2 to 7: the entries
// that the action steps call, the dispatch forms, the script tables byte for
// byte, the motion data between the routines and the translated units.

#include <algorithm>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x09;

TEST(OpeningScenesLayout, EntriesWhereTheActionStepsCallThem) {
  expect_labels_at(kBank, {{0x5692, run_opening_scene5_script},
                           {0x5771, add_2_to_byte},
                           {0x5772, add_1_to_byte},
                           {0x5774, opening_first_arc},
                           {0x57D8, run_opening_scene3_script},
                           {0x58A1, run_opening_scene3_reaction},
                           {0x58ED, run_opening_scene2_script},
                           {0x597B, step_opening_stack},
                           {0x5987, opening_stack_steps},
                           {0x59B1, end_opening_scene},
                           {0x59B9, run_opening_scene4_script},
                           {0x59D2, run_opening_scene6_script},
                           {0x5A2E, opening_run_up},
                           {0x5A4D, end_opening_scene6},
                           {0x5A52, run_opening_scene7_timer}});
}

// Each script counts its timer (LD HL / INC (HL) / LD A / RST 28) 8 bytes
// before its table; scene 3's runs its reaction first (11 bytes); the
// reaction tests w_scene_busy AND $0E (10 bytes).
TEST(OpeningScenesLayout, DispatchFormsBeforeTheirTables) {
  const std::vector<uint8_t> count_script2 = {0x21, 0x15, 0xD1, 0x34, 0xFA, 0x14, 0xD1, 0xEF};
  for (const uint16_t script : {0x5692, 0x58ED, 0x59B9, 0x59D2}) {
    EXPECT_EQ(rom_bytes_of(kBank, script, 8), count_script2) << std::hex << script;
  }
  expect_rom_bytes(kBank, {{0x57D8, {0xCD, 0xA1, 0x58, 0x21, 0x15, 0xD1, 0x34, 0xFA, 0x14, 0xD1, 0xEF}},
                           {0x58A1, {0xFA, 0x22, 0xD0, 0xE6, 0x0E, 0xC8, 0xFA, 0x20, 0xD1, 0xEF}}});
}

TEST(OpeningScenesLayout, ScriptTablesNameTheirStates) {
  struct Table {
    uint16_t address;
    std::vector<uint16_t> targets;
  };
  const Table tables[] = {
      {0x58F5,
       {0x4200, 0x5913, 0x591C, 0x4200, 0x592B, 0x5934, 0x5944, 0x41F7, 0x595E, 0x5966, 0x41F7, 0x5999, 0x59A2,
        0x4200, 0x59B1}},
      {0x57E3, {0x4200, 0x581B, 0x5824, 0x4200, 0x5833, 0x4200, 0x583C, 0x5850, 0x5858, 0x4200,
                0x5833, 0x4200, 0x583C, 0x5866, 0x5858, 0x4200, 0x5833, 0x4200, 0x583C, 0x586E,
                0x5858, 0x41F7, 0x5876, 0x587E, 0x41F7, 0x5886, 0x588F, 0x5898}},
      {0x58AB, {0x58B1, 0x58C2, 0x58E0}},
      {0x59C1, {0x4209, 0x59C9, 0x421B, 0x59B1}},
      {0x569A,
       {0x4200, 0x56B8, 0x56C3, 0x56D5, 0x56F2, 0x570F, 0x5727, 0x41F7, 0x5739, 0x4200, 0x5742, 0x41F7, 0x5760,
        0x5769, 0x59B1}},
      {0x59DA, {0x4212, 0x59E6, 0x5A0D, 0x5A3E, 0x421B, 0x5A4D}},
  };
  for (const Table& table : tables) {
    EXPECT_EQ(rom_byte(kBank, table.address - 1u), 0xEF) << "RST 28 before " << std::hex << table.address;
    for (size_t i = 0; i < table.targets.size(); ++i) {
      EXPECT_EQ(rom_word(kBank, table.address + 2 * i), table.targets[i]) << std::hex << table.address << " " << i;
    }
    const uint16_t after = uint16_t(table.address + 2 * table.targets.size());
    EXPECT_NE(std::find(table.targets.begin(), table.targets.end(), after), table.targets.end())
        << "a state routine follows " << std::hex << table.address;
  }
}

// Every state routine starts an instruction on the straight run from the one
// before it; the data ends where the routine after it begins.
TEST(OpeningScenesLayout, StatesAndCallsStartInstructions) {
  expect_instruction_starts(kBank, 0x56B8, {0x56C3, 0x56D5, 0x56F2, 0x570F, 0x5727, 0x5739, 0x5742, 0x575A, 0x5760,
                                            0x5769, 0x5771, 0x5772, 0x5774});
  expect_instruction_starts(kBank, 0x581B, {0x5824, 0x5833, 0x583C, 0x5850, 0x5858, 0x5866, 0x586E, 0x5876, 0x587E,
                                            0x5886, 0x588F, 0x5898, 0x58A1});
  expect_instruction_starts(kBank, 0x58B1, {0x58C2, 0x58E0, 0x58ED});
  expect_instruction_starts(kBank, 0x5913, {0x591C, 0x592B, 0x5934, 0x5944, 0x595E, 0x5966, 0x597B, 0x5987});
  expect_instruction_starts(kBank, 0x5999, {0x59A2, 0x59B1, 0x59B9});
  expect_instruction_starts(kBank, 0x59C9, {0x59D2});
  expect_instruction_starts(kBank, 0x59E6, {0x5A0D, 0x5A2E});
  expect_instruction_starts(kBank, 0x5A3E, {0x5A4D, 0x5A52, 0x5A61});
  expect_fixed_operands(kBank, {{0x597B, 0x5983, 0xCD, 0x3C00, "the stack's motion step"},
                                {0x597B, 0x597E, 0x11, 0x5999, "the stack's steps end"},
                                {0x56D5, 0x56D8, 0x11, 0x5788, "the first arc's end"},
                                {0x56F2, 0x56F5, 0x11, 0x57AC, "the second arc's end"},
                                {0x570F, 0x5712, 0x11, 0x57C8, "the third arc's end"},
                                {0x5742, 0x5745, 0x11, 0x57D8, "the hop's end"},
                                {0x5A0D, 0x5A16, 0x11, 0x5A3E, "the run-up's end"},
                                {0x5A0D, 0x5A19, 0xCD, 0x4116, "the run-up's pair step"}});
}

// The motion data as the scenes read it: the stack's hop ends where it rose
// from, each of scene 5's arcs and its hop rises first and lands where it
// took off, and the run-up moves only up and left.
TEST(OpeningScenesLayout, MotionDataLandsWhereItTookOff) {
  struct Steps {
    uint16_t from;
    size_t count;
  };
  for (const Steps& t : {Steps{0x5987, 18}, {0x5774, 20}, {0x5788, 36}, {0x57AC, 28}, {0x57C8, 16}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.from);
    const std::vector<uint8_t> bytes = rom_bytes_of(kBank, t.from, t.count);
    int height = 0, top = 0;
    for (const uint8_t b : bytes) top = std::min(top, height += int8_t(b));
    EXPECT_LT(top, 0) << "rises";
    EXPECT_EQ(height, 0) << "lands";
  }
  for (uint16_t pair = 0x5A2E; pair < 0x5A3E; pair += 2) {
    EXPECT_LE(int8_t(rom_byte(kBank, pair)), 0) << std::hex << pair;
    EXPECT_LT(int8_t(rom_byte(kBank, pair + 1u)), 0) << std::hex << pair;
  }
}

TEST(OpeningScenesLayout, TranslatedRegions) {
  expect_translated_regions(kBank, {
                                       {"body", 0x5771, {0x5772}},
                                       {"body", 0x5788, {0x57AC, 0x57C8, 0x57D8}},
                                       {"body", 0x5898, {0x59B1}},
                                       {"body", 0x58A1, {}},
                                       {"body", 0x597B, {}},
                                       {"body", 0x59B9, {}},
                                       {"body", 0x5A4D, {}},
                                       {"body", 0x5A52, {}},
                                       {"body", 0x4059, {0x5692, 0x56B8, 0x5742, 0x575A, 0x5769, 0x581B, 0x588F,
                                                         0x58B1, 0x58ED, 0x5966, 0x5999, 0x59C9, 0x59D2, 0x59E6,
                                                         0x5A0D, 0x5A3E}},
                                   });
}

}  // namespace
