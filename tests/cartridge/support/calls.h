#pragma once
// A routine called and run to its return, with the machine noted where the
// run first reaches given addresses: a far call's target and return point,
// the routines it calls. And the caller of a far call.

#include <functional>
#include <vector>

#include "fixtures.h"

// CPU cycles run so far; in double speed the time base counts half of them.
inline uint64_t cpu_cycles(const QVContext* ctx) { return ctx->total_cycles << (ctx->kqv_double_speed ? 1 : 0); }

// The machine at the first arrival at `address`, and the number of arrivals.
struct Stop {
  explicit Stop(uint16_t at) : address(at) {}
  uint16_t address;
  bool reached = false;
  int arrivals = 0;
  uint64_t cycles = 0;  // CPU cycles since the call
  uint16_t rom_bank = 0;
  uint8_t h_rom_bank = 0, h_sram_bank = 0, ram_bank = 0, wram_bank = 0;
  uint8_t a = 0, f = 0;
  uint16_t bc = 0, de = 0, hl = 0, sp = 0;
};

// The CPU cycles from one stop to a later one.
inline uint64_t cycles_between(const Stop& from, const Stop& to) { return to.cycles - from.cycles; }

// Two started cartridges, which run the same calls interpreted and dispatched.
struct Machines {
  explicit Machines(int model) : interpreted(started_cartridge(model)), dispatched(started_cartridge(model)) {}
  QVContextPtr interpreted;
  QVContextPtr dispatched;
};

// A call run to its return: its stops and its CPU cycles.
struct StoppedCall {
  std::vector<Stop> stops;
  uint64_t cycles = 0;
  // The stop, which the run must have reached.
  const Stop& at(uint16_t address) const {
    for (const Stop& stop : stops) {
      if (stop.address != address) continue;
      EXPECT_TRUE(stop.reached) << "never at " << std::hex << address;
      return stop;
    }
    ADD_FAILURE() << "no stop at " << std::hex << address;
    static const Stop none(0);
    return none;
  }
};

// Calls `address` with the return marker pushed and runs it instruction by
// instruction until it returns, noting each stop and showing `observe` the
// machine before each instruction; a run past `max_steps` instructions fails.
// The caller checks where the dispatcher fell back to the interpreter.
inline StoppedCall call_stopping(QVContext* ctx, uint16_t address, Engine engine,
                                 const std::vector<uint16_t>& stop_addresses,
                                 const std::function<void(QVContext*)>& observe = {},
                                 uint32_t max_steps = 2000000) {
  StoppedCall call;
  for (const uint16_t stop : stop_addresses) call.stops.emplace_back(stop);
  push_word(ctx, kReturnMarker);
  ctx->halted = 0;
  ctx->pc = address;
  const uint64_t start = cpu_cycles(ctx);
  for (uint32_t step = 0; ctx->pc != kReturnMarker; ++step) {
    for (Stop& stop : call.stops) {
      if (ctx->pc != stop.address || stop.arrivals++ > 0) continue;
      stop.reached = true;
      stop.cycles = cpu_cycles(ctx) - start;
      stop.rom_bank = ctx->rom_bank;
      stop.h_rom_bank = memory(ctx, h_rom_bank);
      stop.h_sram_bank = memory(ctx, h_sram_bank);
      stop.ram_bank = ctx->ram_bank;
      stop.wram_bank = ctx->wram_bank;
      stop.a = ctx->a;
      stop.f = flags(ctx);
      stop.bc = bc(ctx);
      stop.de = de(ctx);
      stop.hl = qv_hl(ctx);
      stop.sp = ctx->sp;
    }
    if (step == max_steps) {
      ADD_FAILURE() << "no return from " << std::hex << address << "; PC " << ctx->pc;
      break;
    }
    if (observe) observe(ctx);
    qv_debug_step(ctx, engine == Engine::interpreter ? 1 : 0);
  }
  call.cycles = cpu_cycles(ctx) - start;
  return call;
}

// The fixture and the call on both machines, which must end alike; returns the
// dispatched call's stops.
inline StoppedCall call_on_both(Machines& m, uint16_t address, const std::function<void(QVContext*)>& fixture,
                                const std::vector<uint16_t>& stop_addresses) {
  StoppedCall call;
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    fixture(c);
    call = call_stopping(c, address, c == m.interpreted.get() ? Engine::interpreter : Engine::dispatcher,
                         stop_addresses);
  }
  EXPECT_EQ(qv_machine_hash(m.interpreted.get()), qv_machine_hash(m.dispatched.get()))
      << "translated and interpreted runs differ";
  return call;
}

// The bytes of the home bank at `address`.
inline std::vector<uint8_t> rom_bytes(uint16_t address, size_t count) {
  return std::vector<uint8_t>(rom_data + address, rom_data + address + count);
}

// The caller of a far call: bank 07 mapped and named in h_rom_bank, the stack at
// CFF0, w_load_bank = 42 and its flags N and C.
constexpr uint8_t kCallerBank = 0x07;
constexpr uint8_t kCallerFlags = 0x50;
constexpr uint8_t kLoadBank = 0x42;
constexpr uint16_t kCallerStack = 0xCFF0;

inline void far_call_caller(QVContext* c) {
  c->sp = kCallerStack;
  memory(c, h_rom_bank) = kCallerBank;
  qv_write8(c, 0x2100, kCallerBank);
  memory(c, w_load_bank) = kLoadBank;
  set_flags(c, kCallerFlags);
}

// The same with bank 09 mapped while h_rom_bank names bank 07: a routine that
// switches no bank leaves both so, one that restores the bank h_rom_bank names
// maps 07.
constexpr uint8_t kOtherBank = 0x09;

inline void far_call_caller_on_other_bank(QVContext* c) {
  far_call_caller(c);
  qv_write8(c, 0x2100, kOtherBank);
}

inline void expect_caller_bank(const QVContext* c) {
  EXPECT_EQ(c->rom_bank, kCallerBank);
  EXPECT_EQ(c->hram[h_rom_bank - 0xFF80], kCallerBank);
  EXPECT_EQ(c->sp, kCallerStack);
}
