// The program: log redirection, the command line, the context and host layer,
// the cartridge, then the frame loop, the benchmark loop or a differential run,
// and the exit actions.

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apu/audio_diagnostics.h"
#include "apu/audio_stats.h"
#include "command_line.h"
#include "core/context.h"
#include "core/switches.h"
#include "core/trace_files.h"
#include "cpu/dispatcher.h"
#include "cpu/interpreter_stats.h"
#include "diagnostics/performance_counters.h"
#include "differential_mode.h"
#include "exit_state_dump.h"
#include "game.h"
#include "log_redirection.h"
#include "machine/cartridge.h"
#include "machine/machine.h"
#include "memory/cartridge_header.h"
#include "memory/image_hash.h"
#include "platform_sdl/platform.h"
#include "rom_dialog.h"
#include "run_loops.h"
#include "serial_stdout.h"
#include "state/data_mod.h"
#include "state/persistence.h"
#include "state/savestate.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int32_t kWindowScale = 5;

const QVLauncherHooks kPlatformHooks = {
    vxrt_set_trace_file,
    qv_platform_set_input_script,
    qv_platform_set_input_record_file,
    qv_platform_set_dump_frames,
    qv_platform_set_dump_present_frames,
    qv_platform_set_screenshot_prefix,
};

void apply_debug_performance(QVLauncherOptions* options) {
  if (!options->debug_performance) return;
  if (options->slow_frame_ms <= 0) options->slow_frame_ms = 1.0;
  if (options->slow_vsync_ms <= 0) options->slow_vsync_ms = 0.1;
  std::fprintf(stderr,
               "[PERF] Enabled performance debug logging (frame>=%.3fms, vsync>=%.3fms, fallbacks, LCD transitions, "
               "audio stats)\n",
               options->slow_frame_ms, options->slow_vsync_ms);
  options->log_frame_fallbacks = true;
  options->log_lcd_transitions = true;
  options->report_interpreter_hotspots = true;
  options->audio_stats = true;
}

void apply_switches(const QVLauncherOptions& options) {
  vxrt_trace_enabled = options.trace;
  vxrt_instruction_limit = options.instruction_limit;
  vxrt_test_breakpoint_enabled = options.stop_on_test_breakpoint;
  vxrt_visibility_estimator_enabled = options.estimate_visibility_regions;
  vxrt_force_scalar_timer = options.scalar_timer;
  vxrt_force_eager_audio = options.eager_audio;
  vxrt_rgb_framebuffer_enabled = !options.benchmark;
  vxrt_benchmark_fast_tick_enabled = options.benchmark;
}

QVConfig make_config(const QVLauncherOptions& options) {
  QVConfig config = *Tolvermoor__USA__Rodevu__default_config();
  config.rtc_override = options.rtc_override;
  config.rtc_unix_time = options.rtc_unix_time;
  config.ignore_rtc_persistence = options.ignore_rtc_persistence;
  config.native_presentation = options.native_presentation;
  if (options.rtc_override) {
    std::printf("[VXRT] RTC Unix time override: %llu\n", static_cast<unsigned long long>(options.rtc_unix_time));
  }
  if (options.no_audio || options.benchmark) config.audio_enabled = 0;
  return config;
}

// The model from the configuration's capability bytes; false for a refused one.
bool choose_model(const char* model, QVConfig* config) {
  if (std::strcmp(model, "auto") == 0) {
    config->model = config->kqv_supported;
    config->kqv_compatibility_mode = 0;
  } else if (std::strcmp(model, "kqv") == 0) {
    config->model = 1;
    config->kqv_compatibility_mode = config->kqv_supported == 0 ? 1 : 0;
  } else if (std::strcmp(model, "nqv") == 0) {
    if (config->kqv_only == 1) {
      std::fprintf(stderr, "KQV-only ROMs cannot run with --model nqv\n");
      return false;
    }
    config->model = 0;
    config->kqv_compatibility_mode = 0;
  } else {
    std::fprintf(stderr, "Unknown model '%s' (expected auto, nqv, or kqv)\n", model);
    return false;
  }
  return true;
}

