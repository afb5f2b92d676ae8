// The object update pass of bank 08 from fixture slots, translated against
// interpreted: which slots it visits and in what order, what its copies take in
// and write back, the bank each handler runs in, the window halves by the frame
// tick, the halted variant, the cycles of its own instructions, and a pass cut
// by the run budget.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "state/savestate.h"
#include "support/calls.h"
#include "support/code_layout.h"

namespace {

constexpr uint16_t kHandlerEntry = 0x4000;

// Handlers in work RAM, over the saved tiles. The plain one notes the bank it runs in in the first
// work byte and writes $77 into the timer, the map reference and the contact
// sides; one frees its object; one fills slots 1 and 6 as a spawn would.
constexpr uint16_t kPlainHandler = w_saved_tiles, kFreeingHandler = w_saved_tiles + 0x20,
                   kSpawningHandler = w_saved_tiles + 0x40;
constexpr uint8_t kMark = 0x77;

constexpr uint8_t kInUse = 0x11;  // in use, drawing suppressed
constexpr uint8_t kInWindow = 0x02;
constexpr uint8_t kContactSides = 0x30;
constexpr uint8_t kScrollYValue = 0xF0, kScrollXValue = 0x00;

using Slot = std::array<uint8_t, 32>;

uint16_t slot_address(int n) { return uint16_t(w_object_slots + 0x20 * n); }

// Slot n as the fixture writes it: a map reference of its own, inside the
// window around the camera at (0, 0) but slot 1 (X $00FC), counter flags $9A
// (never released), the pre-step idle, contact sides in byte 29.
Slot fixture_slot(int n, uint8_t flags, uint8_t type, uint16_t handler) {
  Slot b{};
  for (int k = 0; k < 32; ++k) b[k] = uint8_t(0x80 + k);
  b[0] = flags;
  b[1] = uint8_t(0x10 + n);
  b[2] = 0xA0;
  b[3] = n == 0 ? 0x05 : uint8_t(0x40 + n);
  b[4] = 0x00;
  b[5] = n == 1 ? 0xFC : uint8_t(0x50 + n);
  b[6] = 0x00;
  b[7] = type;
  b[14] = b[15] = 0x5A;
  b[28] = 0x00;
  b[29] = kContactSides;
  b[30] = uint8_t(handler);
  b[31] = uint8_t(handler >> 8);
  return b;
}

struct Pass {
  uint8_t tick = 1, halt = 0;
  std::array<uint8_t, 8> flags{};  // 0: free
  std::array<uint8_t, 8> types{};
  std::array<uint16_t, 8> handlers{kPlainHandler, kPlainHandler, kPlainHandler, kPlainHandler,
                                   kPlainHandler, kPlainHandler, kPlainHandler, kPlainHandler};
};

// The slot whose working copy `obj` is, by its Y low, which no handler here
// changes.
int slot_number(const Slot& obj) { return obj[3] == 0x05 ? 0 : obj[3] - 0x40; }

Slot slot_of(const Pass& p, int n) { return fixture_slot(n, p.flags[n], p.types[n], p.handlers[n]); }

void set_up(QVContext* c, const Pass& p) {
  map_rom_bank(c, 0x08);
  put(c, h_camera_y, {0, 0, 0, 0});
  memory(c, h_scroll_y) = kScrollYValue;
  memory(c, h_scroll_x) = kScrollXValue;
  memory(c, h_frame_tick) = p.tick;
  memory(c, w_object_halt) = p.halt;
  memory(c, w_deferred_sprites_flag) = 1;
  for (int n = 0; n < 8; ++n) {
    const Slot b = slot_of(p, n);
    for (int k = 0; k < 32; ++k) memory(c, uint16_t(slot_address(n) + k)) = b[k];
  }
  put(c, kPlainHandler, {0xF0, 0xA4, 0xE0, 0x95, 0x3E, kMark, 0xE0, 0x81, 0xE0, 0x82, 0xE0, 0x9D, 0xE0, 0x94, 0xC9});
  put(c, kFreeingHandler, {0xAF, 0xE0, 0x80, 0xC9});
  put(c, kSpawningHandler, {0x3E, kInUse, 0xEA, 0x20, 0xC0, 0xEA, 0xC0, 0xC0, 0xC9});
}

// The machine at an arrival at a watched address.
struct Arrival {
  uint16_t pc;
  int rom_bank;
  uint64_t cycles;  // CPU cycles since the pass began
  uint8_t a;
  Slot obj;  // h_obj
};

struct PassRun {
  QVContextPtr ctx;  // the dispatched machine
  std::vector<Arrival> arrivals;

