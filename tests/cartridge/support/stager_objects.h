#pragma once
// The type-0x44 object of bank 34 in its second phase and after its defeat,
// as the tests of those stages start it: the encounter's level kind, no rush
// signalled, the level's end not requested, every slot free.

#include "group_objects.h"

namespace kinds {

// In the second phase at screen X 0x80, walking toward decreasing X with
// three counts left, frames 6/7, open to contact; `bytes` changed.
inline Obj stager_in_phase_two(std::initializer_list<std::pair<int, int>> bytes = {}) {
  return with(with(object(0x44, stager_phase_two),
                   {{kProps, 0x9C}, {kBoxTop, 0xF0}, {kBoxBottom, 0x04}, {kBoxLeft, 0xF6}, {kBoxRight, 0x09},
                    {kScreenX, 0x80}, {kFrame, 6}, {kAttr, 5}, {kFrameTable, 0x92}, {kFrameTable + 1, 0x74},
                    {kTimer, 0x0A}, {kWork, 1}, {kWork + 1, 0x50}, {kWork + 2, 0}, {kWork + 3, 0}, {kWork + 4, 0},
                    {kCounterFlags, 0x03}, {kState, 0}, {kSubstate, 0}, {kPrestep, 0}}),
              bytes);
}

inline void in_the_encounter(QVContext* c) {
  memory(c, w_level_kind) = 0x33;
  memory(c, w_rush_signal) = 0;
  memory(c, w_progress_flags) = 0;
  put(c, w_step_timer, {0x5A, 0x5A});
  free_slots(c);
}

// The sound effect requested cleared before each update.
inline void no_sound_yet(QVContext* c) { put(c, h_sfx_request, {0x00, 0x00}); }

}  // namespace kinds
