#pragma once
// An arena's opponent waiting where it was spawned for the camera to lock at
// its arena, then holding the player and asking for its song.

#include <cstdint>

#include "object_kind_updates.h"

namespace kinds {

// Before the lock: the camera not locked, the player free, no song asked.
inline void before_the_lock(QVContext* c) {
  memory(c, w_scroll_locked) = 0;
  memory(c, w_player_hold) = 0;
  put(c, w_music_request, {0, 0});
}

// Three updates before the lock, each from pre-step 0 as the slot loop's
// pre-step leaves it, only keep `waiting` out of the contact pass, the player
// free and no song asked; the update of the lock gives `locked`, holds the
// player with the lock's value and asks for `song`.
inline void expect_waits_for_the_lock(Updates& u, const Obj& waiting, const Obj& locked, uint16_t song) {
  for (int update = 1; update <= 3; ++update) {
    u.on_both([](QVContext* c) { memory(c, h_obj + kPrestep) = 0; });
    EXPECT_EQ(u.run(), with(waiting, {{kPrestep, 0x81}})) << update;
  }
  EXPECT_EQ(u.byte(w_player_hold), 0);
  EXPECT_EQ(u.word(w_music_request), 0);
  u.on_both([](QVContext* c) { memory(c, w_scroll_locked) = 1; });
  EXPECT_EQ(u.run(), locked);
  EXPECT_EQ(u.byte(w_player_hold), 1);
  EXPECT_EQ(u.big_endian_word(w_music_request), song);
}

}  // namespace kinds
