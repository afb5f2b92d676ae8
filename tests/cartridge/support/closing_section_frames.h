#pragma once
// Frames of a closing section's primitives on both engines: bank 16 mapped
// and WRAM bank 1 selected as game state 11 runs them, no sound requested,
// h_frame_tick at the frame's tick, and w_timeline_timer counted on first
// when the primitive is a timeline step, as the timeline dispatcher does.

#include <functional>

#include "calls.h"
#include "code_layout.h"

inline void in_closing_section(QVContext* c, uint8_t tick) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0xFF, 0x00});
  memory(c, h_frame_tick) = tick;
}

// Sets the fixture on both machines.
inline void closing_section_fixture(Machines& m, const std::function<void(QVContext*)>& fixture) {
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    in_closing_section(c, 0);
    fixture(c);
  }
}

// One frame of `routine` (a raster machine, a drift, a glide) at `tick`.
inline void section_frame(Machines& m, uint16_t routine, uint8_t tick = 0) {
  call_on_both(m, routine, [&](QVContext* c) { in_closing_section(c, tick); }, {});
}

// What a frame's fixture adds on each machine before the call.
using FrameFixture = std::function<void(QVContext*)>;

// One frame of the timeline step `routine`: `before`, the timer counted on,
// then the step.
inline void timeline_step_frame(Machines& m, uint16_t routine, const FrameFixture& before = [](QVContext*) {}) {
  call_on_both(m, routine, [&](QVContext* c) {
    in_closing_section(c, 0);
    before(c);
    ++memory(c, w_timeline_timer);
  }, {});
}

// Frames of the timeline step `routine` until w_timeline_step moves on (at
// most `most`), `after` seeing the dispatched machine after each frame;
// returns the frames played.
inline int timeline_step_frames(Machines& m, uint16_t routine, int most,
                                const std::function<void(QVContext*, int)>& after = [](QVContext*, int) {},
                                const FrameFixture& before = [](QVContext*) {}) {
  QVContext* c = m.dispatched.get();
  const uint8_t step = memory(c, w_timeline_step);
  int frame = 0;
  while (memory(c, w_timeline_step) == step && frame < most) {
    timeline_step_frame(m, routine, before);
    after(c, ++frame);
  }
  return frame;
}

// A frame of a closing section in scene SCENE (1-6), section SECTION (0-3):
// bank 16 mapped, WRAM bank 1, the section running, the movers' far call in
// RAM at D300 as the closing screen's loader leaves it, the sound request
// slots at $EE (none requested).
inline void closing_frame(QVContext* c, uint8_t scene, uint8_t section) {
  map_rom_bank(c, 0x16);
  qv_write8(c, 0xFF70, 1);
  put(c, h_sfx_request, {0xEE, 0xEE});
  memory(c, w_scene_select) = scene;
  memory(c, w_scene_section) = section;
  memory(c, w_scene_busy) = 1;
  const std::vector<uint8_t> snippet = rom_bytes_of(0x16, motion_snippet, 20);
  for (size_t i = 0; i < snippet.size(); ++i) memory(c, uint16_t(w_farcall_snippets + i)) = snippet[i];
}
