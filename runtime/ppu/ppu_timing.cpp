// The tick loop and the handlers of HBlank, VBlank and the OAM scan. The loop
// moves to the next event within the budget and performs it on arrival, so a
// budget split over any number of calls gives the same result.

#include <algorithm>

#include "core/switches.h"
#include "core/write_record.h"
#include "diagnostics/trace.h"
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
    if (vxrt_rgb_framebuffer_enabled == 1) {
      ppu_convert_to_rgb(ppu);
      qv_note_write(ctx, QVRecordedArea::frame, 0, QV_SCREEN_PIXELS);
    }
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

// The handlers of HBlank, VBlank and the OAM scan, as their next event: the
// dot of the mode at which it falls and what happens there. One definition
// serves both the tick loop and the time base's question of when the PPU next
// does anything but count dots.
enum class Event : uint8_t {
  show_hblank,       // STAT stops showing mode 3 one dot into HBlank
  startup_drawing,   // the first line after LCD on starts drawing without an OAM scan
  announce_line,     // LY and the OAM source move one dot before the line ends
  colour_early_oam,  // the colour model's OAM source before VBlank
  end_hblank,
  reset_ly,          // LY reads 0 from dot 4 of line 153
  end_vblank_line,
  early_oam,  // the OAM source of a line that HBlank did not announce
  show_oam,
  begin_drawing,
};

// After these only STAT shows another mode, which nothing outside the PPU sees
// without bringing the PPU up to date first.
bool shows_mode_only(Event event) { return event == Event::show_hblank || event == Event::show_oam; }

struct NextEvent {
  uint32_t dot;
  Event event;
};

// Where in its mode the PPU stands: the mode STAT shows and the dots spent.
struct Position {
  uint8_t visible_mode;
  uint32_t mode_cycles;
};

NextEvent hblank_event(const QVPpu* ppu, const QVContext* ctx, Position at) {
  if (at.visible_mode == QV_PPU_DRAWING && at.mode_cycles == 0) return {1, Event::show_hblank};
  if (ppu->startup_phase == 1) return {kStartupDrawDot, Event::startup_drawing};
  const uint32_t end = ppu->hblank_dots;
  if (ppu->startup_phase == 0 && ppu->line < QV_LAST_VISIBLE_LINE && end > 0 && at.mode_cycles < end - 1) {
    return {end - 1, Event::announce_line};
  }
  if (ppu->line == QV_LAST_VISIBLE_LINE && ppu_colour_model(ctx) && end >= kColourEarlyVblankOam &&
      at.mode_cycles < end - kColourEarlyVblankOam) {
    return {end - kColourEarlyVblankOam, Event::colour_early_oam};
  }
  return {end, Event::end_hblank};
}

NextEvent vblank_event(const QVPpu* ppu, Position at) {
  if (ppu->line == QV_LAST_LINE && at.mode_cycles < kLine153LyResetDot) return {kLine153LyResetDot, Event::reset_ly};
  return {QV_DOTS_PER_LINE, Event::end_vblank_line};
}

NextEvent oam_scan_event(const QVPpu* ppu, Position at) {
  if (at.visible_mode == QV_PPU_HBLANK && at.mode_cycles < kVisibleOamDot) {
    if (ppu->irq_mode != QV_PPU_OAM_SCAN && at.mode_cycles < kEarlyOamDot) return {kEarlyOamDot, Event::early_oam};
    return {kVisibleOamDot, Event::show_oam};
  }
  return {QV_OAM_SCAN_DOTS, Event::begin_drawing};
}

// Modes 0-2 only; mode 3 runs dot by dot in ppu_run_drawing.
NextEvent next_event(const QVPpu* ppu, const QVContext* ctx, Position at) {
  switch (ppu->mode) {
    case QV_PPU_HBLANK: return hblank_event(ppu, ctx, at);
    case QV_PPU_VBLANK: return vblank_event(ppu, at);
    default: return oam_scan_event(ppu, at);
  }
}

Position position(const QVPpu* ppu) { return {ppu->visible_mode, ppu->mode_cycles}; }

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

