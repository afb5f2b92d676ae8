/*
 * Carries a differential run from creating its two contexts to the exit code. Both get the same
 * configuration, image, data mod and state file, so that a difference found later comes from
 * execution and not from the setup. The runner then compares them under options converted from the
 * launcher's. The exit code is 0 only when preparation succeeds, the runner reports a match and a
 * requested state dump is written.
 */
#include "differential_mode.h"

#include <cstdio>
#include <initializer_list>

#include "core/context.h"
#include "diagnostics/performance_counters.h"
#include "differential/differential_runner.h"
#include "exit_state_dump.h"
#include "game.h"
#include "machine/machine.h"
#include "serial_stdout.h"
#include "state/data_mod.h"
#include "state/savestate.h"

namespace {

constexpr int kExitFailure = 1;

bool load_data_mod(QVContext* generated, QVContext* interpreted, const char* path) {
  if (!path) return true;
  // Both loads run before either result is tested, so the message can show the two statuses side
  // by side.
  const int generated_status = vxrt_data_mod_load_file(generated, path);
  const int interpreted_status = vxrt_data_mod_load_file(interpreted, path);
  if (generated_status != 0 || interpreted_status != 0) {
    std::fprintf(stderr, "Data-mod activation failed: generated=%s interpreted=%s\n",
                 vxrt_data_mod_status_string(generated_status), vxrt_data_mod_status_string(interpreted_status));
    return false;
  }
  std::fprintf(stderr, "[DATA-MOD] Active entries=%zu\n", static_cast<size_t>(vxrt_data_mod_entry_count(generated)));
  return true;
}

bool load_state(QVContext* generated, QVContext* interpreted, const char* path) {
  if (!path) return true;
  // Both machines load the file; the run's move to the file's model is said once.
  if (!qv_context_load_state_file(generated, path) ||
      !qv_context_load_state_file(interpreted, path, /*say_model_change=*/false)) {
    std::fprintf(stderr, "Failed to load differential state: %s\n", path);
    return false;
  }
  std::fprintf(stderr, "[DIFF] Loaded comparison state: %s\n", path);
  return true;
}

// Converts the settings to the runner's form, with flags as 0 or 1. The step limit goes through
// differential_max_steps because the raw field holds 10000 even when only a frame limit was given.
QVDifferentialOptions runner_options(const QVLauncherOptions& options) {
  QVDifferentialOptions runner = {};
  runner.max_steps = differential_max_steps(options);
  runner.max_frames = options.differential_frames;
  runner.log_interval = options.differential_log_interval;
  runner.compare_memory = options.differential_compare_memory ? 1 : 0;
  runner.log_fallbacks = options.differential_log_fallbacks ? 1 : 0;
  runner.fail_on_fallback = options.differential_fail_on_fallback ? 1 : 0;
  runner.inject_step = options.differential_inject_step;
  runner.input_script = options.input_script;
  return runner;
}

// Both contexts with the game's image; false when either cannot be prepared.
bool prepare(QVContext* generated, QVContext* interpreted, const QVLauncherOptions& options) {
  for (QVContext* ctx : {generated, interpreted}) {
    qv_context_set_save_id(ctx, QV_GAME_SAVE_ID);
    if (!Tolvermoor__USA__Rodevu__init(ctx)) {
      std::fprintf(stderr, "Failed to load the cartridge image\n");
      return false;
    }
  }
  // Both follow the start of the image, which resets the machine and would undo a loaded state. A
  // failed data mod keeps the state from being loaded.
  return load_data_mod(generated, interpreted, options.data_mod_path) &&
         load_state(generated, interpreted, options.differential_state_path);
}

}  // namespace

int run_differential_mode(const QVConfig& config, const QVLauncherOptions& options) {
  QVContext* generated = qv_context_create(&config);
  QVContext* interpreted = qv_context_create(&config);
  if (!generated || !interpreted) {
    std::fprintf(stderr, "Failed to create differential contexts\n");
    qv_context_destroy(generated);
    qv_context_destroy(interpreted);
    return kExitFailure;
  }
  // Only the translated side gets the printer; with it on both, each machine would print its own
  // copy of the output.
  if (options.serial_stdout) generated->callbacks.serial_byte = vxrt_serial_stdout;
  // Starts as failure, so a failed preparation falls through to the same two destroy calls as a
  // finished run.
  int status = kExitFailure;
  if (prepare(generated, interpreted, options)) {
    const QVDifferentialOptions runner = runner_options(options);
    QVDifferentialResult result = {};
    const bool matched = qv_run_differential(generated, interpreted, &runner, &result);
    if (options.report_performance_counters) vxrt_report_performance_counters(generated);
    // Written after a mismatch too, and before the context is destroyed.
    const bool dumped = write_state_dump_at_exit(generated, options.dump_state_path);
    status = matched && dumped ? 0 : kExitFailure;
  }
  qv_context_destroy(generated);
  qv_context_destroy(interpreted);
  return status;
}
