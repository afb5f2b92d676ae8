#pragma once
// The scene screens of bank 14 in tests: the same preparation on both
// machines, a routine called again and again on both as the step lists call
// it once per frame, and the band layouts that a page's set-up leaves.

#include <functional>

#include "calls.h"

// `prepare` on each machine.
inline void on_both(Machines& m, const std::function<void(QVContext*)>& prepare) {
  prepare(m.interpreted.get());
  prepare(m.dispatched.get());
}

// Both machines with bank 09 (the scene screens' code) mapped, WRAM bank 1
// selected and no sound requested, then `fixture` on each.
inline void prepare_scene_machines(Machines& m, const std::function<void(QVContext*)>& fixture) {
  on_both(m, [&](QVContext* c) {
    map_rom_bank(c, 0x09);
    qv_write8(c, 0xFF70, 1);
    put(c, h_sfx_request, {0xFF, 0x00});
    fixture(c);
  });
}

// One more call of `address` on each machine, from the state it is in; the
// two must agree afterwards.
inline void call_again_on_both(Machines& m, uint16_t address) {
  call_stopping(m.interpreted.get(), address, Engine::interpreter, {});
  call_stopping(m.dispatched.get(), address, Engine::dispatcher, {});
  EXPECT_TRUE(same_machine(m.interpreted.get(), m.dispatched.get())) << "translated and interpreted runs differ";
}

// Bank 14 mapped as its far calls map it, and a bank-14 routine run there to
// prepare a test (on the interpreter).
inline void run_in_bank_14(QVContext* c, uint16_t routine) {
  map_rom_bank(c, 0x14);
  call_routine(c, routine, Engine::interpreter);
}

// The band defaults of a page's set-up and a band layout (a preset), with no
// band state machine running.
inline void band_layout(QVContext* c, uint16_t preset) {
  run_in_bank_14(c, set_band_defaults);
  run_in_bank_14(c, preset);
  memory(c, w_band_state) = 0;
  memory(c, w_scene_timer) = 0;
}
