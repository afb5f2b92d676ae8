// Guard of the jump in current water (state 0x2C): each facing's rules turn
// the player to a held direction he does not face and hand over to the other
// facing's rules, so with Left and Right held together the two turns would
// take turns without end. The guard lets such a frame run as if only the faced
// direction were held: it clears the other bit of this frame's w_joy_held
// (the next frame's joypad read writes the byte anew) and runs the handler,
// which then steps the faced way, takes the arc step and probes as usual.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_05_56f6(QVContext* ctx);

namespace {

using namespace game_ram;

constexpr uint8_t kRight = 0x10, kLeft = 0x20;

}  // namespace

QVTransfer guard_jump_in_current_turn(QVContext* ctx) {
  const uint8_t held = qv_read8(ctx, w_joy_held);
  if ((held & (kRight | kLeft)) == (kRight | kLeft)) {
    const uint8_t not_faced = qv_read8(ctx, w_player_facing) ? kLeft : kRight;
    qv_write8(ctx, w_joy_held, uint8_t(held & ~not_faced));
  }
  return vxrt_continue_in(func_05_56f6);
}
