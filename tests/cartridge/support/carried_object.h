#pragma once
// An object that the player lifts, holds or throws, for the shared routines of
// bank 08 reached through their far jumps: its working copy, the player it
// hangs on and the blocks around them (player_level.h).

#include "far_call_stubs.h"
#include "player_level.h"

namespace carried {

constexpr uint16_t kFlags = 0xFF80, kY = 0xFF83, kX = 0xFF85, kProps = 0xFF89, kBox = 0xFF8A;
constexpr uint16_t kWork = 0xFF95, kState = 0xFF9B, kPrestep = 0xFF9C, kHandler = 0xFF9E;
constexpr uint16_t kSfx = 0xFFAB, kPoint = 0xC120;

// The working copy's bytes before the call: each a value of its own.
inline uint8_t before(uint16_t at) { return uint8_t(at * 3); }

// The caller of the far jump, every working-copy byte as before(), the
// object at `y`, `x` and the player at `player_y`, `player_x` with the phase
// `submode`; the sound request and w_player_point with values of their own.
inline void fixture(QVContext* c, uint16_t y, uint16_t x, uint16_t player_y, uint16_t player_x, uint8_t submode) {
  caller_fixture(c);
  for (int at = 0xFF80; at < 0xFFA0; ++at) memory(c, uint16_t(at)) = before(uint16_t(at));
  put_word(c, kY, y);
  put_word(c, kX, x);
  player::put_position(c, player_y, player_x);
  memory(c, player::kSubmode) = submode;
  put(c, kSfx, {0x33, 0x44});
  put(c, kPoint, {0x5A, 0x5A, 0x5A, 0x5A});
}

// A 16-bit field stored low byte first.
inline uint16_t word_of(QVContext* c, uint16_t at) { return uint16_t(memory(c, at) | memory(c, at + 1) << 8); }

inline void expect_position(QVContext* c, uint16_t y, uint16_t x) {
  EXPECT_EQ(word_of(c, kY), y);
  EXPECT_EQ(word_of(c, kX), x);
}

// The far jump run on both engines, back at its caller, all of it translated.
inline void run(Machines& m, uint16_t far_jump, const std::function<void(QVContext*)>& fixture) {
  call_on_both(m, far_jump, fixture, {});
  expect_back_at_caller(m.dispatched.get());
  expect_rom_code_translated(m.dispatched.get());
}

}  // namespace carried
