/*
 * Carries a comparison from frame to frame: script-driven joypads replace the machines' own for
 * the object's lifetime, and each frame end either reports a difference, which stops the run, or
 * readies the next frame. The run and the report are not copied, so both must outlive the object.
 */
#include "machine_comparison.h"

#include "cpu/run_loop.h"
#include "differential/machine_compare.h"
#include "state/machine_hash.h"
#include "timing/time_base.h"

namespace {

// The first difference the differential runner's comparison names, or, when
// the digest alone tells them apart, that.
std::string difference_between(QVContext* translated, QVContext* interpreted) {
  // Equal digests settle it, so the detailed comparison runs only to put a name to a mismatch.
  if (qv_machine_hash(translated) == qv_machine_hash(interpreted)) return {};
  char difference[QV_DIFF_MESSAGE_SIZE];
  if (!qv_diff_compare_machines(translated, interpreted, true, difference)) return difference;
  return "the machine digests differ";
}

}  // namespace

QVComparedFrames::QVComparedFrames(const QVComparisonRun& run, QVComparisonReport* report)
    : run_(run),
      report_(report),
      translated_joypad_before_(run.translated->joypad_state),
      interpreted_joypad_before_(run.interpreted->joypad_state) {
  std::string error;
  if (!qv_diff_parse_input_script(run.input_script, &script_, &error)) {
    report_->difference = "bad input script: " + error;
    return;
  }
  if (!run.input_script) return;
  run.translated->joypad_state = translated_joypad_.bytes;
  run.interpreted->joypad_state = interpreted_joypad_.bytes;
  apply_input();
}

QVComparedFrames::~QVComparedFrames() {
  run_.translated->joypad_state = translated_joypad_before_;
  run_.interpreted->joypad_state = interpreted_joypad_before_;
}

bool QVComparedFrames::running() const {
  return report_->difference.empty() && report_->frames < run_.max_frames && !finished_;
}

void QVComparedFrames::end_frame(const std::string& where) {
  ++report_->frames;
  vxrt_audio_sync(run_.translated);
  vxrt_audio_sync(run_.interpreted);
  const std::string difference = difference_between(run_.translated, run_.interpreted);
  if (!difference.empty()) {
    report_->difference = where + "at the end of frame " + std::to_string(report_->frames) + ": " + difference;
    // Returning before the resets leaves both machines as they stood when they were found to
    // differ.
    return;
  }
  qv_reset_frame(run_.translated);
  qv_reset_frame(run_.interpreted);
  // The counter moves before the input is applied: with "F1:A:1" the constructor applies frame 0
  // with nothing held, the first call here presses A for frame 1, and the second releases it.
  ++script_.frame_counter;
  if (run_.input_script) apply_input();
  finished_ = run_.finished && run_.finished();
}

void QVComparedFrames::apply_input() {
  qv_diff_apply_input_state(&script_, run_.translated, &translated_joypad_);
  qv_diff_apply_input_state(&script_, run_.interpreted, &interpreted_joypad_);
}
