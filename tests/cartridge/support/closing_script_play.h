#pragma once
// A closing script played from state 0 through its head, frame after frame on
// both engines (h_frame_tick the frame number), as the section's step runs it:
// the section's first frame set up, cue 0 posted at first, and each cue wait
// in CUES gets its cue in its third frame, the cue before it held until then.
// HOOK runs on both machines before each frame. Notes each state's first frame
// with the WATCHED bytes then, and the BC with which each state reached the
// setters and senders.

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "scene_play.h"
#include "scene_screens.h"

// Sets up a frame of the closing section SECTION of scene SCENE.
using ClosingSectionStart = void (*)(QVContext*, uint8_t scene, uint8_t section);

struct ScriptPlay {
  ScriptPlay(ClosingSectionStart start, uint16_t script_head, uint8_t scene, uint8_t section,
             std::map<uint8_t, uint8_t> cue_waits, std::vector<uint16_t> watched_bytes)
      : m(QV_TEST_COLOUR), head(script_head), cues(std::move(cue_waits)), watched(std::move(watched_bytes)) {
    on_both(m, [&](QVContext* c) {
      start(c, scene, section);
      memory(c, w_scene_cue) = 0;
    });
  }
  ~ScriptPlay() { expect_rom_code_translated(m.dispatched.get()); }

  QVContext* c() { return m.dispatched.get(); }
  uint8_t state() { return memory(c(), w_script_state); }

  // Frames until one has run in state LAST.
  void run_to(uint8_t last, int most = 8000) {
    while (steps.first[last] == 0 && frame < most) play_frame();
    ASSERT_EQ(state(), last) << "after " << frame << " frames";
  }

  void play_frame() {
    const uint8_t s = state();
    ++frame;
    if (steps.first[s] == 0) {
      steps.note(s, frame);
      for (const uint16_t at : watched) seen[s][at] = memory(c(), at);
    }
    const int in_state = frame - steps.first[s] + 1;
    const auto cue = cues.find(s);
    const StoppedCall call = call_on_both(m, head, [&](QVContext* x) {
      memory(x, h_frame_tick) = uint8_t(frame);
      if (cue != cues.end() && in_state == 3) memory(x, w_scene_cue) = cue->second;
      if (hook) hook(x, s, in_state);
    }, {start_player_animation, set_scene_actor3_stills, set_scene_actor2_loops_2f, send_xqv_command_b,
        send_xqv_command_c, set_scene_actor3_scene4, set_scene_actor6_scene4, set_scene_actor0_walker_2f,
        set_scene_actor1_walker_2f, set_scene_actor2_walker_2f});
    for (const Stop& stop : call.stops) {
      if (stop.reached) calls[stop.address][s] = stop.bc;
    }
  }

  // The BC with which state S reached ROUTINE, or -1 when it did not.
  int bc_of(uint16_t routine, uint8_t s) {
    const auto in_state = calls[routine].find(s);
    return in_state == calls[routine].end() ? -1 : in_state->second;
  }
  // The byte AT when state S began.
  uint8_t at_start(uint8_t s, uint16_t at) { return seen[s][at]; }

  Machines m;
  uint16_t head;
  std::map<uint8_t, uint8_t> cues;
  std::vector<uint16_t> watched;
  std::function<void(QVContext*, uint8_t, int)> hook;
  int frame = 0;
  ScriptStepFrames steps;
  std::map<uint8_t, std::map<uint16_t, uint8_t>> seen;
  std::map<uint16_t, std::map<uint8_t, uint16_t>> calls;
};

// The frames a mover paced to every PERIOD-th frame takes for STEPS steps
// when its state begins in frame FIRST.
inline int paced_frames(int first, int steps, int period) {
  int frame = first;
  for (int done = 0;; ++frame) {
    if (frame % period == 0 && ++done == steps) return frame - first + 1;
  }
}
