#pragma once
// The dropper of type 0x3E as its tests find it: spawned from its template,
// at a handler of its entrance or in its fight at a substate, with the view
// at the level's top left corner, so that the object pass would give it
// screen Y = Y + 0x10 and screen X = X + 8.

#include "object_kind_updates.h"

namespace dropper {

using namespace kinds;

// The counter flags from the template: strength 5, kept far from the
// camera; kHitFromLeft the side bit of the last hit.
constexpr uint8_t kStrength5 = 0x15, kHitFromLeft = 0x80;
constexpr uint16_t kCycleY = 0x0067;

// As the level's spawn leaves it from its template.
inline Obj spawned() {
  return with(object(0x3E, arena_dropper_init),
              {{kSubstate, 0}, {kProps, 0x9B}, {kBoxTop, 0xEC}, {kBoxBottom, 0}, {kFrame, 0x14}, {kAttr, 0x00},
               {kFrameTable, 0xB5}, {kFrameTable + 1, 0x67}, {kCounterFlags, kStrength5}, {kState, 0}, {kPrestep, 0}});
}

inline Obj at(uint16_t handler, std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(spawned(), {{kHandler, handler & 0xFF}, {kHandler + 1, handler >> 8}}), bytes);
}

// In the main handler at SUBSTATE, after the entrance: its fighting box and
// palette, at the cycle's Y.
inline Obj fighting(uint8_t substate, std::initializer_list<std::pair<int, int>> bytes = {}) {
  const Obj obj = at(arena_dropper_main, {{kSubstate, substate}, {kBoxLeft, 0xF8}, {kBoxRight, 0x07}, {kFrame, 0},
                                          {kAttr, 0x05}, {kY, kCycleY & 0xFF}, {kY + 1, kCycleY >> 8},
                                          {kScreenY, (kCycleY + 0x10) & 0xFF}, {kScreenX, 0x08}});
  return with(obj, bytes);
}

// The view at the top left, nothing requested, the list of sprites empty.
inline void arena(QVContext* c) {
  memory(c, h_scroll_y) = 0;
  memory(c, h_scroll_x) = 0;
  memory(c, w_oam_fill_index) = 0x40;
  memory(c, h_frame_tick) = 1;
}

// Before each update: the screen position that the object pass left, no
// sound requested.
inline void screen_from_position(QVContext* c) {
  put(c, h_sfx_request, {0, 0});
  memory(c, h_obj + kScreenY) = uint8_t(memory(c, h_obj + kY) + 0x10);
  memory(c, h_obj + kScreenX) = uint8_t(memory(c, h_obj + kX) + 0x08);
  memory(c, w_oam_fill_index) = 0x40;
}

}  // namespace dropper
