#pragma once
// The run loop: services interrupts, wakes and fast-forwards a halted CPU, keeps
// a stopped CPU ticking, and otherwise steps the dispatcher.

#include <cstdint>

struct QVContext;

uint32_t qv_run_cycles(QVContext* ctx, uint32_t budget);  // budget 0 or FFFFFFFF: until the frame is done
uint32_t qv_step(QVContext* ctx);
uint32_t qv_debug_step(QVContext* ctx, int mode);  // mode 1: interpreter; else the dispatcher
void qv_handle_interrupts(QVContext* ctx);
int qv_reset_frame(QVContext* ctx);
bool qv_stop_should_resume(QVContext* ctx);
