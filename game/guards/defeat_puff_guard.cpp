// Guard of the defeat puff's release 08:5194, the call of 00:130D that hands
// the object back to the object map at the puff's end: a child object (bit 6
// of h_obj_flags) owns no entry there, and its identifier (0 or its
// parent's) would have the call mark the byte at that address, for
// identifier 0 a write to 0000 that switches cartridge RAM off. The
// translated program frees a child's slot instead, as the release of all
// objects does, and goes on after the call; a level-placed object goes back
// to the map through the call. The interpreter runs the cartridge's code as
// it is.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_08_5194(QVContext* ctx);
QVTransfer func_08_5197(QVContext* ctx);

namespace {

constexpr uint8_t kChild = 0x40;  // h_obj_flags: spawned by another object
constexpr uint16_t kAfterTheCall = 0x5197;

}  // namespace

QVTransfer guard_defeat_puff_frees_a_child(QVContext* ctx) {
  if (!(qv_read8(ctx, game_ram::h_obj_flags) & kChild)) return vxrt_continue_in(func_08_5194);
  qv_write8(ctx, game_ram::h_obj_flags, 0);
  ctx->pc = kAfterTheCall;
  return vxrt_continue_in(func_08_5197);
}
