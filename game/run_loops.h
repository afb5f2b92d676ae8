#pragma once
// The two drivers of a normal run: the frame loop (windowed and headless) and
// the benchmark loop. Both return when the run ends; the launcher then performs
// the exit actions.

#include <cstdint>

#include "command_line.h"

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
