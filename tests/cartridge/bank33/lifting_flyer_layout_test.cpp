// What stands where other code relies on it in the arena of the lifting
// flyer (type 0x38) and its swaying objects (type 0x39) in bank 33: their
// handlers' labels, the calls and jumps of the bank's shared steps and of
// the home bank that the game fixes, the units and entry stubs that the
// dispatch reaches, the sway and landing tables, the templates, copy records
// and object-set lists of bank 3E.

#include <map>
#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x33;

TEST(LiftingFlyerLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x57AF, swaying_riser},          {0x57FA, lifting_flyer_init},
      {0x5834, lifting_flyer_walk},     {0x587C, lifting_flyer_landing},
      {0x58C3, lifting_flyer_landing_pairs}, {0x58C9, lifting_flyer_rise},
      {0x5919, lifting_flyer_fight},    {0x59C0, lifting_flyer_defeat_start},
      {0x5B1F, lifting_flyer_sinking},  {0x5B4A, lifting_flyer_copy_visibility},
      {0x5B79, lifting_flyer_defeat},   {0x4400, sway_steps}};
  expect_labels_at(kBank, labels);
}

// Every call and jump of the shared steps in the range, the four-frame step
// at the sites its own routine's callers list, the player's rise at 5A6C,
// the query, the copies' spawn and the call of the copies' visibility step.
TEST(LiftingFlyerLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x57AF, 0x57CB, 0xCD, 0x449E, "the swaying object's frames"},
      {0x57AF, 0x57E4, 0xCD, 0x457D, "its sway"},
      {0x57AF, 0x57F4, 0xC3, 0x44ED, "its rise"},
      {0x5834, 0x5868, 0xC3, 0x4513, "the walk"},
      {0x58C9, 0x58CF, 0xCD, 0x449E, "the rise's frames"},
      {0x58C9, 0x58D6, 0xC2, 0x44ED, "the rise"},
      {0x5919, 0x5919, 0xCD, 0x5B4A, "the copies' visibility"},
      {0x5961, 0x5967, 0xCD, 0x4491, "the hurt's frames"},
      {0x599B, 0x59A1, 0x28, 0x59C0, "the defeat's start"},
      {0x59A3, 0x59BD, 0xC3, 0x37D5, "the copy's spawn"},
      {0x5A51, 0x5A64, 0xCD, 0x1481, "the ceiling query"},
      {0x5A51, 0x5A6C, 0xCD, 0x2ACC, "the player lifted"},
      {0x5A51, 0x5A6F, 0xC3, 0x44ED, "the flyer lifted"},
      {0x5A8B, 0x5AF9, 0xCD, 0x44CD, "the flight to the left"},
      {0x5A8B, 0x5AFE, 0xCD, 0x44D9, "the flight to the right"},
      {0x5B01, 0x5B19, 0xC2, 0x44C1, "the flight down"},
      {0x5B01, 0x5B1C, 0xC3, 0x44B5, "the flight up"},
      {0x5B1F, 0x5B35, 0xCD, 0x4491, "the sinking's frames"},
      {0x5B1F, 0x5B3C, 0xCA, 0x44E5, "the sinking"},
      {0x5B79, 0x5BA4, 0xCD, 0x449E, "the spin"},
      {0x5B79, 0x5BBF, 0xCD, 0x4491, "the last frames"},
      {0x5B79, 0x5BFA, 0xCD, 0x4491, "the frantic flight's frames"},
      {0x5BFD, 0x5C31, 0xCD, 0x44CD, "the frantic flight to the left"},
      {0x5BFD, 0x5C36, 0xCD, 0x44D9, "the frantic flight to the right"},
      {0x5C39, 0x5C6B, 0xC2, 0x44C1, "the frantic flight down"},
      {0x5C39, 0x5C6E, 0xC3, 0x44B5, "the frantic flight up"},
  });
}

// The landing's second unit starts on the operand of the store at 58A2 and
// falls back in step at 58A4.
TEST(LiftingFlyerLayout, TheLandingsSecondUnitFallsBackInStep) {
  expect_straight_runs(kBank, {{0x587C, {0x58A1, 0x58A2, 0x58A4}, {0x58A3}}});
  expect_fall_back_in_step(kBank, {{0x58A2, 0x58A3}});
}

