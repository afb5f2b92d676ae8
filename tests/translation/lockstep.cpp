/*
 * Steps the two machines in turn and compares them after each step until QVComparedFrames stops
 * the run. step_both counts the instructions and words the first mismatch, which goes into the
 * report and so ends the loop. The table stays installed for both sides' steps; the step mode is
 * what sends the second machine to the interpreter.
 */
#include "lockstep.h"

#include <cstdio>

#include "cpu/run_loop.h"
#include "differential/machine_compare.h"
#include "ppu/ppu.h"

namespace {

constexpr int kTranslatedMode = 0;
constexpr int kInterpretedMode = 1;

std::string where(const QVContext* ctx, uint64_t step) {
  char text[64];
  std::snprintf(text, sizeof(text), "step %llu at pc %04X: ", static_cast<unsigned long long>(step), ctx->pc);
  return text;
}

// One step of each; counts the instruction and whether it ran translated (from
// ROM, with no interpreter run in the translated context).
std::string step_both(const QVComparisonRun& run, uint64_t step, QVComparisonReport* report) {
  QVContext* t = run.translated;
  QVContext* i = run.interpreted;
  const uint16_t pc = t->pc;
  const uint64_t interpreted_before = t->interpreter_instructions;
  const uint64_t executed_before = i->interpreter_instructions;
  qv_debug_step(t, kTranslatedMode);
  qv_debug_step(i, kInterpretedMode);
  // A step may execute no instruction; the interpreted side's counter then stands still and
  // neither total moves.
  if (i->interpreter_instructions != executed_before) {
    ++report->instructions;
    if (pc < 0x8000 && t->interpreter_instructions == interpreted_before) ++report->translated;
  }
  char difference[QV_DIFF_MESSAGE_SIZE];
  if (qv_diff_compare_machines(t, i, false, difference)) return {};
  return where(i, step) + difference;
}

}  // namespace

QVComparisonReport qv_run_lockstep(const QVComparisonRun& run) {
  QVComparisonReport report;
  QVComparedFrames frames(run, &report);
  vxrt_install_dispatch_table(run.table);
  uint32_t frame_start = run.interpreted->cycles;
  for (uint64_t step = 0; frames.running(); ++step) {
    report.difference = step_both(run, step, &report);
    // A frame also ends after a frame's time with the LCD off.
    const bool frame_end = run.interpreted->frame_done || run.interpreted->cycles - frame_start >= QV_DOTS_PER_FRAME;
    // After a mismatch the frame is neither counted nor compared whole, so the message naming the
    // step is kept.
    if (!report.difference.empty() || !frame_end) continue;
    frames.end_frame(where(run.interpreted, step));
    frame_start = run.interpreted->cycles;
  }
  vxrt_install_dispatch_table(nullptr);
  return report;
}
