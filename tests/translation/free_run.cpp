/*
 * Runs both machines a frame's cycles at a time, the table installed for the translated one alone,
 * until QVComparedFrames ends the run.
 */
#include "free_run.h"

#include "cpu/run_loop.h"
#include "ppu/ppu.h"

QVComparisonReport qv_run_free(const QVComparisonRun& run) {
  QVComparisonReport report;
  QVComparedFrames frames(run, &report);
  while (frames.running()) {
    vxrt_install_dispatch_table(run.table);
    qv_run_cycles(run.translated, QV_DOTS_PER_FRAME);
    vxrt_install_dispatch_table(nullptr);
    qv_run_cycles(run.interpreted, QV_DOTS_PER_FRAME);
    frames.end_frame("");
  }
  return report;
}
