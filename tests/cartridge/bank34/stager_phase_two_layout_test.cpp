// Where the type-0x44 object's second phase, its defeat and the type-0x47
// object stand in bank 34: their routines at the addresses the game fixes,
// the calls and jumps others name, the instruction starts and operand bytes
// their entry functions stand on, their regions and units of their own, and
// the type-0x47 object's records in bank 3E.

#include <map>
#include <string>
#include <tuple>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x34;

std::string function_name(const char* kind, uint16_t address) { return generated_function_name(kind, kBank, address); }

TEST(StagerPhaseTwoLayout, RoutinesStandWhereTheGameFixesThem) {
  expect_labels_at(kBank, {
      {0x55D9, stager_show_at_change}, {0x560C, stager_phase_two_entry}, {0x5741, stager_release},
      {0x576A, stager_defeated}, {0x57B1, stager_defeat}, {0x57CF, stager_phase_two},
      {0x5859, stager_flash}, {0x58A5, stager_throw}, {0x58E3, stager_walk}, {0x5905, stager_walk.throw_check},
      {0x5929, stager_rush}, {0x5952, stager_hit_colours}});
}

// The shared steps' calls and jumps where their callers are fixed, the
// jumps to the first phase's fall-away step, the defeat and the spawns.
TEST(StagerPhaseTwoLayout, CallsAndJumpsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {{0x5741, 0x5747, 0xCD, 0x40D1, "the released object's frames"},
                                {0x5741, 0x575B, 0x01, 0x4050, "its hop"},
                                {0x5741, 0x575E, 0xCD, 0x41AD, "the hop's motion-table step"},
                                {0x5741, 0x5764, 0xDA, 0x414B, "a pixel toward increasing X"},
                                {0x5741, 0x5767, 0xC3, 0x4153, "a pixel toward decreasing X"},
                                {0x576A, 0x5770, 0xCD, 0x40D1, "the wait's frames"},
                                {0x576A, 0x578E, 0xC3, 0x37D5, "the release"},
                                {0x57B1, 0x57C9, 0x01, 0x4B22, "the hopping effect's record"},
                                {0x57B1, 0x57CC, 0xC3, 0x37C1, "its spawn"},
                                {0x57CF, 0x57D7, 0xCA, 0x579B, "the fall-away step"},
                                {0x57CF, 0x5824, 0xC4, 0x5952, "the colours of two counts"},
                                {0x5859, 0x585B, 0xCD, 0x40D1, "the flash's frames"},
                                {0x5859, 0x588E, 0xCA, 0x57B1, "the defeat"},
                                {0x58A5, 0x58A7, 0xCD, 0x40D1, "the throw's frames"},
                                {0x58A5, 0x58D7, 0x01, 0x4AC6, "the throw toward increasing X"},
                                {0x58A5, 0x58DA, 0xC3, 0x37C1, "its spawn"},
                                {0x58A5, 0x58DD, 0x01, 0x4AAF, "the throw toward decreasing X"},
                                {0x58A5, 0x58E0, 0xC3, 0x37C1, "its spawn"},
                                {0x58E3, 0x58EA, 0xCD, 0x40D1, "the walk's frames"},
                                {0x58E3, 0x58F7, 0xD2, 0x4153, "the walk toward decreasing X"},
                                {0x58E3, 0x58FF, 0xDA, 0x414B, "the walk toward increasing X"},
                                {0x58E3, 0x590C, 0xCD, 0x597A, "the type scan"},
                                {0x5929, 0x592B, 0xCD, 0x40D1, "the rush's frames"},
                                {0x5929, 0x5938, 0xD2, 0x417B, "the rush toward decreasing X"},
                                {0x5929, 0x5941, 0xDA, 0x4171, "the rush toward increasing X"},
                                {0x5952, 0x5959, 0xCD, 0x1763, "the HBlank"}});
  EXPECT_EQ(rom_byte(kBank, 0x562C), 0xC9) << "the entry step's return";
  EXPECT_EQ(rom_byte(kBank, 0x5951), 0xC9) << "the rush's last return";
  expect_fixed_operands(kBank, {{0x5791, 0x5799, 0x18, 0x578B, "the flight to the right's shared end"}});
  expect_rom_bytes(kBank, {{0x560A, {0x00, 0x00}}, {0x5927, {0x00, 0x00}}, {0x5973, std::vector<uint8_t>(7, 0)}});
}

// Entry functions of the large unit at instruction starts, and those on
// operand bytes, which serve the instructions after them.
const std::vector<uint16_t> kInstructions = {0x560C, 0x5611, 0x5621, 0x5628, 0x5741, 0x5751, 0x5752, 0x57B1,
                                             0x57C9, 0x57EA, 0x57EF, 0x583E, 0x58C3, 0x58C6, 0x58E3, 0x5902,
                                             0x5929};
const std::vector<uint16_t> kOperands = {0x560D, 0x5750, 0x57B5, 0x57CD, 0x57D0, 0x57EB, 0x5807, 0x5811,
                                         0x581E, 0x5845, 0x585A, 0x5870, 0x5876, 0x58A6, 0x58C9, 0x58E4,
                                         0x58E9, 0x58F2, 0x58FE, 0x5900, 0x5906, 0x5909, 0x592A, 0x593E,
                                         0x5940};

