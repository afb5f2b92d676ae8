// Guard of the grabber's throw handler 33:6780: once the throw is over (its
// countdown h_obj_work + 1 at 0) the grabber stays there and no longer keeps
// out of the contact pass, so a second touch of its front grabs the player
// again (w_player_attach 1, the player held and hidden) with nothing left to
// let go: the player would be held for good. The translated program lets
// such a player go as the throw does (the release value 2) and then runs the
// handler as it is; the interpreter runs the cartridge's code unchanged.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_33_6780(QVContext* ctx);

namespace {

using namespace game_ram;

constexpr uint8_t kHeld = 1, kReleased = 2;

}  // namespace

QVTransfer guard_grabber_releases_a_second_grab(QVContext* ctx) {
  if (qv_read8(ctx, h_obj_work + 1) == 0 && qv_read8(ctx, w_player_attach) == kHeld) {
    qv_write8(ctx, w_player_attach, kReleased);
  }
  return vxrt_continue_in(func_33_6780);
}