// The JSON dump and the savestate asked for at exit; false when one failed (the
// savestate's own failure line says what failed and why).
bool write_exit_state_files(QVContext* ctx, const QVLauncherOptions& options) {
  const bool dumped = write_state_dump_at_exit(ctx, options.dump_state_path);
  const bool saved = !options.save_state_path || qv_context_save_state_file(ctx, options.save_state_path);
  return dumped && saved;
}

void flush_interpreter_summary(const QVLauncherOptions& options) {
  if (options.report_interpreter_hotspots) vxrt_flush_interpreter_summary();
  vxrt_interpreter_summary_ctx = nullptr;
  vxrt_interpreter_summary_enabled = 0;
  if (vxrt_instruction_limit_callback == vxrt_flush_interpreter_summary) vxrt_instruction_limit_callback = nullptr;
}

void start_interpreter_summary(QVContext* ctx, const QVLauncherOptions& options) {
  if (!options.report_interpreter_hotspots) return;
  vxrt_interpreter_summary_ctx = ctx;
  vxrt_interpreter_summary_limit = options.interpreter_hotspot_limit;
  vxrt_interpreter_summary_enabled = 1;
  vxrt_instruction_limit_callback = vxrt_flush_interpreter_summary;
  if (!vxrt_interpreter_summary_atexit_registered) {
    std::atexit(vxrt_flush_interpreter_summary);
    vxrt_interpreter_summary_atexit_registered = 1;
  }
}

// The header title of an image, as the context reads it.
std::string image_title(const uint8_t* image, size_t size) {
  QVContext probe = {};
  probe.rom = const_cast<uint8_t*>(image);
  probe.rom_size = size;
  char title[QV_ROM_TITLE_SIZE];
  qv_context_get_rom_title(&probe, title);
  return title;
}

// Another cartridge chosen in the dialog keeps its battery RAM under a save id
// of its own, made from its title and a short hash of the image, so it never
// overwrites the game's save nor shares one with another image of its title (or
// without one); another copy of the game (the same title) shares the game's.
std::string save_id_for_chosen_image(const uint8_t* image, size_t size) {
  size_t embedded_size = 0;
  const uint8_t* embedded = embedded_rom_image(&embedded_size);
  const std::string title = image_title(image, size);
  if (title == image_title(embedded, embedded_size)) return QV_GAME_SAVE_ID;
  std::string id = "rom_";
  for (const char c : title) id += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
  char hash[16];
  std::snprintf(hash, sizeof(hash), "_%08x", static_cast<uint32_t>(qv_image_hash(image, size)));
  return id + hash;
}

// Whether a file's header carries the logo that every cartridge carries, as the
// embedded image does. The stand-in cartridge leaves its logo blank, so a header
// checksum that matches counts too.
bool looks_like_cartridge(const uint8_t* image, size_t size) {
  size_t embedded_size = 0;
  const uint8_t* embedded = embedded_rom_image(&embedded_size);
  if (size < QV_HEADER_LOGO + QV_HEADER_LOGO_SIZE) return false;
  return std::memcmp(image + QV_HEADER_LOGO, embedded + QV_HEADER_LOGO, QV_HEADER_LOGO_SIZE) == 0 ||
         qv_header_checksum_matches(image, size);
}

// The translations of one image must never run on another image's bytes: a
// different one runs wholly in the interpreter. A file that is no cartridge is
// told so, and runs all the same.
void check_chosen_image(const uint8_t* image, size_t size) {
  if (translations_fit_image(image, size)) return;
  vxrt_install_dispatch_table(nullptr);
  if (!looks_like_cartridge(image, size)) {
    std::fprintf(stderr,
                 "[VXRT] The chosen file does not look like a cartridge (its header has no cartridge logo); running "
                 "it anyway, in the interpreter\n");
    return;
  }
  std::fprintf(stderr, "[VXRT] The chosen ROM differs from the embedded image; running it in the interpreter\n");
}

