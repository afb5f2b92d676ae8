#pragma once
// The launcher's command line: every option, read in one pass into the settings
// below. Options that act during the pass call the hooks, in command-line order;
// the echo lines and the errors of the pass are printed here. No SDL.

#include <cstdint>

struct QVLauncherOptions {
  uint64_t frame_limit = 0;  // 0: none
  double slow_frame_ms = 0.0;  // not above 0: off
  double slow_vsync_ms = 0.0;
  const char* dump_state_path = nullptr;
  const char* save_state_path = nullptr;
  const char* load_state_path = nullptr;
  const char* data_mod_path = nullptr;
  const char* save_dir = nullptr;
  const char* input_script = nullptr;
  bool rtc_override = false;
  uint64_t rtc_unix_time = 0;
  bool ignore_rtc_persistence = false;
  bool native_presentation = false;
  const char* model = "auto";
  enum class Smooth { unset, on, off } smooth_lcd_transitions = Smooth::unset;
  uint32_t interpreter_hotspot_limit = 8;
  uint32_t audio_capture_seconds = 10;

  bool trace = false;
  uint64_t instruction_limit = 0;  // 0: none
  bool stop_on_test_breakpoint = false;
  bool log_frame_fallbacks = false;
  bool log_lcd_transitions = false;
  bool report_interpreter_hotspots = false;
  bool report_performance_counters = false;
  bool audio_stats = false;
  bool debug_audio = false;
  bool debug_audio_trace = false;
  bool debug_performance = false;
  bool no_audio = false;
  bool benchmark = false;
  bool headless = false;
  bool serial_stdout = false;
  bool stop_on_serial_verdict = false;
  bool eager_audio = false;
  bool scalar_timer = false;
  bool estimate_visibility_regions = false;

  bool differential = false;
  bool differential_steps_given = false;
  uint64_t differential_steps = 10000;
  uint64_t differential_frames = 0;
  uint64_t differential_log_interval = 1000;
  bool differential_compare_memory = true;
  bool differential_log_fallbacks = false;
  bool differential_fail_on_fallback = false;
  uint64_t differential_inject_step = 0;
  const char* differential_state_path = nullptr;
};

// The options that act as they are read.
struct QVLauncherHooks {
  void (*set_trace_file)(const char* path);
  bool (*set_input_script)(const char* text);
  void (*set_input_record_file)(const char* path);
  void (*set_dump_frames)(const char* list);
  void (*set_dump_present_frames)(const char* list);
  void (*set_screenshot_prefix)(const char* prefix);
};

// The last "--log-file" value, or null.
const char* find_log_file_option(int argc, char** argv);

// False when the program must end with exit code 1 (its message is printed).
// An argument that matches no option, and an option that needs a value but is
// the last argument, are ignored with a line on standard error that names them.
bool parse_launcher_options(int argc, char** argv, const QVLauncherHooks& hooks, QVLauncherOptions* options);

// The differential step limit as the runner takes it: the given count, else
// 10000, but 0 when a frame limit was given without a count.
uint64_t differential_max_steps(const QVLauncherOptions& options);

// Option values: a count is decimal digits only (no sign, no blank) whose value
// fits its type; milliseconds are decimal digits with an optional fraction
// ("2", "2.5", ".5"). False, with the value unchanged, for any other text.
bool parse_count(const char* text, uint64_t* count);
bool parse_count(const char* text, uint32_t* count);
bool parse_milliseconds(const char* text, double* milliseconds);
