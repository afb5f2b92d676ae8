// Where the attacker (object type 0x28) of bank 32 and its child start and
// what stands where other code relies on it: the handlers the template, the
// records and the stored handlers name, the routines on their runs of code,
// the calls of the shared steps, block queries, spawns and the child's state
// with their return points, the attack's pairs, and the child's spawn
// records in bank 3E.

#include <map>

#include "support/code_layout.h"

namespace {

constexpr int kBank = 0x32;
constexpr uint8_t kCall = 0xCD, kJump = 0xC3, kLoadA = 0x3E;

TEST(AttackerLayout, LabelsStandWhereTheGameFixesThem) {
  const std::map<uint16_t, Label> labels = {
      {0x5E82, attacker_start},          {0x5E97, attacker_facing},         {0x5EDD, attacker_thrown_off_left},
      {0x5EE7, attacker_thrown_off_right}, {0x5F07, attacker},            {0x5F32, attacker_watching},
      {0x5F74, attacker_winding_up},     {0x5F98, attacker_start_walk},     {0x5FC2, attacker_walking},
      {0x605E, attacker_start_attack},   {0x6080, attacker_attacking},      {0x60F3, attacker_recoiling},
      {0x612C, attacker_child_blink_out}, {0x6139, attacker_child_blinking}, {0x6152, attacker_child},
      {0x6171, attacker_child_out},      {0x6193, attacker_child_pause},    {0x61A0, attacker_child_back},
      {0x61CB, attacker_child_waiting},
  };
  expect_labels_at(kBank, labels);
  EXPECT_EQ(attacker_child_left_record.address, 0x47A1);
  EXPECT_EQ(attacker_child_right_record.address, 0x47B8);
}

// The routines on straight runs of code from their starts, the return
// points after their calls, and the entries that go on into another in the
// same update meeting it.
TEST(AttackerLayout, RoutinesStartWhereTheyAreNamed) {
  expect_straight_runs(kBank, {
      {0x5E82, {0x5E84, 0x5E96}, {}},
      {0x5E97, {0x5ECA, 0x5EDC}, {0x5ECB, 0x5ECD}},
      {0x5EDD, {0x5EDD}, {}},
      {0x5EE7, {0x5F04}, {0x5F03}},
      {0x5F07, {0x5F07}, {}},
      {0x5F32, {0x5F44}, {}},
      {0x5F74, {0x5F98}, {}},
      {0x5FC2, {0x5FF0, 0x6004}, {}},
      {0x6021, {0x6030, 0x6044}, {}},
      {0x605E, {0x605E}, {}},
      {0x6080, {0x60B6, 0x60BE, 0x60C5}, {}},
      {0x60F3, {0x60F3}, {}},
      {0x612C, {0x6139, 0x613D}, {0x613E, 0x613F}},
      {0x6152, {0x6152}, {}},
      {0x6171, {0x6171}, {}},
      {0x6193, {0x6193}, {}},
      {0x61A0, {0x61A0}, {}},
      {0x61CB, {0x61CB}, {}},
  });
}

// The shared steps with their reloads, the walk's probes, the spawns of the
// child, and the state that the throw-off and the recoil give it.
TEST(AttackerLayout, CallsOfTheStepsAndServices) {
  expect_fixed_operands(kBank, {
      {0x5EE7, 0x5F04, kJump, 0x384F, "the thrown-off child's state"},
      {0x5FC2, 0x5FCF, kLoadA, 0x10, "the walk's reload"},
      {0x5FC2, 0x5FD1, kCall, 0x4390, "the walk's toggle"},
      {0x5FC2, 0x5FED, kCall, 0x1434, "the walk's floor, left"},
      {0x5FC2, 0x6001, kCall, 0x14B8, "the walk's wall, left"},
      {0x6021, 0x602D, kCall, 0x1434, "the walk's floor, right"},
      {0x6021, 0x6041, kCall, 0x14B8, "the walk's wall, right"},
      {0x6080, 0x60B3, kCall, 0x37C1, "the child to the left"},
      {0x6080, 0x60BB, kCall, 0x37C1, "the child to the right"},
      {0x6080, 0x60C2, kCall, 0x384F, "the recoiling child's state"},
      {0x6152, 0x6158, kLoadA, 0x0B, "the child's reload"},
      {0x6152, 0x615A, kCall, 0x4390, "the child's toggle"},
  });
}

// The attack's pairs (frame, frames) and the child's spawn records (dy, dx,
// type, substate, kind, box, frame, attribute, frame table, timer, work
// bytes, counter flags, state, handler).
TEST(AttackerLayout, PairsAndRecords) {
  expect_rom_bytes(kBank, {{0x60E3, {0x0B, 13, 0x0C, 32, 0x0B, 5, 0x0A, 16, 0x0E, 13, 0x0F, 32, 0x0E, 5, 0x0D, 16}}});
  expect_rom_bytes(0x3E, {
      {0x47A1, {0xF0, 0xFE, 0x28, 0x01, 0x26, 0xF4, 0xFC, 0xFB, 0x04, 0x10, 0x05, 0x69, 0x62, 0x0B, 0x00, 0x14,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x52, 0x61}},
      {0x47B8, {0xF0, 0x01, 0x28, 0x01, 0x26, 0xF4, 0xFC, 0xFB, 0x04, 0x12, 0x05, 0x69, 0x62, 0x0B, 0x00, 0x14,
                0x00, 0x00, 0x00, 0x80, 0x00, 0x52, 0x61}},
  });
}

}  // namespace
