// Where the instructions of the slides (08:4DF1-4FB5) and the knock-away
// flights (08:4B78-4C1D) lie: the entries and calls other code relies on,
// the translations that start on operand bytes, the functions the dispatch
// tables name for the addresses the far jumps and the second translations
// take, and the knock-away step tables.

#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x08;
constexpr uint8_t CALL = 0xCD, JP = 0xC3, JP_NZ = 0xC2, JR_Z = 0x28, LD_BC = 0x01, LD_A_N = 0x3E, LDH_N_A = 0xE0,
                  DEC_HL = 0x35;

// The far jumps' targets, the pushed states' passage into their steps, the
// block queries, the child spawns and the jumps to the shared tail; the left
// slide's body starts on the last operand byte of the plain fall's jump at
// 4DEE.
TEST(SlidesAndKnockAwayLayout, EntriesCallsAndTailsStartWhereOtherCodeFindsThem) {
  expect_fixed_operands(kBank, {
      {0x4DF1, 0x4DF4, JP_NZ, 0x4E05, "pushed left: into the slide step"},
      {0x4DF1, 0x4E02, JP, restore_saved_bank, "pushed left: the pause's tail"},
      {0x4E05, 0x4E19, CALL, query_block_mode_10, "slide left: the wall probe"},
      {0x4E05, 0x4E56, CALL, query_block_mode_01, "slide left: the ground probe"},
      {0x4E05, 0x4E8A, CALL, query_block_mode_04, "slide left: the left edge"},
      {0x4E05, 0x4E98, CALL, query_block_mode_04, "slide left: the right edge"},
      {0x4E05, 0x4ED3, JP, restore_saved_bank, "slide left: the tail"},
      {0x4ED6, 0x4ED9, JP_NZ, 0x4EEA, "pushed right: into the slide step"},
      {0x4EEA, 0x4EFD, CALL, query_block_mode_10, "slide right: the wall probe"},
      {0x4EEA, 0x4F3A, CALL, query_block_mode_01, "slide right: the ground probe"},
      {0x4EEA, 0x4F6E, CALL, query_block_mode_04, "slide right: the right edge"},
      {0x4EEA, 0x4F7C, CALL, query_block_mode_04, "slide right: the left edge"},
      {0x4EEA, 0x4FB5, JP, restore_saved_bank, "slide right: the tail"},
      {0x4B78, 0x4B80, LD_BC, pickup_template, "knock right: the pickup"},
      {0x4B78, 0x4B83, CALL, spawn_child_object, "knock right: the child spawn"},
      {0x4B78, 0x4BC1, JR_Z, 0x4BC4, "knock right: the step's sign"},
      {0x4B78, 0x4BC4, LD_A_N, 0x81, "knock right: out of contact"},
      {0x4B78, 0x4BC6, LDH_N_A, 0x9C, "knock right: the pre-step"},
      {0x4B78, 0x4BC8, JP, restore_saved_bank, "knock right: the tail"},
      {0x4BCB, 0x4BD3, LD_BC, pickup_template, "knock left: the pickup"},
      {0x4BCB, 0x4BD6, CALL, spawn_child_object, "knock left: the child spawn"},
      {0x4BCB, 0x4C14, JR_Z, 0x4C17, "knock left: the step's sign"},
      {0x4BCB, 0x4C19, LDH_N_A, 0x9C, "knock left: the pre-step"},
      {0x4BCB, 0x4C1B, JP, restore_saved_bank, "knock left: the tail"},
  });
  expect_fixed_instructions({{0x4B78, 0x4BC3, DEC_HL, "knock right: the upward step's borrow"},
                             {0x4BCB, 0x4C16, DEC_HL, "knock left: the upward step's borrow"}},
                            kBank);
  expect_straight_runs(kBank, {
      {0x4DEE, {0x4DF1, 0x4DF7, 0x4DFA, 0x4E05}, {0x4DF0}},
      {0x4E05, {0x4E1C, 0x4E59, 0x4E8D, 0x4E9B}, {0x4E06, 0x4ECD, 0x4ED4}},
      {0x4ED6, {0x4EEA, 0x4EFA, 0x4F00, 0x4F3D, 0x4F71, 0x4F7F, 0x4FB0}, {0x4FB6}},
      {0x4B78, {0x4B7B, 0x4B7E, 0x4B86, 0x4BAF}, {0x4BC2, 0x4BC5}},
      {0x4BCB, {0x4BCD, 0x4BD1, 0x4BD9, 0x4BEA, 0x4BFA, 0x4C02, 0x4C0B}, {0x4C15, 0x4C18}},
  });
  // The translations that begin on operand bytes fall back in step.
  expect_fall_back_in_step(kBank, {{0x4DEE, 0x4DF0}, {0x4E05, 0x4E06}, {0x4E05, 0x4ECD}, {0x4E05, 0x4ED4}, {0x4ED6, 0x4FB6},
                                   {0x4B78, 0x4BC2}, {0x4BCB, 0x4C15}});
}