// Says at start, rather than at the first save, when this session's battery RAM
// will not be saved, and how to keep its progress: after a rejected load nothing
// is saved over the rejected file, and a save folder may not take a file.
void tell_unsaved_progress(const QVContext* ctx) {
  if (!qv_context_has_battery_save(ctx)) return;
  if (ctx->persistence_rejected) {
    std::fprintf(stderr,
                 "[VXRT] This session's battery RAM is not saved: to keep its progress, end it, move the rejected file "
                 "away or choose another --save-dir, and start again\n");
  } else if (!qv_platform_check_save_folder(ctx)) {
    std::fprintf(stderr,
                 "[VXRT] To keep this session's progress, make the save folder writable, or end the session and "
                 "start again with another --save-dir\n");
  }
}

// The embedded image, then the file chosen in the dialog over it.
bool load_cartridge(QVContext* ctx) {
  uint64_t chosen_size = 0;
  uint8_t* chosen = qv_prompt_for_rom(&chosen_size);
  bool loaded = Tolvermoor__USA__Rodevu__init(ctx);
  if (loaded && chosen) {
    qv_context_set_save_id(ctx, save_id_for_chosen_image(chosen, chosen_size).c_str());
    check_chosen_image(chosen, chosen_size);
    loaded = qv_context_start_rom(ctx, chosen, chosen_size);
  }
  std::free(chosen);
  if (loaded) {
    tell_unsaved_progress(ctx);
    return true;
  }
  // The context may still hold the cartridge RAM of the image before: it must
  // not be saved under the save id of the image that failed.
  ctx->callbacks.save_battery_ram = nullptr;
  ctx->callbacks.save_rtc = nullptr;
  std::fprintf(stderr, "Failed to load the cartridge image\n");
  return false;
}

// Data mod and savestate; false on a failure (its message printed).
bool apply_start_files(QVContext* ctx, const QVLauncherOptions& options) {
  if (options.data_mod_path) {
    const int status = vxrt_data_mod_load_file(ctx, options.data_mod_path);
    if (status != 0) {
      std::fprintf(stderr, "Data-mod activation failed: %s\n", vxrt_data_mod_status_string(status));
      return false;
    }
    std::fprintf(stderr, "[DATA-MOD] Active entries=%zu\n", static_cast<size_t>(vxrt_data_mod_entry_count(ctx)));
  }
  if (options.load_state_path) {
    if (!qv_context_load_state_file(ctx, options.load_state_path)) {
      std::fprintf(stderr, "Failed to load execution state\n");
      return false;
    }
    std::fprintf(stderr, "[VXRT] Loaded execution state\n");
  }
  return true;
}

void configure_context(QVContext* ctx, const QVLauncherOptions& options) {
  qv_context_set_save_id(ctx, QV_GAME_SAVE_ID);
  vxrt_log_lcd_transitions = options.log_lcd_transitions;
  vxrt_dispatch_fallback_tracking_enabled = options.log_frame_fallbacks || options.report_interpreter_hotspots;
  if (options.debug_audio) qv_audio_set_debug(true);
  qv_audio_set_debug_capture_seconds(options.audio_capture_seconds);
  if (options.debug_audio_trace) qv_audio_set_debug_trace(true);
  audio_stats_set_log_to_console(options.audio_stats);
}

// Battery RAM and the clock, written here rather than when the context is
// destroyed, so that a failure sets the exit status, and only when they changed
// since they were last loaded or written: a write without a change of this
// instance's own would replace what another instance on the save folder saved
// meanwhile. After a rejected load the destruction says that the save is
// suppressed, which is no failure.
bool save_battery_ram(QVContext* ctx) {
  if (ctx->persistence_rejected || !qv_context_has_battery_save(ctx)) return true;
  const bool saved = qv_context_save_ram_if_changed(ctx);
  ctx->callbacks.save_battery_ram = nullptr;  // written once
  ctx->callbacks.save_rtc = nullptr;
  return saved;
}

