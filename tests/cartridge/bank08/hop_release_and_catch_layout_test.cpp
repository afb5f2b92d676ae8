// Where the instructions of the random hop start (08:53EB-5406), the slot
// release pass (08:66F8-679A) and the child catch test (08:6D82-6E4A) lie: the
// slot copies' instructions at the addresses other parts of the program fix,
// the calls that reach them, their entry functions at instruction starts and
// on operand bytes, and the functions the dispatch tables name.

#include <set>
#include <string>

#include "support/code_layout.h"
#include "support/generated_units.h"

namespace {

constexpr int kBank = 0x08;
constexpr uint8_t CALL = 0xCD, JP = 0xC3, RET = 0xC9, LD_L_N = 0x2E, LD_A_HL = 0x7E, LD_A_HLI = 0x2A, XOR_A = 0xAF,
                  LDH_A_N = 0xF0, LDH_N_A = 0xE0, INC_L = 0x2C, POP_AF = 0xF1;
constexpr uint16_t kCatchEnd = 0x6E4A;

// The eight copies of each unrolled routine, one row per slot.
struct ReleaseCopy {
  uint16_t begins, test, free, call, next;
};
constexpr ReleaseCopy kReleaseCopies[8] = {
    {0x66FA, 0x66FC, 0x6705, 0x670B, 0x670E}, {0x670E, 0x6710, 0x6719, 0x671F, 0x6722},
    {0x6722, 0x6724, 0x672D, 0x6733, 0x6736}, {0x6736, 0x6738, 0x6741, 0x6747, 0x674A},
    {0x674A, 0x674C, 0x6755, 0x675B, 0x675E}, {0x675E, 0x6760, 0x6769, 0x676F, 0x6772},
    {0x6772, 0x6774, 0x677D, 0x6783, 0x6786}, {0x6786, 0x6788, 0x6791, 0x6797, 0x679A},
};
struct CatchCopy {
  uint16_t begins, flags_read, to_distance;
};
constexpr CatchCopy kCatchCopies[8] = {
    {0x6D8C, 0x6D8E, 0x6D9D}, {0x6DA0, 0x6DA2, 0x6DB1}, {0x6DB4, 0x6DB6, 0x6DC5}, {0x6DC8, 0x6DCA, 0x6DD9},
    {0x6DDC, 0x6DDE, 0x6DED}, {0x6DF0, 0x6DF2, 0x6E01}, {0x6E04, 0x6E06, 0x6E15}, {0x6E18, 0x6E1A, 0x6E29},
};

// Slot n's copies: the slot offset loaded into L, the flags read, the release
// pass's free and its call of the write-back 00:130D with HL = slot byte 2
// (the call sites by which 00:130D's callers are listed), the catch test's
// pointer to slot byte 14 and its jump to the shared distance test.
TEST(HopReleaseAndCatchLayout, SlotCopiesStartWhereOtherCodeFindsThem) {
  std::vector<FixedOperand> fixed = {
      {release_object_slots, release_object_slots, 0x26, 0xC0, "the slot table's page"},
      {catch_child_object, catch_child_object, 0x21, h_obj_map_ref, "the running object's reference"},
      {catch_child_object, 0x6D8A, 0x26, 0xC0, "the slot table's page"},
      {catch_child_object, 0x6E48, LDH_N_A, 0x96, "the catch's report"},
      {random_hop_start, random_hop_start, LDH_A_N, 0x04, "the read of DIV"},
      {random_hop_start, 0x5404, JP, 0x3710, "the shared return tail"},
  };
  std::vector<FixedInstruction> plain = {
      {release_object_slots, 0x679A, RET, "the release pass's return"},
      {catch_child_object, 0x6E2C, RET, "no child matches"},
      {catch_child_object, 0x6E2D, LD_A_HLI, "the distance test reads byte 14"},
      {catch_child_object, kCatchEnd, RET, "the catch test's return"},
  };
  for (int n = 0; n < 8; ++n) {
    const ReleaseCopy& r = kReleaseCopies[n];
    const CatchCopy& c = kCatchCopies[n];
    const uint8_t offset = uint8_t(0x20 * n);
    fixed.push_back({release_object_slots, r.begins, LD_L_N, offset, "a release copy's slot"});
    plain.push_back({release_object_slots, r.test, LD_A_HL, "the release's flags read"});
    plain.push_back({release_object_slots, r.free, XOR_A, "the child's free"});
    plain.push_back({release_object_slots, uint16_t(r.call - 2), INC_L, "HL = slot byte 2"});
    fixed.push_back({release_object_slots, r.call, CALL, 0x130D, "the write-back"});
    if (n < 7) fixed.push_back({release_object_slots, r.next, LD_L_N, uint16_t(offset + 0x20), "the next copy"});
    fixed.push_back({catch_child_object, c.begins, LD_L_N, offset, "a catch copy's slot"});
    plain.push_back({catch_child_object, c.flags_read, LD_A_HLI, "the catch's flags read"});
    fixed.push_back({catch_child_object, uint16_t(c.to_distance - 2), LD_L_N, uint16_t(offset + 14), "slot byte 14"});
    fixed.push_back({catch_child_object, c.to_distance, JP, 0x6E2D, "the distance test"});
  }
  expect_fixed_instructions(plain, kBank);
  expect_fixed_operands(kBank, fixed);
  // Bytes the translations' second decodes rely on: 6E47-6E49 read as
  // LD BC,$96E0 before the return.
  EXPECT_EQ(rom_byte(kBank, 0x6E47), 0x01);
  // The far calls that reach the routines, and the section change's call.
  expect_fixed_operands(0, {
      {0x37FF, 0x3809, CALL, release_object_slots, "00:37FF's call of the release pass"},
      {0x3813, 0x381D, CALL, catch_child_object, "00:3813's call of the catch test"},
      {0x399B, 0x39A5, JP, random_hop_start, "00:399B's jump into the hop start"},
  });
  expect_fixed_instructions({{0x37FF, 0x380C, POP_AF, "00:37FF's return point"},
                             {0x3813, 0x3820, POP_AF, "00:3813's return point"}});
  expect_fixed_operands(0x27, {{0x4606, 0x4620, CALL, 0x37FF, "the section change's release"}});
}

// Each routine's entry functions are those its translation lists: at
// instruction starts and on operand bytes, whose decodes fall back in step
// with the routine (6D84 decodes a restart that nothing reaches).
TEST(HopReleaseAndCatchLayout, EachRoutineHasTheListedEntryFunctions) {
  const std::set<uint16_t> release = {0x66F8, 0x66F9, 0x6700, 0x6701, 0x670C, 0x6718, 0x671E, 0x6720, 0x672A,
                                      0x6734, 0x6748, 0x675C, 0x676E, 0x6770, 0x677B, 0x6780, 0x6784, 0x6798};
  const std::set<uint16_t> catching = {0x6D82, 0x6D84, 0x6D89, 0x6DA1, 0x6DB5, 0x6DB6, 0x6DBF,
                                       0x6DC9, 0x6DDD, 0x6DF1, 0x6DFA, 0x6E05, 0x6E11, 0x6E19,
                                       0x6E21, 0x6E2A, 0x6E2D, 0x6E2E, 0x6E30};
  EXPECT_EQ(forwarders_of_region(kBank, "body_08_66f8"), release);
  EXPECT_EQ(forwarders_of_region(kBank, "body_08_6d82"), catching);
  const std::set<uint16_t> update_pass = forwarders_of_region(kBank, "body_08_53eb");
  for (const uint16_t address : {0x53EB, 0x53EC, 0x53F5, 0x5400}) {
    EXPECT_EQ(update_pass.count(address), 1u) << std::hex << address;
  }
  expect_straight_runs(kBank, {
      {random_hop_start, {0x5400, 0x5404}, {0x53EC, 0x53F5}},
      {release_object_slots, {0x6700, 0x6701, 0x671E, 0x672A, 0x676E, 0x677B},
       {0x66F9, 0x670C, 0x670D, 0x6718, 0x6720, 0x6721, 0x6734, 0x6735, 0x6748, 0x6749, 0x675C, 0x675D, 0x6770,
        0x6771, 0x6780, 0x6784, 0x6785, 0x6798, 0x6799}},
      {catch_child_object, {0x6DB6, 0x6DBF, 0x6E11, 0x6E21, 0x6E2D, 0x6E2E},
       {0x6D84, 0x6D89, 0x6DA1, 0x6DB5, 0x6DC9, 0x6DDD, 0x6DF1, 0x6DFA, 0x6E05, 0x6E19, 0x6E2A, 0x6E2B, 0x6E30,
        0x6E47}},
  });
  expect_fall_back_in_step(kBank, {{0x53EB, 0x53EC}, {0x53F4, 0x53F5}, {release_object_slots, 0x66F9}, {0x670B, 0x670C},
                                   {0x6717, 0x6718}, {0x671F, 0x6720}, {0x6733, 0x6734}, {0x6747, 0x6748},
                                   {0x675B, 0x675C}, {0x676F, 0x6770}, {0x677F, 0x6780}, {0x6783, 0x6784},
                                   {0x6797, 0x6798}, {0x6D88, 0x6D89}, {0x6DA0, 0x6DA1}, {0x6DB4, 0x6DB5},
                                   {0x6DC8, 0x6DC9}, {0x6DDC, 0x6DDD}, {0x6DF0, 0x6DF1}, {0x6DF9, 0x6DFA},
                                   {0x6E04, 0x6E05}, {0x6E18, 0x6E19}, {0x6E29, 0x6E2A}, {0x6E2F, 0x6E30}});
  EXPECT_EQ(rom_byte(kBank, 0x6D84) & 0xC7, 0xC7);
}

// Every instruction address of the release pass and of the catch test is sent
// to one of its routine's entry functions; the catch's last operand byte and
// its return go to the second translation, so that a run that yields after
// the report resumes there.
TEST(HopReleaseAndCatchLayout, DispatchRowsNameTheRoutinesEntries) {
  struct Routine {
    uint16_t first, last;
    const char* body;
  };
  for (const Routine& r :
       {Routine{release_object_slots, 0x679A, "body_08_66f8"}, Routine{catch_child_object, 0x6E48, "body_08_6d82"}}) {
    const std::set<uint16_t> entries = forwarders_of_region(kBank, r.body);
    for (uint32_t at = r.first; at <= r.last; at = decode_to(kBank, at, at + 1)) {
      const std::string row = dispatched_function(kBank, int(at));
      ASSERT_EQ(row.rfind("func_08_", 0), 0u) << std::hex << at << ": " << row;
      EXPECT_EQ(entries.count(uint16_t(std::stoi(row.substr(8), nullptr, 16))), 1u) << std::hex << at << ": " << row;
    }
  }
  EXPECT_EQ(dispatched_function(kBank, 0x6E47), "func_08_6e47");
  EXPECT_EQ(dispatched_function(kBank, kCatchEnd), "func_08_6e47");
}

}  // namespace
