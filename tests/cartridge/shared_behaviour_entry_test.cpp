// The entry of the shared object behaviours of bank 08: the 48 far jumps from
// 388A and the routine each reaches, a handler that calls one and gets its
// bank, A and flags back, and a handler whose state table names one, which
// runs the behaviour in the same update instead of its own code.

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/code_layout.h"
#include "support/entry_trace.h"
#include "support/far_call_stubs.h"
#include "support/slot_loop_caller.h"

namespace {

constexpr uint16_t kHandler = w_saved_tiles;  // handlers written for the test, over the saved tiles
constexpr uint16_t kOwnCode = 0xD900;  // the handler's own code for every other state
constexpr uint16_t kOwnMark = 0xD9F0;  // which the own code sets to 1
constexpr uint8_t kType = 0x10, kHandlerBank = 0x31;

// The far jumps in the order of their entries, with the routine each reaches
// and the shared states whose table entries name it.
struct Shared {
  uint16_t stub, routine;
  std::vector<uint8_t> states;
};

const Shared kIndex[48] = {
    {0x388A, 0x517C, {10}},     {0x3897, 0x5184, {58}},     {0x38A4, 0x51A5, {}},       {0x38B1, 0x519A, {10}},
    {0x38BE, 0x51CD, {58}},     {0x38CB, 0x5221, {32}},     {0x38D8, 0x5235, {80}},     {0x38E5, 0x5305, {33}},
    {0x38F2, 0x5319, {81}},     {0x38FF, 0x523A, {34}},     {0x390C, 0x524E, {57, 82}}, {0x3919, 0x531E, {35}},
    {0x3926, 0x5332, {56, 83}}, {0x3933, 0x5208, {36}},     {0x3940, 0x521C, {57, 84}}, {0x394D, 0x52EC, {37}},
    {0x395A, 0x5300, {56, 85}}, {0x3967, 0x4FB8, {20, 38}}, {0x3974, 0x509C, {21, 39}}, {0x3981, 0x53CD, {26}},
    {0x398E, 0x53DD, {27}},     {0x399B, 0x53EB, {28}},     {0x39A8, 0x4D7E, {48}},     {0x39B5, 0x4D00, {}},
    {0x39C2, 0x4E05, {}},       {0x39CF, 0x4EEA, {}},       {0x39DC, 0x4FC1, {68, 86}}, {0x39E9, 0x50A5, {69, 87}},
    {0x39F6, 0x4C1E, {}},       {0x3A03, 0x4CD6, {}},       {0x3A10, 0x4C3B, {}},       {0x3A1D, 0x4BCB, {53}},
    {0x3A2A, 0x4BD9, {53, 88}}, {0x3A37, 0x4B78, {52}},     {0x3A44, 0x4B86, {52, 89}}, {0x3A51, 0x4360, {54}},
    {0x3A5E, 0x4497, {55}},     {0x3A6B, 0x45D1, {}},       {0x3A78, 0x4678, {}},       {0x3A85, 0x4C58, {66}},
    {0x3A92, 0x4722, {74}},     {0x3A9F, 0x47E3, {75}},     {0x3AAC, 0x48A4, {78}},     {0x3AB9, 0x4939, {79}},
    {0x3AC6, 0x4A10, {76}},     {0x3AD3, 0x4AA3, {77}},     {0x3AE0, 0x4ED6, {50}},     {0x3AED, 0x4DF1, {51}},
};

std::string bank_08_entry(uint16_t address) {
  char text[16];
  std::snprintf(text, sizeof text, "8:%04x", address);
  return text;
}

// Stub 388A + 13k jumps to the k-th routine of the index; run by the
// dispatcher, the stub's translation hands over to the routine's translated
// entry with bank 08 mapped, and the routine's jump to the tail brings the
// caller's bank, A and flags back.
TEST(SharedBehaviourEntry, EachStubReachesTheRoutineOfTheIndex) {
  const QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  for (int k = 0; k < 48; ++k) {
    const Shared& s = kIndex[k];
    SCOPED_TRACE(testing::Message() << std::hex << s.stub);
    EXPECT_EQ(s.stub, defeat_object + 13 * k);
    EXPECT_EQ(rom_byte(0, s.stub + 10u), 0xC3);
    EXPECT_EQ(rom_word(0, s.stub + 11u), s.routine);
    caller_fixture(ctx.get());
    memory(ctx.get(), 0xFF96) = 2;  // the rise's count, not yet over
    const std::vector<std::string> entries = traced_entries(ctx.get(), [&] { dispatch_call(ctx.get(), s.stub); });
    EXPECT_NE(std::find(entries.begin(), entries.end(), bank_08_entry(s.routine)), entries.end());
    expect_back_at_caller(ctx.get());
  }
  EXPECT_TRUE(rom_fallback_sites(ctx.get()).empty());
}

// An object of type 10 (handler bank 31) in the slot loop, with its handler
// in work RAM and its state.
void object_in_slot_loop(QVContext* c, uint8_t state) {
  slot_loop_caller(c, kType, kHandler);
  memory(c, h_obj_state) = state;
}

// A handler that sets A = 0 with Z, H and C and calls a far jump: the routine
// runs in bank 08 with those flags, and after the call the handler has its
// bank 31 mapped again, A = 31 and the same flags. The callers' far jumps: the
// falls, the flights, and the defeat set-up and the random hop among the rest.
TEST(SharedBehaviourEntry, AHandlerThatCallsAStubGetsItsBankAAndFlagsBack) {
  constexpr uint8_t kHandlerFlags = 0xB0;
  constexpr uint16_t kAfterCall = kHandler + 7;
  for (const uint16_t stub : {0x39DC, 0x39E9, 0x3AAC, 0x3AB9, 0x3AC6, 0x3AD3, 0x38A4, 0x399B}) {
    SCOPED_TRACE(testing::Message() << std::hex << stub);
    const uint16_t routine = kIndex[(stub - defeat_object) / 13].routine;
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, call_object_handler, [&](QVContext* c) {
      object_in_slot_loop(c, 0x30);
      // ld a,$FF; add a,$01; call stub; ret
      put(c, kHandler, {0x3E, 0xFF, 0xC6, 0x01, 0xCD, uint8_t(stub & 0xFF), uint8_t(stub >> 8), 0xC9});
    }, {routine, kAfterCall});
    const Stop& in_routine = call.at(routine);
    EXPECT_EQ(in_routine.rom_bank, 0x08);
    EXPECT_EQ(in_routine.f, kHandlerFlags);
    const Stop& back = call.at(kAfterCall);
    EXPECT_EQ(back.rom_bank, kHandlerBank);
    EXPECT_EQ(back.h_rom_bank, kHandlerBank);
    EXPECT_EQ(back.a, kHandlerBank);
    EXPECT_EQ(back.f, kHandlerFlags);
    expect_back_in_the_slot_loop(m.dispatched.get());
  }
}