// The last exit action; the exit code is 1 when a write at exit failed.
int save_battery_ram_and_destroy(QVContext* ctx, bool writes_ok) {
  writes_ok = save_battery_ram(ctx) && writes_ok;
  qv_context_destroy(ctx);
  return writes_ok ? 0 : kExitFailure;
}

int frame_loop_exit(QVContext* ctx, const QVLauncherOptions& options) {
  qv_platform_shutdown();
  flush_interpreter_summary(options);
  if (options.report_performance_counters) vxrt_report_performance_counters(ctx);
  const bool ok = write_exit_state_files(ctx, options);
  return save_battery_ram_and_destroy(ctx, ok);
}

int benchmark_exit(QVContext* ctx, const QVLauncherOptions& options) {
  const bool ok = write_exit_state_files(ctx, options);
  if (options.report_performance_counters) vxrt_report_performance_counters(ctx);
  qv_platform_shutdown();
  flush_interpreter_summary(options);
  return save_battery_ram_and_destroy(ctx, ok);
}

void report_exit_signal() {
  const int signal = qv_platform_exit_signal();
  if (signal == 0) return;
  std::fprintf(stderr, "[SIGNAL] %s caught: ending the run with its exit actions\n",
               signal == SIGINT ? "SIGINT" : "SIGTERM");
}

int run_normal(const QVConfig& config, const QVLauncherOptions& options) {
  QVContext* ctx = qv_context_create(&config);
  if (!ctx) {
    std::fprintf(stderr, "Failed to create context\n");
    return kExitFailure;
  }
  configure_context(ctx, options);
  if (options.headless || options.benchmark) qv_platform_set_benchmark_mode(true);
  qv_platform_catch_exit_signals();
  if (!qv_platform_init(kWindowScale)) {
    std::fprintf(stderr, "Failed to initialize platform\n");
    qv_context_destroy(ctx);
    return kExitFailure;
  }
  qv_platform_register_context(ctx);
  if (options.smooth_lcd_transitions != QVLauncherOptions::Smooth::unset) {
    qv_platform_set_smooth_lcd_transitions(options.smooth_lcd_transitions == QVLauncherOptions::Smooth::on);
  }
  if (options.serial_stdout) ctx->callbacks.serial_byte = vxrt_serial_stdout;
  if (!load_cartridge(ctx) || !apply_start_files(ctx, options)) {
    qv_platform_shutdown();
    save_battery_ram_and_destroy(ctx, false);
    return kExitFailure;
  }
  start_interpreter_summary(ctx, options);
  if (options.benchmark) {
    run_benchmark_loop(ctx, options);
    report_exit_signal();
    return benchmark_exit(ctx, options);
  }
  run_frame_loop(ctx, options);
  report_exit_signal();
  return frame_loop_exit(ctx, options);
}

}  // namespace

int Tolvermoor__USA__Rodevu__main(int argc, char** argv) {
  if (argc > 1) {
    const char* log_file = find_log_file_option(argc, argv);
    if (log_file && log_file[0] && !redirect_log_to_file(log_file)) return kExitFailure;
  }
  QVLauncherOptions options;
  if (!parse_launcher_options(argc, argv, kPlatformHooks, &options)) return kExitFailure;
  apply_switches(options);
  if (options.save_dir && !qv_platform_set_persistence_dir(options.save_dir)) {
    std::fprintf(stderr, "Invalid save directory: %s\n", options.save_dir);
    return kExitFailure;
  }
  apply_debug_performance(&options);
  QVConfig config = make_config(options);
  if (!choose_model(options.model, &config)) return kExitFailure;
  if (options.differential && options.load_state_path) {
    std::fprintf(stderr, "--load-state-file is for normal execution; use --differential-state in differential mode\n");
    return kExitFailure;
  }
  return options.differential ? run_differential_mode(config, options) : run_normal(config, options);
}
