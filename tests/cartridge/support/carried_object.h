#pragma once
// An object that the player lifts, holds or throws, for the shared routines of
// bank 08 reached through their far jumps: its working copy, the player it
// hangs on and the blocks around them (player_level.h).

#include "far_call_stubs.h"
#include "player_level.h"

namespace carried {

// The working copy's bytes before the call: each a value of its own.
inline uint8_t before(uint16_t at) { return uint8_t(at * 3); }

// The caller of the far jump, every working-copy byte as before(), the
// object at `y`, `x` and the player at `player_y`, `player_x` with the phase
// `submode`; the sound request and w_player_point with values of their own.
inline void fixture(QVContext* c, uint16_t y, uint16_t x, uint16_t player_y, uint16_t player_x, uint8_t submode) {
  caller_fixture(c);
  for (int at = h_obj; at < h_obj + h_obj.size; ++at) memory(c, uint16_t(at)) = before(uint16_t(at));
  put_word(c, h_obj_y, y);
  put_word(c, h_obj_x, x);
  player::put_position(c, player_y, player_x);
  memory(c, h_player_submode) = submode;
  put(c, h_sfx_request, {0x33, 0x44});
  put(c, w_player_point, {0x5A, 0x5A, 0x5A, 0x5A});
}

// A 16-bit field stored low byte first.
inline uint16_t word_of(QVContext* c, uint16_t at) { return uint16_t(memory(c, at) | memory(c, at + 1) << 8); }

inline void expect_position(QVContext* c, uint16_t y, uint16_t x) {
  EXPECT_EQ(word_of(c, h_obj_y), y);
  EXPECT_EQ(word_of(c, h_obj_x), x);
}

// The far jump run on both engines, back at its caller, all of it translated.
inline void run(Machines& m, uint16_t far_jump, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, far_jump, fixture, {});
  expect_back_at_caller(m.dispatched.get());
  expect_rom_code_translated(m.dispatched.get());
}

}  // namespace carried
