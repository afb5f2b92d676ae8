// Sprites of the current line: selection at the start of mode 3, the stalls of
// their fetches, and the sprite pixel that wins at a position.

#include <algorithm>

#include "ppu/ppu_internal.h"

namespace {

constexpr int kFetchDots = 6;
constexpr uint8_t kOffscreenX = 168;

// Extra dots for the first fetch in an 8-pixel column of the background (or of
// the window, counted apart), by how far into the column the sprite starts. The
// window's columns are bits 32-63, whatever a stored window flag holds.
uint32_t alignment_penalty(QVPpu* ppu, uint8_t sprite_x) {
  const unsigned column_x = ppu->window_active ? ppu->window_x : (sprite_x - 8 + ppu->scx) & 0xFF;
  const uint64_t column_bit = uint64_t{1} << ((column_x >> 3) + (ppu->window_active ? 32u : 0u));
  if (ppu->penalty_tiles & column_bit) return 0;
  ppu->penalty_tiles |= column_bit;
  const unsigned offset = column_x & 7;
  return offset < 5 ? 5 - offset : 0;
}

// Colour index 0-3 of a sprite's pixel at column col (0-7) of the current line,
// or 0 when its rows do not cover the line.
uint8_t sprite_colour(const QVPpu* ppu, const QVContext* ctx, const uint8_t* entry, int slot, int col) {
  const uint8_t attr = entry[3];
  int row = ppu->ly + 16 - ppu->sprite_y[slot];
  if (attr & QV_ATTR_FLIP_Y) row = ppu->sprite_height - 1 - row;
  if (row < 0 || row >= ppu->sprite_height) return 0;
  const uint8_t tile = ppu->sprite_height == QV_TALL_SPRITE_HEIGHT ? entry[2] & 0xFE : entry[2];
  const uint32_t bank = ppu_true_colour(ctx) && (attr & QV_ATTR_BANK) ? QV_VRAM_BANK_SIZE : 0;
  const uint32_t data = bank + ((tile * 16u + static_cast<uint32_t>(row) * 2) & 0x1FFE);
  const int bit = attr & QV_ATTR_FLIP_X ? col : 7 - col;
  return static_cast<uint8_t>(((ppu_vram(ctx, data) >> bit) & 1) | (((ppu_vram(ctx, data + 1) >> bit) & 1) << 1));
}

// The sprites selected for the line; a stored count beyond the arrays reads as full.
int selected_sprites(const QVPpu* ppu) { return std::min<int>(ppu->sprite_count, QV_MAX_LINE_SPRITES); }

}  // namespace

// The first ten OAM entries, in OAM order, whose rows cover the line.
void ppu_select_sprites(QVPpu* ppu, const QVContext* ctx) {
  ppu->sprite_count = 0;
  if (!ctx || !ctx->oam) return;
  const unsigned line = ppu->ly + 16u;
  const unsigned height = ppu->sprite_height;
  const uint8_t* entries = ctx->oam;
  uint8_t count = 0;
  for (int entry = 0; entry < QV_OAM_ENTRIES; ++entry) {
    const uint8_t* oam = &entries[entry * 4];
    // The sprite's row on this line; it wraps to a large value above the sprite.
    if (line - oam[0] >= height) continue;
    ppu->sprite_oam_index[count] = static_cast<uint8_t>(entry);
    ppu->sprite_y[count] = oam[0];
    ppu->sprite_x[count] = oam[1];
    if (++count == QV_MAX_LINE_SPRITES) break;
  }
  ppu->sprite_count = count;
}

// Marks the sprites whose fetch falls at pixel_x and returns the dots it costs.
uint32_t ppu_sprite_fetch_penalty(QVPpu* ppu, const QVContext* ctx) {
  const bool charged = ppu_true_colour(ctx) || (ppu->lcdc & QV_LCDC_OBJ_ON);
  uint32_t penalty = 0;
  for (int i = 0, count = selected_sprites(ppu); i < count; ++i) {
    const auto bit = static_cast<uint16_t>(1u << i);
    const uint8_t x = ppu->sprite_x[i];
    if ((ppu->sprites_fetched & bit) || x >= kOffscreenX) continue;
    if ((x < 8 ? 0 : x - 8) != ppu->pixel_x) continue;
    ppu->sprites_fetched |= bit;
    if (charged) penalty += alignment_penalty(ppu, x) + kFetchDots;
  }
  return penalty;
}

// Ranking by X (smaller X, then lower OAM entry) applies except in true colour
// mode with OPRI clear, where the first opaque sprite in OAM order wins.
QVSpritePixel ppu_sprite_pixel(const QVPpu* ppu, const QVContext* ctx) {
  QVSpritePixel winner = {0, 0, false};
  if (ppu->sprite_count == 0 || !(ppu->lcdc & QV_LCDC_OBJ_ON)) return winner;
  const bool true_colour = ppu_true_colour(ctx);
  const bool rank_by_x = !true_colour || ppu->opri;
  int winner_x = 0;
  int winner_entry = 0;
  for (int i = 0, count = selected_sprites(ppu); i < count; ++i) {
    const int sx = ppu->sprite_x[i] - 8;
    const int col = ppu->pixel_x - sx;
    if (col < 0 || col > 7) continue;
    const int entry = ppu->sprite_oam_index[i];
    if (entry >= QV_OAM_ENTRIES) continue;  // only a stored record holds one
    if (winner.index && !(rank_by_x && (sx < winner_x || (sx == winner_x && entry < winner_entry)))) continue;
    const uint8_t* oam = &ctx->oam[entry * 4];
    const uint8_t index = sprite_colour(ppu, ctx, oam, i, col);
    if (index == 0) continue;
    const uint8_t attr = oam[3];
    winner.index = index;
    winner.palette = true_colour ? attr & 7 : (attr & QV_ATTR_MONO_PALETTE ? 1 : 0);
    winner.behind_background = attr & QV_ATTR_PRIORITY;
    winner_x = sx;
    winner_entry = entry;
  }
  return winner;
}
