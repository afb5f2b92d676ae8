// The object-handler call with the tail through which it and every far jump
// into bank 08 return, and the 51 far jumps: which bank each part runs in, how
// often the tail runs, and what comes back to the caller.

#include "cpu/instruction_table.h"
#include "support/code_layout.h"
#include "support/far_call_stubs.h"
#include "support/slot_loop_caller.h"

namespace {

constexpr uint16_t kHandler = w_saved_tiles;  // handlers written for the test, over the saved tiles

// The 51 far jumps' targets in bank 08, in the order of their entries.
constexpr uint16_t kFarJumpTargets[51] = {
    0x7114, 0x6F9B, 0x702A, 0x517C, 0x5184, 0x51A5, 0x519A, 0x51CD, 0x5221, 0x5235, 0x5305, 0x5319, 0x523A,
    0x524E, 0x531E, 0x5332, 0x5208, 0x521C, 0x52EC, 0x5300, 0x4FB8, 0x509C, 0x53CD, 0x53DD, 0x53EB, 0x4D7E,
    0x4D00, 0x4E05, 0x4EEA, 0x4FC1, 0x50A5, 0x4C1E, 0x4CD6, 0x4C3B, 0x4BCB, 0x4BD9, 0x4B78, 0x4B86, 0x4360,
    0x4497, 0x45D1, 0x4678, 0x4C58, 0x4722, 0x47E3, 0x48A4, 0x4939, 0x4A10, 0x4AA3, 0x4ED6, 0x4DF1};

uint16_t far_jump(int k) { return uint16_t(count_objects_in_use + 13 * k); }

int instructions_from(uint16_t from, uint16_t end) {
  int count = 0;
  for (uint32_t at = from; at < end; ++count) {
    at += rom_data[at] == QV_OPCODE_CB_PREFIX ? 2 : qv_opcodes[rom_data[at]].length;
  }
  return count;
}

// The frame steps -2, +2, -1, +1 before the call; the call's ten instructions,
// the last four of them the tail.
TEST(ObjectHandlerCall, FrameStepsThenTenInstructions) {
  EXPECT_EQ(rom_bytes(0x3700, 4), (std::vector<uint8_t>{0xFE, 0x02, 0xFF, 0x01}));
  EXPECT_EQ(instructions_from(call_object_handler, 0x3717), 10);
  EXPECT_TRUE(starts_instruction(call_object_handler, restore_saved_bank));
  EXPECT_EQ(instructions_from(restore_saved_bank, 0x3717), 4);
  EXPECT_EQ(rom_bytes(0x370D, 4), (std::vector<uint8_t>{0xCD, 0x00, 0x40, 0xF1})) << "the call of 4000, then the tail";
}

// Types 0x0F, 0x10 and 0x4B run in banks 30, 31 and 34: the bank's entry 4000
// starts with A = B = the bank and jumps to the handler with HL = its address
// and A = its low byte; the handler's return passes the tail once.
TEST(ObjectHandlerCall, MapsTheBankInBAndComesBackWithBank08) {
  struct Case {
    uint8_t type, bank;
  };
  for (const Case t : {Case{0x0F, 0x30}, Case{0x10, 0x31}, Case{0x4B, 0x34}}) {
    SCOPED_TRACE(int(t.type));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, call_object_handler, [&](QVContext* c) {
      slot_loop_caller(c, t.type, kHandler + 0x21);
      put(c, kHandler + 0x21, {0xC9});
    }, {0x4000, kHandler + 0x21, restore_saved_bank});
    EXPECT_EQ(call.at(0x4000).rom_bank, t.bank);
    EXPECT_EQ(call.at(0x4000).a, t.bank);
    EXPECT_EQ(call.at(kHandler + 0x21).hl, kHandler + 0x21);
    EXPECT_EQ(call.at(kHandler + 0x21).a, 0x21);
    EXPECT_EQ(call.at(kHandler + 0x21).bc >> 8, t.bank);
    EXPECT_EQ(call.at(restore_saved_bank).arrivals, 1);
    expect_back_in_the_slot_loop(m.dispatched.get());
  }
}

