// Where the bank-05 animation steps and player services keep their
// instructions: the translated entry points inside them start an instruction
// or fall inside one, as the translation expects, and the translations that
// begin on an operand byte fall back in step with the routine without running
// into a restart on the way.

#include <set>

#include "support/code_layout.h"
#include "support/fixtures.h"

namespace {

// One straight run of a routine: decoded from `from`, the listed addresses
// start instructions or lie inside them.
struct StraightRun {
  uint16_t from;
  std::vector<uint16_t> starts;
  std::vector<uint16_t> inside;
};

const std::vector<StraightRun> kRuns = {
    // Standing idle frame.
    {0x7001, {0x7001, 0x7021, 0x703E}, {0x7002, 0x7017, 0x701E, 0x702A, 0x7035, 0x7041}},
    {0x7055, {0x705E, 0x7062}, {0x7057, 0x7059, 0x7063}},
    // Cyclic frame steps.
    {0x7068, {0x7068, 0x7071}, {0x706C, 0x708A, 0x70A7}},
    {0x70C8, {0x70C8, 0x70E0}, {0x70CD, 0x70D6, 0x70F2}},
    {0x730C, {0x730C, 0x7321, 0x7336}, {0x731D, 0x733C}},
    {0x7342, {0x7342}, {0x7343, 0x7362}},
    {0x7368, {0x7368, 0x737B}, {0x7369, 0x7379}},
    {0x73B1, {0x73B1, 0x73CD}, {0x73B3, 0x73C5}},
    {0x7563, {0x7563, 0x75CD}, {0x7564, 0x758C, 0x7599, 0x75A5, 0x75AB, 0x75C2, 0x75CE, 0x75DB, 0x75E8, 0x75EA}},
    // Crouch steps, each half of each routine.
    {0x70FB, {0x70FB, 0x7114, 0x712E, 0x7181, 0x718C, 0x71CD},
     {0x70FC, 0x7100, 0x7122, 0x7127, 0x7128, 0x713F, 0x714D, 0x7158, 0x717D, 0x718D, 0x7198, 0x71B1, 0x71C9,
      0x71E2, 0x71EA, 0x71FE, 0x7207}},
    {0x7216, {0x7216, 0x7220, 0x7225, 0x7307},
     {0x7217, 0x7241, 0x725A, 0x727F, 0x7290, 0x72B9, 0x72D2, 0x72EA, 0x72EE, 0x72F7, 0x72FA, 0x7308}},
    // Two-frame toggles and timed sequences.
    {0x739B, {0x739B, 0x73AE}, {}},
    {0x73E4, {0x73E4}, {0x73E5, 0x73EA, 0x740B}},
    {0x7411, {0x7411}, {0x7419, 0x7422, 0x7428, 0x742E, 0x743C}},
    {0x7442, {0x7442}, {0x744A, 0x7456, 0x745E, 0x7460}},
    {0x7477, {0x7477}, {0x749D}},
    {0x74A3, {0x74A3}, {0x74AB}},
    {0x74B8, {0x74B8}, {0x74C0, 0x74D0, 0x74D3, 0x74E0}},
    {0x74E6, {0x74E6, 0x74EA, 0x74FA}, {0x74E7, 0x74F2, 0x750E}},
    {0x7526, {0x7526}, {0x7532, 0x754A}},
    // The screen shake and the state-0x22 entry, ending in the jump whose
    // operand byte starts the flashing's translation.
    {0x77ED,
     {0x77ED, 0x77F0, 0x77FA, 0x77FC, 0x7800, 0x780B, 0x7820, 0x782D, 0x7841, 0x784F, 0x78AE},
     {0x77EE, 0x77F3, 0x7803, 0x7819, 0x7839, 0x7842, 0x7848, 0x785E, 0x7888, 0x789E, 0x78AF}},
};

TEST(PlayerAnimationLayout, EntriesStartOrLieInsideInstructions) {
  for (const StraightRun& run : kRuns) {
    for (const uint16_t address : run.starts) {
      EXPECT_TRUE(starts_instruction(run.from, address, 5)) << std::hex << "05:" << address << " after " << run.from;
    }
    for (const uint16_t address : run.inside) {
      EXPECT_FALSE(starts_instruction(run.from, address, 5)) << std::hex << "05:" << address << " after " << run.from;
    }
  }
  EXPECT_EQ(rom_byte(5, 0x78AE), 0x18) << "the state-0x22 entry ends in a relative jump";
}

bool is_restart(uint8_t opcode) { return (opcode & 0xC7) == 0xC7; }

TEST(PlayerAnimationLayout, OperandByteTranslationsFallBackInStep) {
  struct OutOfStep {
    uint16_t from;     // a start of the routine's straight run before `address`
    uint16_t address;  // the operand byte the translation begins on
  };
  const std::vector<OutOfStep> translations = {
      {0x70FB, 0x713F}, {0x70FB, 0x714D}, {0x718C, 0x71C9}, {0x718C, 0x7207}, {0x7216, 0x7241},
      {0x7216, 0x727F}, {0x7291, 0x72B9}, {0x730C, 0x733C}, {0x7342, 0x7362}, {0x7563, 0x758C},
      {0x7563, 0x75A5}, {0x73E4, 0x740B}, {0x7411, 0x743C}, {0x7477, 0x749D}, {0x74B8, 0x74E0},
      {0x77ED, 0x78AF},
  };
  for (const OutOfStep& t : translations) {
    std::set<uint32_t> starts;
    for (uint32_t at = t.from; at < t.address + 8u; at = decode_to(5, at, at + 1)) starts.insert(at);
    uint32_t at = t.address;
    for (int decoded = 0; !starts.count(at); ++decoded) {
      ASSERT_LT(decoded, 4) << std::hex << "05:" << t.address << " never falls back in step";
      EXPECT_FALSE(is_restart(rom_byte(5, at))) << std::hex << "05:" << t.address << " decodes a restart at " << at;
      at = decode_to(5, at, at + 1);
    }
  }
}

}  // namespace
