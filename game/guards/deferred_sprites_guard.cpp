// Guard of the colour model's deferred-sprite copy 08:6549: the cartridge
// takes the 8 bytes below w_oam_fill_index without checking that they are
// free, so with fewer left it would write below the shadow OAM and wrap the
// index, and later drawing would run on past the OAM into the effect records.
// The translated program writes only the sprites that fit whole, each taking
// the 4 bytes below the index and lowering it by 4. The interpreter runs the
// cartridge's code as it is.

#include "cpu/timed_flow.h"
#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_08_6549(QVContext* ctx);

namespace {

using namespace game_ram;

constexpr int kSpriteBytes = 4;

}  // namespace

QVTransfer guard_deferred_sprites_fit(QVContext* ctx) {
  uint8_t index = qv_read8(ctx, w_oam_fill_index);
  if (!qv_read8(ctx, w_deferred_sprites_flag) || index >= 2 * kSpriteBytes) return vxrt_continue_in(func_08_6549);
  if (index >= kSpriteBytes) {  // room for the first sprite only
    for (uint16_t from = w_deferred_sprites; from < w_deferred_sprites + kSpriteBytes; ++from) {
      qv_write8(ctx, uint16_t(w_shadow_oam + --index), qv_read8(ctx, from));
    }
    qv_write8(ctx, w_oam_fill_index, index);
  }
  vxrt_timed_ret(ctx);
  return vxrt_return_to_dispatcher();
}
