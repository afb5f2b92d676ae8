#pragma once
// A level object as the spawn from its 10-byte template of bank 3E leaves it
// in h_obj: the template's fields, the box bottom, state and pre-step code 0,
// at the given position, in use and in the window.

#include "code_layout.h"
#include "object_kind_updates.h"

namespace kinds {

inline Obj spawned_from_template(uint16_t level_template, uint16_t y, uint16_t x = 0x0100) {
  const std::vector<uint8_t> t = rom_bytes_of(0x3E, level_template, 10);
  Obj obj = with(object(t[0], uint16_t(t[8] | t[9] << 8)),
                 {{kProps, t[1]}, {kBoxTop, t[2]}, {kBoxBottom, 0}, {kFrame, t[3]}, {kAttr, t[4]},
                  {kFrameTable, t[5]}, {kFrameTable + 1, t[6]}, {kCounterFlags, t[7]}, {kState, 0},
                  {kSubstate, 0}, {kPrestep, 0}});
  obj[kY] = uint8_t(y);
  obj[kY + 1] = uint8_t(y >> 8);
  obj[kX] = uint8_t(x);
  obj[kX + 1] = uint8_t(x >> 8);
  return obj;
}

// The object's Y position.
inline uint16_t y_position(const Obj& obj) { return word_of(obj, kY); }

}  // namespace kinds