// The far jumps into the slide steps go to the pushed states' entries, whose
// bodies resume there; the last instructions of the flight to the right go to
// the second translation that starts on its last branch's operand, those of
// the flight to the left to the function that starts on its own.
TEST(SlidesAndKnockAwayLayout, DispatchRowsNameTheEntriesThatHoldEachAddress) {
  struct Row {
    uint16_t address;
    const char* function;
  };
  const Row rows[] = {
      {0x4DF1, "func_08_4df1"}, {0x4E05, "func_08_4df1"}, {0x4ED6, "func_08_4ed6"}, {0x4EEA, "func_08_4ed6"},
      {0x4B78, "func_08_4b78"}, {0x4B86, "func_08_4b86"}, {0x4BC3, "func_08_4bc3"}, {0x4BC4, "func_08_4bc3"},
      {0x4BC5, "func_08_4bc2"}, {0x4BC6, "func_08_4bc2"}, {0x4BC8, "func_08_4bc2"}, {0x4BCB, "func_08_4bcb"},
      {0x4BD9, "func_08_4bd9"}, {0x4C19, "func_08_4c15"}, {0x4C1B, "func_08_4c15"},
  };
  for (const Row& r : rows) EXPECT_EQ(dispatched_function(kBank, r.address), r.function) << std::hex << r.address;
  struct Forwarders {
    const char* body;
    std::set<uint16_t> entries;
  };
  const Forwarders bodies[] = {
      {"body_08_4df0", {0x4DF0, 0x4DF1, 0x4DF7, 0x4DFA, 0x4E06, 0x4ECD}},
      {"body_08_4ed4", {0x4ED4, 0x4ED6, 0x4EFA, 0x4FB0}},
      {"body_08_48a4", {0x4B78, 0x4B7B, 0x4B7E, 0x4B86, 0x4BAF, 0x4BC3}},
      {"body_08_4bc2", {0x4BC2, 0x4BCB, 0x4BCD, 0x4BD1, 0x4BD9, 0x4BEA, 0x4BFA, 0x4C02, 0x4C0B}},
  };
  for (const Forwarders& f : bodies) {
    const std::set<uint16_t> found = forwarders_of_region(kBank, f.body);
    for (const uint16_t entry : f.entries) EXPECT_TRUE(found.count(entry)) << f.body << " " << std::hex << entry;
  }
}

// The knock-away tables 08:41C0 and 08:41E0: 31 steps each, then the marker.
TEST(SlidesAndKnockAwayLayout, KnockAwayStepTables) {
  const std::vector<int8_t> normal = {-7, -6, -5, -4, -3, -3, -2, -2, -1, -1, 0, 0, 0, 0, 0, 0,
                                      0,  1,  0,  1,  2,  2,  3,  2,  3,  3,  4, 4, 5, 6, 7};
  const std::vector<int8_t> heavy = {-4, -3, -3, -3, -2, -2, -1, -1, -1, 0, 0, 1, 0, 1, 0, 1,
                                     1,  2,  1,  2,  2,  3,  3,  3,  4,  5, 6, 7, 8, 9, 10};
  for (const auto& [table, steps] : {std::pair{0x41C0, normal}, std::pair{0x41E0, heavy}}) {
    for (size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(int8_t(rom_byte(kBank, table + i)), steps[i]) << std::hex << table << " + " << i;
    }
    EXPECT_EQ(rom_byte(kBank, table + 31u), 0x80) << std::hex << table;
  }
}

}  // namespace
