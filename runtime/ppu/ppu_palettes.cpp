// Colour resolution per model, the palette RAM and frame buffer fills of a
// reset, and the once-per-frame conversion to 32-bit colour.

#include <algorithm>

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

// A 5-bit channel to 8 bits, c x 255 / 31 truncated, as a multiply and shift
// in 16 bits (31 x 1053 fits), so that the conversion loop vectorises with the
// baseline instruction set's 16-bit multiplies.
constexpr uint16_t expand_channel(uint16_t c) { return static_cast<uint16_t>(static_cast<uint16_t>(c * 1053u) >> 7); }

constexpr bool expansion_is_exact() {
  for (uint16_t c = 0; c < 32; ++c) {
    if (expand_channel(c) != c * 255 / 31) return false;
  }
  return true;
}
static_assert(expansion_is_exact());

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

void ppu_convert_to_rgb(QVPpu* ppu) {
  for (int i = 0; i < QV_SCREEN_PIXELS; ++i) {
    const uint16_t c = ppu->color_framebuffer[i];
    const uint32_t red = expand_channel(c & 0x1F);
    const uint32_t green = expand_channel((c >> 5) & 0x1F);
    const uint32_t blue = expand_channel((c >> 10) & 0x1F);
    ppu->rgb_framebuffer[i] = 0xFF000000u | red << 16 | green << 8 | blue;
  }
}
