#pragma once
// Far-call stubs by their form: the bytes each form has, and a run that holds
// a stub to its form's contract with the target and the caller.

#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "calls.h"
#include "timing/time_base.h"

// plain: a constant bank; load_bank: the bank in w_load_bank; keep_a: the
// target's A also returned, in A and B; bank_in_b: the bank in B; passing_a:
// the caller's A handed to the target in A and in B.
enum class Form { plain, load_bank, keep_a, bank_in_b, passing_a };

struct Stub {
  uint16_t entry;
  Form form;
  uint8_t bank;  // load-bank stubs: 0, the bank is w_load_bank; bank-in-B stubs: the bank the caller puts in B
  uint16_t target;
};

// The stub's bytes.
inline std::vector<uint8_t> stub_bytes(const Stub& s) {
  const uint8_t lo = s.target & 0xFF, hi = s.target >> 8;
  switch (s.form) {
    case Form::load_bank:
      return {0xF0, 0xA4, 0xF5, 0xFA, 0xA1, 0xC6, 0xE0, 0xA4, 0xEA, 0x00, 0x21,
              0xCD, lo,   hi,   0xF1, 0xE0, 0xA4, 0xEA, 0x00, 0x21, 0xC9};
    case Form::keep_a:
      return {0xF0, 0xA4, 0xF5, 0x3E, s.bank, 0xE0, 0xA4, 0xEA, 0x00, 0x21, 0xCD,
              lo,   hi,   0x47, 0xF1, 0xE0,   0xA4, 0xEA, 0x00, 0x21, 0x78, 0xC9};
    case Form::bank_in_b:
      return {0xF0, 0xA4, 0xF5, 0x78, 0xE0, 0xA4, 0xEA, 0x00, 0x21, 0xCD,
              lo,   hi,   0xF1, 0xE0, 0xA4, 0xEA, 0x00, 0x21, 0xC9};
    case Form::passing_a:
      return {0x47, 0xF0, 0xA4, 0xF5, 0x3E, s.bank, 0xE0, 0xA4, 0xEA, 0x00, 0x21,
              0x78, 0xCD, lo,   hi,   0xF1, 0xE0,   0xA4, 0xEA, 0x00, 0x21, 0xC9};
    default:
      return {0xF0, 0xA4, 0xF5, 0x3E, s.bank, 0xE0, 0xA4, 0xEA, 0x00, 0x21,
              0xCD, lo,   hi,   0xF1, 0xE0,   0xA4, 0xEA, 0x00, 0x21, 0xC9};
  }
}

// The return point of the stub's call.
inline uint16_t return_point(const Stub& s) {
  switch (s.form) {
    case Form::load_bank: return uint16_t(s.entry + 14);
    case Form::bank_in_b: return uint16_t(s.entry + 12);
    case Form::passing_a: return uint16_t(s.entry + 15);
    default: return uint16_t(s.entry + 13);
  }
}

// Its own cycles besides the target: the bank loaded from w_load_bank takes 16
// cycles where the plain stub's constant takes 8 and B's copy 4; keeping or
// passing A adds two register copies of 4 cycles.
inline uint64_t own_cycles(Form form) {
  switch (form) {
    case Form::plain: return 144;
    case Form::bank_in_b: return 140;
    default: return 152;
  }
}

template <size_t N>
void expect_back_to_back(const Stub (&stubs)[N], uint16_t end) {
  for (size_t i = 0; i < N; ++i) {
    const uint16_t next = i + 1 < N ? stubs[i + 1].entry : end;
    EXPECT_EQ(stubs[i].entry + stub_bytes(stubs[i]).size(), next) << std::hex << stubs[i].entry;
  }
}

// The far call's caller, with BC, DE and HL for the target, and A for a stub
// that passes it on, in the level step that the counter screen's return goes
// back to (26:406A returns).
constexpr uint8_t kPassedA = 0x03;

inline void caller_fixture(QVContext* c) {
  far_call_caller(c);
  memory(c, w_return_substate) = 0x12;
  c->a = kPassedA;
  c->b = 0x11;
  c->c = 0x22;
  c->d = 0x33;
  c->e = 0x44;
  qv_set_hl(c, 0x5566);
}

// Back at the caller with its bank, A = that bank and its flags.
inline void expect_back_at_caller(const QVContext* c) {
  expect_caller_bank(c);
  EXPECT_EQ(c->a, kCallerBank);
  EXPECT_EQ(flags(c), kCallerFlags);
}

