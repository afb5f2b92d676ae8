// What stands where other code relies on it among bank 34's platforms and
// switch-following object (type 0x42), its up-and-down object (0x43) and its
// stepped object (0x49): the routines where their templates and handlers
// lead, the templates and step tables byte for byte, the calls that the
// player's band checks and probes fix with the instructions they return to,
// the translated regions with their entry functions and dispatch rows, and
// the bank's totals.

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "support/code_layout.h"
#include "support/translated_regions.h"

namespace {

constexpr int kBank = 0x34;

TEST(PlatformsAndCyclesLayout, RoutinesStandWhereTheGameFixesThem) {
  expect_labels_at(kBank, {
      {0x53B7, switch_follower_init}, {0x53DE, switch_follower_shown}, {0x5403, switch_follower_hiding},
      {0x541B, switch_follower_hidden}, {0x5441, switch_follower_showing},
      {0x5461, switch_follower_transition_loop}, {0x5466, switch_follower_loop},
      {0x5488, bobbing_object_init_down}, {0x54A9, bobbing_object_init_up}, {0x54CA, bobbing_object_down},
      {0x54EA, bobbing_object_up}, {0x605A, stepped_extender_init}, {0x6078, stepped_extender},
      {0x60B5, stepped_extender_down_steps}, {0x60D5, stepped_extender_up_steps},
      {0x623A, platform_high_box_init}, {0x6248, platform_init}, {0x6261, platform}});
  EXPECT_EQ(rom_byte(kBank, 0x5500), 0xC9) << "the upward phase's return before 5501";
}

TEST(PlatformsAndCyclesLayout, TemplatesAndStepTablesHoldTheGamesBytes) {
  expect_rom_bytes(0x3E, {
      {0x452F, {0x49, 0x14, 0x00, 0x00, 0x07, 0xAE, 0x41, 0x81, 0x5A, 0x60}},
      {0x4539, {0x49, 0x14, 0xF4, 0x05, 0x07, 0xAE, 0x41, 0x01, 0x5A, 0x60}},
      {0x459D, {0x42, 0x31, 0xFF, 0x00, 0x03, 0xDA, 0x6E, 0x81, 0x48, 0x62}},
      {0x45A7, {0x42, 0x31, 0xFF, 0x01, 0x03, 0xDA, 0x6E, 0x01, 0x48, 0x62}},
      {0x45B1, {0x42, 0x31, 0xEF, 0x02, 0x03, 0xDA, 0x6E, 0x81, 0x3A, 0x62}},
      {0x45BB, {0x42, 0x31, 0xEF, 0x03, 0x03, 0xDA, 0x6E, 0x01, 0x3A, 0x62}},
      {0x465B, {0x42, 0x10, 0x00, 0x04, 0x07, 0x2B, 0x47, 0x01, 0xB7, 0x53}},
      {0x4665, {0x43, 0x94, 0x03, 0x01, 0x03, 0x6D, 0x73, 0x01, 0xA9, 0x54}},
      {0x466F, {0x43, 0x94, 0xF0, 0x00, 0x03, 0x6D, 0x73, 0x01, 0x88, 0x54}},
  });
  // Entries of frame, runs, box top and bottom from index 0x03 to 0x1F.
  expect_rom_bytes(kBank, {
      {0x60B5, {0x01, 0x06, 0x08, 0x14, 0x02, 0x06, 0x10, 0x1C, 0x03, 0x06, 0x18, 0x24, 0x04, 0x50, 0x20, 0x2C,
                0x03, 0x02, 0x18, 0x24, 0x02, 0x02, 0x10, 0x1C, 0x01, 0x02, 0x08, 0x14, 0x00, 0x60, 0x00, 0x0C}},
      {0x60D5, {0x06, 0x06, 0xEC, 0xF8, 0x07, 0x06, 0xE4, 0xF0, 0x08, 0x06, 0xDC, 0xE8, 0x09, 0x50, 0xD4, 0xE0,
                0x08, 0x02, 0xDC, 0xE8, 0x07, 0x02, 0xE4, 0xF0, 0x06, 0x02, 0xEC, 0xF8, 0x05, 0x60, 0xF4, 0x00}},
  });
}

// The frame tables their templates name, in both sprite banks: every frame
// they show a sprite pair and the end.
TEST(PlatformsAndCyclesLayout, FramesAreSprites) {
  for (const int bank : {0x2F, 0x39}) {
    for (const auto& [table, frames] : std::map<uint16_t, int>{{0x6EDA, 4}, {0x472B, 12}, {0x736D, 2}, {0x41AE, 10}}) {
      for (int frame = 0; frame < frames; ++frame) {
        const uint16_t at = rom_word(bank, uint32_t(table + 2 * frame));
        EXPECT_GE(at, 0x7F00) << std::hex << table << " frame " << frame;
        EXPECT_EQ(rom_byte(bank, at + 8u), 0x80) << std::hex << table << " frame " << frame;
      }
    }
  }
}

// The calls of the player's probes, moves and band checks, and of the
// position steps, where the game fixes them, and the instructions their
// returns come back to.
TEST(PlatformsAndCyclesLayout, CallsStandWhereOthersFixThem) {
  expect_fixed_operands(kBank, {{0x6261, 0x62F8, 0xCD, 0x0D73, "the head probe"},
                                {0x6261, 0x62FD, 0xCD, 0x2ACC, "the player up"},
                                {0x6261, 0x6300, 0xCD, 0x2B82, "the band check above"},
                                {0x6261, 0x6303, 0xC3, 0x412D, "the platform up"},
                                {0x6261, 0x632A, 0xCD, 0x0DCB, "the ground probe"},
                                {0x6261, 0x6332, 0xCD, 0x2AF4, "the player down"},
                                {0x6261, 0x6335, 0xCD, 0x2B6C, "the band check below"},
                                {0x6261, 0x6338, 0xC3, 0x4125, "the platform down"},
                                {0x6261, 0x635F, 0xCD, 0x2AF4, "the player down from the top"},
                                {0x6261, 0x6362, 0xCD, 0x2B6C, "its band check"},
                                {0x6261, 0x6365, 0xC3, 0x4125, "the platform down from the top"},
                                {0x53DE, 0x53E2, 0xCD, 0x5466, "the shown loop"},
                                {0x54CA, 0x54D2, 0xC2, 0x4125, "the object down"},
                                {0x54EA, 0x54F2, 0xC2, 0x412D, "the object up"}});
  expect_instruction_starts(kBank, 0x6261, {0x62FB, 0x6303, 0x632D, 0x6338, 0x6365});
  expect_instruction_starts(kBank, 0x53DE, {0x53E5});
  EXPECT_EQ(rom_byte(kBank, 0x6368), 0x00) << "the bank's code ends at 6367";
}

// The instructions and the operand bytes that the entry functions stand on,
// decoded from the routines' starts.
TEST(PlatformsAndCyclesLayout, EntriesStandOnInstructionsAndOperands) {
  const std::vector<std::pair<uint16_t, std::vector<uint16_t>>> instructions = {
      {0x53B7, {0x53C2, 0x53CC, 0x53DA, 0x53DD}}, {0x53DE, {0x5400}},
      {0x5403, {0x541B, 0x543E, 0x5441, 0x5461, 0x5466, 0x5486, 0x5487}}, {0x54A9, {0x54C3}},
      {0x54CA, {0x54CD}}, {0x6078, {0x6089, 0x60B1}}, {0x623A, {0x623E, 0x6248, 0x624A}},
      {0x6261, {0x62F4, 0x630C, 0x631D, 0x6321, 0x6328, 0x633E, 0x6346}}};
  for (const auto& [from, starts] : instructions) expect_instruction_starts(kBank, from, starts);
  for (const auto& [from, operands] : std::vector<std::pair<uint16_t, std::vector<uint16_t>>>{
           {0x53B7, {0x53C3, 0x53CD, 0x53D0}}, {0x53DE, {0x53EB}}, {0x5403, {0x5430, 0x5465, 0x5485}},
           {0x5488, {0x5498}}, {0x6078, {0x608B, 0x609A, 0x60B0}}, {0x623A, {0x623F, 0x6245, 0x625C}},
           {0x6261, {0x62B8, 0x6302, 0x6309, 0x631C, 0x633C, 0x634D, 0x6356, 0x635C, 0x6366}}}) {
    for (const uint16_t operand : operands) {
      EXPECT_FALSE(starts_instruction(from, operand, kBank)) << std::hex << operand << " is an operand byte";
    }
  }
}

// The regions of these routines with their entry functions.
const std::vector<TranslatedRegion> kRegions = {
    {"body", 0x53B7, {0x53C2, 0x53C3, 0x53CC, 0x53CD, 0x53D0, 0x53D2, 0x53D8, 0x53DA, 0x53DD}},
    {"body", 0x53DE, {0x53EB, 0x5400}},
    {"body", 0x5403, {0x541B, 0x5430, 0x543E, 0x5441, 0x5461, 0x5465, 0x5466}},
    {"func", 0x5485, {}},
    {"func", 0x5488, {}},
    {"func", 0x5498, {}},
    {"body", 0x54A9, {0x54C3}},
    {"body", 0x6048, {0x6056}},
    {"body", 0x6078, {0x6089, 0x608B, 0x609A}},
    {"func", 0x60B0, {}},
    {"body", 0x60B5, {0x60B6, 0x60C3}},
    {"body", 0x623A, {0x623E, 0x623F, 0x6245, 0x6248, 0x624A, 0x625C}},
    {"body", 0x40D1, {0x54CA, 0x54CD, 0x54EA, 0x6261, 0x626B, 0x6278, 0x627A, 0x6280, 0x62AC, 0x62BD, 0x62CD,
                      0x62E9, 0x62F4, 0x6302, 0x6309, 0x630C, 0x6312, 0x631C, 0x631D, 0x6321, 0x6328, 0x633C,
                      0x633E, 0x6346, 0x6356, 0x635C}},
    {"func", 0x62B8, {}},
    {"func", 0x634D, {}},
};

// Each entry function forwards to its region, a single-entry region is a
// function of its own, and the dispatch rows name each for its address; the
// tails decoded a second time serve the rows after their operand byte; the
// templates' inits and the handlers are entered at their own rows.
TEST(PlatformsAndCyclesLayout, RegionsAndTheirEntryFunctions) {
  expect_translated_regions(kBank, kRegions);
  for (const auto& [first, last, unit] : std::vector<std::tuple<uint16_t, uint16_t, const char*>>{
           {0x5486, 0x5487, "func_34_5485"}, {0x5499, 0x54A8, "func_34_5498"}, {0x60B1, 0x60B4, "func_34_60b0"}}) {
    for (uint16_t address = first; address <= last; ++address) {
      const std::string row = dispatched_function(kBank, address);
      EXPECT_TRUE(row.empty() || row == unit) << std::hex << address;
    }
    EXPECT_EQ(dispatched_function(kBank, last), unit) << "the tail's return";
  }
  EXPECT_EQ(dispatched_function(kBank, 0x605A), "func_34_6056") << "the stepped object's init";
  EXPECT_TRUE(forwarders_of_region(kBank, "body_34_40d1").count(0x6261));
  EXPECT_EQ(dispatched_function(kBank, 0x6366), "") << "the last jump's operand byte falls back";
  for (int address = 0x6368; address < 0x8000; ++address) {
    ASSERT_EQ(dispatched_function(kBank, address), "") << std::hex << address;
  }
}

}  // namespace
