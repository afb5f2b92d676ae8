#pragma once
// A scene played frame by frame through its frame handler on both engines,
// as its step of the step list runs it, and the frames its script steps
// begin on.

#include <functional>

#include "calls.h"
#include "fixtures.h"

// Bank 09 mapped, WRAM bank 1, the scene running (w_scene_busy 1) at step
// `substate` of the step list, then `fixture`; `handler` once a frame with
// h_frame_tick counting from 1 and no sound request pending, while `going`
// holds for the dispatched machine (at most `most` frames). `after` sees the
// dispatched machine after each frame. Returns the frames played.
inline int play_scene_frames_while(Machines& m, uint16_t handler, uint8_t substate, int most,
                                   const std::function<void(QVContext*)>& fixture,
                                   const std::function<void(QVContext*, int)>& after,
                                   const std::function<bool(QVContext*)>& going) {
  for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
    map_rom_bank(c, 0x09);
    qv_write8(c, 0xFF70, 1);
    memory(c, w_game_substate) = substate;
    memory(c, w_scene_busy) = 1;
    fixture(c);
  }
  QVContext* c = m.dispatched.get();
  int frame = 0;
  while (going(c) && frame < most) {
    ++frame;
    call_on_both(m, handler, [&](QVContext* e) {
      memory(e, h_frame_tick) = uint8_t(frame);
      put(e, h_sfx_request, {0xFF, 0x00});
    }, {});
    after(c, frame);
  }
  expect_rom_code_translated(c);
  return frame;
}

// Bank 16 mapped, the scene's work area cleared as a screen load leaves it.
inline void scene_screen_loaded(QVContext* c) {
  map_rom_bank(c, 0x16);
  for (uint16_t a = w_scene_request; a < kScreenWorkEnd; ++a) memory(c, a) = 0;
  memory(c, w_scene_busy) = 1;
  memory(c, w_sound_stopped) = 0;
  memory(c, w_anim_tiles_delay) = 3;
}

// As play_scene_frames_while, until the frame end moves the step list on.
inline int play_scene_step(Machines& m, uint16_t handler, uint8_t substate, int most,
                           const std::function<void(QVContext*)>& fixture,
                           const std::function<void(QVContext*, int)>& after) {
  return play_scene_frames_while(m, handler, substate, most, fixture, after,
                                 [=](QVContext* c) { return memory(c, w_game_substate) == substate; });
}

// The frame on which each script step was first run.
struct ScriptStepFrames {
  static constexpr int kSteps = 64;
  int first[kSteps] = {};
  void note(uint8_t step, int frame) {
    if (step < kSteps && first[step] == 0) first[step] = frame;
  }
  int length(int step) const { return first[step + 1] - first[step]; }
  int advanced_on(int step) const { return first[step + 1] - 1; }
};
