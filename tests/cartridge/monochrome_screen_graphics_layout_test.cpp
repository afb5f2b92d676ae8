// The monochrome model's screen graphics loader of bank 51 as the image lays
// it out: its rst $28 tables, every chain's loads in their order, the loads'
// streams and decoders, the instructions that other code names, the units
// that translate it, and the tile sets of banks 51, 50, 4C, 43, 7B and 7D.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

// Checks the bytes of bank 51's graphics loader against written-out tables, following its control
// flow from top to bottom. A selector variable picks a word of a dispatch table, the word leads to
// a further dispatcher or to a chain of calls, and the chain's calls and final jump reach loads
// that hand a stream to a decoder. The lists are tied by address: a target in one is an entry in
// another, so moving a routine means changing each list that names it. Two tests then ask the same
// of the translated code, and the last one decodes the tile streams themselves.
constexpr int kBank = 0x51;
// Opcodes of the console's CPU. JP and CALL take three bytes, the opcode and a little-endian
// address, while RET is a single byte; the walks below depend on these sizes.
constexpr uint8_t kJp = 0xC3, kCall = 0xCD, kRet = 0xC9;

// Each row holds the dispatcher, its table and the table's words. The words start right behind the
// rst $28, so the table address also fixes the length of the code before it: 4000 has a three-byte
// load and the one-byte rst, which puts its table at 4004. Three words from there end at 400A,
// where the next dispatcher begins. A target may occur in more than one table, as 4086 and 40E9
// do, so a change to such a chain reaches several screens.
TEST(MonochromeScreenGraphicsLayout, DispatchTables) {
  expect_dispatch_tables(kBank, 0x43D4,
                         {{0x4000, 0x4004, {0x400A, 0x41A2, 0x424C}},
                          {0x400A, 0x400E,
                           {0x4026, 0x4034, 0x407C, 0x40A7, 0x40C7, 0x40D6, 0x4104, 0x412F, 0x413D, 0x416F, 0x4160,
                            0x417E}},
                          {0x4034, 0x4038, {0x4046, 0x4052, 0x4058, 0x4061, 0x4067, 0x406D, 0x4073}},
                          {0x407C, 0x4080, {0x4086, 0x4092, 0x409B}},
                          {0x40A7, 0x40AB, {0x40AF, 0x40BB}},
                          {0x40D6, 0x40DA, {0x40E0, 0x40E9, 0x40F5}},
                          {0x4104, 0x4108, {0x410E, 0x411D, 0x4126}},
                          {0x412F, 0x4133, {0x4086, 0x4137}},
                          {0x413D, 0x4141, {0x4145, 0x4151}},
                          {0x417E, 0x4182, {0x40E9, 0x4188, 0x40E9}},
                          {0x41A2, 0x41A7, {0x41B3, 0x41CB, 0x41DC, 0x41FB, 0x4223, 0x4232}},
                          {0x41B3, 0x41B7, {0x40E9, 0x41BB}},
                          {0x41CB, 0x41CF, {0x41D3, 0x4073}},
                          {0x41DC, 0x41E0, {0x41E6, 0x41F5, 0x41E6}},
                          {0x41FB, 0x41FF, {0x4205, 0x4214, 0x421A}},
                          {0x4232, 0x4236, {0x423A, 0x4243}},
                          {0x424C, 0x4254, {0x4260, 0x4267, 0x426E, 0x4275, 0x427F, 0x4286}}});
}

