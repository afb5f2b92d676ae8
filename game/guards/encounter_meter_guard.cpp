// Guard of the encounter's meter 33:554A: the cartridge writes its up to six
// markers at w_oam_fill_index without checking that they fit, so on the
// colour model a frame that starts its drawing at index 0 (the first after a
// pause) writes below the shadow OAM and wraps the index, and that frame's
// drawing runs on over the effect records after the list. The translated
// program writes only the markers that fit whole in the list, in the
// cartridge's order, and leaves the registers as the cartridge does: B the
// right column's X, C its tile, D the attributes, HL and A the new fill
// position. The interpreter runs the cartridge's code as it is.

#include <vector>

#include "cpu/timed_flow.h"
#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"
#include "shadow_oam_room.h"

QVTransfer func_33_554a(QVContext* ctx);

namespace {

using namespace game_ram;

using shadow_oam::entries_that_fit;
using shadow_oam::put_entry;
constexpr uint8_t kLeftX = 0x0C, kRightX = 0x9C, kTile = 0xEC, kColourRightTile = 0xFC, kAttributes = 0x07;
constexpr uint8_t kRows[] = {0x14, 0x24, 0x34};

struct Marker {
  uint8_t y, x, tile;
};

// The rows a column shows for `markers` (0-3): the lowest ones.
void add_column(std::vector<Marker>& list, int markers, uint8_t x, uint8_t tile) {
  for (int row = 3 - markers; row < 3; ++row) list.push_back({kRows[row], x, tile});
}

std::vector<Marker> meter_markers(QVContext* ctx, bool colour) {
  const int hit_count = qv_read8(ctx, h_obj_counter_flags) & 0x0F;
  const int carries = qv_read8(ctx, w_encounter_carries);
  std::vector<Marker> list;
  add_column(list, hit_count == 4 ? 0 : hit_count == 3 ? 1 : hit_count == 2 ? 2 : 3, kLeftX, kTile);
  add_column(list, carries < 3 ? carries : 3, kRightX, colour ? kColourRightTile : kTile);
  return list;
}

}  // namespace

QVTransfer guard_encounter_meter_fits(QVContext* ctx) {
  if (qv_read8(ctx, w_encounter_hud_off)) return vxrt_continue_in(func_33_554a);
  const bool colour = qv_read8(ctx, h_kqv_flag) != 0;
  uint8_t index = qv_read8(ctx, w_oam_fill_index);
  const std::vector<Marker> markers = meter_markers(ctx, colour);
  const size_t fit = size_t(entries_that_fit(index, colour));
  if (markers.size() <= fit) return vxrt_continue_in(func_33_554a);
  for (size_t i = 0; i < fit; ++i) {
    index = put_entry(ctx, index, colour, {markers[i].y, markers[i].x, markers[i].tile, kAttributes});
  }
  qv_write8(ctx, w_oam_fill_index, index);
  ctx->b = kRightX;
  ctx->c = colour ? kColourRightTile : kTile;
  ctx->d = kAttributes;
  ctx->h = uint8_t(w_shadow_oam >> 8);
  ctx->l = index;
  ctx->a = index;
  vxrt_timed_ret(ctx);
  return vxrt_return_to_dispatcher();
}
