// What stands where other code relies on it for the bomber of type 0x3F in
// bank 33: its handlers' labels and continuations, the calls and jumps of
// the bank's shared steps, of the home bank's spawns and of the routines
// others build, the operand bytes that units start on, its motion tables,
// the unread pairs before its set-up, the units and entry stubs that the
// dispatch reaches, its template in bank 3E and its frames.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/unit_stubs.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpNz = 0xC2, kJumpZ = 0xCA, kJumpC = 0xDA, kJumpNc = 0xD2;

TEST(BomberLayout, HandlersStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x73F2, bomber_init},           {0x7422, bomber_walk_in},        {0x7451, bomber_entrance_bob},
      {0x74BA, bomber_way_to_the_middle}, {0x7518, bomber_phase_change}, {0x7541, bomber_hit_from_left},
      {0x7545, bomber_knocked_right},  {0x7557, bomber_hit_from_right}, {0x756B, bomber_knocked_left},
      {0x757B, bomber_knocked_back},   {0x75A0, bomber_first_phase},    {0x75D5, bomber_sinking},
      {0x7607, bomber_hum},            {0x7611, bomber_patrol},         {0x7637, bomber_patrol.steps},
      {0x7689, bomber_struck},         {0x76A4, bomber_stunned},        {0x76C6, bomber_second_phase},
      {0x76F4, bomber_hover},          {0x7748, bomber_hover.pace},     {0x7750, bomber_spawn_countdown},
      {0x776C, bomber_pacing},         {0x77A2, bomber_pacing.turn},    {0x77BF, bomber_slot_scan},
      {0x7942, bomber_withdrawal_check}, {0x7951, bomber_withdrawal},   {0x42E0, bomber_bob_steps},
      {0x4340, bomber_patrol_steps}};
  expect_labels_at(kBank, labels);
  EXPECT_EQ(bomber_template.bank, 0x3E);
  EXPECT_EQ(bomber_template.address, 0x4633);
}

// The callers of the shared steps in the range, the returns after the calls
// that others name, the spawns, and the jumps into the flash, the marks and
// the final sequence.
TEST(BomberLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x7422, 0x7434, kJumpNz, 0x4513, "the walk-in"},
      {0x74BA, 0x74BA, kCall, 0x7942, "the withdrawal check, back at 74BD"},
      {0x74BA, 0x74CD, kCall, 0x44ED, "the rise, back at 74D0"},
      {0x74BA, 0x74D0, kJump, 0x7832, "the flash after the rise"},
      {0x74BA, 0x74DE, kCall, 0x4513, "the walk left, back at 74E1"},
      {0x74BA, 0x74E1, kJump, 0x7832, "the flash after the walk left"},
      {0x74BA, 0x74E4, kCall, 0x450B, "the walk right, back at 74E7"},
      {0x74BA, 0x74E7, kJump, 0x7832, "the flash after the walk right"},
      {0x74BA, 0x74EE, kJumpNz, 0x7832, "the flash of the wait"},
      {0x7518, 0x7537, kJump, 0x37D5, "the debris child's spawn"},
      {0x7545, 0x7545, kCall, 0x7832, "the knock-back's flash"},
      {0x7545, 0x754E, kJumpC, 0x451D, "knocked right"},
      {0x756B, 0x756B, kCall, 0x7832, "the knock-back's flash"},
      {0x756B, 0x7574, kJumpNc, 0x4527, "knocked left"},
      {0x75D5, 0x75D7, kCall, 0x4491, "the sinking's frames"},
      {0x75D5, 0x75DA, kCall, 0x7607, "the sinking's hum"},
      {0x75D5, 0x75E1, kJumpNz, 0x44E5, "the sinking"},
      {0x7611, 0x7613, kCall, 0x4491, "the patrol's frames"},
      {0x7611, 0x762B, kCall, 0x4513, "the patrol left"},
      {0x7611, 0x7634, kCall, 0x450B, "the patrol right"},
      {0x7611, 0x765E, kJump, 0x7854, "the marks after the steps"},
      {0x7611, 0x7670, kJump, 0x7854, "the marks after a turn"},
      {0x7611, 0x7686, kJump, 0x7854, "the marks after a pause"},
      {0x7689, 0x769A, kJumpZ, 0x7E0C, "the third strike"},
      {0x7689, 0x76A4, kCall, 0x78CC, "the stun's marks, back at 76A7"},
      {0x7689, 0x76C6, kCall, 0x7942, "the withdrawal check, back at 76C9"},
      {0x7689, 0x76E5, kCall, 0x76F4, "the hover, back at 76E8"},
      {0x7689, 0x76EE, kCall, 0x776C, "the pacing, back at 76F1"},
      {0x7689, 0x76F1, kJump, 0x78CC, "the second phase's marks"},
      {0x76F4, 0x7723, kCall, 0x77BF, "the hover's scan, back at 7726"},
      {0x76F4, 0x7769, kJump, 0x37C1, "the bomb's spawn"},
      {0x776C, 0x777D, kCall, 0x77BF, "the pacing's scan, back at 7780"},
      {0x776C, 0x7792, kJump, 0x4513, "the pacing left"},
      {0x776C, 0x779F, kJump, 0x450B, "the pacing right"},
      {0x7951, 0x795C, kJumpNz, 0x4531, "the withdrawal's rise"},
  });
}