// Each table's index comes from its selector; the scene tables' from
// w_scene_select - 1.
TEST(MonochromeScreenGraphicsLayout, TableIndices) {
  // The address of the instruction that loads A with the selector, which need not be the
  // dispatcher's start. The dispatcher at 424C first makes a three-byte call, so its load is at
  // 424F.
  struct Selector {
    uint16_t load;
    uint16_t variable;
    // True where the selector counts from 1 and must be lowered before it can index a table that
    // counts from 0.
    bool less_one;
  };
  const std::vector<Selector> selectors = {
      {0x4000, w_screen_family, false}, {0x400A, w_screen_state, false}, {0x4034, w_screen_step, false}, {0x407C, w_screen_step, false},
      {0x40A7, w_screen_step, false}, {0x40D6, w_screen_step, false}, {0x4104, w_screen_step, false}, {0x412F, w_screen_step, false},
      {0x413D, w_screen_step, false}, {0x417E, w_screen_step, false}, {0x41A2, w_scene_select, true},  {0x41B3, w_screen_step, false},
      {0x41CB, w_screen_step, false}, {0x41DC, w_screen_step, false}, {0x41FB, w_screen_step, false}, {0x4232, w_screen_step, false},
      {0x424F, w_scene_select, true}};
  for (const Selector& s : selectors) {
    // The first address names the routine and the second the instruction in it; here the load
    // serves as both.
    expect_fixed_operands(kBank, {{s.load, s.load, 0xFA, s.variable, "the selector's load"}});
    // The load takes three bytes, so the byte behind it tells the two forms apart: 3D is dec a, EF
    // is rst $28 itself. At 4000 the rst is at 4003 and the table at 4004; at 41A2 the dec a at
    // 41A5 pushes the rst to 41A6 and the table to 41A7.
    EXPECT_EQ(rom_byte(kBank, s.load + 3u), s.less_one ? 0x3D : 0xEF) << std::hex << s.load;
  }
}

// A chain: its calls in order, then the jump or the return that ends it.
struct Chain {
  uint16_t address;
  // May be empty, for a chain that is nothing but its final jump.
  std::vector<uint16_t> calls;
  // A chain that ends in a jump returns to its own caller through the last routine's return, so
  // that routine must stay last.
  uint16_t jump;  // 0: a RET ends it
};

// Walks each chain byte by byte from its address, expecting the calls to stand back to back with
// nothing between them. For 4046 the calls are at 4046, 4049 and 404C and the jump is at 404F, so
// the chain ends just before 4052, where the next one starts.
void expect_chains(const std::vector<Chain>& chains) {
  for (const Chain& chain : chains) {
    SCOPED_TRACE(testing::Message() << std::hex << chain.address);
    uint16_t at = chain.address;
    for (const uint16_t target : chain.calls) {
      // Stops the whole helper, later chains included, because without a call here the next word
      // is no target and the addresses that follow would be out of step. A wrong target below only
      // records a failure and the walk goes on. The assertion returns from the function, which is
      // why the helper is void.
      ASSERT_EQ(rom_byte(kBank, at), kCall) << std::hex << at;
      EXPECT_EQ(rom_word(kBank, at + 1u), target);
      at = uint16_t(at + 3);
    }
    if (chain.jump == 0) {
      EXPECT_EQ(rom_byte(kBank, at), kRet);
    } else {
      EXPECT_EQ(rom_byte(kBank, at), kJp);
      EXPECT_EQ(rom_word(kBank, at + 1u), chain.jump);
    }
  }
}

