/*
 * Turns the arguments into launcher settings by table lookup: an argument is matched by its exact
 * name, and the entry's function stores a value, calls a hook or refuses the text. A Pass carries
 * the settings, the hooks and the current option's name to those functions. "--differential" stays
 * outside the table because its value is optional and needs a look at the next argument. Text
 * values are kept as pointers into argv, so argv must outlive the settings.
 */
#include "command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/text_fields.h"

namespace {

// What the apply functions share during one parse. The hooks are held by reference, so the
// caller's table must outlive the pass.
struct Pass {
  QVLauncherOptions* options;
  const QVLauncherHooks& hooks;
  const char* option = nullptr;  // the one being read, for its messages
};

// One option: its name, whether it takes the next argument, and what it does
// (false ends the program with exit code 1).
struct OptionSpec {
  const char* name;
  bool takes_value;
  // The value is null when takes_value is false, so the functions for plain flags leave that
  // parameter unnamed.
  bool (*apply)(Pass& pass, const char* value);
};

using O = QVLauncherOptions;

// The field is a template argument, so each flag gets its own plain function, which fits the apply
// pointer without carrying data.
template <bool O::*flag>
bool set_flag(Pass& pass, const char*) {
  pass.options->*flag = true;
  return true;
}

template <const char* O::*field>
bool set_text(Pass& pass, const char* value) {
  // Keeps the pointer, not a copy; when an option is repeated, the last value stays.
  pass.options->*field = value;
  return true;
}

// A count of the option's type; false after the message that names the option.
template <typename Count>
bool read_count(const char* option, const char* value, Count* count) {
  // The type of count picks the parse_count overload, and the message takes its upper bound from
  // the same type, 4294967295 for a 32-bit field.
  if (parse_count(value, count)) return true;
  std::fprintf(stderr, "Invalid value for %s: '%s' (expected a decimal number from 0 to %llu)\n", option, value,
               static_cast<unsigned long long>(std::numeric_limits<Count>::max()));
  return false;
}

template <uint64_t O::*field>
bool set_count(Pass& pass, const char* value) {
  return read_count(pass.option, value, &(pass.options->*field));
}

template <uint32_t O::*field>
bool set_count32(Pass& pass, const char* value) {
  return read_count(pass.option, value, &(pass.options->*field));
}

template <double O::*field>
bool set_milliseconds(Pass& pass, const char* value) {
  if (parse_milliseconds(value, &(pass.options->*field))) return true;
  std::fprintf(stderr, "Invalid value for %s: '%s' (expected a decimal number of milliseconds)\n", pass.option, value);
  return false;
}

// Uses up the value of "--log-file", which would otherwise be looked up as an option itself;
// find_log_file_option gets the path in a scan of its own.
bool skip(Pass&, const char*) { return true; }

bool trace(Pass& pass, const char*) {
  pass.options->trace = true;
  std::printf("Trace enabled\n");
  return true;
}

bool limit(Pass& pass, const char* value) {
  if (!set_count<&O::instruction_limit>(pass, value)) return false;
  std::printf("Instruction limit: %llu\n", static_cast<unsigned long long>(pass.options->instruction_limit));
  return true;
}

bool limit_frames(Pass& pass, const char* value) {
  if (!set_count<&O::frame_limit>(pass, value)) return false;
  std::printf("Frame limit: %llu\n", static_cast<unsigned long long>(pass.options->frame_limit));
  return true;
}

bool input(Pass& pass, const char* value) {
  // The text is kept as well as handed to the hook, because the differential run passes it on to
  // its runner from the settings.
  pass.options->input_script = value;
  if (pass.hooks.set_input_script(value)) return true;
  std::fprintf(stderr, "Invalid input script\n");
  return false;
}

bool rtc_unix_time(Pass& pass, const char* value) {
  if (!qv_parse_decimal_u64(value, &pass.options->rtc_unix_time)) {
    std::fprintf(stderr, "Invalid RTC Unix time: %s\n", value);
    return false;
  }
  // Set only after the number parsed, and kept apart from it, so that a given time of 0 differs
  // from no time given.
  pass.options->rtc_override = true;
  return true;
}

bool native_presentation(Pass& pass, const char* value) {
  if (std::strcmp(value, "native") == 0 || std::strcmp(value, "original") == 0) {
    // The outer test has admitted just two names, so this gives true for "native" and false for
    // "original"; a later "original" undoes an earlier "native".
    pass.options->native_presentation = std::strcmp(value, "native") == 0;
    return true;
  }
  std::fprintf(stderr, "Unknown native presentation '%s' (expected native or original)\n", value);
  return false;
}

bool smooth_on(Pass& pass, const char*) {
  // On and off both differ from the unset default, so an explicit choice can be told from none;
  // the last of the two options wins.
  pass.options->smooth_lcd_transitions = O::Smooth::on;
  return true;
}

bool smooth_off(Pass& pass, const char*) {
  pass.options->smooth_lcd_transitions = O::Smooth::off;
  return true;
}

bool differential_no_memory(Pass& pass, const char*) {
  // This setting starts as true, so set_flag, which can only store true, would not do.
  pass.options->differential_compare_memory = false;
  return true;
}

// The takes_value column must agree with the function beside it: a text or number function marked
// false would be handed null. Names must be unique, since the first match is used.
const OptionSpec kOptions[] = {
    {"--log-file", true, skip},
    {"--trace", false, trace},
    {"--trace-entries", true, [](Pass& p, const char* v) { p.hooks.set_trace_file(v); return true; }},
    {"--limit", true, limit},
    {"--limit-frames", true, limit_frames},
    {"--stop-on-test-breakpoint", false, set_flag<&O::stop_on_test_breakpoint>},
    {"--dump-state", true, set_text<&O::dump_state_path>},
    {"--save-state-file", true, set_text<&O::save_state_path>},
    {"--load-state-file", true, set_text<&O::load_state_path>},
    {"--data-mod", true, set_text<&O::data_mod_path>},
    {"--input", true, input},
    {"--save-dir", true, set_text<&O::save_dir>},
    {"--rtc-unix-time", true, rtc_unix_time},
    {"--ignore-rtc-persistence", false, set_flag<&O::ignore_rtc_persistence>},
    {"--record-input", true, [](Pass& p, const char* v) { p.hooks.set_input_record_file(v); return true; }},
    {"--dump-frames", true, [](Pass& p, const char* v) { p.hooks.set_dump_frames(v); return true; }},
    {"--dump-present-frames", true, [](Pass& p, const char* v) { p.hooks.set_dump_present_frames(v); return true; }},
    {"--screenshot-prefix", true, [](Pass& p, const char* v) { p.hooks.set_screenshot_prefix(v); return true; }},
    {"--debug-performance", false, set_flag<&O::debug_performance>},
    {"--debug-audio", false, set_flag<&O::debug_audio>},
    {"--debug-audio-seconds", true, set_count32<&O::audio_capture_seconds>},
    {"--debug-audio-trace", false, set_flag<&O::debug_audio_trace>},
    {"--audio-stats", false, set_flag<&O::audio_stats>},
    {"--no-audio", false, set_flag<&O::no_audio>},
    {"--log-slow-frames", true, set_milliseconds<&O::slow_frame_ms>},
    {"--log-slow-vsync", true, set_milliseconds<&O::slow_vsync_ms>},
    {"--log-frame-fallbacks", false, set_flag<&O::log_frame_fallbacks>},
    {"--log-lcd-transitions", false, set_flag<&O::log_lcd_transitions>},
    {"--report-interpreter-hotspots", false, set_flag<&O::report_interpreter_hotspots>},
    {"--report-performance-counters", false, set_flag<&O::report_performance_counters>},
    {"--estimate-visibility-regions", false, set_flag<&O::estimate_visibility_regions>},
    {"--scalar-timer", false, set_flag<&O::scalar_timer>},
    {"--eager-audio", false, set_flag<&O::eager_audio>},
    {"--interpreter-hotspot-limit", true, set_count32<&O::interpreter_hotspot_limit>},
    {"--smooth-lcd-transitions", false, smooth_on},
    {"--no-smooth-lcd-transitions", false, smooth_off},
    {"--model", true, set_text<&O::model>},
    {"--differential-frames", true, set_count<&O::differential_frames>},
    {"--differential-state", true, set_text<&O::differential_state_path>},
    {"--differential-log", true, set_count<&O::differential_log_interval>},
    {"--differential-no-memory", false, differential_no_memory},
    {"--differential-log-fallbacks", false, set_flag<&O::differential_log_fallbacks>},
    {"--differential-fail-on-fallback", false, set_flag<&O::differential_fail_on_fallback>},
    {"--differential-inject-mismatch", true, set_count<&O::differential_inject_step>},
    {"--benchmark", false, set_flag<&O::benchmark>},
    {"--headless", false, set_flag<&O::headless>},
    {"--native-presentation", true, native_presentation},
    {"--serial-stdout", false, set_flag<&O::serial_stdout>},
    {"--stop-on-serial-verdict", false, set_flag<&O::stop_on_serial_verdict>},
};

const OptionSpec* find_option(const char* name) {
  for (const OptionSpec& spec : kOptions) {
    // The whole name must match: "--limit" does not find "--limit-frames", and "--limit=5" finds
    // nothing.
    if (std::strcmp(spec.name, name) == 0) return &spec;
  }
  return nullptr;
}

// "--differential" takes the next argument as its step count unless it looks
// like an option. Returns the index of the last argument read, or -1 after the
// message for a count that is no number.
int read_differential(int i, int argc, char** argv, QVLauncherOptions* options) {
  options->differential = true;
  // "--differential 500" uses both arguments, while in "--differential --benchmark" the second is
  // left for the main loop.
  if (i + 1 >= argc || argv[i + 1][0] == '-') return i;
  if (!read_count("--differential", argv[i + 1], &options->differential_steps)) return -1;
  options->differential_steps_given = true;
  return i + 1;
}

// Arguments that match no option, and an option that needs a value but comes
// last, are ignored; each is named, so that a typing error does not pass unseen.
void report_ignored(const char* argument, const char* reason) {
  std::fprintf(stderr, "[ARGS] Ignoring '%s': %s\n", argument, reason);
}

}  // namespace

