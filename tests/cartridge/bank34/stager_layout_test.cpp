// What stands where other code relies on it in the type-0x44 object of bank
// 34: its routines at the addresses the game fixes, their calls and jumps of
// the shared steps and of the spawn, the instructions and operand bytes its
// entry functions stand on, its regions with their entry functions, its
// template and its frame table.

#include <map>
#include <set>
#include <string>

#include "support/translated_regions.h"
#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x34;

// "func_34_5506" from ("func", 0x5506).
std::string function_name(const char* kind, uint16_t address) { return generated_function_name(kind, kBank, address); }

TEST(StagerLayout, RoutinesStandWhereTheGameFixesThem) {
  expect_labels_at(kBank, {
      {0x5501, stager_start}, {0x5518, stager_wait}, {0x554B, stager_walk_in}, {0x556A, stager_pause},
      {0x5583, stager_show}, {0x55BE, stager_blink}, {0x562D, stager_phase_one},
      {0x5690, stager_phase_one_flash}, {0x56DA, stager_phase_one_throw}, {0x5706, stager_phase_one_walk},
      {0x5728, stager_phase_one_walk.throw_check}, {0x579B, stager_fall_away}, {0x597A, object_type_scan}});
  EXPECT_EQ(stager_template.bank, 0x3E);
  EXPECT_EQ(stager_template.address, 0x4679);
}

// The shared steps where the game fixes their calls, the jumps to the
// fall-away step, to phase 2 and to the spawn (a jump to 00:37C1 at 5700),
// and the returns at the routines' ends.
TEST(StagerLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {{0x5501, 0x5509, 0xCD, 0x40F5, "the start's rise by the speed"},
                                {0x5501, 0x550C, 0xCD, 0x4119, "its step right by the speed"},
                                {0x554B, 0x5559, 0xC2, 0x4153, "the walk-in's step"},
                                {0x55BE, 0x55C0, 0xCD, 0x40D1, "the blink's frames"},
                                {0x562D, 0x5635, 0xCA, 0x579B, "phase 1's fall-away"},
                                {0x5690, 0x5692, 0xCD, 0x40D1, "the flash's frames"},
                                {0x5690, 0x56C7, 0xDA, 0x560C, "phase 2's start"},
                                {0x56DA, 0x56DC, 0xCD, 0x40D1, "the throw's frames"},
                                {0x56DA, 0x5700, 0xC3, 0x37C1, "the throw's spawn"},
                                {0x5706, 0x570D, 0xCD, 0x40D1, "the walk's frames"},
                                {0x5706, 0x571A, 0xD2, 0x4153, "the walk to the left"},
                                {0x5706, 0x5722, 0xDA, 0x414B, "the walk to the right"},
                                {0x5706, 0x572F, 0xCD, 0x597A, "the throw check's scan"},
                                {0x579B, 0x579F, 0xCD, 0x4141, "the fall"}});
  expect_fixed_operands(kBank, {{0x56DA, 0x56F4, 0x01, 0x4B0B, "the thrown object's record"},
                                {0x55BE, 0x55C8, 0xF0, 0x04, "the walk's length from DIV"}});
  for (const uint16_t end : {0x5517, 0x554A, 0x5569, 0x5582, 0x55BD, 0x55D8, 0x56D9, 0x5740, 0x57B0, 0x59EC}) {
    EXPECT_EQ(rom_byte(kBank, end), 0xC9) << std::hex << end << " returns";
  }
}