// Read a row with the load list further down: 4046 fills 8A00-8BFF through 4362, 8C00-8DFF through
// 438C and 8E00-8FFF through 43AE, then jumps to 4290 for the background tiles. Where a chain
// calls 4191 or 419B, that call comes first and chooses the base tiles. The order is part of what
// is checked: 40F5 makes the same calls as 40C7, but with 43A9 ahead of 4391.
TEST(MonochromeScreenGraphicsLayout, Family0ChainsInTheirOrder) {
  expect_chains({{0x4046, {0x4362, 0x438C, 0x43AE}, 0x4290},
                 {0x4052, {0x438C}, 0x42AB},
                 {0x4058, {0x438C, 0x43C2}, 0x4293},
                 {0x4061, {0x4362}, 0x4290},
                 {0x4067, {0x439D}, 0x42B1},
                 {0x406D, {0x4362}, 0x4290},
                 {0x4073, {0x419B, 0x4362}, 0x429F},
                 {0x4086, {0x4191, 0x438C, 0x43AE}, 0x42AB},
                 {0x4092, {0x4191, 0x438C}, 0x4290},
                 {0x409B, {0x4191, 0x438C, 0x43C8}, 0x42B7},
                 {0x40AF, {0x4191, 0x4368, 0x43AE}, 0x42A5},
                 {0x40BB, {0x436D, 0x4391, 0x43A9}, 0x42B7},
                 {0x40C7, {0x4191, 0x436D, 0x4391, 0x43A9}, 0x42BD},
                 {0x40E0, {0x4191, 0x43AE}, 0x4290},
                 {0x40E9, {0x4191, 0x4387, 0x43AE}, 0x42C3},
                 {0x40F5, {0x4191, 0x436D, 0x43A9, 0x4391}, 0x429F},
                 {0x410E, {0x419B, 0x4362, 0x438C, 0x43AE}, 0x429F},
                 {0x411D, {0x419B, 0x438C}, 0x4290},
                 {0x4126, {0x4191, 0x43AE}, 0x4290},
                 {0x4137, {0x4191}, 0x42AB},
                 {0x4145, {0x4191, 0x4382, 0x43A3}, 0x4290},
                 {0x4151, {0x4191, 0x436D, 0x4391, 0x43A3}, 0x4299},
                 {0x416F, {0x4191, 0x436D, 0x4391, 0x43A9}, 0x4290},
                 {0x4160, {0x4191, 0x436D, 0x4391, 0x43A9}, 0x42C6},
                 {0x4188, {0x4191, 0x43AE}, 0x4290}});
}

// The chain at 41BB calls 40E0, itself a chain, which loads 8E00-8FFF through 43AE and returns by
// way of 4290. The later call of 43B3 writes the same window again, so swapping the two would
// leave other tiles on the screen. The six chains from 4260 on end in a return and load no
// background tiles; their dispatcher has already called 3E02 for the full tile set.
TEST(MonochromeScreenGraphicsLayout, Family1And2ChainsInTheirOrder) {
  expect_chains({{0x41BB, {0x40E0, 0x4191, 0x4362, 0x4391, 0x43B3}, 0},
                 {0x41D3, {0x437C, 0x43B3}, 0x4290},
                 {0x41E6, {0x20C8, 0x4372, 0x4391, 0x43A9}, 0x4299},
                 {0x41F5, {0x43B3}, 0x4290},
                 {0x4205, {0x4191, 0x4372, 0x4391, 0x43B8}, 0x42CC},
                 {0x4214, {0x4191}, 0x42CC},
                 {0x421A, {0x419B, 0x4368}, 0x429F},
                 {0x4223, {0x20C8, 0x436D, 0x4391, 0x43B8}, 0x42BD},
                 {0x423A, {0x4191, 0x4387}, 0x42D2},
                 {0x4243, {0x20C8, 0x4377}, 0x42D8},
                 {0x4260, {0x4362, 0x4397}, 0},
                 {0x4267, {0x4362, 0x437C}, 0},
                 {0x426E, {0x4362, 0x43A3}, 0},
                 {0x4275, {0x4362, 0x438C, 0x43BD}, 0},
                 {0x427F, {0x4362, 0x4397}, 0},
                 {0x4286, {0x4377, 0x4397, 0x43CE}, 0}});
}

// The background-tile groups: a call of the first load and a jump to the
// second, or one jump.
TEST(MonochromeScreenGraphicsLayout, BackgroundTileGroups) {
  // The background window 9000-97FF is filled either by one stream, as from 4290 and 42C3, or in
  // two parts, 9000-94FF and 9500-97FF. The parts need not share a bank: 42D2 takes the first from
  // bank 4C and the second from bank 43. The group at 429F loads the upper part first, the reverse
  // of the other pairs.
  expect_chains({{0x4290, {}, 0x42DE},         {0x4293, {0x42F2}, 0x4318}, {0x4299, {0x432C}, 0x4346},
                 {0x429F, {0x4306}, 0x42EA}, {0x42A5, {0x4334}, 0x434B}, {0x42AB, {0x42F2}, 0x4313},
                 {0x42B1, {0x42F2}, 0x430E}, {0x42B7, {0x42F7}, 0x431D}, {0x42BD, {0x42FC}, 0x4322},
                 {0x42C3, {}, 0x42E4},       {0x42C6, {0x4339}, 0x4350}, {0x42CC, {0x435A}, 0x4355},
                 {0x42D2, {0x42F2}, 0x433E}, {0x42D8, {0x4301}, 0x4327}});
}

