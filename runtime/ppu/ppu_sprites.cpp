// Sprites of the current line: selection at the start of mode 3, the stalls of
// their fetches (and the dots those still to come cost), the sprite pixel that
// wins at a position, and the winners of the whole line at once.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "ppu/ppu_internal.h"

namespace {

constexpr int kFetchDots = 6;
constexpr uint8_t kOffscreenX = 168;

// Extra dots for the first fetch in an 8-pixel column of the background (or of
// the window, counted apart in bits 32-63), by how far into the column the
// sprite starts; `tiles` marks the columns charged.
uint32_t alignment_penalty(uint64_t* tiles, bool window, unsigned column_x) {
  const uint64_t column_bit = uint64_t{1} << ((column_x >> 3) + (window ? 32u : 0u));
  if (*tiles & column_bit) return 0;
  *tiles |= column_bit;
  const unsigned offset = column_x & 7;
  return offset < 5 ? 5 - offset : 0;
}

// The column the fetch of a sprite at sprite_x falls in: the window's while it
// is active (whatever a stored window flag holds), else the background's.
unsigned fetch_column(const QVPpu* ppu, bool window, uint8_t window_x, uint8_t sprite_x) {
  return window ? window_x : (sprite_x - 8 + ppu->scx) & 0xFF;
}

bool fetches_charged(const QVPpu* ppu, const QVContext* ctx) {
  return ppu_true_colour(ctx) || (ppu->lcdc & QV_LCDC_OBJ_ON);
}

// Where a sprite's fetch falls: its left edge, or pixel 0 for one cut by the
// left edge; none (false) for one beyond the line.
bool fetch_position(uint8_t sprite_x, unsigned* position) {
  if (sprite_x >= kOffscreenX) return false;
  *position = sprite_x < 8 ? 0 : sprite_x - 8;
  return true;
}

// The two bytes of a sprite's row on the current line; covers is false when
// its rows do not cover the line.
struct QVSpriteRow {
  bool covers;
  uint8_t lo, hi;
};

QVSpriteRow sprite_row(const QVPpu* ppu, const QVContext* ctx, const uint8_t* entry, int slot) {
  const uint8_t attr = entry[3];
  int row = ppu->ly + 16 - ppu->sprite_y[slot];
  if (attr & QV_ATTR_FLIP_Y) row = ppu->sprite_height - 1 - row;
  if (row < 0 || row >= ppu->sprite_height) return {false, 0, 0};
  const uint8_t tile = ppu->sprite_height == QV_TALL_SPRITE_HEIGHT ? entry[2] & 0xFE : entry[2];
  const uint32_t bank = ppu_true_colour(ctx) && (attr & QV_ATTR_BANK) ? QV_VRAM_BANK_SIZE : 0;
  const uint32_t data = bank + ((tile * 16u + static_cast<uint32_t>(row) * 2) & 0x1FFE);
  return {true, ppu_vram(ctx, data), ppu_vram(ctx, data + 1)};
}

// Colour index 0-3 of column col (0-7) of a sprite's row.
uint8_t row_colour(const QVSpriteRow& row, uint8_t attr, int col) {
  const int bit = attr & QV_ATTR_FLIP_X ? col : 7 - col;
  return static_cast<uint8_t>(((row.lo >> bit) & 1) | (((row.hi >> bit) & 1) << 1));
}

QVSpritePixel sprite_pixel(uint8_t index, uint8_t attr, bool true_colour) {
  const auto palette = static_cast<uint8_t>(true_colour ? attr & 7 : (attr & QV_ATTR_MONO_PALETTE ? 1 : 0));
  return {index, palette, (attr & QV_ATTR_PRIORITY) != 0};
}

// The sprites selected for the line; a stored count beyond the arrays reads as full.
int selected_sprites(const QVPpu* ppu) { return std::min<int>(ppu->sprite_count, QV_MAX_LINE_SPRITES); }

// The selected sprites whose fetch has not been taken, one bit each.
unsigned unfetched_sprites(const QVPpu* ppu) {
  return ~unsigned{ppu->sprites_fetched} & ((1u << selected_sprites(ppu)) - 1);
}

// Whether the fetch of an unfetched sprite `slot` is still to come, at pixel_x
// or beyond, and where.
bool fetch_to_come(const QVPpu* ppu, int slot, unsigned* position) {
  return fetch_position(ppu->sprite_x[slot], position) && *position >= ppu->pixel_x;
}

bool ranks_by_x(const QVPpu* ppu, bool true_colour) { return !true_colour || ppu->opri; }

// The selected sprites in the order they win a pixel: by X, then OAM entry,
// then selection, when ranking by X, else in the order of selection.
int ranked_sprites(const QVPpu* ppu, bool true_colour, uint8_t* slots) {
  const int count = selected_sprites(ppu);
  for (int i = 0; i < count; ++i) slots[i] = static_cast<uint8_t>(i);
  if (!ranks_by_x(ppu, true_colour)) return count;
  const auto key = [ppu](uint8_t slot) { return ppu->sprite_x[slot] << 8 | ppu->sprite_oam_index[slot]; };
  for (int i = 1; i < count; ++i) {
    const uint8_t slot = slots[i];
    int at = i;
    for (; at > 0 && key(slots[at - 1]) > key(slot); --at) slots[at] = slots[at - 1];
    slots[at] = slot;
  }
  return count;
}

// Bit c: column c of a row of colour indexes (two bits a column) is opaque.
unsigned opaque_columns(unsigned indexes) {
  unsigned columns = (indexes | indexes >> 1) & 0x5555;
  columns = (columns | columns >> 1) & 0x3333;
  columns = (columns | columns >> 2) & 0x0F0F;
  return (columns | columns >> 4) & 0x00FF;
}

// Marks the pixels of `columns` (bit k: x + k) that no earlier sprite took, and
// returns them.
unsigned take_pixels(QVSpriteLine* line, unsigned x, unsigned columns) {
  const unsigned fresh = columns & ~ppu_covered_from(*line, x);
  const unsigned shifted = fresh << (x & 7);
  line->covered[x >> 3] = static_cast<uint8_t>(line->covered[x >> 3] | shifted);
  line->covered[(x >> 3) + 1] = static_cast<uint8_t>(line->covered[(x >> 3) + 1] | shifted >> 8);
  line->covered_bytes |= ((shifted & 0xFF) != 0 ? 1u : 0u) << (x >> 3) | (shifted > 0xFF ? 2u : 0u) << (x >> 3);
  return fresh;
}

// Byte k of an entry: the colour index of column k of a byte of colour
// indexes (two bits a column).
constexpr auto kIndexBytes = [] {
  std::array<uint32_t, 256> bytes{};
  for (unsigned indexes = 0; indexes < 256; ++indexes) {
    for (unsigned k = 0; k < 4; ++k) bytes[indexes] |= ((indexes >> 2 * k) & 3) << 8 * k;
  }
  return bytes;
}();
// Byte k of an entry is 0xFF where bit k of a column mask is set.
constexpr auto kByteMasks = [] {
  std::array<uint64_t, 256> masks{};
  for (unsigned columns = 0; columns < 256; ++columns) {
    for (unsigned k = 0; k < 8; ++k) masks[columns] |= uint64_t{(columns >> k) & 1} * 0xFF << 8 * k;
  }
  return masks;
}();

// The owners of the fresh pixels from x on, eight at once: the sprite's rank
// times 4 plus each column's colour index.
void put_owners(QVSpriteLine* line, unsigned x, unsigned fresh, unsigned indexes, unsigned rank) {
  const uint64_t colours = kIndexBytes[indexes & 0xFF] | uint64_t{kIndexBytes[indexes >> 8 & 0xFF]} << 32;
  const uint64_t owners = colours + 0x0101010101010101u * (rank * 4);
  const uint64_t mask = kByteMasks[fresh];
  uint64_t bytes;
  std::memcpy(&bytes, line->owner + x, sizeof bytes);
  bytes = (bytes & ~mask) | (owners & mask);
  std::memcpy(line->owner + x, &bytes, sizeof bytes);
}

// Which OAM entries cover each line, for OAM as it was when built and sprites
// of one height: bit e of entries[ly] is set when entry e covers line ly. It
// belongs to the thread, not to a context, and is built anew at a selection
// that finds OAM or the height changed, so any write to OAM counts, whoever
// makes it (the CPU, DMA, a state load, a reset).
struct QVOamLines {
  uint8_t oam[QV_OAM_SIZE];
  uint8_t height;  // 0: never built
  uint64_t entries[256];
};

// Entry e with first byte Y covers the lines Y - 16 to Y - 16 + height - 1 (those
// from 0 on; the last is at most 254).
void build_oam_lines(QVOamLines* lines, const uint8_t* oam, uint8_t height) {
  std::memcpy(lines->oam, oam, QV_OAM_SIZE);
  lines->height = height;
  std::fill(std::begin(lines->entries), std::end(lines->entries), uint64_t{0});
  for (int entry = 0; entry < QV_OAM_ENTRIES; ++entry) {
    const int top = oam[entry * 4] - 16;
    for (int line = std::max(top, 0); line < top + height; ++line) lines->entries[line] |= uint64_t{1} << entry;
  }
}

const QVOamLines& oam_lines(const uint8_t* oam, uint8_t height) {
  thread_local QVOamLines lines;
  if (lines.height != height || std::memcmp(lines.oam, oam, QV_OAM_SIZE) != 0) build_oam_lines(&lines, oam, height);
  return lines;
}

}  // namespace

