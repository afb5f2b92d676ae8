#pragma once
// A state's handler or routine called again and again, once a frame, on both
// engines with its bank mapped; the machines must end each call alike.

#include "calls.h"

struct HandlerCalls {
  HandlerCalls(int model, uint8_t bank, uint16_t at, const std::function<void(QVContext*)>& fixture)
      : m(model), address(at) {
    for (QVContext* c : {m.interpreted.get(), m.dispatched.get()}) {
      map_rom_bank(c, bank);
      fixture(c);
    }
  }
  // One call; `each` runs on both machines before it.
  void run(const std::function<void(QVContext*)>& each = [](QVContext*) {}) { call_on_both(m, address, each, {}); }
  QVContext* c() { return m.dispatched.get(); }
  Machines m;
  uint16_t address;
};