// What a load sets up before its decoder's jump, followed through its
// relative jumps: HL, B (0 where it sets none) and the decoder.
struct Load {
  uint16_t entry, stream;
  // Zero does not mean ROM bank 0: the load leaves B alone, and the bank is then a matter for the
  // decoder it jumps to.
  uint8_t bank;
  uint16_t decoder;
};

// Follows a load as the CPU would, noting what it puts in HL and B, without running anything.
// Loads share their endings: 42F2 and 42F7 are only five bytes apart, too few for a stream, a bank
// and a jump to the decoder, so the rest is reached through a relative jump.
Load load_at(uint16_t entry) {
  // The fields start at 0, so a part that the load never sets compares as 0 in the test.
  Load load{entry, 0, 0, 0};
  for (uint16_t at = entry;;) {
    const uint8_t opcode = rom_byte(kBank, at);
    if (opcode == 0x21) load.stream = rom_word(kBank, at + 1u);
    if (opcode == 0x06) load.bank = rom_byte(kBank, at + 1u);
    if (opcode == kJp) {
      load.decoder = rom_word(kBank, at + 1u);
      return load;
    }
    // Only the opcodes for HL, B and the relative jump may come before the decoder's jump. This
    // function returns a value, so it cannot use a fatal assertion; it records the failure and
    // hands back what it has, with the decoder still 0, which then fails the caller's comparison
    // too.
    if (opcode != 0x21 && opcode != 0x06 && opcode != 0x18) {
      ADD_FAILURE() << std::hex << entry << ": a load holds " << int(opcode) << " at " << at;
      return load;
    }
    // The relative jump's operand is taken as its resolved target. Otherwise the step is the
    // instruction's length, three bytes for HL with its word and two for B with its byte.
    at = opcode == 0x18 ? operand_of(kBank, at) : uint16_t(at + (opcode == 0x21 ? 3 : 2));
  }
}

