// Stand-in until this module is built.
#include "cpu/run_loop.h"

uint32_t qv_run_cycles(QVContext*, uint32_t) { return 0; }
uint32_t qv_step(QVContext*) { return 0; }
uint32_t qv_debug_step(QVContext*, int) { return 0; }
void qv_handle_interrupts(QVContext*) {}
int qv_reset_frame(QVContext*) { return 0; }
bool qv_stop_should_resume(QVContext*) { return false; }
