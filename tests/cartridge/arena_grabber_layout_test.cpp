// What stands where other code relies on it for the grabber of type 0x3C in
// bank 33: its handlers' labels and their continuations, the calls and jumps
// of the bank's shared steps and of the home bank, the walk-cycle tables,
// the units and entry stubs that the dispatch reaches, and its template in
// bank 3E.

#include <map>
#include <string>

#include "support/unit_stubs.h"

namespace {

constexpr int kBank = 0x33;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kJumpNz = 0xC2, kJumpZ = 0xCA, kJumpC = 0xDA, kCallNz = 0xC4;

TEST(ArenaGrabberLayout, HandlersStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x6372, arena_grabber_init},         {0x638E, arena_grabber_wait},
      {0x63B2, arena_grabber_walk_in},      {0x63E3, arena_grabber_stamp},
      {0x640C, arena_grabber_grab},         {0x6457, arena_grabber_defeat_start},
      {0x647F, arena_grabber_hit},          {0x64AC, arena_grabber_stunned},
      {0x650A, arena_grabber_fight},        {0x6529, arena_grabber_back_to_patrol},
      {0x6535, arena_grabber_patrol},       {0x658E, arena_grabber_turn},
      {0x659A, arena_grabber_charge_start}, {0x65B1, arena_grabber_charge},
      {0x662A, arena_grabber_charge_end},   {0x6656, arena_grabber_return},
      {0x668E, arena_grabber_height_check}, {0x66A1, arena_grabber_near_check},
      {0x66DF, arena_grabber_fast_return},  {0x6730, arena_grabber_hold},
      {0x675D, arena_grabber_hold_aloft},   {0x6780, arena_grabber_throw},
      {0x67B5, arena_grabber_knocked_left}, {0x67D0, arena_grabber_dazed_left},
      {0x67E9, arena_grabber_jump_left},    {0x6806, arena_grabber_knocked_right},
      {0x6821, arena_grabber_dazed_right},  {0x6838, arena_grabber_leap},
      {0x684D, arena_grabber_jump_right},   {0x686A, arena_grabber_palette_change},
      {0x688B, arena_grabber_walk_cycle},   {0x68BB, arena_grabber_walk_left},
      {0x68C3, arena_grabber_walk_right}};
  expect_labels_at(kBank, labels);
}

// Every caller of the bank's shared steps in the range holds its call or
// jump, as do the calls and jumps into the home bank, the dazes' shared
// tail, the walk cycle's callers and the colour change's.
TEST(ArenaGrabberLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {
      {0x6372, 0x638B, kJump, 0x44D9, "the shift right"},
      {0x63B2, 0x63C1, kCall, 0x4491, "the walk-in's frames"},
      {0x63B2, 0x63CC, kJumpNz, 0x4513, "the walk in"},
      {0x63E3, 0x63E7, kCall, 0x688B, "the stamp"},
      {0x64AC, 0x64E4, kJumpNz, 0x44E5, "the stunned fall"},
      {0x64AC, 0x6505, kCallNz, 0x686A, "the colour change"},
      {0x6535, 0x6554, kCall, 0x4491, "the patrol's frames"},
      {0x6535, 0x6578, kCall, 0x4513, "the patrol left"},
      {0x6535, 0x6588, kCall, 0x450B, "the patrol right"},
      {0x65B1, 0x65BB, kCall, 0x688B, "the charge's walk cycle"},
      {0x65B1, 0x65DE, kCall, 0x4513, "the charge left by 1"},
      {0x65B1, 0x65E3, kCall, 0x4527, "the charge left by 2"},
      {0x65B1, 0x65F1, kCall, 0x450B, "the charge right by 1"},
      {0x65B1, 0x65F6, kCall, 0x451D, "the charge right by 2"},
      {0x65B1, 0x6620, kJumpNz, 0x44ED, "the climb"},
      {0x65B1, 0x6627, kJumpNz, 0x44ED, "the climb at line 0x40"},
      {0x6656, 0x6661, kCall, 0x4491, "the return's frames"},
      {0x6656, 0x6673, kCall, 0x44E5, "the slow descent"},
      {0x66DF, 0x66F7, kCall, 0x4527, "the fast return left"},
      {0x66DF, 0x6700, kCall, 0x451D, "the fast return right"},
      {0x66DF, 0x6719, kJumpC, 0x44E5, "the fast descent"},
      {0x6730, 0x6732, kCall, 0x4491, "the hold's frames"},
      {0x6730, 0x6748, 0x06, 0x01, "the lift's pixel"},
      {0x6730, 0x674A, kCall, 0x2ACC, "the player lifted"},
      {0x6730, 0x674D, kJump, 0x44ED, "the grabber lifted"},
      {0x675D, 0x675F, kCall, 0x4491, "the frames aloft"},
      {0x67B5, 0x67BD, kJumpNz, 0x3A2A, "knocked left"},
      {0x67D0, 0x67D6, kCall, 0x4491, "the daze's frames"},
      {0x67D0, 0x67E6, kJump, 0x6838, "the dazes' tail"},
      {0x67E9, 0x67F8, kJumpZ, 0x3A2A, "the final jump left"},
      {0x6806, 0x680E, kJumpNz, 0x3A44, "knocked right"},
      {0x6821, 0x6827, kCall, 0x4491, "the daze's frames"},
      {0x684D, 0x685C, kJumpZ, 0x3A44, "the final jump right"},
      {0x686A, 0x687B, kCall, 0x1763, "the wait for an HBlank"},
  });
}