TEST(MonochromeScreenGraphicsLayout, LoadsTheirStreamsAndDecoders) {
  // The decoders are named by the address where their window starts. All lie below 4000, in the
  // home bank, so they stay mapped while another bank is switched in for the stream.
  constexpr uint16_t k8a00 = 0x18A5, k8c00 = 0x17BD, k8e00 = 0x1919, k9000 = 0x1953;
  // The suffix tells where the stream's bank comes from: _50 and _7d read from that one bank, so
  // their loads set no B, while _b reads from the bank passed in B.
  constexpr uint16_t k8c00_50 = 0x3753, k8e00_7d = 0x3767, k9000_b = 0x3C8A, k9500_b = 0x3C9D;
  const std::vector<Load> loads = {
      {0x42DE, 0x598B, 0, k9000},       {0x42E4, 0x609C, 0, k9000},       {0x42EA, 0x4F9E, 0x4C, k9000_b},
      {0x42F2, 0x48E4, 0x4C, k9000_b},  {0x42F7, 0x5DF3, 0x4C, k9000_b},  {0x42FC, 0x6BD7, 0x4C, k9000_b},
      {0x4301, 0x652D, 0x4C, k9000_b},  {0x4306, 0x53C7, 0x4C, k9500_b},  {0x430E, 0x4D1D, 0x4C, k9500_b},
      {0x4313, 0x5931, 0x4C, k9500_b},  {0x4318, 0x56A0, 0x4C, k9500_b},  {0x431D, 0x629C, 0x4C, k9500_b},
      {0x4322, 0x7058, 0x4C, k9500_b},  {0x4327, 0x69C6, 0x4C, k9500_b},  {0x432C, 0x5406, 0x43, k9000_b},
      {0x4334, 0x4CA4, 0x43, k9000_b},  {0x4339, 0x5B60, 0x43, k9000_b},  {0x433E, 0x7120, 0x43, k9500_b},
      {0x4346, 0x58A7, 0x43, k9500_b},  {0x434B, 0x5125, 0x43, k9500_b},  {0x4350, 0x5FB1, 0x43, k9500_b},
      {0x4355, 0x66E4, 0x43, k9500_b},  {0x435A, 0x4000, 0x7B, k9000_b},  {0x4362, 0x43D4, 0, k8a00},
      {0x4368, 0x453D, 0, k8a00},       {0x436D, 0x4686, 0, k8a00},       {0x4372, 0x485F, 0, k8a00},
      {0x4377, 0x49F8, 0, k8a00},       {0x437C, 0x4B79, 0, k8c00},       {0x4382, 0x4CFA, 0, k8c00},
      {0x4387, 0x4EB3, 0, k8c00},       {0x438C, 0x4FFC, 0, k8c00},       {0x4391, 0x4000, 0, k8c00_50},
      {0x4397, 0x5524, 0, k8c00_50},    {0x439D, 0x43CA, 0, k8c00_50},    {0x43A3, 0x519D, 0, k8e00},
      {0x43A9, 0x52BE, 0, k8e00},       {0x43AE, 0x544F, 0, k8e00},       {0x43B3, 0x5761, 0, k8e00},
      {0x43B8, 0x55D8, 0, k8e00},       {0x43BD, 0x58B2, 0, k8e00},       {0x43C2, 0x456B, 0, k8e00_7d},
      {0x43C8, 0x4D80, 0, k8e00_7d},    {0x43CE, 0x63DE, 0, k8e00_7d}};
  for (const Load& expected : loads) {
    SCOPED_TRACE(testing::Message() << std::hex << expected.entry);
    const Load load = load_at(expected.entry);
    EXPECT_EQ(load.stream, expected.stream);
    EXPECT_EQ(load.bank, expected.bank);
    EXPECT_EQ(load.decoder, expected.decoder);
  }
}

// The instructions other code names: the decoders' jumps that the home bank's
// decoders and far calls list as their callers, the base tiles' stores, and
// the call of the full tile set.
TEST(MonochromeScreenGraphicsLayout, InstructionsOtherCodeNames) {
  // The base-tile entries share their tail. 4191 clears A and stores it, 419B sets A to 1, stores
  // it and jumps back to 4195, so A must survive until then: w_tileset_select receives the same 0
  // or 1 as w_alt_tileset_active. An instruction inserted between them that changes A would break
  // the pair.
  expect_fixed_operands(kBank, {{0x42DE, 0x42E1, kJp, 0x1953, "9000-97FF"},
                                {0x42E4, 0x42E7, kJp, 0x1953, "9000-97FF"},
                                {0x42EA, 0x42EF, kJp, 0x3C8A, "9000-94FF from bank 4C"},
                                {0x4306, 0x430B, kJp, 0x3C9D, "9500-97FF from bank 4C"},
                                {0x432C, 0x4331, kJp, 0x3C8A, "9000-94FF from bank 43"},
                                {0x433E, 0x4341, 0x06, 0x43, "the bank of 9500-97FF's loads from bank 43"},
                                {0x433E, 0x4343, kJp, 0x3C9D, "9500-97FF from bank 43"},
                                {0x435A, 0x435F, kJp, 0x3C8A, "9000-94FF from bank 7B"},
                                {0x4362, 0x4365, kJp, 0x18A5, "8A00-8BFF"},
                                {0x437C, 0x437F, kJp, 0x17BD, "8C00-8DFF"},
                                {0x4391, 0x4394, kJp, 0x3753, "8C00-8DFF from bank 50"},
                                {0x4397, 0x439A, kJp, 0x3753, "8C00-8DFF from bank 50"},
                                {0x439D, 0x43A0, kJp, 0x3753, "8C00-8DFF from bank 50"},
                                {0x43A3, 0x43A6, kJp, 0x1919, "8E00-8FFF"},
                                {0x43C2, 0x43C5, kJp, 0x3767, "8E00-8FFF from bank 7D"},
                                {0x43C8, 0x43CB, kJp, 0x3767, "8E00-8FFF from bank 7D"},
                                {0x43CE, 0x43D1, kJp, 0x3767, "8E00-8FFF from bank 7D"},
                                {0x4191, 0x4192, 0xEA, w_alt_tileset_active, "w_alt_tileset_active = 0"},
                                {0x4191, 0x4195, 0xEA, w_tileset_select, "w_tileset_select, also 419B's"},
                                {0x4191, 0x4198, kJp, 0x1FD4, "the base tiles"},
                                {0x419B, 0x419B, 0x3E, 0x01, "the alternate base tiles"},
                                {0x419B, 0x419D, 0xEA, w_alt_tileset_active, "w_alt_tileset_active = 1"},
                                {0x419B, 0x41A0, 0x18, 0x4195, "on to the common stores"},
                                {0x424C, 0x424C, kCall, 0x3E02, "the full tile set"}});
  // This instruction is a single byte without an operand, so it is compared as a plain byte. It
  // supplies the 0 for both stores behind it.
  EXPECT_EQ(rom_byte(kBank, 0x4191), 0xAF) << "xor a";
}

