// Colour resolution per model, the palette RAM and frame buffer fills of a
// reset, and the once-per-frame conversion to 32-bit colour.

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/write_record.h"
#include "ppu/compat_colourisation.h"
#include "ppu/ppu_internal.h"

// The monochrome model's shades 0-3, wherever no palette RAM applies.
const uint16_t nqv_palette_rgb555[4] = {0x67DC, 0x32EE, 0x2A66, 0x0841};

namespace {

constexpr uint16_t kWhite555 = 0x7FFF;
constexpr uint32_t kWhiteArgb = 0xFFFFFFFF;
constexpr uint16_t kMonochromeFill555 = 0x67DC;
constexpr uint32_t kMonochromeFillArgb = 0xFFE0F8D0;  // a constant of its own, not the conversion of 0x67DC

void fill_frame(QVPpu* ppu, const QVContext* ctx, uint16_t colour, uint32_t argb) {
  qv_note_write(ctx, QVRecordedArea::frame, 0, QV_SCREEN_PIXELS);
  std::fill(std::begin(ppu->framebuffer), std::end(ppu->framebuffer), uint8_t{0});
  std::fill(std::begin(ppu->color_framebuffer), std::end(ppu->color_framebuffer), colour);
  std::fill(std::begin(ppu->rgb_framebuffer), std::end(ppu->rgb_framebuffer), argb);
}

// A 5-bit channel c to 8 bits, c x 255 / 31 truncated, is c x 1053 >> 7; both
// 31 x 1053 and 31 x 2 x 1053 fit in 16 bits, so the conversion runs in 16-bit
// lanes, which the baseline instruction set multiplies.
constexpr unsigned kExpansionFactor = 1053;

constexpr bool expansion_is_exact() {
  for (unsigned c = 0; c < 32; ++c) {
    if ((c * kExpansionFactor) >> 7 != c * 255 / 31) return false;
  }
  return 31 * 2 * kExpansionFactor <= 0xFFFF;
}
static_assert(expansion_is_exact());

// Eight RGB555 words, or eight 16-bit halves of ARGB words.
using QVWordLanes = uint16_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(QVWordLanes) / sizeof(uint16_t);
static_assert(QV_SCREEN_PIXELS % kLanes == 0);
static_assert(std::endian::native == std::endian::little, "an ARGB word is stored as its low half, then its high half");

}  // namespace

uint16_t resolve_bg_color(const QVPpu* ppu, const QVContext* ctx, uint8_t palette, uint8_t index, uint8_t bgp) {
  const QVColourSource source = ppu_colour_source(ctx);
  const uint8_t used = source == QVColourSource::true_colour ? palette : 0;
  return ppu_resolve_colour(ppu->bg_palette_ram, source, used, index & 3, bgp);
}

uint16_t resolve_obj_color(const QVPpu* ppu, const QVContext* ctx, uint8_t palette, uint8_t index, uint8_t obp) {
  const QVColourSource source = ppu_colour_source(ctx);
  const uint8_t used = source == QVColourSource::true_colour ? palette : palette & 1;
  return ppu_resolve_colour(ppu->obj_palette_ram, source, used, index & 3, obp);
}

void ppu_reset_palettes(QVPpu* ppu, const QVContext* ctx) {
  const QVColourSource source = ppu_colour_source(ctx);
  if (source == QVColourSource::true_colour) {
    for (size_t at = 0; at < sizeof(ppu->bg_palette_ram); at += 2) {
      ppu->bg_palette_ram[at] = ppu->obj_palette_ram[at] = 0xFF;
      ppu->bg_palette_ram[at + 1] = ppu->obj_palette_ram[at + 1] = 0x7F;
    }
    fill_frame(ppu, ctx, kWhite555, kWhiteArgb);
    return;
  }
  std::fill(std::begin(ppu->bg_palette_ram), std::end(ppu->bg_palette_ram), uint8_t{0});
  std::fill(std::begin(ppu->obj_palette_ram), std::end(ppu->obj_palette_ram), uint8_t{0});
  if (source == QVColourSource::compatibility) {
    const QVCompatTables* tables = &compat_system_tables;
    compat_load_palettes(ppu, tables, compat_palette_id(tables, ctx->rom, ctx->rom_size));
  }
  fill_frame(ppu, ctx, kMonochromeFill555, kMonochromeFillArgb);
}

// Eight pixels a step: blue and green (already shifted into the high byte,
// (g x 2 x 1053) AND 0xFF00 being (g x 1053 >> 7) << 8) make the low halves of
// the ARGB words, red and the opaque alpha the high halves, interleaved.
void ppu_convert_to_rgb(QVPpu* ppu) {
  for (int i = 0; i < QV_SCREEN_PIXELS; i += kLanes) {
    QVWordLanes c;
    std::memcpy(&c, &ppu->color_framebuffer[i], sizeof c);
    const QVWordLanes blue = ((c >> 10) & 0x1F) * kExpansionFactor >> 7;
    const QVWordLanes green_high = ((c >> 5) & 0x1F) * (2 * kExpansionFactor) & 0xFF00;
    const QVWordLanes alpha_red = (((c & 0x1F) * kExpansionFactor) >> 7) | 0xFF00;
    const QVWordLanes low = blue | green_high;
    const QVWordLanes first = __builtin_shufflevector(low, alpha_red, 0, 8, 1, 9, 2, 10, 3, 11);
    const QVWordLanes second = __builtin_shufflevector(low, alpha_red, 4, 12, 5, 13, 6, 14, 7, 15);
    std::memcpy(&ppu->rgb_framebuffer[i], &first, sizeof first);
    std::memcpy(&ppu->rgb_framebuffer[i + kLanes / 2], &second, sizeof second);
  }
}
