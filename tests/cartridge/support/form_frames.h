#pragma once
// Frames of the player's bank-24 action states, run as the player update runs
// them: the state dispatcher 24:4000 called once a frame with bank 24 mapped,
// on both engines from one fixture, the game tick advanced before each frame.

#include "player_level.h"

namespace player {

constexpr uint16_t kAnimTick = w_player_anim_counter + 1;

inline bool colour_model(int model) { return model == QV_TEST_COLOUR; }
inline const char* name_of_model(int model) { return colour_model(model) ? "colour" : "monochrome"; }

struct FormFrames {
  explicit FormFrames(const std::function<void(QVContext*)>& fixture, int model = QV_TEST_COLOUR) : m(model) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      stand_on_floor(c);
      memory(c, w_on_object) = 0;
      memory(c, h_frame_tick) = 0;
      memory(c, w_frame_counter) = 0;
      fixture(c);
      map_rom_bank(c, 0x24);
    }
  }
  // One frame with `held`: the tick and frame counter one on, the sound
  // request bytes marked unused, then the state's handler.
  void frame(uint8_t held = 0, const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    call_on_both(m, dispatch_action_state, [&](QVContext* c) {
      ++memory(c, h_frame_tick);
      ++memory(c, w_frame_counter);
      put(c, h_sfx_request, {0x5A, 0x5A});
      buttons(held)(c);
      each(c);
    }, {});
    expect_rom_code_translated(m.dispatched.get());
  }
  // Frames while the state is `state` (at most `limit`); the frames run.
  int frames_in(uint8_t state, int limit, uint8_t held = 0) {
    int frames = 0;
    while (at(w_player_state) == state && frames < limit) {
      frame(held);
      ++frames;
    }
    return frames;
  }
  // One call of `routine` (a handler or an entry) with `each` applied first,
  // the tick left as it is.
  void call(uint16_t routine, const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    call_on_both(m, routine, [&](QVContext* c) {
      put(c, h_sfx_request, {0x5A, 0x5A});
      each(c);
    }, {});
    expect_rom_code_translated(m.dispatched.get());
  }
  // Calls of `routine` while the state is `state` (at most `limit`); the calls made.
  int calls_in(uint16_t routine, uint8_t state, int limit,
               const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    int calls = 0;
    while (at(w_player_state) == state && calls < limit) {
      call(routine, each);
      ++calls;
    }
    return calls;
  }
  QVContext* c() { return m.dispatched.get(); }
  uint8_t at(uint16_t address) { return memory(c(), address); }
  int sound() { return at(h_sfx_request) == 0 ? at(0xFFAC) : -1; }
  Machines m;
};

}  // namespace player