// The first ten OAM entries, in OAM order, whose rows cover the line: the
// lowest bits of the line's mask, with their Y and X as OAM holds them now.
void ppu_select_sprites(QVPpu* ppu, const QVContext* ctx) {
  ppu->sprite_count = 0;
  if (!ctx || !ctx->oam) return;
  uint8_t count = 0;
  for (uint64_t entries = oam_lines(ctx->oam, ppu->sprite_height).entries[ppu->ly];
       entries != 0 && count < QV_MAX_LINE_SPRITES;
       entries &= entries - 1) {
    const int entry = std::countr_zero(entries);
    const uint8_t* oam = &ctx->oam[entry * 4];
    ppu->sprite_oam_index[count] = static_cast<uint8_t>(entry);
    ppu->sprite_y[count] = oam[0];
    ppu->sprite_x[count] = oam[1];
    ++count;
  }
  ppu->sprite_count = count;
}

// Marks the sprites whose fetch falls at pixel_x and returns the dots it costs;
// *next becomes the pixels from pixel_x to the next fetch after it.
uint32_t ppu_sprite_fetch_penalty(QVPpu* ppu, const QVContext* ctx, uint32_t* next) {
  const bool charged = fetches_charged(ppu, ctx);
  uint32_t penalty = 0;
  *next = UINT32_MAX;
  for (unsigned left = unfetched_sprites(ppu); left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    unsigned position = 0;
    if (!fetch_to_come(ppu, i, &position)) continue;
    if (position != ppu->pixel_x) {
      *next = std::min<uint32_t>(*next, position - ppu->pixel_x);
      continue;
    }
    ppu->sprites_fetched = static_cast<uint16_t>(ppu->sprites_fetched | 1u << i);
    if (!charged) continue;
    const bool window = ppu->window_active;
    const unsigned column = fetch_column(ppu, window, ppu->window_x, ppu->sprite_x[i]);
    penalty += alignment_penalty(&ppu->penalty_tiles, window, column) + kFetchDots;
  }
  return penalty;
}

