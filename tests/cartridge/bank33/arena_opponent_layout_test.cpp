// What stands where other code relies on it for the arena opponent of type
// 0x39 (template 3E:45D9) in bank 33: its handlers' labels, the calls and
// jumps of the bank's shared steps and of the home bank that the game fixes,
// the operand bytes that units start on, the units and entry stubs that the
// dispatch reaches, its tables, its template and its frames.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;

TEST(ArenaOpponentLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x5C71, arena_opponent_init},      {0x5C89, arena_opponent_wait},
      {0x5CA3, arena_opponent_pause},     {0x5CDB, arena_opponent_descent},
      {0x5CFF, arena_opponent_bobbing},   {0x5D17, arena_opponent_touch},
      {0x5D2C, arena_opponent_stomp},     {0x5D30, arena_opponent_hit},
      {0x5D5B, arena_opponent_fight},     {0x5D72, arena_opponent_fight.substate},
      {0x5D87, arena_opponent_patrol_restart}, {0x5D92, arena_opponent_patrol},
      {0x5E02, arena_opponent_drop},      {0x5E42, arena_opponent_rest},
      {0x5E66, arena_opponent_rise},      {0x5E75, arena_opponent_stunned},
      {0x5EC8, arena_opponent_retreat},   {0x5FB2, arena_opponent_top_wait},
      {0x5FEC, arena_opponent_sink},      {0x5FFF, arena_opponent_pushed},
      {0x601F, arena_opponent_defeat_rise}, {0x6056, arena_opponent_defeat_fall},
      {0x609A, arena_opponent_bob_step},  {0x60BE, arena_opponent_frame_cycle},
      {0x40D0, arena_opponent_drop_steps}, {0x4130, arena_opponent_sway_steps}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(arena_opponent_template.bank, 0x3E);
  EXPECT_EQ(arena_opponent_template.address, 0x45D9);
}

// Every call and jump of the shared steps in the range, the slot count at
// 5FC7 and the main handler's jump into the touch check.
TEST(ArenaOpponentLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x5C71, 0x5C86, 0xC3, 0x44B5, "the set-up's lift"},
      {0x5CDB, 0x5CEC, 0xC2, 0x44E5, "the descent"},
      {0x5D5B, 0x5D6E, 0x28, 0x5D17, "the touch check"},
      {0x5D92, 0x5DD9, 0xC2, 0x44D9, "the patrol to the right"},
      {0x5D92, 0x5DDC, 0xC3, 0x44CD, "the patrol to the left"},
      {0x5E02, 0x5E22, 0xC3, 0x453B, "the drop"},
      {0x5E66, 0x5E72, 0xC3, 0x44ED, "the rise"},
      {0x5EC8, 0x5EF2, 0xC2, 0x44ED, "the retreat"},
      {0x5FB2, 0x5FC7, 0xCD, 0x3863, "the slot count"},
      {0x5FEC, 0x5FFC, 0xC3, 0x44E5, "the sink"},
      {0x5FFF, 0x6019, 0xDA, 0x44CD, "the push to the left"},
      {0x5FFF, 0x601C, 0xC3, 0x44D9, "the push to the right"},
      {0x601F, 0x6047, 0xC3, 0x44ED, "the defeat's rise"},
      {0x6056, 0x6093, 0xC3, 0x44E5, "the defeat's fall"},
  });
  expect_fixed_instructions({{0x5D5B, 0x5D74, 0xEF, "the substate dispatch"}}, kBank);
}

// The touch check starts with XOR A; its unit's named start 5D1F is the
// operand of a load, a subtract with carry when decoded; the units named
// after operand bytes fall back in step at the entries they serve.
TEST(ArenaOpponentLayout, UnitsOnOperandBytesFallBackInStep) {
  EXPECT_EQ(rom_byte(kBank, 0x5D17), 0xAF);
  const uint8_t operand = rom_byte(kBank, 0x5D1F);
  EXPECT_TRUE((operand & 0xF8) == 0x98 || operand == 0xDE) << std::hex << int(operand);
  expect_straight_runs(kBank, {{0x5D17, {0x5D18, 0x5D20, 0x5D29, 0x5D2B, 0x5D2C, 0x5D30}, {0x5D1F, 0x5D28, 0x5D2A}},
                               {0x5D92, {0x5DFD, 0x5DFF, 0x5E01, 0x5E02}, {0x5DFE}},
                               {0x5E02, {0x5E3F, 0x5E42}, {0x5E3E}},
                               {0x5E42, {0x5E63, 0x5E65, 0x5E66}, {0x5E62}},
                               {0x5E75, {0x5EC5, 0x5EC7, 0x5EC8}, {0x5EC4}},
                               {0x60BE, {0x60D3, 0x60D4}, {0x60D2}}});
  expect_fall_back_in_step(kBank, {{0x5D17, 0x5D1F}, {0x5D17, 0x5D28}, {0x5D17, 0x5D2A}, {0x5D92, 0x5DFE},
                                   {0x5E42, 0x5E62}, {0x5E75, 0x5EC4}, {0x60BE, 0x60D2}});
}

