// Background and window fetches, the priority between background and sprite,
// and the output of pixels into the shade and colour frame buffers, one at a
// time or as spans with the line's sprites over them.

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/write_record.h"
#include "ppu/ppu_internal.h"

namespace {

// VRAM as a context without it reads: every byte 0xFF.
constexpr std::array<uint8_t, QV_VRAM_SIZE> kAbsentVram = [] {
  std::array<uint8_t, QV_VRAM_SIZE> bytes{};
  bytes.fill(0xFF);
  return bytes;
}();
// What a blank background (LCDC bit 0 clear outside true colour mode) fetches
// from: tile 0 of zero bytes, colour index 0 throughout.
constexpr std::array<uint8_t, QV_VRAM_SIZE> kBlankVram{};

// Where a tile row's two bytes lie within a tile's data, by the row of the
// plane within its tile and the tile's attribute: the attribute's bank, and
// its vertical flip applied to the row.
constexpr auto kTileRowOffsets = [] {
  std::array<std::array<uint16_t, 256>, 8> offsets{};
  for (unsigned y = 0; y < 8; ++y) {
    for (unsigned attr = 0; attr < 256; ++attr) {
      const unsigned row = attr & QV_ATTR_FLIP_Y ? 7 - y : y;
      offsets[y][attr] = static_cast<uint16_t>((attr & QV_ATTR_BANK ? QV_VRAM_BANK_SIZE : 0) + 2 * row);
    }
  }
  return offsets;
}();

// Where a tile's data starts within its bank, by the addressing (LCDC bit 4)
// and the tile number: unsigned numbers count from 0x000; signed ones from
// 0x800 as tile ^ 0x80, so that a tile's data ends below 0x1800.
constexpr auto kTileDataOffsets = [] {
  std::array<std::array<uint16_t, 256>, 2> offsets{};
  for (unsigned tile = 0; tile < 256; ++tile) {
    offsets[0][tile] = static_cast<uint16_t>(0x800 + (tile ^ 0x80) * 16);
    offsets[1][tile] = static_cast<uint16_t>(tile * 16);
  }
  return offsets;
}();

// A tile row's two data bytes spread to every other bit, the high plane's a
// bit further up, so that a row's colour indexes are two lookups ORed.
struct QVPlaneSpread {
  uint32_t low[256];
  uint32_t high[256];
};

// The spread tables unflipped, then flipped.
constexpr auto kSpreadByFlip = [] {
  std::array<QVPlaneSpread, 2> tables{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    tables[0].low[byte] = QV_PPU_SPREAD[byte];
    tables[0].high[byte] = uint32_t{QV_PPU_SPREAD[byte]} << 1;
    tables[1].low[byte] = QV_PPU_SPREAD_FLIPPED[byte];
    tables[1].high[byte] = uint32_t{QV_PPU_SPREAD_FLIPPED[byte]} << 1;
  }
  return tables;
}();

// What the tiles under a run of pixels of the current line share, worked out
// once: their map row, the plane column of the run's first pixel, where their
// data starts and the offsets of their rows.
struct QVBgRow {
  const uint8_t* map;  // the map row's 32 tile numbers; the attributes lie a bank above
  const uint8_t* vram;
  const uint16_t* data_offsets;  // by tile number
  const uint16_t* row_offsets;   // by attribute
  unsigned column;               // plane column of pixel_x, 0-255
  bool true_colour;
};

[[gnu::always_inline]] inline QVBgRow bg_row(const QVPpu* ppu, const QVContext* ctx, bool true_colour,
                                             QVSpanStart start) {
  const bool window = ppu->window_active;
  const unsigned plane_row = window ? ppu->window_line : (ppu->scy + ppu->ly) & 0xFF;
  const bool high_map = ppu->lcdc & (window ? QV_LCDC_WINDOW_MAP : QV_LCDC_BG_MAP);
  const bool blank = !true_colour && !(ppu->lcdc & QV_LCDC_BG_ON);
  const bool unsigned_tiles = ppu->lcdc & QV_LCDC_TILE_DATA;
  const uint8_t* vram = blank ? kBlankVram.data() : ctx && ctx->vram ? ctx->vram : kAbsentVram.data();
  return {vram + (high_map ? 0x1C00u : 0x1800u) + (plane_row >> 3) * 32,
          vram,
          kTileDataOffsets[unsigned_tiles ? 1 : 0].data(),
          kTileRowOffsets[plane_row & 7].data(),
          window ? start.window_column : (ppu->scx + start.x) & 0xFFu,
          true_colour};
}

// The row of the tile at a column of the map row (0-31), flip applied.
struct QVBgTile {
  uint16_t indexes;  // colour index of tile column c in bits 2c and 2c + 1
  uint8_t attr;      // bank-1 map attribute in true colour mode, else 0
};

// The attribute of a map entry, a bank above it; only true colour mode reads it.
template <bool TrueColour>
[[gnu::always_inline]] inline uint8_t tile_attr(const uint8_t* entry) {
  return TrueColour ? entry[QV_VRAM_BANK_SIZE] : 0;
}

// The colour indexes of the tile row under a map entry through the spread
// table of its flip.
[[gnu::always_inline]] inline unsigned tile_indexes(const QVBgRow& row, const uint8_t* entry, size_t attr,
                                                    const QVPlaneSpread* spread) {
  const size_t at = size_t{row.row_offsets[attr]} + row.data_offsets[*entry];
  return spread->low[row.vram[at]] | spread->high[row.vram[at + 1]];
}

// The spread tables of an attribute's horizontal flip.
const QVPlaneSpread* flip_spread(uint8_t attr) { return &kSpreadByFlip[attr & QV_ATTR_FLIP_X ? 1 : 0]; }

// The tile whose map entry is `entry`.
template <bool TrueColour>
[[gnu::always_inline]] inline QVBgTile fetch_tile_at(const QVBgRow& row, const uint8_t* entry) {
  const uint8_t attr = tile_attr<TrueColour>(entry);
  return {static_cast<uint16_t>(tile_indexes(row, entry, attr, flip_spread(attr))), attr};
}

template <bool TrueColour>
[[gnu::always_inline]] inline QVBgTile fetch_bg_tile(const QVBgRow& row, unsigned map_column) {
  return fetch_tile_at<TrueColour>(row, row.map + map_column);
}

// Only a stored record can put the line or the position outside the picture;
// such pixels are not drawn.
bool line_on_screen(const QVPpu* ppu) { return ppu->ly < QV_SCREEN_HEIGHT; }
bool pixel_on_screen(const QVPpu* ppu) { return line_on_screen(ppu) && ppu->pixel_x < QV_SCREEN_WIDTH; }

// Where the pixel at x of the current line goes in the frame buffers.
size_t pixel_offset(const QVPpu* ppu, unsigned x) { return static_cast<size_t>(ppu->ly) * QV_SCREEN_WIDTH + x; }
size_t pixel_offset(const QVPpu* ppu) { return pixel_offset(ppu, ppu->pixel_x); }

// What a background colour index puts into the shade and colour frame buffers.
uint8_t bg_frame_value(const QVPpu* ppu, QVColourSource source, uint8_t index) {
  return source == QVColourSource::true_colour ? index : ppu_shade(ppu->bgp, index);
}

uint16_t bg_rgb555(const QVPpu* ppu, QVColourSource source, uint8_t index, uint8_t attr) {
  return ppu_resolve_colour(ppu->bg_palette_ram, source, attr & 7, index, ppu->bgp);
}

void write_bg_pixel(QVPpu* ppu, QVColourSource source, uint8_t index, uint8_t attr) {
  const size_t at = pixel_offset(ppu);
  ppu->framebuffer[at] = bg_frame_value(ppu, source, index);
  ppu->color_framebuffer[at] = bg_rgb555(ppu, source, index, attr);
}

// The frame-buffer values of all four colour indexes under one tile attribute,
// resolved once for a run of pixels.
struct QVBgColours {
  uint8_t value[4];
  uint16_t rgb555[4];
};

[[gnu::always_inline]] inline QVBgColours bg_colours(const QVPpu* ppu, QVColourSource source, uint8_t attr) {
  QVBgColours colours;
  for (uint8_t index = 0; index < 4; ++index) {
    colours.value[index] = bg_frame_value(ppu, source, index);
    colours.rgb555[index] = bg_rgb555(ppu, source, index, attr);
  }
  return colours;
}

// `count` pixels of one tile row; indexes holds two bits per pixel.
void write_pixels(uint8_t* values, uint16_t* rgb555, const QVBgColours& colours, unsigned indexes, uint32_t count) {
  for (uint32_t k = 0; k < count; ++k, indexes >>= 2) {
    values[k] = colours.value[indexes & 3];
    rgb555[k] = colours.rgb555[indexes & 3];
  }
}

// The frame-buffer values of four pixels at once for every byte of colour
// indexes (two bits a pixel, the first pixel in the low bits) under one set of
// colours, the first pixel in the lowest byte or word.
struct QVQuadPixels {
  QVBgColours colours;
  uint32_t values[256];
  uint64_t rgb555[256];
};
static_assert(std::endian::native == std::endian::little, "four pixels are stored as one little-endian word");

// How a tile attribute draws: the spread table of its flip and the pixel
// table of its palette.
struct QVTileLook {
  const QVPlaneSpread* spread;
  const QVQuadPixels* quads;
};

// The looks of all 256 attributes, in two arrays so that an attribute indexes
// each at once.
struct QVTileLooks {
  const QVPlaneSpread* spread[256];
  const QVQuadPixels* quads[256];
};

void build_quads(QVQuadPixels* quads, const QVBgColours& colours) {
  quads->colours = colours;
  for (unsigned byte = 0; byte < 256; ++byte) {
    uint32_t values = 0;
    uint64_t rgb555 = 0;
    for (unsigned k = 0; k < 4; ++k) {
      const unsigned index = (byte >> (2 * k)) & 3;
      values |= uint32_t{colours.value[index]} << (8 * k);
      rgb555 |= uint64_t{colours.rgb555[index]} << (16 * k);
    }
    quads->values[byte] = values;
    quads->rgb555[byte] = rgb555;
  }
}

// The colours change only when the game writes a palette or BGP, so the
// tables are rarely built again. They belong to the thread, not to a context,
// and are checked against the colours they were built from: outside true
// colour mode the one set of colours once a run; all zero, that table is right
// for all-zero colours.
const QVQuadPixels& shaded_quads(const QVBgColours& colours) {
  thread_local QVQuadPixels quads;
  if (std::memcmp(&quads.colours, &colours, sizeof colours) != 0) build_quads(&quads, colours);
  return quads;
}

// Two palettes' words, compared at once.
using QVPaletteLanes = uint64_t __attribute__((vector_size(16)));

QVPaletteLanes load_lanes(const uint8_t* bytes) {
  QVPaletteLanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// In true colour mode a pixel's frame-buffer byte is its colour index and its
// colour a word of the tile's palette. A span compares the palette RAM with the
// words the eight tables were built from once, before its first tile.
class QVTrueColourQuads {
 public:
  QVTrueColourQuads() {
    for (unsigned palette = 0; palette < 8; ++palette) build(palette, 0);
    for (unsigned attr = 0; attr < 256; ++attr) {
      looks_.spread[attr] = flip_spread(static_cast<uint8_t>(attr));
      looks_.quads[attr] = &quads_[attr & 7];
    }
  }

  // The look of each tile attribute, its palette's table as the palette RAM stands.
  [[gnu::always_inline]] const QVTileLooks& current(const QVPpu* ppu) {
    const uint8_t* built = reinterpret_cast<const uint8_t*>(words_);
    const auto lanes = [&](unsigned at) { return load_lanes(ppu->bg_palette_ram + at) ^ load_lanes(built + at); };
    const QVPaletteLanes changed = lanes(0) | lanes(16) | lanes(32) | lanes(48);
    if ((changed[0] | changed[1]) != 0) [[unlikely]] rebuild_changed(ppu->bg_palette_ram);
    return looks_;
  }

 private:
  [[gnu::noinline]] void rebuild_changed(const uint8_t* palette_ram) {
    uint64_t words[8];
    std::memcpy(words, palette_ram, sizeof words);
    for (unsigned palette = 0; palette < 8; ++palette) {
      if (words[palette] != words_[palette]) build(palette, words[palette]);
    }
  }

  void build(unsigned palette, uint64_t words) {
    words_[palette] = words;
    QVBgColours colours = {{0, 1, 2, 3}, {}};
    std::memcpy(colours.rgb555, &words, sizeof colours.rgb555);
    build_quads(&quads_[palette], colours);
  }

  uint64_t words_[8];
  QVTileLooks looks_;
  QVQuadPixels quads_[8];
};

QVTrueColourQuads& true_colour_quads() {
  thread_local QVTrueColourQuads tables;
  return tables;
}

// indexes holds the tile row's 16 bits.
void write_tile_by_quads(uint8_t* values, uint16_t* rgb555, const QVQuadPixels& quads, unsigned indexes) {
  const size_t first = indexes & 0xFF;
  const size_t second = indexes >> 8;
  const uint64_t colours[2] = {quads.rgb555[first], quads.rgb555[second]};
  std::memcpy(values, &quads.values[first], 4);
  std::memcpy(values + 4, &quads.values[second], 4);
  std::memcpy(rgb555, colours, sizeof colours);
}

// `count` pixels (fewer than 8) of one tile row: four at once, then one at a time.
void write_part_by_quads(uint8_t* values, uint16_t* rgb555, const QVQuadPixels& quads, unsigned indexes,
                         uint32_t count) {
  if (count >= 4) {
    std::memcpy(values, &quads.values[indexes & 0xFF], 4);
    std::memcpy(rgb555, &quads.rgb555[indexes & 0xFF], 8);
    values += 4;
    rgb555 += 4;
    indexes >>= 8;
    count -= 4;
  }
  write_pixels(values, rgb555, quads.colours, indexes, count);
}

void write_obj_pixel(QVPpu* ppu, QVColourSource source, const QVSpritePixel& sprite) {
  const size_t at = pixel_offset(ppu);
  const QVFramePixel pixel = ppu_sprite_frame_pixel(ppu, source, sprite);
  ppu->framebuffer[at] = pixel.value;
  ppu->color_framebuffer[at] = pixel.rgb555;
}

// Where the next pixels of a run go, the map row they come from and how each
// tile attribute draws (Looks gives its QVTileLook).
template <bool TrueColour, typename Looks>
struct QVSpanWriter {
  const QVBgRow& row;
  uint8_t* values;
  uint16_t* rgb555;
  Looks looks;

  // `pixels` pixels of the tile row under a map entry, from its column `skip`
  // on. A tile written whole may put more, which the next tiles of the run cover.
  [[gnu::always_inline]] void put(const uint8_t* entry, unsigned skip, uint32_t pixels, bool whole) {
    const size_t attr = tile_attr<TrueColour>(entry);
    const QVTileLook look = looks(attr);
    const unsigned indexes = tile_indexes(row, entry, attr, look.spread) >> 2 * skip;
    if (whole) {
      write_tile_by_quads(values, rgb555, *look.quads, indexes);
    } else {
      write_part_by_quads(values, rgb555, *look.quads, indexes, pixels);
    }
    values += pixels;
    rgb555 += pixels;
  }

  // The tiles of `tiles` map entries from `entry` on, whole, each pixel
  // addressed by its offset from the first.
  [[gnu::always_inline]] void put_whole(const uint8_t* entry, uint32_t tiles) {
    const size_t end = size_t{tiles} * 8;
    // Two tiles a turn: the loop's own steps cost as much as a tile's stores.
#pragma GCC unroll 2
    for (size_t at = 0; at != end; at += 8, ++entry) {
      // Kept as an index from its load on: a byte costs a register copy a tile.
      const size_t attr = tile_attr<TrueColour>(entry);
      const QVTileLook look = looks(attr);
      write_tile_by_quads(values + at, rgb555 + at, *look.quads, tile_indexes(row, entry, attr, look.spread));
    }
    values += end;
    rgb555 += end;
  }
};

// count background pixels from x on: the rest of the first tile (whole when
// the run goes on past it), whole tiles along the map row (which wraps after
// 32), then the start of the last.
template <bool TrueColour, typename Looks>
[[gnu::always_inline]] inline void render_tiles(QVPpu* ppu, const QVBgRow& row, unsigned x, uint32_t count,
                                                Looks looks) {
  const size_t at = pixel_offset(ppu, x);
  QVSpanWriter<TrueColour, Looks> writer = {row, &ppu->framebuffer[at], &ppu->color_framebuffer[at], looks};
  const unsigned skip = row.column & 7;
  const uint32_t head = std::min<uint32_t>(count, 8 - skip);
  writer.put(row.map + (row.column >> 3), skip, head, count >= 8);
  unsigned map_column = ((row.column >> 3) + 1) & 31;
  for (uint32_t tiles = (count - head) / 8; tiles > 0;) {
    const uint32_t before_wrap = std::min<uint32_t>(tiles, 32 - map_column);
    // Two tiles a turn: the loop's own steps cost as much as a tile's stores.
    writer.put_whole(row.map + map_column, before_wrap);
    tiles -= before_wrap;
    map_column = (map_column + before_wrap) & 31;
  }
  const uint32_t tail = (count - head) % 8;
  if (tail) writer.put(row.map + map_column, 0, tail, false);
}

// Puts the winning sprite pixels over a run of background pixels from x on,
// where the background under each of them says whether it wins.
template <bool TrueColour>
class QVSpriteOverlay {
 public:
  QVSpriteOverlay(QVPpu* ppu, const QVBgRow& row, unsigned x, const QVSpriteLine& sprites)
      : ppu_(ppu), row_(row), x_(x), sprites_(sprites) {}

  // The opaque sprite pixels of `covered`, bit k at screen position base + k.
  void put(unsigned base, unsigned covered) {
    uint8_t* values = &ppu_->framebuffer[pixel_offset(ppu_, 0)];
    uint16_t* rgb555 = &ppu_->color_framebuffer[pixel_offset(ppu_, 0)];
    for (; covered != 0; covered &= covered - 1) {
      const unsigned at = base + static_cast<unsigned>(std::countr_zero(covered));
      const QVSpriteColour& sprite = sprites_.colours[sprites_.owner[at]];
      if (background_wins(values, at, sprite)) continue;
      values[at] = sprite.value;
      rgb555[at] = sprite.rgb555;
    }
  }

 private:
  // In true colour mode the value the background just put at a position is
  // its colour index, so only the tile's attribute is read; otherwise the
  // tile under it is fetched once for its pixels.
  bool background_wins(const uint8_t* values, unsigned at, const QVSpriteColour& sprite) {
    const unsigned column = (row_.column + (at - x_)) & 0xFF;
    if constexpr (TrueColour) {
      return values[at] != 0 && ppu_background_wins(ppu_, tile_attr<true>(row_.map + (column >> 3)), sprite.behind, true);
    }
    if (column >> 3 != map_column_) {
      map_column_ = column >> 3;
      tile_ = fetch_bg_tile<false>(row_, map_column_);
    }
    const unsigned bg = (tile_.indexes >> 2 * (column & 7)) & 3;
    return bg != 0 && ppu_background_wins(ppu_, tile_.attr, sprite.behind, false);
  }

  QVPpu* ppu_;
  const QVBgRow& row_;
  unsigned x_;
  const QVSpriteLine& sprites_;
  unsigned map_column_ = 32;  // none fetched yet
  QVBgTile tile_ = {};
};

// The sprite pixels over count background pixels from x on, eight screen
// positions of the covered mask at a time, those with any covered only.
template <bool TrueColour>
void overlay_sprites(QVPpu* ppu, const QVBgRow& row, unsigned x, uint32_t count, const QVSpriteLine& sprites) {
  QVSpriteOverlay<TrueColour> overlay(ppu, row, x, sprites);
  const unsigned end = x + count;
  const uint32_t in_run = (2u << ((end - 1) >> 3)) - (1u << (x >> 3));
  for (uint32_t bytes = sprites.covered_bytes & in_run; bytes != 0; bytes &= bytes - 1) {
    const auto byte = static_cast<unsigned>(std::countr_zero(bytes));
    unsigned covered = sprites.covered[byte];
    const unsigned base = byte * 8;
    if (base < x) covered &= 0xFFu << (x - base);
    if (base + 8 > end) covered &= (1u << (end - base)) - 1;
    overlay.put(base, covered);
  }
}

template <bool TrueColour, typename Looks>
[[gnu::always_inline]] inline void render_run(QVPpu* ppu, const QVBgRow& row, unsigned x, uint32_t count,
                                              const QVSpriteLine* sprites, Looks looks) {
  render_tiles<TrueColour>(ppu, row, x, count, looks);
  if (sprites) overlay_sprites<TrueColour>(ppu, row, x, count, *sprites);
}

}  // namespace

// Outside true colour mode the background attribute is 0 (palette 0) and a
// sprite's palette is 0 or 1, so both index the palette RAM as they stand.
void ppu_output_pixel(QVPpu* ppu, QVContext* ctx) {
  if (!pixel_on_screen(ppu)) [[unlikely]] return;
  const QVColourSource source = ppu_colour_source(ctx);
  const bool true_colour = source == QVColourSource::true_colour;
  const QVBgRow row = bg_row(ppu, ctx, true_colour, current_position(ppu));
  const QVBgTile tile = true_colour ? fetch_bg_tile<true>(row, row.column >> 3) : fetch_bg_tile<false>(row, row.column >> 3);
  const auto bg = static_cast<uint8_t>((tile.indexes >> 2 * (row.column & 7)) & 3);
  const QVSpritePixel sprite = ppu_sprite_pixel(ppu, ctx);
  if (sprite.index && (bg == 0 || !ppu_background_wins(ppu, tile.attr, sprite.behind_background, true_colour))) {
    write_obj_pixel(ppu, source, sprite);
  } else {
    write_bg_pixel(ppu, source, bg, tile.attr);
  }
  qv_note_write(ctx, QVRecordedArea::frame, static_cast<uint32_t>(pixel_offset(ppu)));
}

// Outside true colour mode every tile has attribute 0, so the colours are
// resolved once; in true colour mode they are the words of each tile's palette.
void ppu_render_span(QVPpu* ppu, QVContext* ctx, QVSpanStart start, uint32_t count, const QVSpriteLine* sprites) {
  if (!line_on_screen(ppu)) [[unlikely]] return;
  qv_note_write(ctx, QVRecordedArea::frame, static_cast<uint32_t>(pixel_offset(ppu, start.x)), count);
  const QVColourSource source = ppu_colour_source(ctx);
  if (source == QVColourSource::true_colour) {
    const QVTileLooks* looks = &true_colour_quads().current(ppu);
    const auto look = [looks](size_t attr) { return QVTileLook{looks->spread[attr], looks->quads[attr]}; };
    render_run<true>(ppu, bg_row(ppu, ctx, true, start), start.x, count, sprites, look);
  } else {
    const QVTileLook shaded = {&kSpreadByFlip[0], &shaded_quads(bg_colours(ppu, source, 0))};
    const auto look = [shaded](size_t) { return shaded; };
    render_run<false>(ppu, bg_row(ppu, ctx, false, start), start.x, count, sprites, look);
  }
}

void ppu_render_background_span(QVPpu* ppu, QVContext* ctx, uint32_t count) {
  ppu_render_span(ppu, ctx, current_position(ppu), count, nullptr);
}
