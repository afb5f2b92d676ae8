// Colour resolution per model, the palette RAM and frame buffer fills of a
// reset, and the once-per-frame conversion to 32-bit colour.

#include <algorithm>
#include <array>

#include "ppu/compat_colourisation.h"
#include "ppu/ppu_internal.h"

namespace {

// The monochrome model's shades 0-3, wherever no palette RAM applies.
constexpr uint16_t nqv_palette_rgb555[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};

constexpr uint16_t kWhite555 = 0x7FFF;
constexpr uint32_t kWhiteArgb = 0xFFFFFFFF;
constexpr uint16_t kMonochromeFill555 = 0x67DC;
constexpr uint32_t kMonochromeFillArgb = 0xFFE0F8D0;  // a constant of its own, not the conversion of 0x67DC

uint16_t palette_word(const uint8_t* ram, uint8_t palette, uint8_t colour) {
  const unsigned at = (palette & 7u) * 8 + (colour & 3u) * 2;
  return static_cast<uint16_t>(ram[at] | ram[at + 1] << 8);
}

void fill_frame(QVPpu* ppu, uint16_t colour, uint32_t argb) {
  std::fill(std::begin(ppu->framebuffer), std::end(ppu->framebuffer), uint8_t{0});
  std::fill(std::begin(ppu->color_framebuffer), std::end(ppu->color_framebuffer), colour);
  std::fill(std::begin(ppu->rgb_framebuffer), std::end(ppu->rgb_framebuffer), argb);
}

// 5-bit channel to 8 bits, truncating: c x 255 / 31.
constexpr std::array<uint32_t, 32> kChannel = [] {
  std::array<uint32_t, 32> table{};
  for (uint32_t c = 0; c < 32; ++c) table[c] = c * 255 / 31;
  return table;
}();

uint32_t to_argb(uint16_t colour) {
  return 0xFF000000u | kChannel[colour & 0x1F] << 16 | kChannel[(colour >> 5) & 0x1F] << 8 |
         kChannel[(colour >> 10) & 0x1F];
}

}  // namespace

uint16_t resolve_bg_color(const QVPpu* ppu, const QVContext* ctx, uint8_t palette, uint8_t index, uint8_t bgp) {
  if (ppu_true_colour(ctx)) return palette_word(ppu->bg_palette_ram, palette, index);
  const uint8_t shade = ppu_shade(bgp, index & 3);
  if (ppu_compatibility(ctx)) return palette_word(ppu->bg_palette_ram, 0, shade);
  return nqv_palette_rgb555[shade];
}

uint16_t resolve_obj_color(const QVPpu* ppu, const QVContext* ctx, uint8_t palette, uint8_t index, uint8_t obp) {
  if (ppu_true_colour(ctx)) return palette_word(ppu->obj_palette_ram, palette, index);
  const uint8_t shade = ppu_shade(obp, index & 3);
  if (ppu_compatibility(ctx)) return palette_word(ppu->obj_palette_ram, palette & 1, shade);
  return nqv_palette_rgb555[shade];
}

void ppu_reset_palettes(QVPpu* ppu, const QVContext* ctx) {
  if (ppu_true_colour(ctx)) {
    for (size_t at = 0; at < sizeof(ppu->bg_palette_ram); at += 2) {
      ppu->bg_palette_ram[at] = ppu->obj_palette_ram[at] = 0xFF;
      ppu->bg_palette_ram[at + 1] = ppu->obj_palette_ram[at + 1] = 0x7F;
    }
    fill_frame(ppu, kWhite555, kWhiteArgb);
    return;
  }
  std::fill(std::begin(ppu->bg_palette_ram), std::end(ppu->bg_palette_ram), uint8_t{0});
  std::fill(std::begin(ppu->obj_palette_ram), std::end(ppu->obj_palette_ram), uint8_t{0});
  if (ppu_compatibility(ctx)) {
    const QVCompatTables* tables = &compat_system_tables;
    compat_load_palettes(ppu, tables, compat_palette_id(tables, ctx->rom, ctx->rom_size));
  }
  fill_frame(ppu, kMonochromeFill555, kMonochromeFillArgb);
}

void ppu_convert_to_rgb(QVPpu* ppu) {
  for (int i = 0; i < QV_SCREEN_PIXELS; i += 4) {
    for (int k = 0; k < 4; ++k) ppu->rgb_framebuffer[i + k] = to_argb(ppu->color_framebuffer[i + k]);
  }
}
