#pragma once
// What the tests of the throwers share: bank 31's two (types 0x1B and 0x1C)
// on the fixtures' floor, and the writes of the event set-ups that hand a
// thrower to the shared flights and bounces of bank 08, which bank 32's child
// and projectile throwers (types 0x2A and 0x25) make as well.

#include "object_kind_updates.h"

namespace kinds {

// A thrower of `type` in `state` at X 0100, facing left, far from the
// player on the screen, its props with bits 6 and 7 set and a kind of 0x23
// so that a written kind shows; the animation's timer far from its end.
inline Obj thrower_of_kind(uint8_t type, uint16_t main, uint8_t box_top, uint8_t attr, uint8_t state,
                   uint8_t counter_flags) {
  return with(object(type, main),
              {{kProps, 0xE3}, {kBoxTop, box_top}, {kBoxBottom, 0}, {kBoxLeft, 0xF8}, {kBoxRight, 7}, {kFrame, 0x00},
               {kAttr, attr}, {kTimer, 0x77}, {kCounterFlags, counter_flags}, {kState, state}, {kPrestep, 0},
               {kScreenY, kPlayer}, {kScreenX, kPlayer + 0x60}});
}

// Flung (to `state` at `speed`): the flight's row from its start, one puff
// child, out of the contact pass.
inline std::vector<std::pair<int, int>> flight_writes(uint8_t state, uint8_t speed) {
  return {{kState, state}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), speed}, {slot_offset(h_obj_drops), 1}, {kPrestep, 0x81}};
}

// Bounced (to `state`): the medium hop, out of the contact pass for 15
// updates.
inline std::vector<std::pair<int, int>> knock_back_writes(uint8_t state) {
  return {{kState, state}, {kPrestep, 0x8F}, {slot_offset(h_obj_motion_index), 0}, {slot_offset(h_obj_speed), 2}, {slot_offset(h_obj_countdown), 4}};
}

}  // namespace kinds