// The operand bytes that units and stubs start on, as the game's decode
// finds them, and the units that fall back in step from there.
TEST(BomberLayout, UnitsOnOperandBytesFallBackInStep) {
  expect_straight_runs(kBank, {
      {0x7451, {0x7471, 0x74A2, 0x74A5}, {0x745E, 0x746C, 0x7492, 0x74A4}},
      {0x74BA, {0x74BD, 0x74D0, 0x74D3, 0x74E1, 0x74E7, 0x74EA, 0x74FA, 0x74FE, 0x750B, 0x750F}, {0x74D4, 0x74E8, 0x750E}},
      {0x7518, {0x753E, 0x7541, 0x7545, 0x7557, 0x755E, 0x756B, 0x757B, 0x758F, 0x75A0, 0x75B0, 0x75CD},
       {0x7519, 0x752A, 0x7544, 0x7558, 0x75C3}},
      {0x75D5, {0x75ED, 0x75FA, 0x75FE, 0x7604, 0x7607, 0x760B, 0x7611}, {0x75D6, 0x75EA, 0x75F4, 0x7601, 0x7608}},
      {0x7611, {0x7621, 0x7632, 0x7634, 0x7637, 0x763E, 0x7686, 0x7689},
       {0x7612, 0x7617, 0x7622, 0x7631, 0x7639, 0x7649, 0x7651, 0x765F, 0x7669, 0x7671, 0x7677, 0x7687}},
      {0x7689, {0x76A7, 0x76C9, 0x76E8, 0x76F1, 0x7711, 0x7726, 0x7748, 0x774C, 0x7750}, {0x7749}},
      {0x776C, {0x7780, 0x77B0, 0x77B7, 0x77BF}, {0x77AF, 0x77B6}},
      {0x7942, {0x794F, 0x7951, 0x7958}, {0x7943, 0x794E, 0x7957}},
  });
  expect_fall_back_in_step(kBank, {{0x7491, 0x7492}, {0x74A3, 0x74A4}, {0x750D, 0x750E}, {0x7687 - 1, 0x7687},
                                   {0x7748, 0x7749}, {0x77AE, 0x77AF}, {0x77B5, 0x77B6}, {0x794D, 0x794E},
                                   {0x7956, 0x7957}});
}

TEST(BomberLayout, EveryStubReachesItsUnit) {
  const std::vector<UnitStubs> units = {
      {"body_33_73ab", {0x73AB, 0x73AE, 0x73B0, 0x73BE, 0x73CC, 0x73CD, 0x73EA, 0x73FE}},
      {"body_33_7451", {0x7451, 0x745E, 0x746C, 0x7492}},
      {"body_33_74ba", {0x74BA, 0x74D3, 0x74D4, 0x74E8, 0x74EA, 0x74FA, 0x74FE}},
      {"body_33_7607", {0x7607, 0x7608, 0x760B}},
      {"body_33_7687",
       {0x7687, 0x76C4, 0x76C5, 0x76CB, 0x76CE, 0x76EA, 0x76EC, 0x76F4, 0x76F5, 0x76FA, 0x76FE, 0x7700, 0x7701,
        0x7702, 0x7703, 0x7704, 0x7705, 0x7706, 0x7707, 0x7708, 0x7709, 0x770A, 0x770B, 0x770C, 0x7710, 0x7711,
        0x7712, 0x7717, 0x7720, 0x7722, 0x7724, 0x7727, 0x772A, 0x7732, 0x7734, 0x773A, 0x773C, 0x773D, 0x7748,
        0x7756, 0x775A, 0x7760}},
      {"body_33_7942", {0x7942, 0x7943}},
      {"body_33_4531", {0x7951, 0x7957}},
      {"body_33_44b5",
       {0x7422, 0x7439, 0x743E, 0x7519, 0x752A, 0x753E, 0x7541, 0x7544, 0x7558, 0x755E, 0x756B, 0x758F, 0x75A0,
        0x75B0, 0x75C3, 0x75CD, 0x75D6, 0x75EA, 0x75ED, 0x75F4, 0x75FA, 0x75FE, 0x7601, 0x7604, 0x7612, 0x7617,
        0x7621, 0x7622, 0x7631, 0x7632, 0x7634, 0x7639, 0x763E, 0x7649, 0x7651, 0x765F, 0x7669, 0x7671, 0x7677,
        0x776C, 0x7770, 0x7772, 0x7778, 0x7779, 0x777C, 0x7780, 0x7788, 0x7797, 0x7799, 0x779C, 0x77A3, 0x77A5,
        0x77AE, 0x77B0, 0x77BF, 0x77C0, 0x77C3, 0x77CA, 0x77CD, 0x77D0, 0x77D2, 0x77DE, 0x77EA, 0x77EB, 0x77EC,
        0x77EE, 0x77F0, 0x77FA, 0x77FE, 0x7800, 0x7803, 0x7808, 0x780B, 0x7816, 0x7817, 0x7819, 0x7821, 0x7822,
        0x7824, 0x7827, 0x782D}},
  };
  expect_stubs_reach_their_units(kBank, units);
  // The units that start on an operand byte take the dispatch of what follows.
  expect_dispatched_to(kBank, {{0x74A5, 0x74B9, "func_33_74a4"}, {0x750F, 0x7517, "func_33_750e"},
                          {0x77B7, 0x77BE, "func_33_77b6"}, {0x794F, 0x794F, "func_33_794e"}});
  EXPECT_EQ(dispatched_function(kBank, 0x73F2), "func_33_73ea");
  EXPECT_EQ(dispatched_function(kBank, 0x73FE), "func_33_73fe");
}