const char* find_log_file_option(int argc, char** argv) {
  const char* path = nullptr;
  // The bound guarantees that a value follows, and the inner step passes over it, so a value
  // spelled "--log-file" is not read as the option again.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--log-file") == 0) path = argv[++i];
  }
  return path;
}

// Stops at the first refused value; settings stored and hooks called before that stay in effect.
bool parse_launcher_options(int argc, char** argv, const QVLauncherHooks& hooks, QVLauncherOptions* options) {
  Pass pass{options, hooks};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--differential") == 0) {
      // The result is the last argument used, so the loop's own increment moves to the next one.
      i = read_differential(i, argc, argv, options);
      if (i < 0) return false;
      continue;
    }
    const OptionSpec* spec = find_option(argv[i]);
    if (!spec) {
      report_ignored(argv[i], "no option of that name");
      continue;
    }
    // Must come before the value is read: argv[argc] is null, and the functions would parse or
    // compare through it.
    if (spec->takes_value && i + 1 >= argc) {
      report_ignored(argv[i], "it needs a value, and none follows");
      continue;
    }
    // The next argument is taken whatever it looks like, so "--save-dir --trace" names a directory
    // "--trace" and does not enable the trace.
    const char* value = spec->takes_value ? argv[++i] : nullptr;
    pass.option = spec->name;
    if (!spec->apply(pass, value)) return false;
  }
  return true;
}