// The units that start on an operand byte fall back in step at once, on
// the instructions whose addresses they serve (the song's request, decoded
// from 639E, meets a restart on the way: nothing enters it there).
TEST(ArenaGrabberLayout, UnitsOnOperandBytesFallBackInStep) {
  expect_fall_back_in_step(kBank, {{0x63E3, 0x63F0}, {0x658E, 0x6590}, {0x664D, 0x664E}, {0x6705, 0x6707},
                                   {0x6730, 0x673E}});
}

TEST(ArenaGrabberLayout, EveryStubReachesItsUnit) {
  expect_stubs_reach_their_units(kBank, {
      {"body_33_638e", {0x638E, 0x639E}},
      {"body_33_63e3", {0x63E3, 0x63E7}},
      {"body_33_675d", {0x675D, 0x676E}},
      {"body_33_6780", {0x6787, 0x6796, 0x679C, 0x679E, 0x67A8}},
      {"body_33_67b5", {0x67B5, 0x67BD, 0x67BE, 0x67C6, 0x67C7, 0x67CD}},
      {"body_33_67d0", {0x67D0, 0x6821, 0x6822, 0x683E, 0x6844, 0x684B}},
      {"body_33_67e9", {0x67E9, 0x67FA, 0x6802}},
      {"body_33_684d", {0x684D, 0x6866}},
      {"body_33_686a", {0x686A, 0x686B}},
      {"body_33_688b", {0x688B, 0x688D, 0x688E, 0x6896, 0x68AE}},
      {"body_33_68bb", {0x68BB, 0x68C3, 0x68C8}},
      {"body_33_44b5",
       {0x6372, 0x6375, 0x63B2, 0x63BF, 0x63C3, 0x63C7, 0x63CA, 0x63CD, 0x640C, 0x640D, 0x641C, 0x6428, 0x643E,
        0x6440, 0x6457, 0x6459, 0x645D, 0x647F, 0x6480, 0x6485, 0x6490, 0x6491, 0x64AC, 0x64CD, 0x64DA, 0x64EC,
        0x64FF, 0x650A, 0x6528, 0x6529, 0x6535, 0x653E, 0x654E, 0x6553, 0x657F, 0x659B, 0x65B1, 0x65B2, 0x65BD,
        0x65BE, 0x65CE, 0x65E7, 0x65E8, 0x65FA, 0x6609, 0x660C, 0x6611, 0x6625, 0x662A, 0x6639, 0x663A, 0x663E,
        0x6643, 0x6649, 0x6656, 0x6657, 0x665E, 0x665F, 0x666E, 0x6679, 0x668B, 0x668E, 0x668F, 0x66A1, 0x66A2,
        0x66AE, 0x66AF, 0x66C8, 0x66DF, 0x66E0, 0x66E6, 0x66E8, 0x66F8, 0x66FD, 0x6700, 0x6712, 0x6718, 0x671E,
        0x6728, 0x672E, 0x6731, 0x6739, 0x6743, 0x6751, 0x6754}},
  });
  // The units that start on an operand byte take the dispatch of what follows.
  expect_dispatched_to(kBank, {{0x63A7, 0x63B1, "func_33_639e"}, {0x63F1, 0x640B, "func_33_63f0"},
                              {0x6591, 0x6599, "func_33_6590"}, {0x664F, 0x6655, "func_33_664e"},
                              {0x6708, 0x6710, "func_33_6707"}, {0x673F, 0x6741, "func_33_673e"},
                              {0x647B, 0x647E, "func_33_6479"}});
  EXPECT_EQ(dispatched_function(kBank, 0x6780), "func_33_6780");
  EXPECT_EQ(dispatched_function(0x08, 0x6660), "guard_grabber_releases_a_second_grab") << "the grab's reaction";
  EXPECT_EQ(dispatched_function(kBank, 0x68CB), "") << "type 0x3D's set-up is left to the interpreter";
}

// Every instruction of the handlers, decoded from each entry, has a dispatch
// row: nothing of the range falls back to the interpreter.
TEST(ArenaGrabberLayout, EveryInstructionHasADispatchRow) {
  for (const auto& [first, last] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x6372, 0x63E2}, {0x63E3, 0x640B}, {0x640C, 0x644C}, {0x6457, 0x64AA}, {0x64AC, 0x6648},
           {0x664D, 0x66C8}, {0x66DF, 0x672C}, {0x6730, 0x677A}, {0x6780, 0x67AA}, {0x67B5, 0x67CD},
           {0x67D0, 0x681E}, {0x6821, 0x6849}, {0x684D, 0x6889}, {0x688B, 0x68BA}}) {
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

TEST(ArenaGrabberLayout, TablesAndTemplateHoldTheGamesBytes) {
  expect_rom_bytes(kBank, {{0x68BB, {0x04, 0x03, 0x05, 0x07, 0x04, 0x03, 0x00, 0x06}},
                           {0x68C3, {0x06, 0x03, 0x07, 0x07, 0x06, 0x03, 0x02, 0x06}}});
  expect_rom_bytes(0x3E, {{0x4615, {0x3C, 0x98, 0xEC, 0x00, 0x05, 0xDB, 0x5D, 0x15, 0x72, 0x63}}});
}

// Its frames 0x00-0x15 in both sprite banks, each a frame of its own table
// entry; the alerted pacers' table, which shares six of its entries, keeps
// 24 frames.
TEST(ArenaGrabberLayout, EveryFrameOfItsTableIsASprite) {
  for (const int bank : {0x2F, 0x39}) {
    for (int frame = 0; frame < 0x16; ++frame) {
      const uint16_t at = rom_word(bank, 0x5DDB + 2u * frame);
      EXPECT_GE(at, 0x7F00) << frame;
      EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << "a pair of sprites and the end, frame " << frame;
    }
    for (int frame = 0; frame < 24; ++frame) EXPECT_GE(rom_word(bank, 0x5DFC + 2u * frame), 0x7F00) << frame;
  }
}

}  // namespace
