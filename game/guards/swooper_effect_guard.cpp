// Guard of the swooper's lifting effect 32:5BDE: the cartridge writes its nine
// sprites at w_oam_fill_index without checking that they fit, so on the
// colour model a frame that starts its drawing at index 0 (the first after a
// pause) writes below the shadow OAM and wraps the index, and that frame's
// drawing runs on over the effect records after the list. The translated
// program writes only the sprites that fit whole, in the cartridge's order,
// and goes on with the hover's animation at 32:5CF0 as the effect does, the
// registers as the effect leaves them: B the tile, C the attributes, D the
// last four sprites' Y base, E the first five's X base, HL and A the new
// fill position. The interpreter runs the cartridge's code as it is.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"
#include "shadow_oam_room.h"

QVTransfer func_32_5bde(QVContext* ctx);
QVTransfer func_32_5cf0(QVContext* ctx);

namespace {

using namespace game_ram;

using shadow_oam::entries_that_fit;
using shadow_oam::put_entry;
constexpr uint8_t kTile = 0xC8, kAttributes = 0x17;
constexpr uint16_t kHoverAnimation = 0x5CF0;

struct Offset {
  uint8_t y, x;
};

// Added to the Y base and X base of the frame: the first five sprites from
// the base, the last four from the doubled Y base and 8 pixels further left.
constexpr Offset kFirstFive[] = {{0x00, 0x80}, {0x30, 0x60}, {0x60, 0x40}, {0x90, 0x20}, {0xC0, 0x00}};
constexpr Offset kLastFour[] = {{0xC0, 0x58}, {0x90, 0x38}, {0x60, 0x18}, {0x30, 0xF8}};
constexpr int kSprites = 9;

}  // namespace

QVTransfer guard_swooper_effect_fits(QVContext* ctx) {
  const bool colour = qv_read8(ctx, h_kqv_flag) != 0;
  uint8_t index = qv_read8(ctx, w_oam_fill_index);
  const int fit = entries_that_fit(index, colour);
  if (fit >= kSprites) return vxrt_continue_in(func_32_5bde);
  const uint8_t tick = qv_read8(ctx, h_frame_tick);
  const uint8_t y_base = uint8_t((tick ^ 0xFF) * 4), x_base = tick & 1 ? 0x18 : 0x28;
  const uint8_t doubled_y_base = uint8_t(y_base * 2);
  for (int k = 0; k < fit; ++k) {
    const bool first_five = k < 5;
    const Offset offset = first_five ? kFirstFive[k] : kLastFour[k - 5];
    const uint8_t y = uint8_t((first_five ? y_base : doubled_y_base) + offset.y);
    index = put_entry(ctx, index, colour, {y, uint8_t(x_base + offset.x), kTile, kAttributes});
  }
  qv_write8(ctx, w_oam_fill_index, index);
  ctx->b = kTile;
  ctx->c = kAttributes;
  ctx->d = doubled_y_base;
  ctx->e = x_base;
  ctx->h = uint8_t(w_shadow_oam >> 8);
  ctx->l = index;
  ctx->a = index;
  ctx->pc = kHoverAnimation;
  return vxrt_continue_in(func_32_5cf0);
}