// State 0's loop: w_joy_held read until it is exactly B and Start, then the
// warm start.
TEST(MonochromeScreenGraphicsLayout, State0sLoop) {
  // The comparison is for equality, so a further button held along with the two keeps the loop
  // going. The branch at 402F returns to 4026 and not to the read at 402A, so the four bytes
  // before the read run again on every pass.
  expect_fixed_operands(kBank, {{0x4026, 0x402A, 0xFA, w_joy_held, "w_joy_held"},
                                {0x4026, 0x402D, 0xFE, 0x0A, "B and Start alone"},
                                {0x4026, 0x402F, 0x20, 0x4026, "again"},
                                {0x4026, 0x4031, kJp, 0x015A, "the warm start"}});
}

// The units of the loader: each one's function, the entries that forward to
// it, and the unit that every instruction of the loader dispatches to.
struct Unit {
  // "body" marks a unit that entries may forward to; "func" marks one that is itself the function
  // at its address.
  const char* kind;
  // Part of the generated function's name. It need not be an entry: the unit of 4032 has 4034 as
  // its first listed one.
  uint16_t address;
  std::vector<uint16_t> entries;
};

// Some units start inside an instruction: 42E0 is the last byte of the three-byte load at 42DE,
// and 4342 is the operand of the two-byte load at 4341.
const std::vector<Unit> kUnits = {
    {"body", 0x4000, {0x400A, 0x4026}},
    {"body", 0x4032, {0x4034, 0x4046, 0x4052, 0x4058, 0x4061, 0x4067, 0x406D, 0x407C, 0x4086, 0x4092, 0x409B,
                      0x40A7, 0x40AF, 0x40BB, 0x40C7, 0x40E0, 0x411D, 0x4126, 0x4137, 0x413D, 0x4145, 0x4151,
                      0x4160, 0x416F, 0x4188, 0x41D3, 0x41DC, 0x41E6, 0x41F5, 0x41FB, 0x4205, 0x4214, 0x4223,
                      0x4232, 0x423A, 0x4243, 0x4290, 0x4293, 0x4299, 0x42A5, 0x42AB, 0x42B1, 0x42B7, 0x42BD,
                      0x42C6, 0x42CC, 0x42D2, 0x42D8, 0x42DE, 0x4306, 0x430E, 0x4313, 0x4318, 0x431D, 0x4322,
                      0x4327, 0x433E, 0x4341, 0x4346, 0x434B, 0x4350, 0x4355}},
    {"body", 0x4071, {0x4073, 0x40F5, 0x4104, 0x410E, 0x421A, 0x429F, 0x42EA, 0x42F2, 0x42F7, 0x42FC, 0x4301}},
    {"body", 0x40D5, {0x40D6}},
    {"body", 0x40E8, {0x40E9, 0x42C3, 0x42E4}},
    {"body", 0x412F, {}},
    {"body", 0x417E, {}},
    {"body", 0x4183, {}},
    {"body", 0x4191, {0x4195, 0x419B}},
    {"func", 0x41A2, {}},
    {"body", 0x41AC, {0x41B3}},
    {"body", 0x41B8, {0x41BB}},
    {"body", 0x41CB, {}},
    {"body", 0x424A, {0x424C, 0x4260}},
    {"body", 0x4267, {}},
    {"body", 0x426E, {}},
    {"body", 0x4275, {}},
    {"body", 0x427F, {}},
    {"body", 0x4286, {}},
    {"body", 0x432C, {0x4334, 0x4339}},
    {"body", 0x4359, {0x435A}},
    {"body", 0x4360, {0x4362, 0x4368, 0x436D, 0x4372, 0x4377}},
    {"body", 0x437C, {0x4382, 0x4387, 0x438C}},
    {"func", 0x4391, {}},
    {"func", 0x4397, {}},
    {"func", 0x439D, {}},
    {"body", 0x43A3, {0x43A6, 0x43A9, 0x43AE, 0x43B3, 0x43B8, 0x43BD}},
    {"func", 0x43C2, {}},
    {"body", 0x43C7, {0x43C8}},
    {"body", 0x43CD, {0x43CE}},
    {"func", 0x42E0, {}},
    {"func", 0x4342, {}},
    {"func", 0x4390, {}},
    {"body", 0x43C9, {}}};

