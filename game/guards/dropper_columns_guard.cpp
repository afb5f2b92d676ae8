// Guards of the dropper's sprite columns 33:7270 and 33:727B (3 sprites,
// while it climbs after a hit) and 33:72E1 (4 sprites, during a drop): the
// cartridge writes the whole column at w_oam_fill_index without checking
// that it fits, so on the colour model a frame that starts its drawing at
// index 0 (the first after a pause) writes below the shadow OAM and wraps
// the index, and that frame's drawing runs on over the effect records after
// the list. The translated program writes only the sprites that fit whole,
// the column's lowest first, and leaves the registers as the cartridge does:
// B the column's X, C its tile, D the attribute, E the Y its rows count
// from, HL and A the new fill position. The interpreter runs the cartridge's
// code as it is.

#include "cpu/timed_flow.h"
#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"
#include "shadow_oam_room.h"

QVTransfer func_33_7270(QVContext* ctx);
QVTransfer func_33_727b(QVContext* ctx);
QVTransfer func_33_72e1(QVContext* ctx);

namespace {

using namespace game_ram;

using shadow_oam::entries_that_fit;
using shadow_oam::put_entry;
constexpr uint8_t kAttribute = 0x05;
constexpr uint8_t kFirstRowRise = 0x40, kRowSpacing = 0x10;

struct Column {
  int sprites;
  uint8_t tile;
  uint8_t y_from_scroll;  // added to Y low before h_scroll_y is taken off
  uint8_t x_from_scroll;  // added to X low before h_scroll_x is taken off
};

constexpr Column kRightHitColumn{3, 0xF6, 0x00, 0x0C};
constexpr Column kLeftHitColumn{3, 0xF6, 0x00, 0x00};
constexpr Column kDropColumn{4, 0xE2, 0x10, 0x04};

QVTransfer write_column_that_fits(QVContext* ctx, const Column& column, QVTranslatedFunction cartridge_writer) {
  const bool colour = qv_read8(ctx, h_kqv_flag) != 0;
  uint8_t index = qv_read8(ctx, w_oam_fill_index);
  const int fit = entries_that_fit(index, colour);
  if (column.sprites <= fit) return vxrt_continue_in(cartridge_writer);
  const uint8_t rows_from = uint8_t(qv_read8(ctx, h_obj_y) + column.y_from_scroll - qv_read8(ctx, h_scroll_y));
  const uint8_t x = uint8_t(qv_read8(ctx, h_obj_x) + column.x_from_scroll - qv_read8(ctx, h_scroll_x));
  for (int row = 0; row < fit; ++row) {
    const uint8_t y = uint8_t(rows_from - kFirstRowRise - row * kRowSpacing);
    index = put_entry(ctx, index, colour, {y, x, column.tile, kAttribute});
  }
  qv_write8(ctx, w_oam_fill_index, index);
  ctx->b = x;
  ctx->c = column.tile;
  ctx->d = kAttribute;
  ctx->e = rows_from;
  ctx->h = uint8_t(w_shadow_oam >> 8);
  ctx->l = index;
  ctx->a = index;
  vxrt_timed_ret(ctx);
  return vxrt_return_to_dispatcher();
}

}  // namespace

QVTransfer guard_dropper_right_hit_column_fits(QVContext* ctx) {
  return write_column_that_fits(ctx, kRightHitColumn, func_33_7270);
}

QVTransfer guard_dropper_left_hit_column_fits(QVContext* ctx) {
  return write_column_that_fits(ctx, kLeftHitColumn, func_33_727b);
}

QVTransfer guard_dropper_drop_column_fits(QVContext* ctx) {
  return write_column_that_fits(ctx, kDropColumn, func_33_72e1);
}
