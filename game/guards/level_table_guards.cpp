// Guards of the level-indexed drawing: bank 01's bit-set walks visit levels
// 0-55, but the picture grid's tables hold entries for levels 0-49 and the
// map's for 0-50, and the grid's marker takes w_level unbounded; bank 13's
// level mark table holds levels 0-49, its queued mark takes w_level as well.
// For a level without an entry the routine would take the bytes after its
// table as tile numbers and VRAM addresses; the guard returns at once
// instead, so such a level draws nothing.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_01_74ed(QVContext* ctx);
QVTransfer func_01_76c5(QVContext* ctx);
QVTransfer func_01_7731(QVContext* ctx);
QVTransfer func_01_776f(QVContext* ctx);
QVTransfer func_01_77d9(QVContext* ctx);
QVTransfer func_13_457f(QVContext* ctx);

namespace {

constexpr uint8_t kPictureGridLevels = 50;  // the grid's tables, levels 0-49
constexpr uint8_t kMapLevels = 51;          // the map's tables, levels 0-50
constexpr uint8_t kLevelMarkLevels = 50;    // the number grid's marks, levels 0-49

// The routine's own return, as its RET would take it.
QVTransfer return_at_once(QVContext* ctx) {
  vxrt_timed_ret(ctx);
  return vxrt_return_to_dispatcher();
}

QVTransfer level_b_in(QVContext* ctx, uint8_t levels, QVTranslatedFunction routine) {
  return ctx->b < levels ? vxrt_continue_in(routine) : return_at_once(ctx);
}

}  // namespace

// The picture of level B in the grid.
QVTransfer guard_level_picture_in_table(QVContext* ctx) {
  return level_b_in(ctx, kPictureGridLevels, func_01_74ed);
}

// The grid's marker on the cell of w_level: no marker record is written.
QVTransfer guard_level_marker_in_table(QVContext* ctx) {
  return qv_read8(ctx, game_ram::w_level) < kPictureGridLevels ? vxrt_continue_in(func_01_76c5) : return_at_once(ctx);
}

// The plain mark, the picture and the extra tile of level B on the map.
QVTransfer guard_map_mark_in_table(QVContext* ctx) { return level_b_in(ctx, kMapLevels, func_01_7731); }
QVTransfer guard_map_picture_in_table(QVContext* ctx) { return level_b_in(ctx, kMapLevels, func_01_776f); }
QVTransfer guard_map_extra_tile_in_table(QVContext* ctx) { return level_b_in(ctx, kMapLevels, func_01_77d9); }

// The number grid's mark of w_level through the update list: no list is queued.
QVTransfer guard_level_mark_in_table(QVContext* ctx) {
  return qv_read8(ctx, game_ram::w_level) < kLevelMarkLevels ? vxrt_continue_in(func_13_457f) : return_at_once(ctx);
}
