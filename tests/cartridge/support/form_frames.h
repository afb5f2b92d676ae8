#pragma once
// A form's handlers called once a frame with bank 24 mapped, as the action-
// state dispatcher runs them, on both engines from one fixture, the sound
// request bytes marked unused before each call.

#include "player_level.h"

namespace player {

struct FormFrames {
  explicit FormFrames(const std::function<void(QVContext*)>& fixture, int model = QV_TEST_COLOUR) : m(model) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      stand_on_floor(c);
      map_rom_bank(c, 0x24);
      fixture(c);
    }
  }
  // One call of `routine` with `each` applied first (buttons and the like),
  // none of whose code runs in the interpreter.
  void frame(uint16_t routine, const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    call_on_both(m, routine, [&](QVContext* c) {
      put(c, 0xFFAB, {0x5A, 0x5A});
      each(c);
    }, {});
    expect_rom_code_translated(c());
  }
  // Calls of `handler` while the state is `state`, at most `limit`; the calls made.
  int while_state(uint16_t handler, uint8_t state, int limit,
                  const std::function<void(QVContext*)>& each = [](QVContext*) {}) {
    int calls = 0;
    while (at(kState) == state && calls < limit) {
      frame(handler, each);
      ++calls;
    }
    return calls;
  }
  QVContext* c() { return m.dispatched.get(); }
  uint8_t at(uint16_t address) { return memory(c(), address); }
  uint16_t sound() { return word_at(c(), 0xFFAB); }
  Machines m;
};

}  // namespace player
