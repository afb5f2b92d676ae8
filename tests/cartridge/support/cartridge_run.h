#pragma once
// Runs the embedded cartridge in tests: whole frames from the start, or one
// routine called with fixture state. A routine runs on either engine: the
// interpreter alone, or the dispatcher with the program's translations, which
// must run every instruction of ROM translated; the same fixture on both must
// leave the same machine.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/dispatcher.h"
#include "cpu/run_loop.h"
#include "game/rom_data.h"
#include "machine/cartridge.h"
#include "memory/bus.h"
#include "runtime/support/test_context.h"
#include "stand_in_names.h"
#include "state/machine_hash.h"
#include "timing/time_base.h"
#include "tolvermoor_translations/translated_program.h"

enum class Engine { interpreter, dispatcher };

// A context of the model with the cartridge started as the console starts it,
// its translations installed and every fallback to the interpreter recorded;
// with the sound unit when `audio` is set.
inline QVContextPtr make_cartridge_context(int model, uint8_t audio = 0) {
  vxrt_install_dispatch_table(&Tolvermoor__USA__Rodevu__dispatch_table);
  vxrt_dispatch_fallback_tracking_enabled = 1;
  const QVConfig config = test_config(model, 0, audio);
  QVContextPtr ctx(qv_context_create(&config));
  qv_context_start_rom(ctx.get(), rom_data, rom_size);
  return ctx;
}

// Memory as the CPU sees it, without the bus's access rules (VRAM in the bank
// VBK selects, D000-DFFF in the bank SVBK selects).
inline uint8_t& memory(QVContext* ctx, uint16_t address) {
  if (address >= 0xFF80 && address < 0xFFFF) return ctx->hram[address - 0xFF80];
  if (address >= 0xC000 && address < 0xE000) return *qv_wram_at(ctx, address);
  if (address >= 0x8000 && address < 0xA000) return *qv_vram_at(ctx, address);
  ADD_FAILURE() << "no plain memory at " << std::hex << address;
  static uint8_t nowhere;
  return nowhere;
}

// A return address no routine executes: the call is over when PC reaches it.
constexpr uint16_t kReturnMarker = 0x0038;

// The first instructions of the attribute strips of bank 01, which have no
// translation: every call of a strip begins in the interpreter.
inline bool in_untranslated_strip(int bank, int address) {
  struct Span {
    int first, last;
  };
  for (const Span& s : {Span{0x63F0, 0x63F9}, Span{0x68AE, 0x68C0}, Span{0x6D84, 0x6E9C}, Span{0x6F55, 0x6F68},
                        Span{0x7114, 0x711F}}) {
    if (bank == 1 && address >= s.first && address <= s.last) return true;
  }
  return false;
}

// The still sprite object's initialiser, whose first instruction has no
// translation: every spawned still sprite begins in the interpreter.
inline bool at_still_sprite_start(int bank, int address) { return bank == 8 && address == 0x7AF1; }

// The first four instructions of the number grid's hidden picture, which have
// no translation: every row of the picture begins in the interpreter.
inline bool in_hidden_picture_start(int bank, int address) {
  return bank == 0x13 && address >= 0x57E0 && address <= 0x57E3;
}

// The reached addresses of the object kinds that have no translation: bank
// 30's lurker's restart, floater spawner's first two instructions and
// swimmer's tumble set-ups; the lobbed projectile's left handler of bank 32;
// the first hovering dropper's entry and jump of bank 31, its high spawner
// of leapers' load and jump and its rising grabber's first instruction; the
// entry of bank 33's first lift kind, the encounter's parked handler and
// the set-up of bank 33's charger.
inline bool in_untranslated_kind_code(int bank, int address) {
  struct Span {
    int bank, first, last;
  };
  for (const Span& s : {Span{0x30, 0x59C5, 0x59C6}, Span{0x30, 0x6510, 0x6513}, Span{0x30, 0x6C6C, 0x6C87},
                        Span{0x30, 0x6D07, 0x6D22}, Span{0x32, 0x77BA, 0x77BA}, Span{0x31, 0x527F, 0x5280},
                        Span{0x31, 0x6432, 0x6435}, Span{0x31, 0x67AF, 0x67B1}, Span{0x33, 0x4866, 0x4867},
                        Span{0x33, 0x4E3D, 0x4E3D}, Span{0x33, 0x5263, 0x5266},
                        Span{0x33, 0x68CB, 0x68CB}}) {
    if (bank == s.bank && address >= s.first && address <= s.last) return true;
  }
  return false;
}

