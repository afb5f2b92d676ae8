#pragma once
// The reactions that the lifting pair and the hovering droppers of bank 31
// share: knocked to the right (0x04) or the left (0x05) they leave for the
// shared drifts, at speed 3 from the arc's start with frame 0x0E, from the
// next update; defeated (0x0A) for the shared puff in the same update.

#include "object_kind_updates.h"

namespace kinds {

inline void expect_pair_reactions(const std::function<Obj(uint8_t state)>& in_state,
                                  const std::function<void(QVContext*)>& scene) {
  for (const auto& [state, drift] : {std::pair<uint8_t, uint16_t>{0x04, drift_right}, {0x05, drift_left}}) {
    const Obj knocked = with(in_state(state), {{slot_offset(h_obj_motion_index), 0x33}});
    Updates u(knocked, scene);
    EXPECT_EQ(u.run(), with(knocked, {{kHandler, drift & 0xFF}, {kHandler + 1, drift >> 8}, {slot_offset(h_obj_motion_index), 0},
                                      {slot_offset(h_obj_speed), 3}, {kFrame, 0x0E}}));
  }
  Updates defeated(in_state(0x0A), scene);
  const Obj& gone = defeated.run(defeat_object);
  EXPECT_EQ(handler_of(gone), defeat_step_marking_map);
}

}  // namespace kinds