// Instructions that the entry functions and the game's references stand on,
// and operand bytes, decoded from each routine's start.
TEST(StagerLayout, EntriesStandOnTheirInstructionsAndOperands) {
  const std::vector<std::pair<uint16_t, std::vector<uint16_t>>> instructions = {
      {0x5501, {0x5509, 0x550C, 0x5517}},
      {0x5518, {0x552C, 0x5537, 0x553F, 0x5544, 0x554A}},
      {0x556A, {0x5581, 0x5582}},
      {0x5583, {0x559B, 0x559E, 0x55BD}},
      {0x55BE, {0x55C3, 0x55CA, 0x55D2, 0x55D8}},
      {0x562D, {0x5635, 0x5638, 0x563E, 0x565F, 0x5682, 0x568F, 0x5690}},
      {0x5690, {0x56A0, 0x56C7, 0x56CA, 0x56CC, 0x56CE, 0x56D9}},
      {0x56DA, {0x56EA, 0x5700, 0x5703, 0x5706}},
      {0x5706, {0x570B, 0x5718, 0x572A, 0x573E, 0x5740}},
      {0x597A, {0x5982, 0x59B4, 0x59EA, 0x59EC}}};
  for (const auto& [from, starts] : instructions) expect_instruction_starts(kBank, from, starts);
  const std::vector<std::pair<uint16_t, std::vector<uint16_t>>> operands = {
      {0x5501, {0x5506, 0x550A}},
      {0x5518, {0x5536, 0x553E, 0x5540}},
      {0x556A, {0x5580}},
      {0x55BE, {0x55C2}},
      {0x562D, {0x5653, 0x5660, 0x5681, 0x568E}},
      {0x5690, {0x5696, 0x56AD, 0x56CB, 0x56CD}},
      {0x56DA, {0x56DB, 0x56E0, 0x56FD}},
      {0x5706, {0x5707, 0x5721, 0x5729, 0x5739}},
      {0x579B, {0x579C, 0x57A0}},
      {0x597A, {0x597E, 0x598B, 0x5999, 0x59A7, 0x59B5, 0x59C3, 0x59C9, 0x59D1, 0x59DF}}};
  for (const auto& [from, bytes] : operands) {
    for (const uint16_t operand : bytes) {
      EXPECT_FALSE(starts_instruction(from, operand, kBank)) << std::hex << operand << " is an operand byte";
    }
  }
  // Decoded from the scan's second slot's operand, a jump to 594D (the
  // phase-2 rush), which that entry function serves.
  EXPECT_EQ(rom_byte(kBank, 0x598B), 0x20);
  EXPECT_EQ(operand_of(kBank, 0x598B), 0x594D);
}

// Each region is a function of its own, its entry functions forward to it,
// and the dispatch rows name each entry function for its address; the large
// unit's entries forward to body_34_40d1.
TEST(StagerLayout, RegionsAndTheirEntryFunctions) {
  expect_translated_regions(kBank, {{"body", 0x5501, {0x5506, 0x550A}},
                                              {"body", 0x5518, {0x552C}},
                                              {"func", 0x5536, {}},
                                              {"func", 0x553E, {}},
                                              {"func", 0x5540, {}},
                                              {"func", 0x556A, {}},
                                              {"func", 0x5580, {}},
                                              {"body", 0x5583, {0x559B, 0x559E}},
                                              {"body", 0x55BE, {0x55C2, 0x55C3, 0x55CA, 0x55D2}},
                                              {"func", 0x56CB, {}},
                                              {"func", 0x56CD, {}}});
  const std::set<uint16_t> large = forwarders_of_region(kBank, "body_34_40d1");
  for (const uint16_t entry :
       {0x554B, 0x562D, 0x5638, 0x563E, 0x565F, 0x5653, 0x5660, 0x5681, 0x56A0, 0x56CA, 0x568E, 0x5696, 0x56AD,
        0x56EA, 0x5700, 0x5703, 0x56DB, 0x56E0, 0x56FD, 0x5706, 0x570B, 0x5718, 0x572A, 0x573E, 0x5707, 0x5721,
        0x5729, 0x5739, 0x579B, 0x579C, 0x57A0, 0x597A, 0x5982, 0x59B4, 0x59EA, 0x597E, 0x598B, 0x5999, 0x59A7,
        0x59B5, 0x59C3, 0x59C9, 0x59D1, 0x59DF}) {
    EXPECT_TRUE(large.count(entry)) << std::hex << entry;
    EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
  }
  EXPECT_EQ(dispatched_function(kBank, 0x5690), "func_34_5681") << "the flash's first instruction";
  EXPECT_EQ(dispatched_function(kBank, 0x56DA), "func_34_5681") << "the throw's first instruction";
}

// The level template (3E:4679) and the thrown type-0x01 object's record
// (3E:4B0B, 24 pixels below), byte for byte; the frame table 0x7492 with
// frames 0x00-0x18 in both sprite banks, each a pair of sprites and the end.
TEST(StagerLayout, TemplatesAndFramesHoldTheGamesBytes) {
  expect_rom_bytes(0x3E, {
      {0x4679, {0x44, 0x1C, 0xF0, 0x15, 0x05, 0x92, 0x74, 0x05, 0x01, 0x55}},
      {0x4B0B, {0x18, 0x00, 0x01, 0x00, 0x11, 0xF2, 0x00, 0xF6, 0x06, 0x00, 0x00, 0x18, 0x78, 0x0C, 0x04, 0x00,
                0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x79}},
  });
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0; frame <= 0x18; ++frame) {
      const uint16_t at = rom_word(bank, 0x7492 + 2u * frame);
      EXPECT_GE(at, 0x7F00) << "bank " << bank << ", frame " << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "bank " << bank << ", frame " << frame;
    }
  }
}

}  // namespace
