// The LCD registers FF40-FF4B and the colour palette ports FF68-FF6B, and the
// switching of the LCD on and off.

#include "diagnostics/lcd_transitions.h"
#include "diagnostics/trace.h"
#include "ppu/ppu_internal.h"

namespace {

// Palette data reads are blocked while STAT shows mode 3.
uint8_t read_palette_data(const QVPpu* ppu, const uint8_t* ram, uint8_t index) {
  return ppu->visible_mode == QV_PPU_DRAWING ? 0xFF : ram[index & 0x3F];
}

// Palette data writes are dropped during mode 3; the index advances regardless.
void write_palette_data(const QVPpu* ppu, uint8_t* ram, uint8_t* index, uint8_t value) {
  if (ppu->mode != QV_PPU_DRAWING) ram[*index & 0x3F] = value;
  if (*index & 0x80) *index = static_cast<uint8_t>(((*index + 1) & 0x3F) | 0x80);
}

// The counters that both LCD switches clear.
void clear_lcd_counters(QVPpu* ppu) {
  ppu->ly = ppu->line = 0;
  ppu->mode = QV_PPU_HBLANK;
  ppu->visible_mode = ppu->irq_mode = QV_PPU_HBLANK;
  ppu->startup_phase = 0;
  ppu->mode_cycles = 0;
  ppu->mode3_dots = 172;
  ppu->hblank_dots = 204;
  ppu_clear_window_frame_state(ppu);
  ppu->frame_ready = 0;
}

void switch_lcd_on(QVPpu* ppu, QVContext* ctx, uint8_t old_lcdc) {
  clear_lcd_counters(ppu);
  ppu->startup_phase = 1;
  ppu->stat = static_cast<uint8_t>((ppu->stat & 0xF8) | (ppu->lyc == 0 ? QV_STAT_COINCIDENCE : 0));
  ppu_store_stat(ppu, ctx);
  check_stat_interrupt(ppu, ctx, "lcd-enable-lyc");
  vxrt_note_lcd_transition(ctx, true, old_lcdc, ppu->lcdc, ppu->ly, ppu->mode);
}

// No STAT evaluation: the line keeps its level while the LCD is off.
void switch_lcd_off(QVPpu* ppu, QVContext* ctx, uint8_t old_lcdc) {
  clear_lcd_counters(ppu);
  ppu->stat &= 0xFC;
  ppu_store_stat(ppu, ctx);
  vxrt_note_lcd_transition(ctx, false, old_lcdc, ppu->lcdc, ppu->ly, ppu->mode);
}

void write_lcdc(QVPpu* ppu, QVContext* ctx, uint8_t value) {
  const uint8_t old_lcdc = ppu->lcdc;
  ppu->lcdc = value;
  if (!((old_lcdc ^ value) & QV_LCDC_LCD_ON)) return;
  if (value & QV_LCDC_LCD_ON) {
    switch_lcd_on(ppu, ctx, old_lcdc);
  } else {
    switch_lcd_off(ppu, ctx, old_lcdc);
  }
}

// STAT and LYC writes take effect on the interrupt line at once.
void reevaluate_stat(QVPpu* ppu, QVContext* ctx, const char* reason) {
  if (!(ppu->lcdc & QV_LCDC_LCD_ON)) return;
  ppu_stat_refresh(ppu, ctx);
  check_stat_interrupt(ppu, ctx, reason);
}

void apply_write(QVPpu* ppu, QVContext* ctx, uint16_t address, uint8_t value) {
  switch (address) {
    case 0xFF40: write_lcdc(ppu, ctx, value); break;
    case 0xFF41:
      ppu->stat = static_cast<uint8_t>((ppu->stat & 0x07) | (value & 0x78));
      reevaluate_stat(ppu, ctx, "stat-write");
      break;
    case 0xFF42: ppu->scy = value; break;
    case 0xFF43: ppu->scx = value; break;
    case 0xFF45:
      ppu->lyc = value;
      reevaluate_stat(ppu, ctx, "lyc-write");
      break;
    case 0xFF46: ppu->dma = value; break;
    case 0xFF47: ppu->bgp = value; break;
    case 0xFF48: ppu->obp0 = value; break;
    case 0xFF49: ppu->obp1 = value; break;
    case 0xFF4A: ppu->wy = value; break;
    case 0xFF4B: ppu->wx = value; break;
    case 0xFF68: ppu->bgpi = value & 0xBF; break;
    case 0xFF69: write_palette_data(ppu, ppu->bg_palette_ram, &ppu->bgpi, value); break;
    case 0xFF6A: ppu->obpi = value & 0xBF; break;
    case 0xFF6B: write_palette_data(ppu, ppu->obj_palette_ram, &ppu->obpi, value); break;
    default: break;  // FF44 (LY) is read-only
  }
}

}  // namespace

uint8_t ppu_read_register(const QVPpu* ppu, uint16_t address) {
  switch (address) {
    case 0xFF40: return ppu->lcdc;
    case 0xFF41: return ppu->stat | 0x80;
    case 0xFF42: return ppu->scy;
    case 0xFF43: return ppu->scx;
    case 0xFF44: return ppu->ly;
    case 0xFF45: return ppu->lyc;
    case 0xFF46: return ppu->dma;
    case 0xFF47: return ppu->bgp;
    case 0xFF48: return ppu->obp0;
    case 0xFF49: return ppu->obp1;
    case 0xFF4A: return ppu->wy;
    case 0xFF4B: return ppu->wx;
    case 0xFF68: return ppu->bgpi | 0x40;
    case 0xFF69: return read_palette_data(ppu, ppu->bg_palette_ram, ppu->bgpi);
    case 0xFF6A: return ppu->obpi | 0x40;
    case 0xFF6B: return read_palette_data(ppu, ppu->obj_palette_ram, ppu->obpi);
    default: return 0xFF;
  }
}

// The I/O page copy of a register; a palette data port refreshes its index port.
void ppu_mirror_register(const QVPpu* ppu, QVContext* ctx, uint16_t address) {
  const uint16_t shown = address == 0xFF69 || address == 0xFF6B ? static_cast<uint16_t>(address - 1) : address;
  ctx->io[shown - 0xFF00] = ppu_read_register(ppu, shown);
}

void ppu_write_register(QVPpu* ppu, QVContext* ctx, uint16_t address, uint8_t value) {
  if (!ppu_is_register(address)) return;
  const uint8_t old_value = ppu_read_register(ppu, address);
  apply_write(ppu, ctx, address, value);
  if (!ctx) return;
  ppu_mirror_register(ppu, ctx, address);
  vxrt_log_ppu_register_write(ctx, address, old_value, ppu_read_register(ppu, address), ppu->ly,
                              static_cast<uint8_t>(ppu->mode));
}

void ppu_clear_frame_ready(QVPpu* ppu) { ppu->frame_ready = 0; }

const uint32_t* ppu_get_framebuffer(const QVPpu* ppu) { return ppu->rgb_framebuffer; }