TEST(MonochromeScreenGraphicsLayout, UnitsAndTheirEntries) {
  const std::set<uint16_t> defined = generated_functions_of_bank(kBank, " {");
  for (const Unit& unit : kUnits) {
    const std::string name = generated_function_name(unit.kind, kBank, unit.address);
    SCOPED_TRACE(name);
    EXPECT_TRUE(defined.count(unit.address)) << "no function at its address";
    // A "func" unit has no forwarders to look for, so the test that it exists is all that applies.
    if (std::string(unit.kind) == "func") continue;
    const std::set<uint16_t> forwarders = forwarders_of_region(kBank, name);
    for (const uint16_t entry : unit.entries) {
      EXPECT_TRUE(forwarders.count(entry)) << std::hex << entry << " does not forward to it";
      // The dispatch row names the entry's own function, not the body. Control therefore passes
      // from the row to the forwarder and from there to the body, and both links are needed.
      EXPECT_EQ(dispatched_function(kBank, entry), generated_function_name("func", kBank, entry));
    }
  }
}

// Every instruction of the loader, decoded from each entry of its straight
// runs, has a dispatch row: none runs in the interpreter.
TEST(MonochromeScreenGraphicsLayout, EveryInstructionHasATranslation) {
  // First and last address of each run, both inclusive. The gaps are the dispatch tables, whose
  // words must not be decoded as instructions: the run 4000-4003 stops at the rst, the words fill
  // 4004-4009, and the next run begins at 400A.
  const std::vector<std::pair<uint16_t, uint16_t>> runs = {
      {0x4000, 0x4003}, {0x400A, 0x400D}, {0x4026, 0x4037}, {0x4046, 0x407F}, {0x4086, 0x40AA}, {0x40AF, 0x40D9},
      {0x40E0, 0x4107}, {0x410E, 0x4132}, {0x4137, 0x4140}, {0x4145, 0x4181}, {0x4188, 0x41A6}, {0x41B3, 0x41B6},
      {0x41BB, 0x41CE}, {0x41D3, 0x41DF}, {0x41E6, 0x41FE}, {0x4205, 0x4235}, {0x423A, 0x4253}, {0x4260, 0x43D3}};
  for (const auto& [first, last] : runs) {
    // Asking for a decode up to at + 1 moves on by exactly one instruction, whatever its length,
    // so each address tested is the start of an instruction.
    for (uint32_t at = first; at <= last; at = decode_to(kBank, at, at + 1)) {
      EXPECT_NE(dispatched_function(kBank, int(at)), "") << std::hex << at;
    }
  }
}