// A handler that dispatches h_obj_state by rst $28 through a 93-entry table
// whose entry for the state names a far jump and every other entry its own
// code: the routine runs in bank 08 in this update, the own code does not run,
// and the routine's pass of the tail brings the handler's bank back for its
// caller, the handler call, whose own pass maps bank 08 again. Every state
// that a table names a far jump for, with each far jump named there.
TEST(SharedBehaviourEntry, AStateTableNamingAStubRunsTheRoutineInTheSameUpdate) {
  Machines m(QV_TEST_MONOCHROME);
  for (const Shared& s : kIndex) {
    for (const uint8_t state : s.states) {
      SCOPED_TRACE(testing::Message() << "state " << int(state) << ", far jump " << std::hex << s.stub);
      const StoppedCall call = call_on_both(m, call_object_handler, [&](QVContext* c) {
        object_in_slot_loop(c, state);
        memory(c, 0xFF96) = 2;  // the rise's count, not yet over
        put(c, kHandler, {0xF0, 0x9B, 0xEF});  // ldh a,(h_obj_state); rst $28
        for (int entry = 0; entry < 93; ++entry) {
          put_word(c, uint16_t(kHandler + 3 + 2 * entry), entry == state ? s.stub : kOwnCode);
        }
        put(c, kOwnCode, {0x3E, 0x01, 0xEA, uint8_t(kOwnMark & 0xFF), uint8_t(kOwnMark >> 8), 0xC9});
        memory(c, kOwnMark) = 0;
      }, {s.routine, restore_saved_bank, kOwnCode});
      EXPECT_EQ(call.at(s.routine).rom_bank, 0x08);
      EXPECT_EQ(call.at(s.routine).h_rom_bank, 0x08);
      EXPECT_EQ(call.at(restore_saved_bank).arrivals, 2);
      EXPECT_FALSE(call.stops[2].reached) << "the handler's own code ran";
      EXPECT_EQ(memory(m.dispatched.get(), kOwnMark), 0);
      expect_back_in_the_slot_loop(m.dispatched.get());
    }
  }
}

}  // namespace
