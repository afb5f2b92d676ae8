#pragma once
// Routines of bank 13's card game run with fixture state: the bank mapped as
// the state-4 far call maps it, WRAM bank 1 at D000, the LCD on (the marker
// blink reads VRAM inside an HBlank); one call, or one call a frame with the
// next VBlank's work on the update list done between them.

#include <functional>
#include <ostream>
#include <vector>

#include "fixtures.h"

constexpr uint8_t kCounterScreensBank = 0x13;

// The bank mapped, WRAM bank 1 selected, the LCD on, no sound requested,
// then `fixture`.
inline std::function<void(QVContext*)> card_game_fixture(const std::function<void(QVContext*)>& fixture) {
  return [fixture](QVContext* c) {
    map_rom_bank(c, kCounterScreensBank);
    qv_write8(c, 0xFF70, 1);
    qv_write8(c, 0xFF40, 0x83);
    put(c, h_sfx_request, {0xEE, 0xEE});
    fixture(c);
  };
}

// The routine at `address` once on both engines; every ROM instruction it
// reaches translated.
inline QVContextPtr run_card_game_routine(int model, uint16_t address,
                                          const std::function<void(QVContext*)>& fixture) {
  QVContextPtr ctx = run_on_both_engines(model, address, card_game_fixture(fixture));
  expect_rom_code_translated(ctx.get());
  return ctx;
}

// What the VBlank handler does with a waiting w_vram_queue: each record's
// value written, the ready byte cleared.
inline void apply_vram_queue(QVContext* c) {
  if (memory(c, w_vram_queue) == 0) return;
  memory(c, w_vram_queue) = 0;
  for (uint16_t at = w_vram_queue + 1; memory(c, at) != 0x00 && memory(c, at) != 0x80; at += 3) {
    const uint16_t address = uint16_t(memory(c, at) << 8 | memory(c, at + 1));
    if (address >= 0xFF00) {
      qv_write8(c, address, memory(c, at + 2));  // a register such as OBP1
    } else {
      memory(c, address) = memory(c, at + 2);
    }
  }
}

// The sound effect of the frame, -1 for none; the request bytes are reset.
inline int take_sound_effect(QVContext* c) {
  const int effect = requested_sound_effect(c);
  put(c, h_sfx_request, {0xEE, 0xEE});
  return effect;
}

// Runs the routine at an address on the engine of the run, to its return.
using CallRoutine = std::function<void(uint16_t)>;

// `frames` frames on both engines: `frame_work` runs the frame's routines
// through its CallRoutine (frame 1 first), then the update list is applied as
// the next VBlank applies it. `before_step`, when given, sees the machine
// before every instruction the routines run.
inline QVContextPtr run_card_game_frames(int model, int frames, const std::function<void(QVContext*)>& fixture,
                                         const std::function<void(QVContext*, int, const CallRoutine&)>& frame_work,
                                         const std::function<void(QVContext*)>& before_step = {}) {
  QVContextPtr runs[2];
  const Engine engines[2] = {Engine::interpreter, Engine::dispatcher};
  for (int e = 0; e < 2; ++e) {
    runs[e] = started_cartridge(model);
    QVContext* c = runs[e].get();
    card_game_fixture(fixture)(c);
    const CallRoutine call = [&](uint16_t address) {
      push_word(c, kReturnMarker);
      c->halted = 0;
      c->pc = address;
      do {
        if (before_step) before_step(c);
        qv_debug_step(c, engines[e] == Engine::interpreter ? 1 : 0);
      } while (c->pc != kReturnMarker);
    };
    for (int frame = 1; frame <= frames; ++frame) {
      frame_work(c, frame, call);
      apply_vram_queue(c);
    }
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  expect_rom_code_translated(runs[1].get());
  return std::move(runs[1]);
}

// `address` called once a frame; `after_call` sees each engine's machine after
// each call.
inline QVContextPtr run_card_game_frames(int model, uint16_t address, int frames,
                                         const std::function<void(QVContext*)>& fixture,
                                         const std::function<void(QVContext*, int)>& after_call = {}) {
  return run_card_game_frames(model, frames, fixture, [&](QVContext* c, int frame, const CallRoutine& call) {
    call(address);
    if (after_call) after_call(c, frame);
  });
}

// A BCD value of `bytes` bytes at `address`, the byte order given.
inline uint32_t bcd_high_first(QVContext* c, uint16_t address, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | memory(c, uint16_t(address + i));
  return value;
}

inline uint16_t price_due(QVContext* c) { return uint16_t(memory(c, w_price_due + 1) << 8 | memory(c, w_price_due)); }

inline void put_price_due(QVContext* c, uint16_t due) { put(c, w_price_due, {uint8_t(due), uint8_t(due >> 8)}); }

inline void put_counter3(QVContext* c, uint16_t value) {
  put(c, w_bcd_counter3, {uint8_t(value >> 8), uint8_t(value)});
}

inline void put_counter6(QVContext* c, uint32_t value) {
  put(c, w_bcd_counter6, {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}

// What a state setter left in an actor record: state, sequence length, timer.
struct ActorSet {
  uint8_t state, length, timer;
  bool operator==(const ActorSet&) const = default;
};

inline ActorSet actor_set(QVContext* c, uint16_t record) {
  return {memory(c, uint16_t(record + 6)), memory(c, uint16_t(record + 5)), memory(c, uint16_t(record + 4))};
}

inline std::ostream& operator<<(std::ostream& out, const ActorSet& a) {
  return out << "state " << int(a.state) << " length " << int(a.length) << " timer " << int(a.timer);
}