void perform(QVPpu* ppu, QVContext* ctx, Event event) {
  switch (event) {
    case Event::show_hblank:
      ppu->visible_mode = QV_PPU_HBLANK;
      ppu_stat_refresh(ppu, ctx);
      break;
    case Event::startup_drawing:
      ppu->visible_mode = QV_PPU_DRAWING;
      ppu->startup_phase = 2;
      begin_drawing(ppu, ctx, "lcd-startup-draw");
      break;
    case Event::announce_line: announce_next_line(ppu, ctx); break;
    case Event::colour_early_oam:
      ppu->irq_mode = QV_PPU_OAM_SCAN;
      check_stat_interrupt(ppu, ctx, "vblank-oam-kqv-early");
      break;
    case Event::end_hblank: end_hblank(ppu, ctx); break;
    case Event::reset_ly:
      ppu->ly = 0;
      ppu_stat_refresh(ppu, ctx);
      check_stat_interrupt(ppu, ctx, "ly153-dot4");
      break;
    case Event::end_vblank_line:
      ppu->mode_cycles = 0;
      if (ppu->line >= QV_LAST_LINE) {
        start_frame(ppu, ctx);
      } else {
        next_vblank_line(ppu, ctx);
      }
      break;
    case Event::early_oam:
      ppu->irq_mode = QV_PPU_OAM_SCAN;
      check_stat_interrupt(ppu, ctx, "oam-irq-early");
      break;
    case Event::show_oam:
      // Also shows a coincidence held back at the line's start; no STAT check.
      ppu->visible_mode = QV_PPU_OAM_SCAN;
      ppu_stat_refresh(ppu, ctx);
      break;
    case Event::begin_drawing: begin_drawing(ppu, ctx, "oam->draw"); break;
  }
}

}  // namespace

void ppu_tick(QVPpu* ppu, QVContext* ctx, uint32_t dots) {
  if (dots == 0 || !(ppu->lcdc & QV_LCDC_LCD_ON)) return;
  while (dots > 0) {
    if (ppu->mode == QV_PPU_DRAWING) {
      ppu_run_drawing(ppu, ctx, &dots);
      continue;
    }
    if (ppu->mode > QV_PPU_DRAWING) return;  // a mode that only a stored record can hold: the PPU stands still
    const NextEvent next = next_event(ppu, ctx, position(ppu));
    if (advance_to(ppu, &dots, next.dot)) perform(ppu, ctx, next.event);
  }
}

uint32_t ppu_dots_to_next_event(const QVPpu* ppu, const QVContext* ctx) {
  if (!(ppu->lcdc & QV_LCDC_LCD_ON) || ppu->mode > QV_PPU_DRAWING) return QV_PPU_NO_EVENT;
  if (ppu->mode == QV_PPU_DRAWING) return ppu_drawing_dots_to_next_event(ppu);
  Position at = position(ppu);
  NextEvent next = next_event(ppu, ctx, at);
  if (shows_mode_only(next.event)) {
    // The mode shown changes there, and the event after it is the one to find.
    const uint32_t shown = next.event == Event::show_hblank ? QV_PPU_HBLANK : QV_PPU_OAM_SCAN;
    at = {static_cast<uint8_t>(shown), std::max(at.mode_cycles, next.dot)};
    next = next_event(ppu, ctx, at);
  }
  return next.dot > ppu->mode_cycles ? next.dot - ppu->mode_cycles : 1;
}

uint32_t ppu_dots_to_vblank(const QVPpu* ppu) {
  uint32_t dot = ppu->mode_cycles;
  if (ppu->mode == QV_PPU_HBLANK) dot += ppu->mode3_dots + QV_OAM_SCAN_DOTS;
  if (ppu->mode == QV_PPU_DRAWING) dot += QV_OAM_SCAN_DOTS;
  if (dot >= QV_DOTS_PER_LINE || ppu->line > QV_LAST_LINE) return QV_PPU_NO_EVENT;
  const uint32_t lines = ppu->line < QV_FIRST_VBLANK_LINE ? QV_FIRST_VBLANK_LINE - ppu->line
                                                          : QV_FIRST_VBLANK_LINE + QV_LAST_LINE + 1 - ppu->line;
  return lines * QV_DOTS_PER_LINE - dot;
}

uint32_t ppu_dots_to_next_outside_event(const QVPpu* ppu, const QVContext* ctx) {
  const bool drawing = (ppu->lcdc & QV_LCDC_LCD_ON) && ppu->mode == QV_PPU_DRAWING;
  const uint32_t next = drawing ? ppu_drawing_dots_left(ppu, ctx) : ppu_dots_to_next_event(ppu, ctx);
  const bool stat_sources = ppu_stat_enables(ppu) != 0;
  const bool hblank_hdma = ctx && ctx->hdma.hblank_mode;
  if (next == QV_PPU_NO_EVENT || stat_sources || hblank_hdma || ppu->startup_phase != 0 || vxrt_ppu_trace_open(ctx)) {
    return next;
  }
  const uint32_t to_vblank = ppu_dots_to_vblank(ppu);
  return to_vblank == QV_PPU_NO_EVENT ? next : std::max(next, to_vblank);
}