// The first instructions of the count of an object's children (08:6F9B-6FAF),
// which have no translation.
inline bool in_untranslated_child_count(int bank, int address) {
  return bank == 8 && address >= 0x6F9B && address <= 0x6FAF;
}

// Only code in RAM and the untranslated first instructions run in the
// interpreter when the dispatcher runs.
inline void expect_rom_code_translated(const QVContext* ctx) {
  for (const QVFallbackSite& site : ctx->fallback_sites) {
    if (site.in_use && site.address < 0x8000 && !in_untranslated_strip(site.bank, site.address) &&
        !at_still_sprite_start(site.bank, site.address) && !in_untranslated_kind_code(site.bank, site.address) &&
        !in_untranslated_child_count(site.bank, site.address) && !in_hidden_picture_start(site.bank, site.address)) {
      ADD_FAILURE() << "ran in the interpreter: " << std::hex << site.bank << ":" << site.address << " reason "
                    << vxrt_dispatch_fallback_reason_name(site.reason);
    }
  }
}

// Runs whole frames through the run loop, which dispatches.
inline void run_frames(QVContext* ctx, int frames) {
  for (int i = 0; i < frames; ++i) {
    qv_reset_frame(ctx);
    qv_run_cycles(ctx, 0);
  }
  expect_rom_code_translated(ctx);
}

// Runs on from the saved program counter, instruction by instruction, until PC
// next reaches `end` (at least one step).
inline void run_on_until(QVContext* ctx, uint16_t end, Engine engine, uint32_t max_steps = 2000000) {
  for (uint32_t step = 0; step == 0 || ctx->pc != end; ++step) {
    if (step == max_steps) {
      ADD_FAILURE() << "PC did not reach " << std::hex << end << "; PC " << ctx->pc;
      return;
    }
    qv_debug_step(ctx, engine == Engine::interpreter ? 1 : 0);
  }
  if (engine == Engine::dispatcher) expect_rom_code_translated(ctx);
}

// Runs from `address` on, instruction by instruction, until PC reaches `end`.
inline void run_until(QVContext* ctx, uint16_t address, uint16_t end, Engine engine, uint32_t max_steps = 2000000) {
  ctx->halted = 0;
  ctx->pc = address;
  if (address != end) run_on_until(ctx, end, engine, max_steps);
}

// To the main loop's first instruction: a started cartridge's state is
// checked, and routine fixtures begin, where the start-up first reaches it,
// before any game state has run.
inline void run_to_main_loop(QVContext* ctx) { run_on_until(ctx, main_loop, Engine::dispatcher); }

// Lets the CPU spin in the main loop's wait for the VBlank handler, with
// interrupts off, until the PPU reaches the line.
inline void run_to_line(QVContext* ctx, uint8_t line) {
  ctx->ime = 0;
  ctx->halted = 0;
  ctx->pc = main_loop.wait_vblank;
  memory(ctx, w_vblank_done) = 0;
  while (qv_read8(ctx, 0xFF44) != line) qv_debug_step(ctx, 1);
}

inline void push_word(QVContext* ctx, uint16_t word) {
  ctx->sp = static_cast<uint16_t>(ctx->sp - 2);
  qv_write8(ctx, ctx->sp, word & 0xFF);
  qv_write8(ctx, static_cast<uint16_t>(ctx->sp + 1), word >> 8);
}

