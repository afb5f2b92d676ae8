#pragma once
// The divider (DIV) and the programmable timer (TIMA, TMA, TAC).

#include <cstdint>

#include "core/context.h"

void qv_timer_tick_counting(QVContext* ctx, uint32_t cycles);  // batched, closed form
void qv_timer_tick_scalar(QVContext* ctx, uint32_t cycles);    // one cycle at a time

// True while the timer is on or a reload is under way; otherwise only the
// divider moves.
inline bool qv_timer_counting(const QVContext* ctx) {
  return (ctx->io[QV_IO_TAC] & 0x04) != 0 || ctx->tima_reload_delay != 0;
}

[[gnu::always_inline]] inline void qv_timer_advance_divider(QVContext* ctx, uint32_t cycles) {
  ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + cycles);
  ctx->io[QV_IO_DIV] = static_cast<uint8_t>(ctx->div_counter >> 8);
}

// Advances the divider and the timer by CPU cycles.
inline void qv_timer_tick(QVContext* ctx, uint32_t cycles) {
  if (qv_timer_counting(ctx)) {
    qv_timer_tick_counting(ctx, cycles);
  } else {
    qv_timer_advance_divider(ctx, cycles);
  }
}

void qv_timer_write_div(QVContext* ctx);
void qv_timer_write_tac(QVContext* ctx, uint8_t value);
void qv_timer_write_tima(QVContext* ctx, uint8_t value);
void qv_timer_write_tma(QVContext* ctx, uint8_t value);