// Every instruction of the handlers, decoded from each entry, has a dispatch
// row: nothing of the range falls back to the interpreter.
TEST(BomberLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x73F2, 0x741F}, {0x7422, 0x7450}, {0x7451, 0x74B9}, {0x74BA, 0x7517}, {0x7518, 0x7686},
           {0x7689, 0x7769}, {0x776C, 0x7831}, {0x7942, 0x794F}, {0x7951, 0x7961}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

// The bob (31 steps, its marker at 42FF) and the patrol (159, its marker at
// 43DF) as the game gives them, each adding up to 0; the template; the
// unread pairs before the set-up, which decode from 73EA into it.
TEST(BomberLayout, TablesAndTemplateHoldTheGamesBytes) {
  const auto pairs = [](int a, int b) { return std::vector<int>{a, b, a, b, a, b, a, b}; };
  const auto zeros = [](int n) { return std::vector<int>(size_t(n), 0); };
  const auto join = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<uint8_t> bytes;
    for (const auto& part : parts)
      for (const int b : part) bytes.push_back(uint8_t(b));
    return bytes;
  };
  const std::vector<int> dive = {0, 1, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3,
                                 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1};
  std::vector<int> climb;
  for (const int step : dive) climb.push_back(-step);
  const std::vector<uint8_t> bob = join({pairs(-1, 0), zeros(8), pairs(0, 1), zeros(7), {0x80}});
  const std::vector<uint8_t> patrol = join({pairs(0, 1), zeros(8), pairs(-1, 0), zeros(8), pairs(0, 1), zeros(8),
                                            pairs(-1, 0), zeros(8), dive, {0}, pairs(-1, 0), zeros(8), pairs(0, 1),
                                            zeros(8), climb, {0x80}});
  ASSERT_EQ(bob.size(), 32u);
  ASSERT_EQ(patrol.size(), 160u);
  EXPECT_EQ(rom_bytes_of(kBank, 0x42E0, bob.size()), bob);
  EXPECT_EQ(rom_bytes_of(kBank, 0x4340, patrol.size()), patrol);
  expect_rom_bytes(0x3E, {{0x4633, {0x3F, 0x9E, 0xE0, 0x1A, 0x06, 0x00, 0x6C, 0x17, 0xF2, 0x73}}});
  EXPECT_EQ(decode_to(kBank, 0x73EA, 0x73F2), 0x73F2u);
}

// Its frames 0x00-0x0B and 0x17-0x1D in both sprite banks, each a sprite.
TEST(BomberLayout, EveryFrameOfItsTableIsASprite) {
  for (const int bank : {0x2F, 0x39}) {
    for (const int frame : {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x17, 0x18,
                            0x19, 0x1A, 0x1B, 0x1C, 0x1D}) {
      const uint16_t at = rom_word(bank, 0x6C00 + 2u * frame);
      EXPECT_GE(at, 0x7F00) << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "a pair of sprites and the end, frame " << frame;
    }
  }
}

}  // namespace
