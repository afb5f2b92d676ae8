// Mode 3: the line's set-up, its dots (fetch delay, window start, sprite fetch
// stalls, pixels), the spans of pixels up to the window start or the line's
// end (sprite fetches charged on the way), and its end.

#include <algorithm>

#include "devices/hdma.h"
#include "diagnostics/trace.h"
#include "ppu/ppu_internal.h"
#include "ppu/ppu_trace.h"

namespace {

constexpr uint16_t kLineBudget = 376;         // mode 3 plus HBlank on an ordinary line
constexpr uint16_t kStartupLineBudget = 373;  // the same on the first line after LCD on
constexpr uint32_t kVisibleDrawingDot = 3;

void show_drawing_mode(QVPpu* ppu, QVContext* ctx) {
  if (ppu->mode_cycles < kVisibleDrawingDot || ppu->visible_mode == QV_PPU_DRAWING) return;
  ppu->visible_mode = QV_PPU_DRAWING;
  ppu_stat_refresh(ppu, ctx);
}

// Every window start condition but the position.
inline bool window_may_start(const QVPpu* ppu, const QVContext* ctx) {
  if (ppu->window_active || !ppu->window_y_matched || !(ppu->lcdc & QV_LCDC_WINDOW_ON) || ppu->wx > 166) return false;
  return ppu_true_colour(ctx) || (ppu->lcdc & QV_LCDC_BG_ON);
}

unsigned window_start_x(const QVPpu* ppu) { return std::max<unsigned>(ppu->wx, 7) - 7; }
uint8_t window_start_column(const QVPpu* ppu) { return ppu->wx < 7 ? static_cast<uint8_t>(7 - ppu->wx) : 0; }
uint8_t window_start_stall(const QVPpu* ppu) { return ppu->wx == 0 && (ppu->scx & 7) ? 4 : 5; }

void start_window(QVPpu* ppu) {
  ppu->window_active = ppu->window_used = ppu->window_triggered = 1;
  ppu->window_x = window_start_column(ppu);
  ppu->stall_dots = window_start_stall(ppu);
}

// The window on the rest of the line: active now, starting at a pixel still to
// come, or not at all.
QVWindowRun window_run(const QVPpu* ppu, const QVContext* ctx) {
  if (ppu->window_active) return {ppu->pixel_x, ppu->window_x};
  if (window_may_start(ppu, ctx) && window_start_x(ppu) >= ppu->pixel_x) {
    return {window_start_x(ppu), window_start_column(ppu)};
  }
  return {QV_SCREEN_WIDTH, 0};
}

// Out of line, so that the untraced end of a line saves no registers for it.
[[gnu::noinline]] void log_line(QVPpu* ppu, QVContext* ctx) {
  if (ppu->line == 0) vxrt_log_oam_snapshot(ctx, "scanline-0");
  vxrt_log_ppu_scanline(ctx, ppu->ly, static_cast<uint8_t>(ppu->mode), ppu->lcdc, ppu->stat, ppu->scx, ppu->scy,
                        ppu->wx, ppu->wy, ppu->bgp, ppu->obp0, ppu->obp1, ppu->window_line, ppu->window_triggered);
}

void end_drawing(QVPpu* ppu, QVContext* ctx) {
  ppu->mode3_dots = static_cast<uint16_t>(ppu->mode_cycles);
  const uint16_t budget = ppu->startup_phase == 2 ? kStartupLineBudget : kLineBudget;
  ppu->hblank_dots = ppu->mode3_dots >= budget ? 0 : static_cast<uint16_t>(budget - ppu->mode3_dots);
  if (ppu->startup_phase == 2) ppu->startup_phase = 3;
  if (ppu->window_used) ppu->window_line += 1;
  if (vxrt_ppu_trace_open(ctx)) log_line(ppu, ctx);
  ppu->mode = QV_PPU_HBLANK;
  // Without sprites STAT keeps showing mode 3 for one more dot.
  if (ppu->sprite_count > 0) ppu->visible_mode = QV_PPU_HBLANK;
  ppu->irq_mode = QV_PPU_HBLANK;
  ppu->mode_cycles = 0;
  ppu_stat_refresh(ppu, ctx);
  check_stat_interrupt(ppu, ctx, "draw->hblank");
  if (ctx) vxrt_hdma_hblank(ctx);
}

void advance_pixels(QVPpu* ppu, QVContext* ctx, uint32_t count) {
  ppu->pixel_x = static_cast<uint16_t>(ppu->pixel_x + count);
  if (ppu->window_active) ppu->window_x = static_cast<uint8_t>(ppu->window_x + count);
  if (ppu->pixel_x >= QV_SCREEN_WIDTH) end_drawing(ppu, ctx);
}

// The fetch delay, then the stall, pass in one step: those dots do nothing else.
void wait_dots(QVPpu* ppu, QVContext* ctx, uint32_t* dots) {
  uint8_t* wait = ppu->fetch_delay ? &ppu->fetch_delay : &ppu->stall_dots;
  const auto step = static_cast<uint8_t>(std::min<uint32_t>(*wait, *dots));
  *wait = static_cast<uint8_t>(*wait - step);
  ppu->mode_cycles += step;
  *dots -= step;
  show_drawing_mode(ppu, ctx);
}

// A dot after the waits: the window start, a sprite fetch stall or one pixel.
void draw_dot(QVPpu* ppu, QVContext* ctx) {
  ppu->mode_cycles += 1;
  show_drawing_mode(ppu, ctx);
  if (window_may_start(ppu, ctx) && ppu->pixel_x == window_start_x(ppu)) {
    start_window(ppu);
    return;
  }
  uint32_t next_fetch = 0;
  const uint32_t penalty = ppu_sprite_fetch_penalty(ppu, ctx, &next_fetch);
  if (penalty > 0) {
    ppu->stall_dots = static_cast<uint8_t>(penalty - 1);
    return;
  }
  ppu_output_pixel(ppu, ctx);
  advance_pixels(ppu, ctx, 1);
}

// Pixels that may be drawn as one span from here, whatever the budget: up to
// the end of the line and the window start, which takes a single dot. 0 means
// the single-dot path, which also runs while the PPU trace is open.
uint32_t span_limit(const QVPpu* ppu, const QVContext* ctx) {
  if (ppu->visible_mode != QV_PPU_DRAWING || ppu->pixel_x >= QV_SCREEN_WIDTH || vxrt_ppu_trace_open(ctx)) return 0;
  uint32_t limit = QV_SCREEN_WIDTH - ppu->pixel_x;
  if (window_may_start(ppu, ctx) && ppu->pixel_x <= window_start_x(ppu)) {
    limit = std::min<uint32_t>(limit, window_start_x(ppu) - ppu->pixel_x);
  }
  return limit;
}

// count pixels passed a dot each, the line left for its end to take.
void pass_pixels(QVPpu* ppu, uint32_t* dots, uint32_t count) {
  ppu->pixel_x = static_cast<uint16_t>(ppu->pixel_x + count);
  if (ppu->window_active) ppu->window_x = static_cast<uint8_t>(ppu->window_x + count);
  ppu->mode_cycles += count;
  *dots -= count;
}

// The sprite fetches at pixel_x, charged as the single dots charge them: their
// first dot, then a stall, of which what the budget leaves stays to wait.
// Returns the pixels to the next fetch.
uint32_t take_sprite_fetch(QVPpu* ppu, QVContext* ctx, uint32_t* dots) {
  uint32_t next = 0;
  const uint32_t penalty = ppu_sprite_fetch_penalty(ppu, ctx, &next);
  const uint32_t taken = std::min(penalty, *dots);
  ppu->mode_cycles += taken;
  *dots -= taken;
  ppu->stall_dots = static_cast<uint8_t>(penalty - taken);
  return next;
}

// Passes the pixels of one span within the budget, across the sprite fetches
// among them, and returns them: it ends at the limit, with the budget, or at a
// fetch stall the budget does not cover.
uint32_t pass_span(QVPpu* ppu, QVContext* ctx, uint32_t* dots, uint32_t limit) {
  uint32_t pixels = 0;
  uint32_t to_fetch = ppu->sprite_count > 0 ? ppu_pixels_to_sprite_fetch(ppu) : UINT32_MAX;
  for (;;) {
    const uint32_t step = std::min({to_fetch, limit - pixels, *dots});
    pass_pixels(ppu, dots, step);
    pixels += step;
    if (step != to_fetch || pixels == limit || *dots == 0) return pixels;
    to_fetch = take_sprite_fetch(ppu, ctx, dots);
    if (ppu->stall_dots) return pixels;
  }
}

}  // namespace

