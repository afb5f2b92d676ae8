// The benchmark loop: frames without polling, presentation or pacing.

#include <cstdio>

#include "core/context.h"
#include "cpu/run_loop.h"
#include "platform_sdl/platform.h"
#include "run_loops.h"
#include "serial_stdout.h"

namespace {

// Runs frames until the limit or the verdict; false when the run ends otherwise
// (an exit signal, or a frame that does not finish).
bool run_benchmark_frames(QVContext* ctx, const QVLauncherOptions& options) {
  const bool watch_verdict = options.stop_on_serial_verdict;
  if (watch_verdict && vxrt_serial_verdict_seen) return true;
  for (uint64_t frames = 1;; ++frames) {
    qv_reset_frame(ctx);
    ctx->stopped = 0;
    while (!ctx->frame_done) {
      qv_run_cycles(ctx, QV_LONGEST_UNFINISHED_FRAME);
      if (qv_platform_exit_signal() != 0 || unfinished_frame_ends_run(ctx, options, frames)) return false;
    }
    if ((options.frame_limit != 0 && frames >= options.frame_limit) || (watch_verdict && vxrt_serial_verdict_seen)) {
      return true;
    }
  }
}

}  // namespace

void run_benchmark_loop(QVContext* ctx, const QVLauncherOptions& options) {
  if (!run_benchmark_frames(ctx, options)) return;
  std::fprintf(stderr, "[LIMIT] Reached frame limit %llu\n", static_cast<unsigned long long>(options.frame_limit));
}