uint32_t ppu_pixels_to_sprite_fetch(const QVPpu* ppu) {
  uint32_t pixels = UINT32_MAX;
  for (unsigned left = unfetched_sprites(ppu); left != 0; left &= left - 1) {
    unsigned position = 0;
    if (fetch_to_come(ppu, std::countr_zero(left), &position)) pixels = std::min<uint32_t>(pixels, position - ppu->pixel_x);
  }
  return pixels;
}

// The fetches still to come at pixel_x and beyond, in the order of their
// positions, as the single dots would charge them.
uint32_t ppu_sprite_fetch_dots_left(const QVPpu* ppu, const QVContext* ctx, QVWindowRun window) {
  if (!fetches_charged(ppu, ctx)) return 0;
  uint8_t pending[QV_MAX_LINE_SPRITES];
  unsigned positions[QV_MAX_LINE_SPRITES];
  int count = 0;
  for (unsigned left = unfetched_sprites(ppu); left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    unsigned position = 0;
    if (!fetch_to_come(ppu, i, &position)) continue;
    int at = count++;
    for (; at > 0 && positions[at - 1] > position; --at) {
      positions[at] = positions[at - 1];
      pending[at] = pending[at - 1];
    }
    positions[at] = position;
    pending[at] = ppu->sprite_x[i];
  }
  uint64_t tiles = ppu->penalty_tiles;
  uint32_t dots = 0;
  for (int k = 0; k < count; ++k) {
    const bool in_window = positions[k] >= window.from;
    const auto window_x = static_cast<uint8_t>(window.column + (positions[k] - window.from));
    dots += alignment_penalty(&tiles, in_window, fetch_column(ppu, in_window, window_x, pending[k])) + kFetchDots;
  }
  return dots;
}

