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

// What the tiles under the current line's pixels from pixel_x on share: the
// background or the window, its row, and where its map row starts.
struct QVBgRow {
  const uint8_t* vram;    // null without VRAM
  uint32_t map;           // VRAM offset of the map row
  unsigned plane_row;     // row within the 256-pixel plane
  unsigned plane_column;  // column of pixel_x within the plane
  bool true_colour;
  bool blank;  // LCDC bit 0 clear outside true colour mode: colour index 0 throughout
  bool unsigned_tiles;
};

[[gnu::always_inline]] inline QVBgRow bg_row(const QVPpu* ppu, const QVContext* ctx, bool true_colour) {
  const bool window = ppu->window_active;
  const unsigned plane_row = window ? ppu->window_line : (ppu->scy + ppu->ly) & 0xFF;
  const bool high_map = ppu->lcdc & (window ? QV_LCDC_WINDOW_MAP : QV_LCDC_BG_MAP);
  return {ctx ? ctx->vram : nullptr,
          (high_map ? 0x1C00u : 0x1800u) + (plane_row >> 3) * 32,
          plane_row,
          window ? ppu->window_x : (ppu->scx + ppu->pixel_x) & 0xFFu,
          true_colour,
          !true_colour && !(ppu->lcdc & QV_LCDC_BG_ON),
          (ppu->lcdc & QV_LCDC_TILE_DATA) != 0};
}

// The row of the tile under the pixel `offset` pixels right of pixel_x, from that
// pixel to the tile's right edge.
struct QVBgTile {
  uint16_t indexes;  // colour index of the k-th of those pixels in bits 2k and 2k + 1, flip applied
  uint8_t attr;      // bank-1 map attribute in true colour mode, else 0
  uint8_t pixels;    // pixels to the tile's right edge, 1-8
};

[[gnu::always_inline]] inline QVBgTile fetch_bg_tile(const QVBgRow& row, uint32_t offset) {
  const unsigned column = (row.plane_column + offset) & 0xFF;
  const auto pixels = static_cast<uint8_t>(8 - (column & 7));
  if (row.blank) return {0, 0, pixels};
  const uint32_t map = row.map + (column >> 3);
  const uint8_t tile = ppu_vram_byte(row.vram, map);
  const uint8_t attr = row.true_colour ? ppu_vram_byte(row.vram, QV_VRAM_BANK_SIZE + map) : 0;
  const uint32_t data = row.unsigned_tiles ? tile * 16u : static_cast<uint32_t>(0x1000 + static_cast<int8_t>(tile) * 16);
  const unsigned y = attr & QV_ATTR_FLIP_Y ? 7 - (row.plane_row & 7) : row.plane_row & 7;
  // The row's two bytes are an even offset and the one after it.
  const uint32_t at = (attr & QV_ATTR_BANK ? QV_VRAM_BANK_SIZE : 0) + ((data + 2 * y) & 0x1FFF);
  const uint8_t lo = ppu_vram_byte(row.vram, at);
  const uint8_t hi = ppu_vram_byte(row.vram, at + 1);
  const unsigned row_indexes = ppu_row_indexes(lo, hi, attr & QV_ATTR_FLIP_X);
  return {static_cast<uint16_t>(row_indexes >> 2 * (column & 7)), attr, pixels};
}

// Only a stored record can put the line or the position outside the picture;
// such pixels are not drawn.
bool line_on_screen(const QVPpu* ppu) { return ppu->ly < QV_SCREEN_HEIGHT; }
bool pixel_on_screen(const QVPpu* ppu) { return line_on_screen(ppu) && ppu->pixel_x < QV_SCREEN_WIDTH; }

// Where the pixel at pixel_x of the current line goes in the frame buffers.
size_t pixel_offset(const QVPpu* ppu) { return static_cast<size_t>(ppu->ly) * QV_SCREEN_WIDTH + ppu->pixel_x; }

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

