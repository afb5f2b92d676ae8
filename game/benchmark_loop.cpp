// The benchmark loop: frames without polling, presentation or pacing.

#include "core/context.h"
#include "cpu/run_loop.h"
#include "run_loops.h"
#include "serial_stdout.h"

void run_benchmark_loop(QVContext* ctx, const QVLauncherOptions& options) {
  const bool watch_verdict = options.stop_on_serial_verdict;
  if (watch_verdict && vxrt_serial_verdict_seen) return;
  for (uint64_t frames = 1;; ++frames) {
    qv_reset_frame(ctx);
    ctx->stopped = 0;
    while (!ctx->frame_done) qv_run_cycles(ctx, 0xFFFFFFFF);
    if ((options.frame_limit != 0 && frames >= options.frame_limit) || (watch_verdict && vxrt_serial_verdict_seen)) {
      return;
    }
  }
}