// Ranking by X (smaller X, then lower OAM entry) applies except in true colour
// mode with OPRI clear, where the first opaque sprite in OAM order wins.
QVSpritePixel ppu_sprite_pixel(const QVPpu* ppu, const QVContext* ctx) {
  QVSpritePixel winner = {0, 0, false};
  if (ppu->sprite_count == 0 || !(ppu->lcdc & QV_LCDC_OBJ_ON)) return winner;
  const bool true_colour = ppu_true_colour(ctx);
  const bool rank_by_x = ranks_by_x(ppu, true_colour);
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
    const QVSpriteRow row = sprite_row(ppu, ctx, oam, i);
    const uint8_t index = row.covers ? row_colour(row, oam[3], col) : 0;
    if (index == 0) continue;
    winner = sprite_pixel(index, oam[3], true_colour);
    winner_x = sx;
    winner_entry = entry;
  }
  return winner;
}

// Sprite after sprite in the order they win, each opaque pixel taken where no
// earlier sprite put one: what ppu_sprite_pixel gives at every position.
bool ppu_build_sprite_line(const QVPpu* ppu, const QVContext* ctx, QVSpriteLine* line) {
  std::memset(line->covered, 0, sizeof line->covered);
  line->covered_bytes = 0;
  std::memset(line->owner, 0, sizeof line->owner);
  if (ppu->sprite_count == 0 || !(ppu->lcdc & QV_LCDC_OBJ_ON)) return false;
  const QVColourSource source = ppu_colour_source(ctx);
  const bool true_colour = source == QVColourSource::true_colour;
  uint8_t slots[QV_MAX_LINE_SPRITES];
  bool any = false;
  for (int k = 0, count = ranked_sprites(ppu, true_colour, slots); k < count; ++k) {
    const int slot = slots[k];
    const int entry = ppu->sprite_oam_index[slot];
    if (entry >= QV_OAM_ENTRIES) continue;
    const uint8_t* oam = &ctx->oam[entry * 4];
    const int left = ppu->sprite_x[slot] - 8;
    if (left >= QV_SCREEN_WIDTH) continue;
    const QVSpriteRow row = sprite_row(ppu, ctx, oam, slot);
    if (!row.covers) continue;
    // The columns on the screen, from x on.
    const unsigned cut = left < 0 ? static_cast<unsigned>(-left) : 0;
    const unsigned x = left < 0 ? 0 : static_cast<unsigned>(left);
    const unsigned indexes = ppu_row_indexes(row.lo, row.hi, oam[3] & QV_ATTR_FLIP_X) >> 2 * cut;
    unsigned columns = opaque_columns(indexes);
    if (x + 8 > QV_SCREEN_WIDTH) columns &= (1u << (QV_SCREEN_WIDTH - x)) - 1;
    const unsigned fresh = take_pixels(line, x, columns);
    if (fresh == 0) continue;
    const auto behind = static_cast<uint8_t>((oam[3] & QV_ATTR_PRIORITY) != 0);
    for (uint8_t index = 1; index < 4; ++index) {
      const QVFramePixel pixel = ppu_sprite_frame_pixel(ppu, source, sprite_pixel(index, oam[3], true_colour));
      line->colours[k * 4 + index] = {pixel.rgb555, pixel.value, behind};
    }
    put_owners(line, x, fresh, indexes, static_cast<unsigned>(k));
    any = true;
  }
  return any;
}