void ppu_begin_dot_transfer(QVPpu* ppu, QVContext* ctx) {
  ppu_latch_line_registers(ppu);
  ppu->sprite_height = ppu->lcdc & QV_LCDC_OBJ_TALL ? QV_TALL_SPRITE_HEIGHT : QV_SPRITE_HEIGHT;
  ppu_select_sprites(ppu, ctx);
  ppu->mode_cycles = 0;
  ppu->mode3_dots = 0;
  ppu->pixel_x = 0;
  ppu->stall_dots = 0;
  ppu->sprites_fetched = 0;
  ppu->penalty_tiles = 0;
  ppu->window_active = ppu->window_used = 0;
  ppu->window_x = 0;
  ppu->fetch_delay = static_cast<uint8_t>(12 + (ppu->scx & 7));
  if (ppu->ly == ppu->wy) ppu->window_y_matched = 1;
}

// Mode 3 still waits out its delays and takes a dot per pixel left, so it ends
// no earlier than that; until then it only draws (and STAT comes to show it).
uint32_t ppu_drawing_dots_to_next_event(const QVPpu* ppu) {
  const uint32_t pixels_left = ppu->pixel_x < QV_SCREEN_WIDTH ? QV_SCREEN_WIDTH - ppu->pixel_x : 1u;
  return ppu->fetch_delay + ppu->stall_dots + pixels_left;
}

