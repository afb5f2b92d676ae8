#pragma once
// The player's variables of the dash, the low postures, the rebounds and the
// roll, beside those of player_level.h.

#include "player_level.h"

namespace player {

constexpr uint16_t kAnimTicks = w_player_anim_counter + 1;
constexpr uint16_t kBoxBottom = w_player_hitbox + 1, kBoxLeft = w_player_hitbox + 2, kBoxRight = w_player_hitbox + 3;

// The player in STATE on the floor of stand_on_floor, facing FACING.
inline void in_state_on_floor(QVContext* c, uint8_t state, uint8_t facing) {
  stand_on_floor(c);
  memory(c, w_player_state) = state;
  memory(c, w_player_facing) = facing;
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
