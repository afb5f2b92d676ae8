#pragma once
// The two drivers of a normal run: the frame loop (windowed and headless) and
// the benchmark loop. Both return when the run ends; the launcher then performs
// the exit actions.

#include "command_line.h"

struct QVContext;

void run_frame_loop(QVContext* ctx, const QVLauncherOptions& options);
void run_benchmark_loop(QVContext* ctx, const QVLauncherOptions& options);
