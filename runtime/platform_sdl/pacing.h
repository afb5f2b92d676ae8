#pragma once
// Pacing: holds the emulation to 4194304 emulated cycles per second at the
// effective speed, on SDL's performance counter.

#include <cstdint>

extern double g_timing_vsync_total;
extern uint32_t g_timing_frame_count;

struct QVPacingSpan {
  uint64_t ticks;      // counter ticks the span lasts
  uint64_t remainder;  // carried into the next span
};

// The counter ticks of `cycles` emulated cycles at `speed_percent`, with the
// remainder of the previous span carried in. The products are 128-bit, so a
// 1 GHz counter does not overflow them.
QVPacingSpan pacing_span_ticks(uint32_t cycles, uint64_t frequency, int32_t speed_percent, uint64_t remainder);
