#pragma once
// The divider (DIV) and the programmable timer (TIMA, TMA, TAC).

#include <cstdint>

struct QVContext;

void qv_timer_tick(QVContext* ctx, uint32_t cycles);         // batched, closed form
void qv_timer_tick_scalar(QVContext* ctx, uint32_t cycles);  // one cycle at a time
void qv_timer_write_div(QVContext* ctx);
void qv_timer_write_tac(QVContext* ctx, uint8_t value);
void qv_timer_write_tima(QVContext* ctx, uint8_t value);
void qv_timer_write_tma(QVContext* ctx, uint8_t value);
