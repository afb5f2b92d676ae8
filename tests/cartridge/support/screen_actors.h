#pragma once
// The actors of the screens outside the level: a caller of bank 14's entries
// through their far calls, call after call on both engines, with the work
// record and the scene player's animation in WRAM bank 1.

#include "calls.h"
#include "code_layout.h"

// WRAM bank 1 selected, as the screens that own the actors keep it.
inline void select_screen_wram(QVContext* c) { qv_write8(c, 0xFF70, 1); }

// Both machines at the far calls' caller, for a run of calls that share state.
struct ScreenActors {
  explicit ScreenActors(int model) : m(model) {
    for (QVContext* c : both()) {
      far_call_caller(c);
      select_screen_wram(c);
    }
  }

  std::vector<QVContext*> both() { return {m.interpreted.get(), m.dispatched.get()}; }
  QVContext* c() { return m.dispatched.get(); }

  // `fixture` on both machines.
  void set(const std::function<void(QVContext*)>& fixture) {
    for (QVContext* c : both()) fixture(c);
  }

  // One call of `entry` with BC and DE; both engines must end alike.
  StoppedCall call(uint16_t entry, uint16_t bc = 0, uint16_t de = 0, const std::vector<uint16_t>& stops = {}) {
    return call_on_both(m, entry, [&](QVContext* c) {
      c->b = bc >> 8;
      c->c = bc & 0xFF;
      c->d = de >> 8;
      c->e = de & 0xFF;
    }, stops);
  }

  Machines m;
};

// The sprites of frame `frame` of the frame-pointer table at `table` in ROM
// bank `bank`: its 4-byte entries up to the end marker.
inline int frame_sprites(int bank, uint16_t table, uint8_t frame) {
  const uint16_t entries = rom_word(bank, uint32_t(table + 2 * frame));
  int sprites = 0;
  while (rom_byte(bank, uint32_t(entries + 4 * sprites)) != 0x80) ++sprites;
  return sprites;
}