// Each unit of the range and each entry stub its dispatch rows use: the
// stubs of the units of their own, and the bank's shared body for the rest
// of the range.
TEST(LiftingFlyerLayout, EveryStubReachesItsUnit) {
  struct Unit {
    std::string body;
    std::vector<uint16_t> stubs;
  };
  const std::vector<Unit> units = {
      {"body_33_57fa", {0x57FA, 0x5811, 0x581E, 0x5828}},
      {"body_33_587c", {0x587C, 0x587D, 0x589A}},
      {"body_33_5b4a", {0x5B4A, 0x5B4E, 0x5B6F}},
      {"body_33_44b5",
       {0x57AF, 0x57C9, 0x57CA, 0x57CD, 0x57D4, 0x57DC, 0x57EA, 0x5834, 0x583E, 0x584C, 0x584F, 0x586C, 0x5870,
        0x58C3, 0x58C6, 0x58C9, 0x58D6, 0x58DE, 0x58E9, 0x58F2, 0x58FE, 0x5902, 0x5909, 0x590E, 0x5919, 0x5920,
        0x5921, 0x5938, 0x593E, 0x5962, 0x597B, 0x5982, 0x598D, 0x59B4, 0x59C1, 0x59C9, 0x59CA, 0x59D3, 0x59EA,
        0x59F3, 0x59F4, 0x59FD, 0x5A00, 0x5A02, 0x5A08, 0x5A0F, 0x5A1E, 0x5A21, 0x5A30, 0x5A33, 0x5A39, 0x5A3E,
        0x5A56, 0x5A57, 0x5A5B, 0x5A6B, 0x5A77, 0x5A8C, 0x5A8D, 0x5A9C, 0x5AC3, 0x5AC7, 0x5ADE, 0x5AE6, 0x5AFA,
        0x5AFE, 0x5B00, 0x5B12, 0x5B18, 0x5B1F, 0x5B2E, 0x5B3E, 0x5B79, 0x5B8A, 0x5BA2, 0x5BAA, 0x5BBD, 0x5BC4,
        0x5BC6, 0x5BCB, 0x5BCD, 0x5BE2, 0x5BE5, 0x5BEA, 0x5BEB, 0x5BFE, 0x5C16, 0x5C22, 0x5C28, 0x5C38, 0x5C3E,
        0x5C52, 0x5C5A, 0x5C5B, 0x5C5E, 0x5C61, 0x5C62}},
  };
  for (const Unit& unit : units) {
    const std::set<uint16_t> stubs = forwarders_of_region(kBank, unit.body);
    for (const uint16_t stub : unit.stubs) EXPECT_TRUE(stubs.count(stub)) << unit.body << " " << std::hex << stub;
  }
  EXPECT_EQ(dispatched_function(kBank, 0x58A3), "func_33_58a3");
  for (int at = 0x58A4; at <= 0x58C2; at = int(decode_to(kBank, uint32_t(at), uint32_t(at) + 1))) {
    EXPECT_EQ(dispatched_function(kBank, at), "func_33_58a3") << std::hex << at;
  }
}

// Every instruction of the handlers, decoded from each entry, has a dispatch
// row: nothing of the range falls back to the interpreter.
TEST(LiftingFlyerLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x57AF, 0x57F9}, {0x57FA, 0x5833}, {0x5834, 0x587B}, {0x587C, 0x58C2}, {0x58C9, 0x5900},
           {0x5908, 0x5B49}, {0x5B4A, 0x5B78}, {0x5B79, 0x5C70}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

TEST(LiftingFlyerLayout, TablesHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {{0x58C3, {0x00, 0x09, 0x15, 0x09, 0x14, 0x20}}});
  // The sway: 95 steps ended by the mark in the last byte of its sixth
  // 16-byte block, summing to nothing, 29 pixels to the left at most.
  const std::vector<uint8_t> sway = rom_bytes_of(kBank, 0x4400, 96);
  EXPECT_EQ(sway.back(), 0x80);
  int offset = 0, leftmost = 0;
  for (size_t i = 0; i + 1 < sway.size(); ++i) {
    ASSERT_NE(sway[i], 0x80) << i;
    offset += int8_t(sway[i]);
    leftmost = std::min(leftmost, offset);
  }
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(leftmost, -29);
}

TEST(LiftingFlyerLayout, TemplatesRecordsAndListsHoldTheGamesBytes) {
  const std::vector<uint8_t> copy_tail = {0xB0, 0xE0, 0xF9, 0xF4, 0x0B, 0x04, 0x05, 0x58, 0x53, 0x0A,
                                          0x04, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x19, 0x59};
  std::vector<uint8_t> first_copy = {0x3A, 0x00}, second_copy = {0x3B, 0x00};
  first_copy.insert(first_copy.end(), copy_tail.begin(), copy_tail.end());
  second_copy.insert(second_copy.end(), copy_tail.begin(), copy_tail.end());
  const std::vector<uint8_t> list = {0x87, 0x42, 0xC5, 0x45, 0xCF, 0x45, 0x7D, 0x42};
  expect_rom_bytes(0x3E, {
      {0x45C5, {0x38, 0xB0, 0xE0, 0x16, 0x05, 0x58, 0x53, 0x14, 0xFA, 0x57}},
      {0x45CF, {0x39, 0x10, 0x00, 0x18, 0x06, 0x58, 0x53, 0x00, 0xAF, 0x57}},
  });
  EXPECT_EQ(rom_bytes_of(0x3E, 0x4D20, 21), first_copy);
  EXPECT_EQ(rom_bytes_of(0x3E, 0x4D35, 21), second_copy);
  EXPECT_EQ(rom_bytes_of(0x3E, 0x6240, list.size()), list);
  EXPECT_EQ(rom_bytes_of(0x3E, 0x6B5A, list.size()), list);
}

}  // namespace