// Each unit of the range with the entry stubs its dispatch rows use, the
// shared body's stubs for the rest of the range, and the units that serve the
// entries after an operand byte.
TEST(ArenaOpponentLayout, EveryStubReachesItsUnit) {
  struct Unit {
    std::string body;
    std::vector<uint16_t> stubs;
  };
  const std::vector<Unit> units = {
      {"body_33_5ca3", {0x5CA3, 0x5CC3, 0x5CCD}},
      {"body_33_5cff", {0x5CFF, 0x609A, 0x609F, 0x60AE, 0x60B0}},
      {"body_33_5d1f", {0x5D1F, 0x5D20, 0x5D2C, 0x5D30, 0x5D3E, 0x5D4F, 0x5D5B, 0x5D68}},
      {"body_33_5e3e", {0x5E3E, 0x5E42, 0x5E45, 0x5E75, 0x5E76, 0x5EAE, 0x5EC3}},
      {"body_33_5fb2", {0x5FB2, 0x5FB3, 0x5FC0, 0x5FC3, 0x5FC4, 0x5FC7, 0x5FCA}},
      {"body_33_60be", {0x60BE, 0x60C3, 0x60C6, 0x60C8, 0x60C9, 0x60CD}},
      {"body_33_44b5",
       {0x5C71, 0x5CDB, 0x5CEA, 0x5D86, 0x5D87, 0x5D92, 0x5D93, 0x5DC6, 0x5DCD, 0x5DE0, 0x5DE6, 0x5DEA, 0x5E02,
        0x5E03, 0x5E0A, 0x5E26, 0x5E35, 0x5E66, 0x5E67, 0x5E68, 0x5EC8, 0x5EC9, 0x5ECB, 0x5ECD, 0x5EDF, 0x5EEA,
        0x5F03, 0x5F12, 0x5F1E, 0x5F20, 0x5F2A, 0x5F37, 0x5F3C, 0x5F3D, 0x5F40, 0x5F54, 0x5F80, 0x5F83, 0x5F87,
        0x5F8F, 0x5F90, 0x5F91, 0x5F93, 0x5F9A, 0x5FA0, 0x5FAF, 0x5FEC, 0x5FED, 0x5FFA, 0x5FFF, 0x6000, 0x601F,
        0x602E, 0x603E, 0x6041, 0x604A, 0x6056, 0x606E, 0x607F, 0x608B, 0x608E, 0x6096}},
  };
  for (const Unit& unit : units) {
    const std::set<uint16_t> stubs = forwarders_of_region(kBank, unit.body);
    for (const uint16_t stub : unit.stubs) EXPECT_TRUE(stubs.count(stub)) << unit.body << " " << std::hex << stub;
  }
  const std::map<uint16_t, std::string> served = {
      {0x5D17, "func_33_5d68"}, {0x5D2B, "func_33_5d2a"}, {0x5DFF, "func_33_5dfe"}, {0x5E01, "func_33_5dfe"},
      {0x5E63, "func_33_5e62"}, {0x5E65, "func_33_5e62"}, {0x5EC5, "func_33_5ec4"}, {0x5EC7, "func_33_5ec4"},
      {0x60D3, "func_33_60d2"}, {0x60D4, "func_33_60d2"}};
  for (const auto& [address, function] : served) EXPECT_EQ(dispatched_function(kBank, address), function) << std::hex << address;
  for (uint32_t at = 0x5C89; at <= 0x5CA2; at = decode_to(kBank, at, at + 1)) {
    EXPECT_EQ(dispatched_function(kBank, int(at)), "func_33_5c89") << std::hex << at;
  }
}

// Every instruction of the handlers, decoded from each routine's start, has
// a dispatch row: nothing of the range falls back to the interpreter.
TEST(ArenaOpponentLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{{0x5C71, 0x5D74}, {0x5D87, 0x60D4}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

// The substate table, the drop (25 frames hanging, then 1-5 and 7 pixels a
// frame) and the sway after the last hit, 143 offsets in nine blocks of 16.
TEST(ArenaOpponentLayout, TablesHoldTheGamesBytes) {
  std::vector<uint8_t> substates;
  for (const uint16_t routine : {0x5D92, 0x5E02, 0x5E42, 0x5E66, 0x5E75, 0x5EC8, 0x5FB2, 0x5FEC, 0x5FFF}) {
    substates.push_back(uint8_t(routine));
    substates.push_back(uint8_t(routine >> 8));
  }
  EXPECT_EQ(rom_bytes_of(kBank, 0x5D75, substates.size()), substates);
  std::vector<uint8_t> drop(25, 0);
  for (const uint8_t step : {1, 2, 3, 4, 5, 7, 0x80}) drop.push_back(step);
  EXPECT_EQ(rom_bytes_of(kBank, 0x40D0, drop.size()), drop);
  std::vector<uint8_t> sway = {1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
  for (int swing = 0; swing < 4; ++swing) {
    for (const int speed : {1, 2, 3, 4, 3, 2, 1, 0}) sway.insert(sway.end(), 4, uint8_t(swing % 2 ? speed : -speed));
  }
  sway.back() = 0x80;
  ASSERT_EQ(sway.size(), 144u);
  EXPECT_EQ(rom_bytes_of(kBank, 0x4130, sway.size()), sway);
}

// The template, and frames 0x00-0x0D of its frame table in both sprite
// banks, each the outline that the diver's frames show.
TEST(ArenaOpponentLayout, TemplateAndFramesHoldTheirBytes) {
  expect_rom_bytes(0x3E, {{0x45D9, {0x39, 0xA8, 0xD8, 0x00, 0x05, 0xC7, 0x5A, 0x15, 0x71, 0x5C}}});
  for (const int bank : {0x2F, 0x39}) {
    for (uint16_t frame = 0; frame < 14; ++frame) {
      EXPECT_EQ(rom_word(bank, 0x5AC7u + 2u * frame), rom_word(bank, 0x6167)) << std::hex << bank << " " << frame;
    }
  }
}

}  // namespace