  std::vector<Arrival> at(uint16_t pc) const {
    std::vector<Arrival> found;
    for (const Arrival& a : arrivals) {
      if (a.pc == pc) found.push_back(a);
    }
    return found;
  }
  uint64_t first(uint16_t pc) const {
    const std::vector<Arrival> found = at(pc);
    EXPECT_FALSE(found.empty()) << "never at " << std::hex << pc;
    return found.empty() ? 0 : found[0].cycles;
  }
  // The slots in the order they arrived at `pc`.
  std::vector<int> slots_at(uint16_t pc) const {
    std::vector<int> slots;
    for (const Arrival& a : at(pc)) slots.push_back(slot_number(a.obj));
    return slots;
  }
};

std::vector<Arrival> run_pass(QVContext* c, Engine engine, const std::vector<uint16_t>& watched) {
  std::vector<Arrival> arrivals;
  push_word(c, kReturnMarker);
  c->halted = 0;
  c->pc = update_object_slots;
  const uint64_t start = cpu_cycles(c);
  for (uint32_t step = 0; c->pc != kReturnMarker; ++step) {
    if (std::find(watched.begin(), watched.end(), c->pc) != watched.end()) {
      Arrival a{c->pc, c->rom_bank, cpu_cycles(c) - start, c->a, {}};
      std::copy(c->hram, c->hram + 32, a.obj.begin());
      arrivals.push_back(a);
    }
    if (step == 2000000) {
      ADD_FAILURE() << "the pass did not return; PC " << std::hex << c->pc;
      break;
    }
    qv_debug_step(c, engine == Engine::interpreter ? 1 : 0);
  }
  return arrivals;
}

// The pass on both engines, which must leave one machine.
PassRun pass_on_both(int model, const Pass& p, const std::vector<uint16_t>& watched) {
  QVContextPtr interpreted = started_cartridge(model);
  set_up(interpreted.get(), p);
  run_pass(interpreted.get(), Engine::interpreter, watched);
  PassRun run{started_cartridge(model), {}};
  set_up(run.ctx.get(), p);
  run.arrivals = run_pass(run.ctx.get(), Engine::dispatcher, watched);
  EXPECT_EQ(qv_machine_hash(interpreted.get()), qv_machine_hash(run.ctx.get())) << "translated and interpreted differ";
  expect_rom_code_translated(run.ctx.get());
  return run;
}

Slot slot_in(QVContext* c, int n) {
  Slot b{};
  for (int k = 0; k < 32; ++k) b[k] = memory(c, uint16_t(slot_address(n) + k));
  return b;
}

// The bytes in hexadecimal, so that a mismatch shows which byte differs.
std::string bytes_text(const Slot& b) {
  std::string text;
  char byte_text[4];
  for (const uint8_t byte : b) {
    std::snprintf(byte_text, sizeof byte_text, "%02X ", byte);
    text += byte_text;
  }
  return text;
}

// The OAM coordinates of the slot's position under the fixture's scroll.
void set_screen_position(Slot& b) {
  b[14] = uint8_t(b[3] + 0x10 - kScrollYValue);
  b[15] = uint8_t(b[5] + 0x08 - kScrollXValue);
}

// Screen positions wrap modulo 256: slot 0's and slot 1's as the Parts give them.
void expect_wrapped_screen_positions(QVContext* c) {
  EXPECT_EQ(memory(c, 0xC00E), 0x25) << "Y low $05 with h_scroll_y $F0";
  EXPECT_EQ(memory(c, 0xC02F), 0x04) << "X low $FC with h_scroll_x $00";
}

Pass all_in_use() {
  Pass p;
  p.flags.fill(kInUse);
  return p;
}

// Every slot in use (loop A): the handler sees all 32 bytes copied in, the
// contact sides included; the copy-back writes what the handler and the window
// left except bytes 1, 2 and 29, and the screen position from the low bytes
// and the scroll, modulo 256. A handler that frees its object leaves $00, or
// $02 where the window found it inside.
TEST(ObjectUpdatePass, CopiesEverySlotInAndBackButItsBytes1_2And29) {
  Pass p = all_in_use();
  p.handlers[2] = p.handlers[3] = kFreeingHandler;
  const PassRun run = pass_on_both(QV_TEST_COLOUR, p, {kPlainHandler, kFreeingHandler});
  QVContext* c = run.ctx.get();
  EXPECT_EQ(run.slots_at(kPlainHandler), (std::vector<int>{0, 1, 4, 5, 6, 7}));
  EXPECT_EQ(run.slots_at(kFreeingHandler), (std::vector<int>{2, 3}));
  for (const uint16_t handler : {kPlainHandler, kFreeingHandler}) {
    for (const Arrival& a : run.at(handler)) {
      EXPECT_EQ(bytes_text(a.obj), bytes_text(slot_of(p, slot_number(a.obj)))) << "copied in";
    }
  }
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    Slot expected = slot_of(p, n);
    const bool windowed = n % 2 == 0, inside = n != 1;
    if (p.handlers[n] == kFreeingHandler) {
      expected[0] = windowed && inside ? kInWindow : 0x00;
    } else {
      expected[0] = uint8_t(windowed && inside ? kInUse | kInWindow : kInUse);
      expected[20] = kMark;
      expected[21] = 0x08;
    }
    set_screen_position(expected);
    EXPECT_EQ(bytes_text(slot_in(c, n)), bytes_text(expected));
  }
  expect_wrapped_screen_positions(c);
  EXPECT_EQ(memory(c, w_deferred_sprites_flag), 0);
}

