#pragma once
// What the tests of the type-0x44 object's thrown child (type 0x46) and its
// burst share: the child as its record leaves it, the burst's record, and
// the object slots its updates spawn into.

#include "group_objects.h"

namespace kinds {

// The record of the burst effect (3E:4D74): type onwards.
inline std::vector<uint8_t> burst_effect_record() {
  return {0x46, 0x00, 0x14, 0xEB, 0x05, 0xF3, 0x0C, 0x0A, 0x06, 0xDB, 0x76, 0x01, 0x0A, 0x15, 0x00, 0x00, 0x00,
          0x00, 0x00, uint8_t(burst_effect.address), uint8_t(burst_effect.address >> 8)};
}

// The thrown child as the record 3E:4AAF leaves it (state 0x2D) but for
// MORE, inside the window, its update at HANDLER.
inline Obj thrown_child_in(uint16_t handler, std::initializer_list<std::pair<int, int>> more = {}) {
  const Obj record = child_from_record({0x46, 0x00, 0x00, 0xF3, 0xFF, 0xFA, 0x05, 0x00, 0x00, 0xDB, 0x76, 0x05, 0x00,
                                        0x02, 0x00, 0x00, 0x00, 0x00, 0x2D, uint8_t(handler), uint8_t(handler >> 8)},
                                       0x0080, 0x0100);
  return with(with(record, {{kFlags, 0x43}, {kMapRef, 0xB4}, {kMapRef + 1, 0xBF}}), more);
}

// The object slot INDEX as the updates left it.
inline Obj slot_at(Updates& u, int index) {
  Obj slot{};
  for (size_t i = 0; i < slot.size(); ++i) slot[i] = u.byte(uint16_t(w_object_slots + 32 * index + i));
  return slot;
}

// Every object slot in use (a spawn finds no room).
inline void fill_slots(QVContext* c) {
  for (int slot = 0; slot < 8; ++slot) memory(c, uint16_t(w_object_slots + slot * 32)) = 0x41;
}

// The burst effect spawned into SLOT at (y, x) by the spawn at the current
// position: its record's fields there, in use as a child.
inline void expect_burst_effect_at(const Obj& slot, uint16_t y, uint16_t x) {
  const Obj burst = child_from_record(burst_effect_record(), y, x);
  for (const int offset : {kFlags, kY, kY + 1, kX, kX + 1, kType, kProps, kFrame, kAttr, kTimer, kWork, kWork + 1,
                           kState, kHandler, kHandler + 1}) {
    EXPECT_EQ(slot[size_t(offset)], burst[size_t(offset)]) << "slot byte " << offset;
  }
}

}  // namespace kinds
