// The tick loop and the handlers of HBlank, VBlank and the OAM scan. Each
// handler moves to its next event within the budget and performs it on arrival,
// so a budget split over any number of calls gives the same result.

#include <algorithm>

#include "core/switches.h"
#include "ppu/ppu_internal.h"

namespace {

constexpr uint32_t kStartupDrawDot = 79;  // the first line after LCD on has no OAM scan
constexpr uint32_t kVisibleOamDot = 4;
constexpr uint32_t kEarlyOamDot = 3;
constexpr uint32_t kLine153LyResetDot = 4;
constexpr uint32_t kColourEarlyVblankOam = 4;

// Moves mode_cycles toward target within the budget; true once it is there.
bool advance_to(QVPpu* ppu, uint32_t* dots, uint32_t target) {
  if (ppu->mode_cycles < target) {
    const uint32_t step = std::min(target - ppu->mode_cycles, *dots);
    ppu->mode_cycles += step;
    *dots -= step;
  }
  return ppu->mode_cycles >= target;
}

void begin_drawing(QVPpu* ppu, QVContext* ctx, const char* reason) {
  ppu->mode = QV_PPU_DRAWING;
  ppu->irq_mode = QV_PPU_DRAWING;
  ppu_begin_dot_transfer(ppu, ctx);
  ppu_stat_refresh(ppu, ctx);
  check_stat_interrupt(ppu, ctx, reason);
}

void start_vblank(QVPpu* ppu, QVContext* ctx) {
  ppu->mode = QV_PPU_VBLANK;
  ppu->visible_mode = ppu->irq_mode = QV_PPU_VBLANK;
  ppu->vblank_oam_source = ppu_colour_model(ctx) ? 0 : 1;
  if (!ppu->frame_ready) {
    if (vxrt_rgb_framebuffer_enabled == 1) ppu_convert_to_rgb(ppu);
    ppu->frame_ready = 1;
    if (ctx) ctx->frame_done = 1;
  }
  ppu_request_interrupt(ctx, QV_IF_VBLANK);
  ppu_stat_refresh(ppu, ctx);
  check_stat_interrupt(ppu, ctx, "hblank->next");
  if (ppu->vblank_oam_source) {
    ppu->vblank_oam_source = 0;
    check_stat_interrupt(ppu, ctx, "vblank-oam-nqv-end");
  }
}

// LY and the OAM source move to the next line one dot before it begins.
void announce_next_line(QVPpu* ppu, QVContext* ctx) {
  ppu->ly = static_cast<uint8_t>(ppu->line + 1);
  update_stat_deferring_lyc_rise(ppu, ctx);
  ppu->irq_mode = QV_PPU_OAM_SCAN;
  check_stat_interrupt(ppu, ctx, "oam-irq-early");
}

void end_hblank(QVPpu* ppu, QVContext* ctx) {
  ppu->mode_cycles = 0;
  ppu->line += 1;
  ppu->ly = ppu->line;
  if (ppu->startup_phase == 3) {
    ppu->mode = QV_PPU_OAM_SCAN;
    ppu->visible_mode = ppu->irq_mode = QV_PPU_HBLANK;
    ppu->startup_phase = 0;
    update_stat_deferring_lyc_rise(ppu, ctx);
    check_stat_interrupt(ppu, ctx, "lcd-startup-line1");
  } else if (ppu->line < QV_FIRST_VBLANK_LINE) {
    ppu->mode = QV_PPU_OAM_SCAN;
    ppu->visible_mode = QV_PPU_HBLANK;
    if (ppu->irq_mode != QV_PPU_OAM_SCAN) ppu->irq_mode = QV_PPU_HBLANK;
    update_stat_deferring_lyc_rise(ppu, ctx);
    check_stat_interrupt(ppu, ctx, "hblank->next");
  } else {
    start_vblank(ppu, ctx);
  }
}

void run_hblank(QVPpu* ppu, QVContext* ctx, uint32_t* dots) {
  if (ppu->visible_mode == QV_PPU_DRAWING && ppu->mode_cycles == 0) {
    // STAT shows mode 3 for one more dot after a line without sprites.
    ppu->mode_cycles = 1;
    *dots -= 1;
    ppu->visible_mode = QV_PPU_HBLANK;
    ppu_stat_refresh(ppu, ctx);
    return;
  }
  if (ppu->startup_phase == 1) {
    if (!advance_to(ppu, dots, kStartupDrawDot)) return;
    ppu->visible_mode = QV_PPU_DRAWING;
    ppu->startup_phase = 2;
    begin_drawing(ppu, ctx, "lcd-startup-draw");
    return;
  }
  const uint32_t end = ppu->hblank_dots;
  if (ppu->startup_phase == 0 && ppu->line < QV_LAST_VISIBLE_LINE && end > 0 && ppu->mode_cycles < end - 1) {
    if (advance_to(ppu, dots, end - 1)) announce_next_line(ppu, ctx);
  } else if (ppu->line == QV_LAST_VISIBLE_LINE && ppu_colour_model(ctx) && end >= kColourEarlyVblankOam &&
             ppu->mode_cycles < end - kColourEarlyVblankOam) {
    if (advance_to(ppu, dots, end - kColourEarlyVblankOam)) {
      ppu->irq_mode = QV_PPU_OAM_SCAN;
      check_stat_interrupt(ppu, ctx, "vblank-oam-kqv-early");
    }
  } else if (advance_to(ppu, dots, end)) {
    end_hblank(ppu, ctx);
  }
}

void run_oam_scan(QVPpu* ppu, QVContext* ctx, uint32_t* dots) {
  if (ppu->visible_mode == QV_PPU_HBLANK && ppu->mode_cycles < kVisibleOamDot) {
    if (ppu->irq_mode != QV_PPU_OAM_SCAN && ppu->mode_cycles < kEarlyOamDot) {
      if (!advance_to(ppu, dots, kEarlyOamDot)) return;
      ppu->irq_mode = QV_PPU_OAM_SCAN;
      check_stat_interrupt(ppu, ctx, "oam-irq-early");
    } else if (advance_to(ppu, dots, kVisibleOamDot)) {
      // Also shows a coincidence held back at the line's start; no STAT check.
      ppu->visible_mode = QV_PPU_OAM_SCAN;
      ppu_stat_refresh(ppu, ctx);
    }
    return;
  }
  if (advance_to(ppu, dots, QV_OAM_SCAN_DOTS)) begin_drawing(ppu, ctx, "oam->draw");
}

void next_vblank_line(QVPpu* ppu, QVContext* ctx) {
  ppu->line += 1;
  ppu->ly = ppu->line;
  ppu->visible_mode = ppu->irq_mode = QV_PPU_VBLANK;
  ppu_stat_refresh(ppu, ctx);
  check_stat_interrupt(ppu, ctx, "vblank->next");
}

void start_frame(QVPpu* ppu, QVContext* ctx) {
  ppu->line = ppu->ly = 0;
  ppu_clear_window_frame_state(ppu);
  ppu->mode = QV_PPU_OAM_SCAN;
  ppu->visible_mode = ppu->irq_mode = QV_PPU_OAM_SCAN;
  ppu_stat_refresh(ppu, ctx);
  check_stat_interrupt(ppu, ctx, "vblank->next");
}

void run_vblank(QVPpu* ppu, QVContext* ctx, uint32_t* dots) {
  if (ppu->line == QV_LAST_LINE && ppu->mode_cycles < kLine153LyResetDot) {
    if (!advance_to(ppu, dots, kLine153LyResetDot)) return;
    ppu->ly = 0;
    ppu_stat_refresh(ppu, ctx);
    check_stat_interrupt(ppu, ctx, "ly153-dot4");
    return;
  }
  if (!advance_to(ppu, dots, QV_DOTS_PER_LINE)) return;
  ppu->mode_cycles = 0;
  if (ppu->line >= QV_LAST_LINE) {
    start_frame(ppu, ctx);
  } else {
    next_vblank_line(ppu, ctx);
  }
}

}  // namespace

void ppu_tick(QVPpu* ppu, QVContext* ctx, uint32_t dots) {
  if (dots == 0 || !(ppu->lcdc & QV_LCDC_LCD_ON)) return;
  while (dots > 0) {
    switch (ppu->mode) {
      case QV_PPU_HBLANK: run_hblank(ppu, ctx, &dots); break;
      case QV_PPU_VBLANK: run_vblank(ppu, ctx, &dots); break;
      case QV_PPU_OAM_SCAN: run_oam_scan(ppu, ctx, &dots); break;
      case QV_PPU_DRAWING: ppu_run_drawing(ppu, ctx, &dots); break;
      default: return;  // a mode that only a stored record can hold: the PPU stands still
    }
  }
}