// In true colour mode a pixel's frame-buffer byte is its colour index and its
// colour the word of the tile's palette: the palette RAM as it stands.
QVBgColours true_colours(const QVPpu* ppu, uint8_t attr) {
  QVBgColours colours = {{0, 1, 2, 3}, {}};
  std::memcpy(colours.rgb555, &ppu->bg_palette_ram[(attr & 7) * 8], sizeof colours.rgb555);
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

// The colours of a palette change only when the game writes it, so a table is
// rarely built again: one for each of the eight palettes of true colour mode,
// the first also for the single set of colours of the other modes. They belong
// to the thread, not to a context; all zero, a table is right for all-zero colours.
const QVQuadPixels& quad_pixels(const QVBgColours& colours, uint8_t palette) {
  thread_local QVQuadPixels tables[8];
  QVQuadPixels& quads = tables[palette & 7];
  if (std::memcmp(&quads.colours, &colours, sizeof colours) == 0) return quads;
  quads.colours = colours;
  for (unsigned byte = 0; byte < 256; ++byte) {
    uint32_t values = 0;
    uint64_t rgb555 = 0;
    for (unsigned k = 0; k < 4; ++k) {
      const unsigned index = (byte >> (2 * k)) & 3;
      values |= uint32_t{colours.value[index]} << (8 * k);
      rgb555 |= uint64_t{colours.rgb555[index]} << (16 * k);
    }
    quads.values[byte] = values;
    quads.rgb555[byte] = rgb555;
  }
  return quads;
}

void write_tile_by_quads(uint8_t* values, uint16_t* rgb555, const QVQuadPixels& quads, unsigned indexes) {
  for (unsigned half = 0; half < 2; ++half, indexes >>= 8) {
    std::memcpy(values + 4 * half, &quads.values[indexes & 0xFF], 4);
    std::memcpy(rgb555 + 4 * half, &quads.rgb555[indexes & 0xFF], 8);
  }
}

void write_obj_pixel(QVPpu* ppu, QVColourSource source, const QVSpritePixel& sprite) {
  const size_t at = pixel_offset(ppu);
  const QVFramePixel pixel = ppu_sprite_frame_pixel(ppu, source, sprite);
  ppu->framebuffer[at] = pixel.value;
  ppu->color_framebuffer[at] = pixel.rgb555;
}

// The sprite pixels of `sprites` that win over `count` pixels of one tile row
// from screen position x on.
void overlay_sprites(const QVPpu* ppu, uint8_t* values, uint16_t* rgb555, const QVSpriteLine& sprites, unsigned x,
                     uint32_t count, const QVBgTile& tile, bool true_colour) {
  for (unsigned covered = ppu_covered_from(sprites, x) & ((1u << count) - 1); covered != 0; covered &= covered - 1) {
    const auto k = static_cast<unsigned>(std::countr_zero(covered));
    const unsigned bg = (tile.indexes >> 2 * k) & 3;
    if (bg != 0 && ppu_background_wins(ppu, tile.attr, sprites.behind[x + k], true_colour)) continue;
    values[k] = sprites.value[x + k];
    rgb555[k] = sprites.rgb555[x + k];
  }
}

}  // namespace

// Outside true colour mode the background attribute is 0 (palette 0) and a
// sprite's palette is 0 or 1, so both index the palette RAM as they stand.
void ppu_output_pixel(QVPpu* ppu, QVContext* ctx) {
  if (!pixel_on_screen(ppu)) [[unlikely]] return;
  const QVColourSource source = ppu_colour_source(ctx);
  const bool true_colour = source == QVColourSource::true_colour;
  const QVBgTile tile = fetch_bg_tile(bg_row(ppu, ctx, true_colour), 0);
  const uint8_t bg = tile.indexes & 3;
  const QVSpritePixel sprite = ppu_sprite_pixel(ppu, ctx);
  if (sprite.index && (bg == 0 || !ppu_background_wins(ppu, tile.attr, sprite.behind_background, true_colour))) {
    write_obj_pixel(ppu, source, sprite);
  } else {
    write_bg_pixel(ppu, source, bg, tile.attr);
  }
  qv_note_write(ctx, QVRecordedArea::frame, static_cast<uint32_t>(pixel_offset(ppu)));
}

// Tile after tile. Outside true colour mode every tile has attribute 0, so the
// colours are resolved once; in true colour mode they are the words of the
// tile's palette, which no write can change within the span, so each palette's
// are looked up once. The sprites go over each tile row as it is written.
void ppu_render_span(QVPpu* ppu, QVContext* ctx, uint32_t count, const QVSpriteLine* sprites) {
  if (!line_on_screen(ppu)) [[unlikely]] return;
  const QVColourSource source = ppu_colour_source(ctx);
  const bool true_colour = source == QVColourSource::true_colour;
  const QVQuadPixels* quads = true_colour ? nullptr : &quad_pixels(bg_colours(ppu, source, 0), 0);
  const QVQuadPixels* palettes[8] = {};
  const size_t at = pixel_offset(ppu);
  qv_note_write(ctx, QVRecordedArea::frame, static_cast<uint32_t>(at), count);
  uint8_t* values = &ppu->framebuffer[at];
  uint16_t* rgb555 = &ppu->color_framebuffer[at];
  const QVBgRow row = bg_row(ppu, ctx, true_colour);
  for (uint32_t k = 0; k < count;) {
    const QVBgTile tile = fetch_bg_tile(row, k);
    if (true_colour) {
      const QVQuadPixels*& palette = palettes[tile.attr & 7];
      if (!palette) palette = &quad_pixels(true_colours(ppu, tile.attr), tile.attr);
      quads = palette;
    }
    const uint32_t pixels = std::min<uint32_t>(count - k, tile.pixels);
    if (pixels == 8) {
      write_tile_by_quads(values + k, rgb555 + k, *quads, tile.indexes);
    } else {
      write_pixels(values + k, rgb555 + k, quads->colours, tile.indexes, pixels);
    }
    if (sprites) overlay_sprites(ppu, values + k, rgb555 + k, *sprites, ppu->pixel_x + k, pixels, tile, true_colour);
    k += pixels;
  }
}

void ppu_render_background_span(QVPpu* ppu, QVContext* ctx, uint32_t count) {
  ppu_render_span(ppu, ctx, count, nullptr);
}