// ROM addresses where the dispatcher fell back to the interpreter.
inline std::set<std::pair<int, int>> rom_fallback_sites(const QVContext* ctx) {
  std::set<std::pair<int, int>> sites;
  for (const QVFallbackSite& site : ctx->fallback_sites) {
    if (site.in_use && site.address < 0x8000) sites.insert({site.bank, site.address});
  }
  return sites;
}

// The target receives the caller's registers, flags and A = its bank (the
// caller's A, also in B, when passed on; the bank in B when taken from it);
// the stub returns the target's BC DE HL, the caller's bank and flags, and A
// the caller's bank or, keeping A, the target's A also in B; it takes its
// form's cycles besides the target.
inline void expect_far_call(Machines& m, const Stub& s) {
  SCOPED_TRACE(testing::Message() << std::hex << s.entry);
  const StoppedCall call = call_on_both(m, s.entry, [&](QVContext* c) {
    caller_fixture(c);
    if (s.form == Form::bank_in_b) c->b = s.bank;
    // The counter screens run their restore steps, which only set the
    // counter and the sub-state; the level state runs sub-state 1, which
    // moves on to the card.
    if (s.bank == 0x13 && s.target == 0x4000) memory(c, w_game_substate) = 14;
    if (s.bank == 0x13 && s.target == 0x400E) memory(c, w_game_substate) = 18;
    if (s.bank == 0x27 && s.target == 0x4000) memory(c, w_game_substate) = 1;
    // The level-selection map runs step 6, which only moves on.
    if (s.bank == 0x21 && s.target == 0x684B) memory(c, w_game_substate) = 6;
    // The scene screens' set-up requests the graphics of sub-mode 4, one phase,
    // and leaves interrupts on, which no later stub's cycles may count.
    if (s.bank == 0x14 && s.target == 0x4F54) memory(c, w_screen_state) = 4;
    // The scene sequencer runs scene 1's set-up step, which only moves on.
    if (s.bank == 0x16 && s.target == 0x42CC) {
      memory(c, w_scene_select) = 1;
      memory(c, w_game_substate) = 0;
    }
    c->ime = 0;
  }, {s.target, return_point(s)});
  const QVContext* c = m.dispatched.get();
  const Stop& target = call.at(s.target);
  const Stop& back = call.at(return_point(s));
  const uint8_t bank = s.form == Form::load_bank ? kLoadBank : s.bank;
  const uint8_t b = s.form == Form::bank_in_b ? s.bank : s.form == Form::passing_a ? kPassedA : 0x11;
  EXPECT_EQ(target.rom_bank, bank);
  EXPECT_EQ(target.h_rom_bank, bank);
  EXPECT_EQ(target.a, s.form == Form::passing_a ? kPassedA : bank);
  EXPECT_EQ(target.f, kCallerFlags);
  EXPECT_EQ(target.bc, b << 8 | 0x22);
  EXPECT_EQ(target.de, 0x3344);
  EXPECT_EQ(target.hl, 0x5566);
  expect_caller_bank(c);
  EXPECT_EQ(flags(c), kCallerFlags);
  const bool keep_a = s.form == Form::keep_a;
  EXPECT_EQ(c->a, keep_a ? back.a : kCallerBank);
  EXPECT_EQ(bc(c), keep_a ? (back.a << 8 | (back.bc & 0xFF)) : back.bc);
  EXPECT_EQ(de(c), back.de);
  EXPECT_EQ(qv_hl(c), back.hl);
  EXPECT_EQ(call.cycles - cycles_between(target, back), own_cycles(s.form));
}

// Calls `entry` with the return address of a HALT in RAM, at which the
// dispatcher stops, and runs it by dispatcher passes, each to the next yield,
// or stepped instruction by instruction. The frame starts anew, so that no
// yield comes from its end. At most `passes` passes or steps.
inline void call_to_halt(QVContext* c, uint16_t entry, bool stepped, int passes = 1000) {
  constexpr uint16_t kHalt = 0xDF00;
  qv_reset_frame(c);
  memory(c, kHalt) = 0x76;
  c->io[QV_IO_IE] = 0;
  push_word(c, kHalt);
  c->halted = 0;
  c->pc = entry;
  for (int pass = 0; pass < passes && !c->halted; ++pass) {
    if (stepped) {
      qv_debug_step(c, 0);
    } else {
      c->stopped = 0;
      qv_dispatch(c, c->pc);
    }
  }
  vxrt_time_base_catch_up(c);  // as each step does
  EXPECT_EQ(c->pc, kHalt + 1);
}
