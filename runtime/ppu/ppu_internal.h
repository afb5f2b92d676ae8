#pragma once
// Constants and helpers shared by the PPU's source files.

#include <array>
#include <cstdint>

#include "core/context.h"
#include "ppu/ppu.h"

// LCDC bits.
constexpr uint8_t QV_LCDC_BG_ON = 0x01;  // background on (monochrome), priority master (colour)
constexpr uint8_t QV_LCDC_OBJ_ON = 0x02;
constexpr uint8_t QV_LCDC_OBJ_TALL = 0x04;
constexpr uint8_t QV_LCDC_BG_MAP = 0x08;
constexpr uint8_t QV_LCDC_TILE_DATA = 0x10;  // unsigned tile numbers from 8000
constexpr uint8_t QV_LCDC_WINDOW_ON = 0x20;
constexpr uint8_t QV_LCDC_WINDOW_MAP = 0x40;
constexpr uint8_t QV_LCDC_LCD_ON = 0x80;

constexpr uint8_t QV_STAT_COINCIDENCE = 0x04;

// Tile attribute bits (background map bank 1 and OAM byte 3).
constexpr uint8_t QV_ATTR_BANK = 0x08;
constexpr uint8_t QV_ATTR_MONO_PALETTE = 0x10;  // OBP1 instead of OBP0 outside true colour mode
constexpr uint8_t QV_ATTR_FLIP_X = 0x20;
constexpr uint8_t QV_ATTR_FLIP_Y = 0x40;
constexpr uint8_t QV_ATTR_PRIORITY = 0x80;

constexpr uint32_t QV_VRAM_BANK_SIZE = 0x2000;

// Model tests that also accept a missing context (then the monochrome rules apply).
inline bool ppu_colour_model(const QVContext* ctx) { return ctx && ctx->config.model == 1; }
inline bool ppu_true_colour(const QVContext* ctx) { return ctx && qv_is_colour_native(ctx); }

// Where pixel colours come from: the shade table, palette RAM indexed by shade
// (compatibility mode) or palette RAM indexed by colour (true colour mode).
enum class QVColourSource : uint8_t { shades, compatibility, true_colour };

inline QVColourSource ppu_colour_source(const QVContext* ctx) {
  if (!ctx || ctx->config.model != 1) return QVColourSource::shades;
  if (ctx->config.kqv_compatibility_mode == 0) return QVColourSource::true_colour;
  return ctx->config.kqv_compatibility_mode == 1 ? QVColourSource::compatibility : QVColourSource::shades;
}

// A VRAM byte; 0xFF when the context has no VRAM.
inline uint8_t ppu_vram_byte(const uint8_t* vram, uint32_t offset) { return vram ? vram[offset] : 0xFF; }
inline uint8_t ppu_vram(const QVContext* ctx, uint32_t offset) { return ppu_vram_byte(ctx ? ctx->vram : nullptr, offset); }

// The shade (0-3) that a monochrome palette byte gives a colour index.
inline uint8_t ppu_shade(uint8_t palette, uint8_t index) { return (palette >> (2 * index)) & 3; }

extern const uint16_t nqv_palette_rgb555[4];

// RGB555 of colour index 0-3 of a pixel. In compatibility mode palette must
// already be the one its shade indexes (background 0, sprite 0 or 1).
inline uint16_t ppu_resolve_colour(const uint8_t* palette_ram, QVColourSource source, uint8_t palette, uint8_t index,
                                   uint8_t monochrome_palette) {
  if (source == QVColourSource::shades) return nqv_palette_rgb555[ppu_shade(monochrome_palette, index)];
  const uint8_t colour = source == QVColourSource::true_colour ? index : ppu_shade(monochrome_palette, index);
  const unsigned at = (palette & 7u) * 8 + colour * 2u;
  return static_cast<uint16_t>(palette_ram[at] | palette_ram[at + 1] << 8);
}

// A tile data byte spread to every other bit: the bit of tile column c moves to
// bit 2c. Without a horizontal flip column c is bit 7 - c, with one bit c.
constexpr std::array<uint16_t, 256> ppu_spread_table(bool flipped) {
  std::array<uint16_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (unsigned column = 0; column < 8; ++column) {
      const unsigned bit = flipped ? column : 7 - column;
      table[byte] = static_cast<uint16_t>(table[byte] | ((byte >> bit) & 1) << (2 * column));
    }
  }
  return table;
}
inline constexpr std::array<uint16_t, 256> QV_PPU_SPREAD = ppu_spread_table(false);
inline constexpr std::array<uint16_t, 256> QV_PPU_SPREAD_FLIPPED = ppu_spread_table(true);

// The colour indexes of a tile row from its two data bytes, column c in bits
// 2c and 2c + 1.
inline unsigned ppu_row_indexes(uint8_t lo, uint8_t hi, bool flipped) {
  const std::array<uint16_t, 256>& spread = flipped ? QV_PPU_SPREAD_FLIPPED : QV_PPU_SPREAD;
  return spread[lo] | spread[hi] << 1;
}

// STAT and the I/O page copies.
void ppu_store_stat(const QVPpu* ppu, QVContext* ctx);
// The STAT interrupt sources the game enabled (STAT bits 3-6), one bit each:
// HBlank, VBlank, OAM scan, coincidence.
inline uint8_t ppu_stat_enables(const QVPpu* ppu) { return (ppu->stat >> 3) & 0x0F; }
void ppu_stat_refresh(QVPpu* ppu, QVContext* ctx);
void ppu_request_interrupt(QVContext* ctx, uint8_t bits);
void ppu_mirror_register(const QVPpu* ppu, QVContext* ctx, uint16_t address);

