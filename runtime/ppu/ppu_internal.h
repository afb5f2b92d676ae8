#pragma once
// Constants and helpers shared by the PPU's source files.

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
// ppu_dots_to_next_event during mode 3.
uint32_t ppu_drawing_dots_to_next_event(const QVPpu* ppu);

// Sprites of the current line.
struct QVSpritePixel {
  uint8_t index;  // 0: no opaque sprite covers the pixel
  uint8_t palette;
  bool behind_background;
};
void ppu_select_sprites(QVPpu* ppu, const QVContext* ctx);
uint32_t ppu_sprite_fetch_penalty(QVPpu* ppu, const QVContext* ctx);
QVSpritePixel ppu_sprite_pixel(const QVPpu* ppu, const QVContext* ctx);

// Pixel output at pixel_x of the current line.
void ppu_output_pixel(QVPpu* ppu, QVContext* ctx);

// Palettes and frame buffers.
void ppu_reset_palettes(QVPpu* ppu, const QVContext* ctx);
void ppu_convert_to_rgb(QVPpu* ppu);
