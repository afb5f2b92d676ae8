// What stands where other code relies on it for the arena charger of type
// 0x3D between its charges and after its crashes: its handlers and substate
// routines, the calls and jumps of the bank's shared steps in them, its
// motion tables, the units and entry stubs that the dispatch reaches.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/unit_stubs.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3;

TEST(ArenaChargerMovesLayout, RoutinesStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x6BBB, arena_charger_wait},   {0x6BED, arena_charger_stamp_start}, {0x6C0D, arena_charger_jump},
      {0x6C36, arena_charger_stamp},  {0x6CB1, arena_charger_fall},        {0x6D1B, arena_charger_return},
      {0x6DA1, arena_charger_defeat}, {0x6DDC, arena_charger_hidden},      {0x6DF5, arena_charger_rise},
      {0x6E18, arena_charger_hover},  {0x6E3D, arena_charger_hop},         {0x6E5B, arena_charger_palette_change},
      {0x41C0, arena_charger_fall_steps}, {0x41E0, arena_charger_return_steps},
      {0x4200, arena_charger_rise_steps}, {0x4220, arena_charger_jump_steps},
      {0x43E0, arena_charger_stamp_steps}, {0x43F0, arena_charger_hop_steps}};
  expect_labels_at(kBank, labels);
}

// Every call and jump of the bank's shared steps in these routines, and the
// wait for an HBlank before the colour change.
TEST(ArenaChargerMovesLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x6BBB, 0x6BC2, kCall, 0x4491, "the wait's frames"},
      {0x6C0D, 0x6C1D, kCall, 0x4460, "the jump's frame pairs"},
      {0x6C0D, 0x6C33, kJump, 0x453B, "the jump's motion"},
      {0x6C36, 0x6C49, kCall, 0x4460, "the stamp's frame pairs"},
      {0x6C36, 0x6C76, kCall, 0x4527, "the lurch left"},
      {0x6C36, 0x6C7F, kCall, 0x451D, "the lurch right"},
      {0x6C36, 0x6C85, kJump, 0x453B, "the stamp's hop"},
      {0x6CB1, 0x6CBA, kJump, 0x453B, "the fall"},
      {0x6D1B, 0x6D1D, kCall, 0x4491, "the return's frames"},
      {0x6D1B, 0x6D6B, kCall, 0x4513, "the drift left"},
      {0x6D1B, 0x6D70, kCall, 0x450B, "the drift right"},
      {0x6D1B, 0x6D99, kJump, 0x453B, "the leap"},
      {0x6DF5, 0x6DF7, kCall, 0x4491, "the rise's frames"},
      {0x6DF5, 0x6E02, kJump, 0x453B, "the rise"},
      {0x6E18, 0x6E20, kJump, 0x4491, "the hover's frames"},
      {0x6E3D, 0x6E54, kJump, 0x453B, "the hop"},
      {0x6E5B, 0x6E6C, kCall, 0x1763, "the wait for an HBlank"},
  });
  EXPECT_EQ(rom_byte(kBank, 0x6D9D), 0x10) << "the operand that decodes as a stop";
}

TEST(ArenaChargerMovesLayout, MotionTablesHoldTheGamesOffsets) {
  const auto run = [](int offset, int times) { return std::vector<uint8_t>(size_t(times), uint8_t(offset)); };
  const auto join = [](std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    all.push_back(0x80);
    return all;
  };
  const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> tables = {
      {0x41C0, join({run(0, 27), {2, 4, 8, 16}})},
      {0x41E0, join({run(-3, 18), run(-2, 4), run(-1, 2), {1, 2, 3, 3, 3, 4, 0}})},
      {0x4200, join({run(-3, 18), run(-2, 4), run(-1, 2), run(0, 7)})},
      {0x4220, join({run(-5, 3), run(-4, 3), run(-3, 2), run(-2, 2), run(-1, 3), run(0, 13), {1, 2, 3, 4, 5}})},
      {0x43E0, join({{0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0}})},
      {0x43F0, join({{0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0, 0, 1, 1, 1, 2, 3, 4}})}};
  for (const auto& [address, bytes] : tables) {
    EXPECT_EQ(rom_bytes_of(kBank, address, bytes.size()), bytes) << std::hex << address;
  }
}

// The units that start on an operand byte fall back in step at once, on
// the instructions whose addresses they serve.
TEST(ArenaChargerMovesLayout, UnitsOnOperandBytesFallBackInStep) {
  expect_fall_back_in_step(kBank, {{0x6BED, 0x6BF1}, {0x6BED, 0x6BF6}, {0x6CFD, 0x6D01}, {0x6E2C, 0x6E39}});
}

TEST(ArenaChargerMovesLayout, EveryStubReachesItsUnit) {
  const std::vector<UnitStubs> units = {
      {"body_33_4491", {0x6E18, 0x6E23, 0x6E2A, 0x6E2E}},
      {"body_33_6e5b", {0x6E5B, 0x6E5C, 0x6E6E}},
      {"body_33_44b5",
       {0x6BBB, 0x6BBC, 0x6BC2, 0x6BC3, 0x6BCD, 0x6BCE, 0x6BE5, 0x6C0D, 0x6C0E, 0x6C11, 0x6C13, 0x6C19, 0x6C1E,
        0x6C34, 0x6C36, 0x6C45, 0x6C64, 0x6C79, 0x6C7C, 0x6CB1, 0x6CB2, 0x6CBE, 0x6CCD, 0x6CD6, 0x6D0D, 0x6D18,
        0x6D1B, 0x6D1C, 0x6D20, 0x6D28, 0x6D31, 0x6D3E, 0x6D4D, 0x6D61, 0x6D74, 0x6D76, 0x6D82, 0x6D84, 0x6D8C,
        0x6DA1, 0x6DA2, 0x6DB6, 0x6DBF, 0x6DD2, 0x6DF5, 0x6E05, 0x6E3D, 0x6E3E, 0x6E47, 0x6E4B, 0x6E4C}},
  };
  expect_stubs_reach_their_units(kBank, units);
  // The units of their own, those that start on an operand byte taking the
  // dispatch of what follows it.
  expect_dispatched_to(kBank, {{0x6BF2, 0x6BF5, "func_33_6bf1"}, {0x6BF7, 0x6C0C, "func_33_6bf6"},
                          {0x6D02, 0x6D0B, "func_33_6d01"}, {0x6DA0, 0x6DA0, "func_33_6d9d"},
                          {0x6DDC, 0x6DF4, "func_33_6ddc"}, {0x6E3A, 0x6E3C, "func_33_6e39"},
                          {0x6E5D, 0x6E6C, "func_33_6e5c"}, {0x6E6F, 0x6E7A, "func_33_6e6e"}});
}

// Every instruction of the routines, decoded from each entry, has a dispatch
// row: nothing of the range falls back to the interpreter.
TEST(ArenaChargerMovesLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x6BBB, 0x6BEB}, {0x6BED, 0x6C0C}, {0x6C0D, 0x6C87}, {0x6CB1, 0x6D1A}, {0x6D1B, 0x6DA0},
           {0x6DA1, 0x6DDB}, {0x6DDC, 0x6DF4}, {0x6DF5, 0x6E17}, {0x6E18, 0x6E3C}, {0x6E3D, 0x6E5A},
           {0x6E5B, 0x6E7A}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

}  // namespace
