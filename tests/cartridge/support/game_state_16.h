#pragma once
// Routines of bank 28, game state 16, run with fixture state: the bank mapped
// as the far call 00:0695 maps it and WRAM bank 1 at D000; one call, or one
// call a frame with the main loop's frame counter advancing between them.

#include <functional>

#include "level_state.h"

constexpr uint8_t kGameState16Bank = 0x28;

// The bank mapped, WRAM bank 1 selected, then `fixture`.
inline std::function<void(QVContext*)> state_16_fixture(const std::function<void(QVContext*)>& fixture) {
  return [fixture](QVContext* c) {
    map_rom_bank(c, kGameState16Bank);
    qv_write8(c, 0xFF70, 1);
    fixture(c);
  };
}

// The routine at `address` once on both engines; every ROM instruction it
// reaches translated.
inline QVContextPtr run_state_16_routine(int model, uint16_t address, const std::function<void(QVContext*)>& fixture) {
  QVContextPtr ctx = run_on_both_engines(model, address, state_16_fixture(fixture));
  expect_rom_code_translated(ctx.get());
  return ctx;
}

// The routine on the dispatcher alone: the guards run there only.
inline QVContextPtr run_translated_state_16_routine(int model, uint16_t address,
                                                    const std::function<void(QVContext*)>& fixture) {
  return run_routine(model, address, Engine::dispatcher, state_16_fixture(fixture));
}

// The routine called once a frame, `frames` times, w_frame_counter + 1 after
// each call, on both engines; `after_call` sees each engine's machine after
// each call (frame 1 first) and may stand in for the frame's other work.
inline QVContextPtr run_state_16_frames(int model, uint16_t address, int frames,
                                        const std::function<void(QVContext*)>& fixture,
                                        const std::function<void(QVContext*, int)>& after_call = {}) {
  QVContextPtr runs[2];
  const Engine engines[2] = {Engine::interpreter, Engine::dispatcher};
  for (int e = 0; e < 2; ++e) {
    runs[e] = started_cartridge(model);
    QVContext* c = runs[e].get();
    state_16_fixture(fixture)(c);
    for (int frame = 1; frame <= frames; ++frame) {
      push_word(c, kReturnMarker);
      run_until(c, address, kReturnMarker, engines[e]);
      if (after_call) after_call(c, frame);
      ++memory(c, w_frame_counter);
    }
  }
  EXPECT_TRUE(same_machine(runs[0].get(), runs[1].get())) << "translated and interpreted runs differ";
  expect_rom_code_translated(runs[1].get());
  return std::move(runs[1]);
}
