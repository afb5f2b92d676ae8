#pragma once
// The type-0x44 object of bank 34 as its level template (3E:4679) spawns it,
// and its fixtures' view: the camera held with the view at 0, so that the
// slot loop's screen X is X's low byte + 8; and the object in its second
// phase as the tests of that phase and of the defeat start it.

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

// The sound effect requested cleared before each update.
inline void no_sound_yet(QVContext* c) { put(c, h_sfx_request, {0x00, 0x00}); }

// Before each update: the slot loop's screen X, no sound requested yet.
inline void stager_update(QVContext* c) {
  screen_x_from_x(c);
  no_sound_yet(c);
}

// In the second phase at screen X 0x80, walking toward decreasing X with
// three counts left, frames 6/7, open to contact; `bytes` changed.
inline Obj stager_in_phase_two(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(kStagerType, stager_phase_two),
                   {{kProps, 0x9C}, {kBoxTop, 0xF0}, {kBoxBottom, 0x04}, {kBoxLeft, 0xF6}, {kBoxRight, 0x09},
                    {kScreenX, 0x80}, {kFrame, 6}, {kAttr, 5}, {kFrameTable, 0x92}, {kFrameTable + 1, 0x74},
                    {kTimer, 0x0A}, {kWork, 1}, {slot_offset(h_obj_countdown), 0x50}, {slot_offset(h_stager_bump_wait), 0}, {slot_offset(h_obj_speed), 0}, {slot_offset(h_obj_motion_index), 0},
                    {kCounterFlags, 0x03}, {kState, 0}, {kSubstate, 0}, {kPrestep, 0}}),
              bytes);
}

// The encounter's level kind, no rush signalled, the level's end not
// requested, every slot free.
inline void in_the_encounter(QVContext* c) {
  memory(c, w_level_kind) = 0x33;
  memory(c, w_rush_signal) = 0;
  memory(c, w_progress_flags) = 0;
  put(c, w_step_timer, {0x5A, 0x5A});
  free_slots(c);
}

}  // namespace kinds
