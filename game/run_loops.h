#pragma once
// The two drivers of a normal run: the frame loop (windowed and headless) and
// the benchmark loop. Both return when the run ends; the launcher then performs
// the exit actions.

#include <cstdint>

#include "command_line.h"
#include "ppu/ppu.h"

struct QVContext;

// The host calls of the frame loop that a test may stand in for.
struct QVFrameLoopHost {
  bool (*poll_events)(QVContext* ctx);  // false ends the run
  void (*vsync)(uint32_t cycles);
};
extern const QVFrameLoopHost QV_PLATFORM_FRAME_LOOP_HOST;

void run_frame_loop(QVContext* ctx, const QVLauncherOptions& options,
                    const QVFrameLoopHost& host = QV_PLATFORM_FRAME_LOOP_HOST);
void run_benchmark_loop(QVContext* ctx, const QVLauncherOptions& options);

// With the LCD off for good no frame finishes, so a frame limit alone would never
// end the run: a frame-limited run also ends once one frame has run this long
// unfinished. No run slice is longer, so that each loop keeps seeing its limits
// and the exit signals.
constexpr uint32_t QV_LONGEST_UNFINISHED_FRAME = 600 * QV_DOTS_PER_FRAME;

// With a frame limit, whether frame `number` has run that long unfinished; then
// the [LIMIT] line says so.
bool unfinished_frame_ends_run(const QVContext* ctx, const QVLauncherOptions& options, uint64_t number);
