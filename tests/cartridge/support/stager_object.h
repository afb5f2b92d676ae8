#pragma once
// The type-0x44 object of bank 34 as its level template (3E:4679) spawns it,
// and its fixtures' view: the camera held with the view at 0, so that the
// slot loop's screen X is X's low byte + 8.

#include "group_objects.h"

namespace kinds {

constexpr uint8_t kStagerType = 0x44;

// The object from its template at the fixtures' place, HANDLER its handler
// (what the slot held before stays 0x77 in the box's sides, the timer and the
// work bytes).
inline Obj stager_as_spawned(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = with(object(kStagerType, handler),
                       {{kSubstate, 0}, {kProps, 0x1C}, {kBoxTop, 0xF0}, {kBoxBottom, 0}, {kFrame, 0x15},
                        {kAttr, 0x05}, {kFrameTable, 0x92}, {kFrameTable + 1, 0x74}, {kCounterFlags, 0x05},
                        {kState, 0}, {kPrestep, 0}});
  return with(obj, bytes);
}

// OBJ with its handler set to HANDLER.
inline Obj with_handler(const Obj& obj, uint16_t handler) {
  return with(obj, {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}});
}

// Before each update: the slot loop's screen X, no sound requested yet.
inline void stager_update(QVContext* c) {
  screen_x_from_x(c);
  put(c, h_sfx_request, {0, 0});
}

}  // namespace kinds
