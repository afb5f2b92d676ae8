#pragma once
// Process-wide switches of the runtime. The launcher sets them once before the
// first frame; the runtime only reads them during a run.

#include <cstdint>

struct QVContext;

extern uint64_t vxrt_instruction_limit;  // 0: no limit
extern uint64_t vxrt_instruction_count;  // shared by the run loop, dispatcher, interpreter and time base
extern void (*vxrt_instruction_limit_callback)();

extern uint8_t vxrt_trace_enabled;
extern uint8_t vxrt_test_breakpoint_enabled;
extern uint8_t vxrt_benchmark_fast_tick_enabled;
extern uint8_t vxrt_dispatch_fallback_tracking_enabled;
extern uint8_t vxrt_force_eager_audio;
extern uint8_t vxrt_force_scalar_timer;
extern uint8_t vxrt_rgb_framebuffer_enabled;  // 1 unless benchmark mode clears it
extern uint8_t vxrt_log_lcd_transitions;
extern uint8_t vxrt_visibility_estimator_enabled;  // consulted by nothing

// Trace file names and the PPU trace's frame window.
extern char* vxrt_trace_filename;
extern char* vxrt_ppu_trace_filename;
extern uint64_t vxrt_ppu_trace_start_frame;
extern uint64_t vxrt_ppu_trace_end_frame;
extern uint8_t vxrt_ppu_trace_config_loaded;

// The interpreter summary printed at exit.
extern QVContext* vxrt_interpreter_summary_ctx;
extern uint8_t vxrt_interpreter_summary_enabled;
extern uint32_t vxrt_interpreter_summary_limit;
extern uint8_t vxrt_interpreter_summary_atexit_registered;

// Ends the process with exit code 0 after the instruction-limit callback.
[[noreturn]] void vxrt_exit_on_instruction_limit();

// The limit as the run loop's step and the time base count it: "Instruction
// limit reached" on standard output, then the callback and the exit.
[[noreturn]] void vxrt_end_at_instruction_limit();
inline void vxrt_count_toward_instruction_limit() {
  if (vxrt_instruction_limit != 0 && ++vxrt_instruction_count >= vxrt_instruction_limit) {
    vxrt_end_at_instruction_limit();
  }
}

// The limit as the dispatcher and the interpreter find it already reached:
// "[LIMIT] Reached instruction limit" on standard error, then the exit (after the
// callback when asked; the exit handlers run in any case).
[[noreturn]] void vxrt_end_at_reached_instruction_limit(bool call_back);
