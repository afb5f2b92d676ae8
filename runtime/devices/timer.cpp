// Stand-in until this module is built.
#include "devices/timer.h"

void qv_timer_tick(QVContext*, uint32_t) {}
void qv_timer_tick_scalar(QVContext*, uint32_t) {}
void qv_timer_write_div(QVContext*) {}
void qv_timer_write_tac(QVContext*, uint8_t) {}
void qv_timer_write_tima(QVContext*, uint8_t) {}
void qv_timer_write_tma(QVContext*, uint8_t) {}
