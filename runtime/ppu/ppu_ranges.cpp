// The ranges of a stored PPU record, as the PPU keeps its own.

#include "ppu/ppu.h"

namespace {

// Tests a PPU record without changing it: the mode, both line counters, the pixel position, the
// sprite selection and the window flags must all pass.
bool is_flag(uint8_t value) { return value <= 1; }

bool lines_in_range(const QVPpu* ppu) {
  // The OAM scan and drawing run only on visible lines; HBlank and VBlank get the wider limit.
  const uint8_t last = ppu->mode >= QV_PPU_OAM_SCAN ? QV_LAST_VISIBLE_LINE : QV_LAST_LINE;
  return ppu->line <= last && ppu->ly <= last;
}

bool sprites_in_range(const QVPpu* ppu) {
  if (ppu->sprite_count > QV_MAX_LINE_SPRITES) return false;
  if (ppu->sprite_height != QV_SPRITE_HEIGHT && ppu->sprite_height != QV_TALL_SPRITE_HEIGHT) return false;
  // Slots past sprite_count are tested too, so a bad index there also fails.
  for (const uint8_t entry : ppu->sprite_oam_index) {
    if (entry >= QV_OAM_ENTRIES) return false;
  }
  return true;
}

bool window_flags_in_range(const QVPpu* ppu) {
  return is_flag(ppu->window_triggered) && is_flag(ppu->window_y_matched) && is_flag(ppu->window_active) &&
         is_flag(ppu->window_used);
}

}  // namespace

bool ppu_record_in_range(const QVPpu* ppu) {
  return ppu->mode <= QV_PPU_DRAWING && lines_in_range(ppu) && ppu->pixel_x <= QV_SCREEN_WIDTH &&
         sprites_in_range(ppu) && window_flags_in_range(ppu);
}