// Bit 0 of h_frame_tick picks the loop copy: set, the window test runs for the
// even slots in use, clear, for the odd ones; both visit the slots 0 to 7. A
// slot that a handler fills is visited in the same pass when it comes later
// (slot 6, filled by slot 4's handler), not when it came before (slot 1).
TEST(ObjectUpdatePass, TheTickPicksTheWindowHalfAndSlotsAreVisitedInOrder) {
  struct Case {
    uint8_t tick;
    std::vector<int> windowed;
  };
  for (const Case& t : {Case{0x01, {0, 2, 4, 6}}, Case{0xFF, {0, 2, 4, 6}}, Case{0x00, {3, 5, 7}},
                        Case{0x02, {3, 5, 7}}}) {
    SCOPED_TRACE(int(t.tick));
    Pass p;
    p.tick = t.tick;
    for (const int n : {0, 2, 3, 4, 5, 7}) p.flags[n] = kInUse;
    p.handlers[4] = kSpawningHandler;
    const PassRun run = pass_on_both(QV_TEST_MONOCHROME, p, {pre_step, object_window});
    EXPECT_EQ(run.slots_at(pre_step), (std::vector<int>{0, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(run.slots_at(object_window), t.windowed);
    EXPECT_EQ(memory(run.ctx.get(), slot_address(1)), kInUse) << "filled, not visited";
  }
}

// With every slot free (whatever else byte 0 holds) the pass only tests them:
// no pre-step, handler or window, no slot written, and it still ends in the
// drawing of the model; the deferred-sprite flag is cleared on both models,
// and only the colour model copies the deferred sprites.
TEST(ObjectUpdatePass, FreeSlotsAreOnlyTestedAndThePassStillDraws) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model);
    Pass p;
    p.flags = {0x00, 0x02, 0xFE, 0x10, 0x80, 0x40, 0x12, 0x00};
    const PassRun run = pass_on_both(model, p,
                                     {pre_step, kPlainHandler, object_window, object_strike_pass,
                                      draw_objects_monochrome, draw_objects_colour, draw_deferred_sprites});
    const bool colour = model == QV_TEST_COLOUR;
    EXPECT_EQ(run.at(object_strike_pass).size(), 1u);
    EXPECT_TRUE(run.at(pre_step).empty());
    EXPECT_TRUE(run.at(kPlainHandler).empty());
    EXPECT_TRUE(run.at(object_window).empty());
    EXPECT_EQ(run.at(draw_objects_monochrome).size(), colour ? 0u : 1u);
    EXPECT_EQ(run.at(draw_objects_colour).size(), colour ? 1u : 0u);
    EXPECT_EQ(run.at(draw_deferred_sprites).size(), colour ? 1u : 0u);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(bytes_text(slot_in(run.ctx.get(), n)), bytes_text(slot_of(p, n))) << n;
    EXPECT_EQ(memory(run.ctx.get(), w_deferred_sprites_flag), 0);
  }
}

