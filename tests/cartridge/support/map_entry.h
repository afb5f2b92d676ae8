#pragma once
// The level-selection map's entry put into a running game, as the way back to
// the map leaves it.

#include "cartridge_run.h"
#include "fixtures.h"

inline constexpr uint8_t kNoKeptLevel = 0xFF;

// 00:28F8's leaving state: game state 1 at step 6, the sound stopped, a fade
// asked for, with the STAT interrupt off: the game completed (progress mode
// 2, levels 0-3 and 24 open), the cursor on `level`, `kept` kept in progress
// (the level-in-progress bit of w_level_load_flags set beside bit 1), or none.
inline void enter_map(QVContext* c, uint8_t level, uint8_t kept) {
  memory(c, w_game_state) = 1;
  memory(c, w_game_substate) = 6;
  memory(c, w_fade_active) = 1;
  memory(c, w_sound_stopped) = 1;
  memory(c, w_pause_state) = 0;
  memory(c, w_scene_select) = 0;
  memory(c, w_progress_mode) = 2;
  put(c, w_level_bits3, {0x0F, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  memory(c, w_kept_level) = kept;
  memory(c, w_level) = level;
  memory(c, w_level_load_flags) = kept == kNoKeptLevel ? 0 : 0x06;
  qv_write8(c, 0xFFFF, uint8_t(qv_read8(c, 0xFFFF) & ~0x02));  // 00:28C2: no STAT interrupt
  qv_write8(c, 0xFF41, 0);
  qv_write8(c, 0xFF45, 0);
}