// A handler that leaves through a far jump, whether by a jump, through its
// state table or installed as the handler, passes the tail twice: once back to
// its own bank, once back to bank 08. One that calls a far jump is back in its
// bank after the call, and its own return is the second pass.
TEST(ObjectHandlerCall, AFarJumpOutOfTheHandlerPassesTheTailTwice) {
  struct Case {
    const char* how;
    std::vector<uint8_t> handler;
    uint16_t installed;
    int passes;
  };
  const Case cases[] = {
      {"returns", {0xC9}, kHandler, 1},
      {"jumps", {0xC3, 0x03, 0x3A}, kHandler, 2},
      {"state table", {0x3E, 0x00, 0xEF, 0x03, 0x3A}, kHandler, 2},
      {"installed", {}, rise_step, 2},
      {"calls", {0xCD, 0x63, 0x38, 0xC9}, kHandler, 2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.how);
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, call_object_handler, [&](QVContext* c) {
      slot_loop_caller(c, 0x12, t.installed);
      for (size_t i = 0; i < t.handler.size(); ++i) memory(c, uint16_t(kHandler + i)) = t.handler[i];
    }, {restore_saved_bank, kHandler + 3});
    EXPECT_EQ(call.at(restore_saved_bank).arrivals, t.passes);
    if (t.handler.size() == 4) {
      EXPECT_EQ(call.at(kHandler + 3).rom_bank, 0x31) << "back in the handler's bank";
    }
    expect_back_in_the_slot_loop(m.dispatched.get());
  }
}

// A type-0 handler of bank 08 that jumps to a far jump: bank 08 is mapped again,
// and one pass of the tail leaves it mapped for the slot loop.
TEST(FarJumps, FromBank08BackToTheSlotLoop) {
  Machines m(QV_TEST_COLOUR);
  const StoppedCall call = call_on_both(m, kHandler, [](QVContext* c) {
    slot_loop_caller(c, 0, kHandler);
    put(c, kHandler, {0xC3, 0x03, 0x3A});
  }, {0x4CD6, restore_saved_bank});
  EXPECT_EQ(call.at(0x4CD6).rom_bank, 0x08);
  EXPECT_EQ(call.at(restore_saved_bank).arrivals, 1);
  expect_back_in_the_slot_loop(m.dispatched.get());
}

// Each far jump is the 13 bytes of its form with its own target, and reaches
// it in 80 cycles with bank 08 mapped, the caller's registers and flags and
// one saved word on the stack; the target's jump to the tail brings the
// caller's bank back.
TEST(FarJumps, ThirteenBytesAndEightyCyclesIntoBank08) {
  EXPECT_EQ(far_jump(50), 0x3AED);
  Machines m(QV_TEST_COLOUR);
  for (int k = 0; k < 51; ++k) {
    const uint16_t target = kFarJumpTargets[k];
    SCOPED_TRACE(testing::Message() << std::hex << far_jump(k));
    EXPECT_EQ(rom_bytes(far_jump(k), 13),
              (std::vector<uint8_t>{0xF0, 0xA4, 0xF5, 0x3E, 0x08, 0xE0, 0xA4, 0xEA, 0x00, 0x21, 0xC3,
                                    uint8_t(target & 0xFF), uint8_t(target >> 8)}));
    const StoppedCall call = call_on_both(m, far_jump(k), [](QVContext* c) {
      caller_fixture(c);
      memory(c, 0xFF96) = 2;  // the rise's count, not yet over
    }, {target});
    const Stop& at = call.at(target);
    EXPECT_EQ(at.cycles, 80u);
    EXPECT_EQ(at.rom_bank, 0x08);
    EXPECT_EQ(at.h_rom_bank, 0x08);
    EXPECT_EQ(at.a, 0x08);
    EXPECT_EQ(at.f, kCallerFlags);
    EXPECT_EQ(at.bc, 0x1122);
    EXPECT_EQ(at.de, 0x3344);
    EXPECT_EQ(at.hl, 0x5566);
    EXPECT_EQ(at.sp, kCallerStack - 4);
    expect_back_at_caller(m.dispatched.get());
  }
  for (const auto& [bank, address] : rom_fallback_sites(m.dispatched.get())) {
    EXPECT_TRUE(bank == 8 && address >= 0x6F9B && address <= 0x6FAF) << std::hex << bank << ":" << address;
  }
}

