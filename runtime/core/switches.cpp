/*
 * Holds the process-wide runtime switches with their defaults, and ends the process when the
 * instruction limit is reached. The two reporting functions differ in their message and stream,
 * and one can skip the callback; both exit with status 0.
 */
#include "core/switches.h"

#include <cstdio>
#include <cstdlib>

uint64_t vxrt_instruction_limit = 0;
uint64_t vxrt_instruction_count = 0;
void (*vxrt_instruction_limit_callback)() = nullptr;

uint8_t vxrt_trace_enabled = 0;
uint8_t vxrt_test_breakpoint_enabled = 0;
uint8_t vxrt_benchmark_fast_tick_enabled = 0;
uint8_t vxrt_dispatch_fallback_tracking_enabled = 0;
uint8_t vxrt_force_eager_audio = 0;
uint8_t vxrt_force_scalar_timer = 0;
// The one on/off switch here that starts on.
uint8_t vxrt_rgb_framebuffer_enabled = 1;
uint8_t vxrt_log_lcd_transitions = 0;
uint8_t vxrt_visibility_estimator_enabled = 0;

char* vxrt_trace_filename = nullptr;
char* vxrt_ppu_trace_filename = nullptr;
uint64_t vxrt_ppu_trace_start_frame = 0;
uint64_t vxrt_ppu_trace_end_frame = 0;
uint8_t vxrt_ppu_trace_config_loaded = 0;

QVContext* vxrt_interpreter_summary_ctx = nullptr;
uint8_t vxrt_interpreter_summary_enabled = 0;
uint32_t vxrt_interpreter_summary_limit = 8;
uint8_t vxrt_interpreter_summary_atexit_registered = 0;

// Does not return. The callback runs before std::exit, so it finishes its work before exit
// handlers and static destructors run; a null callback is skipped.
void vxrt_exit_on_instruction_limit() {
  if (vxrt_instruction_limit_callback) vxrt_instruction_limit_callback();
  std::exit(0);
}

void vxrt_end_at_instruction_limit() {
  std::printf("Instruction limit reached (%llu)\n", static_cast<unsigned long long>(vxrt_instruction_limit));
  vxrt_exit_on_instruction_limit();
}

void vxrt_end_at_reached_instruction_limit(bool call_back) {
  std::fprintf(stderr, "[LIMIT] Reached instruction limit %llu\n",
               static_cast<unsigned long long>(vxrt_instruction_limit));
  // This call does not return, so the exit below serves only the case without a callback.
  if (call_back) vxrt_exit_on_instruction_limit();
  std::exit(0);
}