// How a routine is entered: called (the return marker is pushed), or jumped to
// with the stack the fixture built (the fixture pushes the marker).
enum class Entry { call, jump };

// Calls the routine at `address` with the registers and memory as they are and
// runs it, instruction by instruction, until it returns.
inline void call_routine(QVContext* ctx, uint16_t address, Engine engine, uint32_t max_steps = 2000000) {
  push_word(ctx, kReturnMarker);
  run_until(ctx, address, kReturnMarker, engine, max_steps);
}

// Of the tile-behaviour tables of bank 20 that a level's set-up chooses, level
// 0's (tile_behaviours_5766) and level 21's (tile_behaviours_6a8c), which has
// water and exits besides (7C water, 71 an exit taken on contact, 77 the mark
// of one taken with Up), both take 05 and 07 for solid blocks and 78 for air.
constexpr uint8_t kLevelAir = 0x78;

inline void use_tile_table(QVContext* ctx, uint16_t table) {
  memory(ctx, w_tile_dispatch) = uint8_t(table >> 8);
  memory(ctx, 0xC705) = uint8_t(table);
}

// Level `level` (w_level) with the table block its entry of the index at
// 20:5700 names, as the level's set-up chooses it.
inline void use_level_tile_table(QVContext* ctx, uint8_t level) {
  ctx->wram[0x1000 + (w_level - 0xD000)] = level;  // WRAM bank 1
  const uint8_t* entry = rom_data + 0x20 * 0x4000 + (0x5700 + 2 * level - 0x4000);
  use_tile_table(ctx, uint16_t(entry[0] | entry[1] << 8));
}

// A level map of air (cartridge-RAM banks 1-3), read through level 21's table.
inline void use_map_of_air(QVContext* ctx) {
  use_tile_table(ctx, tile_behaviours_6a8c);
  for (uint32_t offset = 0x2000; offset < 4 * 0x2000; ++offset) ctx->eram[offset] = kLevelAir;
}

// A started cartridge at its first arrival at the main loop, interrupts off,
// with the stack at CFF0 and a map of air (and the sound unit when `audio`).
inline QVContextPtr started_cartridge(int model, uint8_t audio = 0) {
  QVContextPtr ctx = make_cartridge_context(model, audio);
  run_to_main_loop(ctx.get());
  ctx->ime = 0;
  ctx->sp = 0xCFF0;
  use_map_of_air(ctx.get());
  return ctx;
}

// A started cartridge, then `fixture`, then the routine.
inline QVContextPtr run_routine(int model, uint16_t address, Engine engine,
                                const std::function<void(QVContext*)>& fixture, Entry entry = Entry::call) {
  QVContextPtr ctx = started_cartridge(model);
  fixture(ctx.get());
  if (entry == Entry::call) push_word(ctx.get(), kReturnMarker);
  run_until(ctx.get(), address, kReturnMarker, engine);
  return ctx;
}

// Whether the two machines are one. The sound unit is stepped lazily, each
// engine handing its batch over where its own ticks cross the next sample, so
// both hand the open batch over first: how much of it was stepped is no state.
inline bool same_machine(QVContext* interpreted, QVContext* dispatched) {
  vxrt_audio_sync(interpreted);
  vxrt_audio_sync(dispatched);
  return qv_machine_hash(interpreted) == qv_machine_hash(dispatched);
}

// Runs the fixture and routine on both engines and expects one machine state;
// returns the dispatcher's context for the test's own checks.
inline QVContextPtr run_on_both_engines(int model, uint16_t address,
                                        const std::function<void(QVContext*)>& fixture, Entry entry = Entry::call) {
  QVContextPtr interpreted = run_routine(model, address, Engine::interpreter, fixture, entry);
  QVContextPtr dispatched = run_routine(model, address, Engine::dispatcher, fixture, entry);
  EXPECT_TRUE(same_machine(interpreted.get(), dispatched.get())) << "translated and interpreted runs differ";
  return dispatched;
}
