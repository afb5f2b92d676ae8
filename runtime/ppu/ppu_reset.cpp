// The PPU's post-boot state: VBlank of line 145, 4 dots in, with the LCD on.

#include <cstring>

#include "ppu/ppu_internal.h"

namespace {

// Puts the PPU into its starting state. ppu_init zeroes the whole record and then resets it
// without a context, so no I/O page is written; ppu_reset alone does not zero it first. Registers
// are set before the line latch copies them, and the I/O page is mirrored last, from the finished
// values.
void reset_registers(QVPpu* ppu, const QVContext* ctx) {
  ppu->lcdc = 0x91;
  // The low bits show mode 1, VBlank, and the coincidence bit is clear because LY 145 differs from
  // LYC 0.
  ppu->stat = 0x81;  // bit 7 stays until the first STAT write
  ppu->scy = ppu->scx = 0;
  ppu->ly = ppu->line = 0x91;
  ppu->lyc = 0;
  ppu->dma = ppu_colour_model(ctx) ? 0x00 : 0xFF;
  ppu->bgp = 0xFC;
  ppu->obp0 = ppu->obp1 = 0xFF;
  ppu->wy = ppu->wx = 0;
  ppu->bgpi = ppu->obpi = 0xC0;
  ppu->opri = ppu_true_colour(ctx) ? 0 : 1;
}

void reset_timing(QVPpu* ppu) {
  // From a low line, the next check that finds an enabled source active counts as a rising edge.
  ppu->stat_irq_state = 0;
  ppu->mode = QV_PPU_VBLANK;
  ppu->visible_mode = ppu->irq_mode = QV_PPU_VBLANK;
  ppu->vblank_oam_source = 0;
  ppu->startup_phase = 0;
  ppu->mode_cycles = 4;
  ppu->mode3_dots = 172;
  ppu->hblank_dots = 204;
  ppu->pixel_x = 0;
  ppu->fetch_delay = ppu->stall_dots = 0;
  ppu->sprite_count = 0;
  ppu->sprite_height = 8;
  ppu->sprites_fetched = 0;
  ppu->penalty_tiles = 0;
  ppu_clear_window_frame_state(ppu);
  ppu->window_x = 0;
  ppu->frame_ready = 0;
}

void write_io_page(const QVPpu* ppu, QVContext* ctx) {
  for (uint16_t address = 0xFF40; address <= 0xFF4B; ++address) ppu_mirror_register(ppu, ctx, address);
  ppu_mirror_register(ppu, ctx, 0xFF68);
  ppu_mirror_register(ppu, ctx, 0xFF6A);
  // Only bit 0 carries opri; the others read as 1.
  ctx->io[QV_IO_OPRI] = ppu->opri | 0xFE;
}

}  // namespace

void ppu_clear_window_frame_state(QVPpu* ppu) {
  ppu->window_line = 0;
  ppu->window_triggered = 0;
  ppu->window_y_matched = 0;
  ppu->window_active = 0;
  ppu->window_used = 0;
}

void ppu_latch_line_registers(QVPpu* ppu) {
  const uint8_t latch[8] = {ppu->lcdc, ppu->scy, ppu->scx, ppu->bgp, ppu->obp0, ppu->obp1, ppu->wy, ppu->wx};
  std::memcpy(ppu->line_latch, latch, sizeof(latch));
}

void ppu_init(QVPpu* ppu) {
  std::memset(ppu, 0, sizeof(*ppu));
  ppu_reset(ppu, nullptr);
}

void ppu_reset(QVPpu* ppu, QVContext* ctx) {
  reset_registers(ppu, ctx);
  ppu_latch_line_registers(ppu);
  reset_timing(ppu);
  ppu_reset_palettes(ppu, ctx);
  if (ctx) write_io_page(ppu, ctx);
}
