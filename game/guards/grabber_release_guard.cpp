// Guard of the pre-step's grab reaction 08:6660 (code 0x0B) for the grabber
// of type 0x3C: once its throw is made (its countdown h_obj_work + 1 below 6
// in its throw handler 33:6780) the grabber stays there for the rest of the
// level and no longer keeps out of the contact pass, so a touch of its front
// grabs the player again (w_player_attach 1, the player held and hidden) with
// nothing left to let go: the player would be held for good. In the update
// that this grab reaches, the translated program lets the player go as the
// throw does (the release value 2) and then runs the reaction as it is; a
// hold that any other object makes is left alone. The interpreter runs the
// cartridge's code as it is.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_08_6660(QVContext* ctx);

namespace {

using namespace game_ram;

constexpr uint8_t kGrabber = 0x3C;
constexpr uint16_t kThrowHandler = 0x6780;
constexpr uint8_t kThrowCountdown = 6;  // h_obj_work + 1 when the throw lets go
constexpr uint8_t kHeld = 1, kReleased = 2;

bool thrown_by_this_grabber(QVContext* ctx) {
  const uint16_t handler = uint16_t(qv_read8(ctx, h_obj_handler) | qv_read8(ctx, h_obj_handler + 1) << 8);
  return qv_read8(ctx, h_obj_type) == kGrabber && handler == kThrowHandler &&
         qv_read8(ctx, h_obj_work + 1) < kThrowCountdown;
}

}  // namespace

QVTransfer guard_grabber_releases_a_second_grab(QVContext* ctx) {
  if (thrown_by_this_grabber(ctx) && qv_read8(ctx, w_player_attach) == kHeld) {
    qv_write8(ctx, w_player_attach, kReleased);
  }
  return vxrt_continue_in(func_08_6660);
}