// Frame-scoped window state, cleared at line 0 and by LCD switches.
void ppu_clear_window_frame_state(QVPpu* ppu);
void ppu_latch_line_registers(QVPpu* ppu);

// Mode 3: consumes dots from *dots until mode 3 ends or the budget is spent.
void ppu_run_drawing(QVPpu* ppu, QVContext* ctx, uint32_t* dots);
// ppu_dots_to_next_event during mode 3: no more than the dots left until it ends.
uint32_t ppu_drawing_dots_to_next_event(const QVPpu* ppu);
// The dots left until mode 3 ends, with the registers, OAM and VRAM as they are.
uint32_t ppu_drawing_dots_left(const QVPpu* ppu, const QVContext* ctx);

// Where the window is active on the rest of the line: from pixel `from` on, its
// column there being `column`; `from` is at least QV_SCREEN_WIDTH when it is not.
struct QVWindowRun {
  unsigned from;
  uint8_t column;
};

// Sprites of the current line.
struct QVSpritePixel {
  uint8_t index;  // 0: no opaque sprite covers the pixel
  uint8_t palette;
  bool behind_background;
};
void ppu_select_sprites(QVPpu* ppu, const QVContext* ctx);
// Marks the sprites fetched at pixel_x and returns the dots they cost; *next
// becomes the pixels to the next fetch still to come (UINT32_MAX for none).
uint32_t ppu_sprite_fetch_penalty(QVPpu* ppu, const QVContext* ctx, uint32_t* next);
// Pixels from pixel_x to the next fetch still to come; UINT32_MAX for none.
uint32_t ppu_pixels_to_sprite_fetch(const QVPpu* ppu);
// The dots that the fetches at pixel_x and beyond will cost.
uint32_t ppu_sprite_fetch_dots_left(const QVPpu* ppu, const QVContext* ctx, QVWindowRun window);
QVSpritePixel ppu_sprite_pixel(const QVPpu* ppu, const QVContext* ctx);

// The winning sprite pixel at every position of the current line, resolved to
// what it puts into the frame buffers. It holds within one call of ppu_tick:
// whatever writes OAM, VRAM, the palettes or the registers brings the PPU up to
// date first.
// What one colour index of a sprite puts into the frame buffers, with the
// sprite's priority bit.
struct QVSpriteColour {
  uint16_t rgb555;
  uint8_t value;
  uint8_t behind;
};

struct QVSpriteLine {
  uint8_t covered[QV_SCREEN_WIDTH / 8 + 1];  // bit x AND 7 of byte x >> 3: an opaque sprite pixel at x
  uint32_t covered_bytes;                    // bit b: byte b of covered is not 0
  // Where covered, the winner's colour: its rank times 4 plus its colour
  // index. Eight bytes are written at once, so the line has 8 to spare.
  uint8_t owner[QV_SCREEN_WIDTH + 8];
  QVSpriteColour colours[QV_MAX_LINE_SPRITES * 4];  // by owner
};

// Bit k: an opaque sprite pixel at x + k, for k 0-7 (x at most 159).
inline unsigned ppu_covered_from(const QVSpriteLine& line, unsigned x) {
  return ((line.covered[x >> 3] | line.covered[(x >> 3) + 1] << 8) >> (x & 7)) & 0xFF;
}
// False when no opaque sprite pixel lies on the line.
bool ppu_build_sprite_line(const QVPpu* ppu, const QVContext* ctx, QVSpriteLine* line);

// What a pixel puts into the shade and colour frame buffers.
struct QVFramePixel {
  uint8_t value;
  uint16_t rgb555;
};

// Outside true colour mode a sprite's palette is 0 or 1, so it indexes the
// palette RAM as it stands.
inline QVFramePixel ppu_sprite_frame_pixel(const QVPpu* ppu, QVColourSource source, const QVSpritePixel& sprite) {
  const uint8_t obp = sprite.palette == 1 ? ppu->obp1 : ppu->obp0;
  const bool true_colour = source == QVColourSource::true_colour;
  return {true_colour ? sprite.index : ppu_shade(obp, sprite.index),
          ppu_resolve_colour(ppu->obj_palette_ram, source, sprite.palette, sprite.index, obp)};
}

// Between two opaque pixels; the background index compared is the raw one.
inline bool ppu_background_wins(const QVPpu* ppu, uint8_t bg_attr, bool sprite_behind, bool true_colour) {
  if (!true_colour) return sprite_behind;
  return (ppu->lcdc & QV_LCDC_BG_ON) && ((bg_attr & QV_ATTR_PRIORITY) || sprite_behind);
}

// Pixel output at pixel_x of the current line.
void ppu_output_pixel(QVPpu* ppu, QVContext* ctx);
// Where a span of the current line starts: its screen position and, while the
// window is active, the window's column there.
struct QVSpanStart {
  unsigned x;
  uint8_t window_column;
};
inline QVSpanStart current_position(const QVPpu* ppu) { return {ppu->pixel_x, ppu->window_x}; }
// count pixels of the current line from `start` on, free of a window start and
// within the line, with the sprites of `sprites` (none when null) over them.
void ppu_render_span(QVPpu* ppu, QVContext* ctx, QVSpanStart start, uint32_t count, const QVSpriteLine* sprites);

// Palettes and frame buffers.
void ppu_reset_palettes(QVPpu* ppu, const QVContext* ctx);
void ppu_convert_to_rgb(QVPpu* ppu);
