#pragma once
// Translated and interpreted machines, started from one fixture state, run in
// lock-step through the differential engine: compared after every
// instruction, memory included.

#include <functional>
#include <ostream>
#include <string>

#include "cartridge_run.h"
#include "fixtures.h"
#include "differential/differential_runner.h"
#include "fixtures.h"

// Runs both machines in lock-step to the limits of `options`, without
// progress lines, and expects no mismatch; the result.
inline QVDifferentialResult expect_lockstep(QVContext* translated, QVContext* interpreted,
                                            QVDifferentialOptions options) {
  options.log_interval = 0;
  QVDifferentialResult result{};
  testing::internal::CaptureStderr();
  const bool matched = qv_run_differential(translated, interpreted, &options, &result);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(matched) << result.message << " at step " << result.failing_step << ", " << std::hex << result.bank
                       << ":" << result.pc << "\n"
                       << report;
  return result;
}

// Runs `frames` frames (counted from emulated time) with the buttons of
// `input` (or none) and expects no mismatch; false after one.
inline bool expect_lockstep_frames(QVContext* translated, QVContext* interpreted, uint64_t frames,
                                   const char* input) {
  QVDifferentialOptions options;
  options.max_steps = 0;
  options.max_frames = frames;
  options.input_script = input;
  const QVDifferentialResult result = expect_lockstep(translated, interpreted, options);
  EXPECT_EQ(result.frames, frames);
  return result.matched;
}

// One frame in lock-step with `input` held (an input script's buttons, ""
// for none); false, with the failure reported, after a mismatch.
inline bool lockstep_frame(QVContext* translated, QVContext* interpreted, const std::string& input) {
  const std::string script = "F0:" + input + ":1";
  return expect_lockstep_frames(translated, interpreted, 1, input.empty() ? nullptr : script.c_str());
}

// A fixture run: the machine state it sets up after the start-up has reached
// the main loop, and the buttons of its frames.
struct LockstepCase {
  std::string name;
  int model;
  std::function<void(QVContext*)> fixture;
  const char* input;
};

inline void PrintTo(const LockstepCase& t, std::ostream* os) { *os << t.name; }

// A machine at its first arrival at the main loop, its block queries reading a
// map of air, ready for a fixture.
inline void start_for_fixture(QVContext* c) {
  run_to_main_loop(c);
  use_map_of_air(c);
}

// What the level start leaves for the tile swap that ends a form: the level's
// VBlank handler with its BG-update code (the queue empty) and the tile-copy
// routine, whose source the swap that began the form moved to the normal set.
// Without them the swap's VBlank jumps into empty RAM and never returns.
inline void install_level_vblank(QVContext* c) {
  map_rom_bank(c, 0x27);
  memory(c, w_bg_map_updates) = 0;
  memory(c, w_bg_update_addr_len) = 0;
  for (const uint16_t routine : {0x552C, 0x5580, 0x56A2}) call_routine(c, routine, Engine::interpreter);
  wram_byte(c, 1, 0xD602) = 0xD8;
}

// Both machines of `t.model` started, given the fixture, and run `frames`
// frames in lock-step without a mismatch; returns the translated one.
inline QVContextPtr expect_fixture_lockstep(const LockstepCase& t, uint64_t frames) {
  QVContextPtr translated = make_cartridge_context(t.model);
  QVContextPtr interpreted = make_cartridge_context(t.model);
  for (QVContext* c : {translated.get(), interpreted.get()}) {
    start_for_fixture(c);
    t.fixture(c);
  }
  expect_lockstep_frames(translated.get(), interpreted.get(), frames, t.input);
  return translated;
}
