#pragma once
// The divider (DIV) and the programmable timer (TIMA, TMA, TAC).

#include <cstdint>

#include "core/context.h"

void qv_timer_tick_counting(QVContext* ctx, uint32_t cycles);  // batched, closed form
void qv_timer_tick_scalar(QVContext* ctx, uint32_t cycles);    // one cycle at a time

// Advances the divider and the timer by CPU cycles. While the timer is off and
// no reload is under way only the divider moves, which is done here inline.
inline void qv_timer_tick(QVContext* ctx, uint32_t cycles) {
  if ((ctx->io[QV_IO_TAC] & 0x04) != 0 || ctx->tima_reload_delay != 0) {
    qv_timer_tick_counting(ctx, cycles);
    return;
  }
  ctx->div_counter = static_cast<uint16_t>(ctx->div_counter + cycles);
  ctx->io[QV_IO_DIV] = static_cast<uint8_t>(ctx->div_counter >> 8);
}

void qv_timer_write_div(QVContext* ctx);
void qv_timer_write_tac(QVContext* ctx, uint8_t value);
void qv_timer_write_tima(QVContext* ctx, uint8_t value);
void qv_timer_write_tma(QVContext* ctx, uint8_t value);