// Type 0 runs its handler through 08:4000 with bank 08 mapped; any other type
// through 00:3704 in bank $30 + its high nibble, whose 4000 jumps to it.
TEST(ObjectUpdatePass, TheTypePicksTheHandlersBank) {
  struct Case {
    uint8_t type, bank;
  };
  for (const Case t : {Case{0x00, 0x08}, Case{0x0F, 0x30}, Case{0x10, 0x31}, Case{0x2C, 0x32}, Case{0x4B, 0x34}}) {
    SCOPED_TRACE(int(t.type));
    Pass p;
    p.flags[2] = kInUse;
    p.types[2] = t.type;
    const PassRun run = pass_on_both(QV_TEST_COLOUR, p, {kHandlerEntry, call_object_handler, kPlainHandler});
    ASSERT_EQ(run.at(kPlainHandler).size(), 1u);
    ASSERT_EQ(run.at(kHandlerEntry).size(), 1u);
    EXPECT_EQ(run.at(kPlainHandler)[0].rom_bank, t.bank);
    EXPECT_EQ(run.at(kHandlerEntry)[0].rom_bank, t.bank);
    EXPECT_EQ(run.at(call_object_handler).size(), t.type == 0 ? 0u : 1u);
    EXPECT_EQ(memory(run.ctx.get(), uint16_t(slot_address(2) + 21)), t.bank) << "h_rom_bank in the handler";
    EXPECT_EQ(run.ctx->rom_bank, 0x08);
  }
}

// w_object_halt 1 (or any value but 0 and 2): no strike pass, pre-step or
// handler; the halted window step for every slot with its offset, then only
// byte 0 (the window) and the screen position of the slots in use change; the
// deferred-sprite flag stays and no deferred sprites are copied.
TEST(ObjectUpdatePass, TheHaltedVariantRunsOnlyTheWindowAndTheScreenPositions) {
  for (const uint8_t halt : {0x01, 0x03}) {
    for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
      SCOPED_TRACE(testing::Message() << int(halt) << " model " << model);
      Pass p;
      p.halt = halt;
      for (const int n : {0, 1, 3, 5}) p.flags[n] = kInUse;
      const PassRun run = pass_on_both(model, p,
                                       {object_strike_pass, pre_step, kPlainHandler, position_pass_slot_step,
                                        draw_objects_monochrome, draw_objects_colour, draw_deferred_sprites});
      QVContext* c = run.ctx.get();
      EXPECT_TRUE(run.at(object_strike_pass).empty());
      EXPECT_TRUE(run.at(pre_step).empty());
      EXPECT_TRUE(run.at(kPlainHandler).empty());
      std::vector<int> offsets;
      for (const Arrival& a : run.at(position_pass_slot_step)) offsets.push_back(a.a);
      EXPECT_EQ(offsets, (std::vector<int>{0x00, 0x20, 0x40, 0x60, 0x80, 0xA0, 0xC0, 0xE0}));
      const bool colour = model == QV_TEST_COLOUR;
      EXPECT_EQ(run.at(colour ? draw_objects_colour : draw_objects_monochrome).size(), 1u);
      EXPECT_TRUE(run.at(draw_deferred_sprites).empty());
      for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        Slot expected = slot_of(p, n);
        if (p.flags[n] == kInUse) {
          expected[0] = n == 1 ? kInUse : kInUse | kInWindow;
          set_screen_position(expected);
        }
        EXPECT_EQ(bytes_text(slot_in(c, n)), bytes_text(expected));
      }
      expect_wrapped_screen_positions(c);
      EXPECT_EQ(memory(c, w_deferred_sprites_flag), 1);
      EXPECT_EQ(memory(c, w_player_point), 0xE0);
    }
  }
}

// The cycles of the pass's own instructions, called routines left out, in CPU
// cycles: a free slot 36, a copy-in 668, the type dispatch 64 for type 0 (08:4000
// itself 36) and 76 for the others, the screen position 108, the copy-back 604;
// in the halted variant 64 a slot, 60 for the last and 16 for its jump.
TEST(ObjectUpdatePass, CyclesOfItsOwnInstructions) {
  Pass p;  // loop A: slot 0 free, slot 1 type 0, slot 3 type $10, neither windowed
  p.flags[1] = p.flags[3] = kInUse;
  p.types[3] = 0x10;
  const PassRun run = pass_on_both(QV_TEST_COLOUR, p, {0x551F, 0x5611, 0x5678, 0x567B, kHandlerEntry, 0x5684, 0x568E,
                                                       0x56A3, 0x5700, kPlainHandler, 0x585C, call_object_handler});
  EXPECT_EQ(run.first(0x5611) - run.first(0x551F), 36u) << "free slot";
  EXPECT_EQ(run.first(0x5678) - run.first(0x5611), 668u) << "copy-in";
  EXPECT_EQ(run.first(0x568E) - run.first(0x567B) - (run.first(0x5684) - run.first(kHandlerEntry)), 64u)
      << "type 0 dispatch";
  EXPECT_EQ(run.first(kPlainHandler) - run.first(kHandlerEntry), 36u) << "08:4000";
  EXPECT_EQ(run.first(0x56A3) - run.first(0x568E), 108u) << "screen position";
  EXPECT_EQ(run.first(0x5700) - run.first(0x56A3), 604u) << "copy-back";
  EXPECT_EQ(run.first(call_object_handler) - run.first(0x585C), 76u) << "dispatch of other types";

  p.halt = 1;
  const PassRun halted = pass_on_both(QV_TEST_COLOUR, p, {0x54FC, position_pass_slot_step, 0x5502, 0x5407});
  const std::vector<Arrival> stores = halted.at(0x54FC), steps = halted.at(position_pass_slot_step),
                             backs = halted.at(0x5502);
  ASSERT_EQ(stores.size(), 8u);
  ASSERT_EQ(steps.size(), 8u);
  ASSERT_EQ(backs.size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    const uint64_t next = k < 7 ? stores[k + 1].cycles : halted.first(0x5407);
    EXPECT_EQ(next - stores[k].cycles - (backs[k].cycles - steps[k].cycles), k < 7 ? 64u : 60u + 16u) << k;
  }
}

