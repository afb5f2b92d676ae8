/*
 * Counts LCD switches in the context and measures how long the display stays off. A switch off
 * stores the current cycle counters as the start of a span; the next switch on subtracts them from
 * the counters as they then stand and closes the span. The log only reads this state, so the
 * accounting is the same with it on or off.
 */
#include "diagnostics/lcd_transitions.h"

#include <cstdio>

#include "core/switches.h"

namespace {

const char* mode_name(uint32_t mode) {
  switch (mode) {
    case 0: return "HBLANK";
    case 1: return "VBLANK";
    case 2: return "OAM";
    case 3: return "DRAW";
    default: return "UNKNOWN";
  }
}

void open_span(QVContext* ctx) {
  ctx->lcd_off = 1;
  ctx->lcd_off_start_cycles = ctx->cycles;
  ctx->lcd_off_start_frame_cycles = ctx->frame_cycles;
}

}  // namespace

void vxrt_note_lcd_transition(QVContext* ctx, bool on, uint8_t old_lcdc, uint8_t new_lcdc, uint8_t ly, uint32_t mode) {
  if (!ctx) return;
  ++ctx->lcd_transitions;
  ++ctx->lcd_transition_total;
  const bool log = vxrt_log_lcd_transitions == 1;
  if (!on) {
    open_span(ctx);
    if (log) {
      std::fprintf(stderr, "[LCD] OFF cyc=%u frame_cycles=%u ly=%u mode=%s old=%02X new=%02X transition=%llu\n",
                   ctx->cycles, ctx->frame_cycles, ly, mode_name(mode), old_lcdc, new_lcdc,
                   static_cast<unsigned long long>(ctx->lcd_transition_total));
    }
    return;
  }
  uint32_t span = 0;
  uint32_t span_frame = 0;
  // Switching on with no open span still counts as a transition, but both lengths stay 0 and no
  // span is counted.
  if (ctx->lcd_off) {
    // Unsigned subtraction survives one wrap of the counter: a start of FFFFFFF0 and an end of
    // 00000010 give 20 hex.
    span = ctx->cycles - ctx->lcd_off_start_cycles;
    span_frame = ctx->frame_cycles - ctx->lcd_off_start_frame_cycles;
    ctx->lcd_off = 0;
    ctx->last_lcd_off_span = span;
    ++ctx->lcd_spans;
    ++ctx->span_index;
  }
  if (log) {
    std::fprintf(stderr,
                 "[LCD] ON cyc=%u frame_cycles=%u ly=%u mode=%s old=%02X new=%02X span_cycles=%u "
                 "span_frame_cycles=%u frame_lcd_off_cycles=%u span_index=%llu\n",
                 ctx->cycles, ctx->frame_cycles, ly, mode_name(mode), old_lcdc, new_lcdc, span, span_frame,
                 ctx->lcd_off_cycles, static_cast<unsigned long long>(ctx->span_index));
  }
}