// The counting services, called by handlers: E = the slots in use, the
// spawned ones, the spawned ones with the current object's identifier pair
// (FF81-FF82). 3863 keeps B, C, D, H and L; 387D keeps B, C, H and L with
// D = 0x41; 3870 leaves the pair in C and B.
TEST(FarJumps, CountingServicesAnswerInE) {
  const uint8_t flags_bytes[8] = {0x01, 0x00, 0x41, 0x81, 0x40, 0x03, 0x00, 0xFF};
  const auto slots = [&](QVContext* c) {
    caller_fixture(c);
    for (int slot = 0; slot < 8; ++slot) put(c, uint16_t(w_object_slots + 32 * slot), {flags_bytes[slot], 0x34, 0x99});
    put(c, 0xC041, {0x34, 0x12});  // slot 2, spawned and in use
    put(c, 0xC081, {0x34, 0x12});  // slot 4, spawned but free
    put(c, 0xC0E1, {0x34, 0x13});  // slot 7
    put(c, h_obj_map_ref, {0x34, 0x12});
  };
  struct Case {
    uint16_t entry;
    uint8_t e;
    uint16_t bc, d_and_hl;
  };
  for (const Case t : {Case{count_objects_in_use, 5, 0x1122, 0x33}, Case{count_spawned_objects, 2, 0x1122, 0x41},
                       Case{count_children_of_object, 1, 0x1234, 0x41}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.entry);
    Machines m(QV_TEST_COLOUR);
    call_on_both(m, t.entry, slots, {});
    const QVContext* c = m.dispatched.get();
    EXPECT_EQ(c->e, t.e);
    EXPECT_EQ(c->d, t.d_and_hl);
    EXPECT_EQ(bc(c), t.bc);
    if (t.entry != count_children_of_object) {
      EXPECT_EQ(qv_hl(c), 0x5566);
    }
    expect_back_at_caller(c);
  }
}

// The count of the children starts in the interpreter, which runs it up to its
// slot loop at 6FB0; from there its translation takes over.
TEST(FarJumps, TheChildCountsStartRunsInTheInterpreterOnly) {
  const QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  caller_fixture(ctx.get());
  call_to_halt(ctx.get(), count_children_of_object, false);
  EXPECT_EQ(rom_fallback_sites(ctx.get()), (std::set<std::pair<int, int>>{{8, 0x6F9B}}));
  EXPECT_EQ(ctx->a, kCallerBank);
}

// While its count lasts the rise goes on into its step and returns through
// that step's jump to the tail, one saved word on the stack; at 0 it ends with
// state 0x11.
TEST(FarJumps, TheRiseCountsDownIntoItsStep) {
  for (const uint8_t count : {2, 1}) {
    Machines m(QV_TEST_MONOCHROME);
    const StoppedCall call = call_on_both(m, rise_count, [&](QVContext* c) {
      caller_fixture(c);
      memory(c, 0xFF96) = count;
      memory(c, h_obj_state) = 0x1B;
    }, {0x4CD6, restore_saved_bank});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, 0xFF96), count - 1);
    EXPECT_EQ(call.stops[0].arrivals, count == 2 ? 1 : 0) << "the rise step";
    EXPECT_EQ(memory(c, h_obj_state), count == 2 ? 0x1B : 0x11);
    EXPECT_EQ(call.at(restore_saved_bank).arrivals, 1);
    EXPECT_EQ(call.at(restore_saved_bank).sp, kCallerStack - 4);
    expect_caller_bank(c);
  }
}

}  // namespace