// An unconditional jump of banks 08 and 20 into another function tests only
// the single-step byte: a yield already pending when it runs takes effect after
// the target's first instruction (08:4C38, the ground check's exit, into the
// tail 00:3710, whose POP AF comes first; 20:46D5 into the body query 20:4763,
// LD HL,h_query_y).
TEST(ObjectUpdatePass, AJumpIntoAnotherFunctionYieldsAfterTheTargetsFirstInstruction) {
  struct Case {
    uint8_t bank;
    uint16_t jump, after_first_instruction;
  };
  for (const Case& t : {Case{0x08, 0x4C38, 0x3711}, Case{0x20, 0x46D5, 0x4766}}) {
    SCOPED_TRACE(testing::Message() << std::hex << int(t.bank) << ":" << t.jump);
    ASSERT_EQ(rom_byte(t.bank, t.jump), 0xC3);
    QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
    QVContext* c = ctx.get();
    map_rom_bank(c, t.bank);
    push_word(c, kReturnMarker);
    c->pc = t.jump;
    c->stopped = 1;
    Tolvermoor__USA__Rodevu__dispatch_table.rom_pages[t.jump >> 8](c, t.jump, t.bank);
    EXPECT_EQ(c->pc, t.after_first_instruction);
  }
}

// A pass cut by the run budget after any instruction of its own, then run on,
// leaves work RAM and HRAM as the pass run in one piece.
TEST(ObjectUpdatePass, APassCutByTheRunBudgetEndsAsAnUncutOne) {
  constexpr uint16_t kHalt = 0xCFFE;
  Pass p;
  p.flags[0] = p.flags[3] = p.flags[6] = kInUse;
  p.types[3] = 0x21;
  p.handlers[6] = kFreeingHandler;
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR);
  QVContext* c = ctx.get();
  set_up(c, p);
  memory(c, kHalt) = 0x76;
  qv_write8(c, 0xFFFF, 0x00);
  push_word(c, kHalt);
  c->pc = update_object_slots;
  qv_reset_frame(c);
  // One file per process, so that runs side by side keep their own state.
  const std::string state = testing::TempDir() + "object_update_pass_cut_" + std::to_string(getpid()) + ".state";
  ASSERT_TRUE(qv_context_save_state_file(c, state.c_str()));

  // The cycle counts after each instruction of the pass's own code (its
  // callees left out), interpreted.
  std::vector<uint32_t> boundaries;
  const uint32_t start = c->cycles;
  while (c->pc != kHalt) {
    const bool own = c->rom_bank == 0x08 && ((c->pc >= 0x5407 && c->pc <= 0x643D) || c->pc <= 0x4006);
    qv_debug_step(c, 1);
    if (own) boundaries.push_back(c->cycles - start);
  }
  auto run_on = [&]() {
    while (!c->halted) {
      qv_reset_frame(c);
      qv_run_cycles(c, 0);
    }
  };
  auto memory_after = [&]() { return std::string(reinterpret_cast<const char*>(c->wram), 0x1000) +
                                     std::string(reinterpret_cast<const char*>(c->hram), 0x7F); };
  ASSERT_TRUE(qv_context_load_state_file(c, state.c_str()));
  run_on();
  const std::string uncut = memory_after();
  for (const uint32_t cut : boundaries) {
    ASSERT_TRUE(qv_context_load_state_file(c, state.c_str()));
    qv_run_cycles(c, cut);
    ASSERT_FALSE(c->halted);
    run_on();
    if (memory_after() != uncut) {
      ADD_FAILURE() << "cut after " << cut << " cycles";
      break;
    }
  }
  EXPECT_FALSE(boundaries.empty());
  std::remove(state.c_str());
}

}  // namespace