TEST(StagerPhaseTwoLayout, EntriesOfTheLargeUnit) {
  const std::set<uint16_t> large = forwarders_of_region(kBank, "body_34_40d1");
  for (const std::vector<uint16_t>* entries : {&kInstructions, &kOperands}) {
    for (const uint16_t entry : *entries) {
      EXPECT_TRUE(large.count(entry)) << std::hex << entry;
      EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
    }
  }
  const auto routine_of = [](uint16_t address) -> uint16_t {
    return address < 0x5741 ? 0x560C : address < 0x57B1 ? 0x5741 : address < 0x57CF ? 0x57B1 : 0x57CF;
  };
  for (const uint16_t entry : kInstructions) expect_instruction_starts(kBank, routine_of(entry), {entry});
  for (const uint16_t entry : kOperands) {
    EXPECT_FALSE(starts_instruction(routine_of(entry), entry, kBank)) << std::hex << entry << " is an operand byte";
  }
  expect_instruction_starts(kBank, 0x57CF, {0x5859, 0x585B, 0x589D, 0x58A5, 0x58A7, 0x5921, 0x594D, 0x594F});
  // The handler is entered through the defeat step's last operand byte; the
  // flash and the throw resume through the dispatch's operand byte.
  EXPECT_FALSE(large.count(0x57CF)) << "no entry function of its own";
  EXPECT_EQ(dispatched_function(kBank, 0x57CF), "func_34_57cd");
  for (const uint16_t resume : {0x5859, 0x585B, 0x58A5, 0x58A7}) {
    EXPECT_EQ(dispatched_function(kBank, resume), "func_34_5845") << std::hex << resume;
  }
}

// The regions of their own with their entry functions, and the units of
// their own on operand bytes with the instruction each meets first and the
// instructions it decodes.
TEST(StagerPhaseTwoLayout, RegionsAndUnitsOfTheirOwn) {
  for (const auto& [body, entries] : std::vector<std::pair<uint16_t, std::vector<uint16_t>>>{
           {0x55D9, {0x55D9, 0x55F4, 0x55FA, 0x55EA, 0x55F0}},
           {0x576A, {0x576A, 0x5779, 0x577F, 0x578C, 0x577E}},
           {0x5952, {0x5952, 0x5953}}}) {
    const std::set<uint16_t> forwarders = forwarders_of_region(kBank, function_name("body", body));
    for (const uint16_t entry : entries) {
      EXPECT_TRUE(forwarders.count(entry)) << std::hex << entry;
      EXPECT_EQ(dispatched_function(kBank, entry), function_name("func", entry));
    }
  }
  expect_instruction_starts(kBank, 0x55D9, {0x55F4, 0x55FA, 0x55FF});
  expect_instruction_starts(kBank, 0x576A, {0x5779, 0x577F, 0x578C, 0x5791});
  for (const auto& [from, entry] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x55D9, 0x55EA}, {0x55D9, 0x55F0}, {0x55D9, 0x55FE}, {0x576A, 0x577E}, {0x576A, 0x5790},
           {0x5952, 0x5953}, {0x57CF, 0x589A}, {0x57CF, 0x58D6}, {0x57CF, 0x58DE}, {0x57CF, 0x5920}}) {
    EXPECT_FALSE(starts_instruction(from, entry, kBank)) << std::hex << entry << " is an operand byte";
  }
  for (const auto& [unit, meets] : std::vector<std::pair<uint16_t, uint16_t>>{
           {0x55FE, 0x55FF}, {0x5790, 0x5791}, {0x589A, 0x589D}, {0x58D6, 0x58DA}, {0x58DE, 0x58E0},
           {0x5920, 0x5921}}) {
    EXPECT_EQ(dispatched_function(kBank, unit), function_name("func", unit));
    EXPECT_FALSE(forwarders_of_region(kBank, "body_34_40d1").count(unit)) << "a unit of its own";
    EXPECT_TRUE(starts_instruction(unit, meets, kBank)) << std::hex << unit << " meets " << meets;
  }
  for (const auto& [first, last, count] : std::vector<std::tuple<uint16_t, uint16_t, int>>{
           {0x58D6, 0x58DC, 3}, {0x58DE, 0x58E2, 3}, {0x5920, 0x5923, 3}}) {
    EXPECT_EQ(instructions_in(kBank, first, last), count) << std::hex << first;
  }
}

// The type-0x47 object's records, for the spawn at the object's place.
TEST(StagerPhaseTwoLayout, ReleaseRecordsHoldTheGamesBytes) {
  expect_rom_bytes(0x3E, {
      {0x4D89, {0x47, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x02, 0x92, 0x74, 0x07, 0x00, 0x1E, 0x00, 0x00,
                0x00, 0x00, 0x00, 0x41, 0x57}},
      {0x4D9E, {0x47, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x02, 0x92, 0x74, 0x07, 0x00, 0x1E, 0x00, 0x00,
                0x00, 0x80, 0x00, 0x41, 0x57}},
  });
}

}  // namespace