uint64_t differential_max_steps(const QVLauncherOptions& options) {
  // An explicit count wins even when it is 0 or equals the default, which the number alone could
  // not show.
  if (options.differential_steps_given) return options.differential_steps;
  return options.differential_frames != 0 ? 0 : 10000;
}

bool parse_count(const char* text, uint64_t* count) { return qv_parse_decimal_u64(text, count); }

bool parse_count(const char* text, uint32_t* count) {
  uint64_t value = 0;
  // Parsed at 64 bits and then compared, so 4294967296 is refused instead of being cut to 0 by the
  // cast.
  if (!qv_parse_decimal_u64(text, &value) || value > std::numeric_limits<uint32_t>::max()) return false;
  *count = static_cast<uint32_t>(value);
  return true;
}

// Checks the form by hand because strtod alone would also take signs, leading blanks, exponents
// and "inf". For "2.5" whole is 1, fraction 1 and length 3, where the text ends. "2." passes with
// length 2, "." fails for having no digit, and "1e3" fails because length 1 stops at the "e".
bool parse_milliseconds(const char* text, double* milliseconds) {
  const size_t whole = std::strspn(text, "0123456789");
  const size_t fraction = text[whole] == '.' ? std::strspn(text + whole + 1, "0123456789") : 0;
  const size_t length = whole + (text[whole] == '.' ? 1 + fraction : 0);
  if (whole + fraction == 0 || text[length] != '\0') return false;
  *milliseconds = std::strtod(text, nullptr);
  return true;
}

