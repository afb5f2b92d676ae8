#pragma once
// The player's variables of the dash, the low postures, the rebounds and the
// roll, beside those of player_level.h.

#include "player_level.h"

namespace player {

constexpr uint16_t kDashTimer = 0xC679, kStepSoundTimer = 0xC6B8, kRollPhase = 0xC688, kAttr = 0xC74B;
constexpr uint16_t kSlopeKind = 0xC686, kSlopeKindPrev = 0xC687, kCurrentEntryOff = 0xC6BB, kBlink = 0xC6DC;
constexpr uint16_t kGroundDrift = 0xC698, kGroundDriftSeen = 0xC699, kAnimTicks = 0xC74D;
constexpr uint16_t kBoxBottom = 0xC65C, kBoxLeft = 0xC65D, kBoxRight = 0xC65E;

// The player in STATE on the floor of stand_on_floor, facing FACING.
inline void in_state_on_floor(QVContext* c, uint8_t state, uint8_t facing) {
  stand_on_floor(c);
  memory(c, kState) = state;
  memory(c, kFacing) = facing;
}

// The x moved in each of `frames` frames with the buttons `held`.
inline std::vector<int> moves_per_frame(Frames& f, int frames, uint8_t held) {
  std::vector<int> moves;
  for (int frame = 0; frame < frames; ++frame) {
    const uint16_t before = x_of(f.c());
    f.run(buttons(held));
    moves.push_back(int16_t(x_of(f.c()) - before));
  }
  return moves;
}

}  // namespace player