// Besides the waits and a dot a pixel, the window start and the sprite fetches
// still to come.
uint32_t ppu_drawing_dots_left(const QVPpu* ppu, const QVContext* ctx) {
  const QVWindowRun window = window_run(ppu, ctx);
  const bool window_starts = window.from < QV_SCREEN_WIDTH && !ppu->window_active;
  const uint32_t window_start = window_starts ? 1u + window_start_stall(ppu) : 0;
  return ppu_drawing_dots_to_next_event(ppu) + window_start + ppu_sprite_fetch_dots_left(ppu, ctx, window);
}

// The line's sprites, resolved for the whole line at the first span that
// needs them: until ppu_run_drawing returns nothing but the line's own
// progress changes.
class QVLineSprites {
 public:
  const QVSpriteLine* get(const QVPpu* ppu, const QVContext* ctx) {
    if (!resolved_ && ppu->sprite_count > 0) {
      resolved_ = true;
      any_ = ppu_build_sprite_line(ppu, ctx, &line_);
    }
    return any_ ? &line_ : nullptr;
  }

 private:
  QVSpriteLine line_;
  bool resolved_ = false;
  bool any_ = false;
};

// Spans run across sprite fetches, whose dots they charge as the single dots
// do; they are drawn before the line ends, as its end may start an HBlank DMA.
void ppu_run_drawing(QVPpu* ppu, QVContext* ctx, uint32_t* dots) {
  QVLineSprites sprites;
  while (*dots > 0 && ppu->mode == QV_PPU_DRAWING) {
    if (ppu->fetch_delay || ppu->stall_dots) {
      wait_dots(ppu, ctx, dots);
      continue;
    }
    const uint32_t limit = span_limit(ppu, ctx);
    if (limit == 0) {
      draw_dot(ppu, ctx);
      *dots -= 1;
      continue;
    }
    const QVSpanStart start = current_position(ppu);
    const uint32_t pixels = pass_span(ppu, ctx, dots, limit);
    if (pixels > 0) ppu_render_span(ppu, ctx, start, pixels, sprites.get(ppu, ctx));
    if (ppu->pixel_x >= QV_SCREEN_WIDTH) end_drawing(ppu, ctx);
  }
}