// The tile sets the loads name: two-plane streams that write more than their
// window (the decoder stops where it is full), each ending before the next
// named set.
TEST(MonochromeScreenGraphicsData, TileSetsRunOnPastTheirWindowAndEndBeforeTheNext) {
  struct Set {
    int bank;
    uint16_t address;
    // Bytes the decoder may write: 512 for each of the 8A00, 8C00 and 8E00 windows, 1280 for
    // 9000-94FF, 768 for 9500-97FF and 2048 for the two together.
    size_t window;
    // An upper limit for the stream's end. Where no later set is listed for the bank it is 8000,
    // the end of the switchable ROM area.
    uint32_t next;
  };
  const std::vector<Set> sets = {
      {0x51, 0x43D4, 512, 0x453D},  {0x51, 0x453D, 512, 0x4686},  {0x51, 0x4686, 512, 0x485F},
      {0x51, 0x485F, 512, 0x49F8},  {0x51, 0x49F8, 512, 0x4B79},  {0x51, 0x4B79, 512, 0x4CFA},
      {0x51, 0x4CFA, 512, 0x4EB3},  {0x51, 0x4EB3, 512, 0x4FFC},  {0x51, 0x4FFC, 512, 0x519D},
      {0x51, 0x519D, 512, 0x52BE},  {0x51, 0x52BE, 512, 0x544F},  {0x51, 0x544F, 512, 0x55D8},
      {0x51, 0x55D8, 512, 0x5761},  {0x51, 0x5761, 512, 0x58B2},  {0x51, 0x58B2, 512, 0x598B},
      {0x51, 0x598B, 2048, 0x609C}, {0x51, 0x609C, 2048, 0x67BD}, {0x50, 0x43CA, 512, 0x5524},
      {0x50, 0x5524, 512, 0x8000},  {0x7D, 0x456B, 512, 0x4D80},
      {0x7D, 0x4D80, 512, 0x63DE},  {0x7D, 0x63DE, 512, 0x8000},  {0x4C, 0x48E4, 1280, 0x4D1D},
      {0x4C, 0x4D1D, 768, 0x4F9E},  {0x4C, 0x4F9E, 1280, 0x53C7}, {0x4C, 0x53C7, 768, 0x56A0},
      {0x4C, 0x56A0, 768, 0x5931},  {0x4C, 0x5931, 768, 0x5DF3},  {0x4C, 0x5DF3, 1280, 0x629C},
      {0x4C, 0x629C, 768, 0x652D},  {0x4C, 0x652D, 1280, 0x69C6}, {0x4C, 0x69C6, 768, 0x6BD7},
      {0x4C, 0x6BD7, 1280, 0x7058}, {0x4C, 0x7058, 768, 0x8000},  {0x43, 0x4CA4, 1280, 0x5125},
      {0x43, 0x5125, 768, 0x5406},  {0x43, 0x5406, 1280, 0x58A7}, {0x43, 0x58A7, 768, 0x5B60},
      {0x43, 0x5B60, 1280, 0x5FB1}, {0x43, 0x5FB1, 768, 0x66E4},  {0x43, 0x66E4, 768, 0x7120},
      {0x43, 0x7120, 768, 0x8000},  {0x7B, 0x4000, 1280, 0x8000}};
  for (const Set& s : sets) {
    SCOPED_TRACE(testing::Message() << std::hex << s.bank << ":" << s.address);
    const DecodedStream stream = decode_stream(s.bank, s.address);
    // Strictly greater, so a stream that fills its window exactly would fail as well.
    EXPECT_GT(stream.bytes.size(), s.window);
    // The end is the address just past the stream, so it may equal the next set's start. The set
    // at 51:43D4 must end by 453D, which gives it at most 361 bytes of ROM for more than 512 bytes
    // of tiles.
    EXPECT_LE(stream.end, s.next);
  }
}

}  // namespace
