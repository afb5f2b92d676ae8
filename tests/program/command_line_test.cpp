// The launcher's command line, read without SDL.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

// These tests feed argument lists to the launcher's option parser and compare the options, the
// printed text and the hook calls it leaves behind. Each list goes through parse(), which empties
// this log, captures stdout and stderr around the call and returns everything in one Parsed. The
// recording hooks append to the log in the order the parser reaches them, so a test must look at
// it before the next parse(). The number readers and the log file search are also called directly,
// without that helper.
std::vector<std::string> g_calls;  // the hooks called, in order

// The initialisers go by position, so they must follow the order of the fields in QVLauncherHooks.
// Five of the six take one string and return nothing, so two of them swapped would still compile,
// and only the labels in g_calls would show it.
const QVLauncherHooks kRecordingHooks = {
    [](const char* path) { g_calls.push_back(std::string("trace-entries ") + path); },
    [](const char* text) {
      // The script is logged before it is judged, so a refused one is in g_calls too. Only the
      // text "bad" is refused.
      g_calls.push_back(std::string("input ") + text);
      return std::string(text) != "bad";
    },
    [](const char* path) { g_calls.push_back(std::string("record ") + path); },
    [](const char* list) { g_calls.push_back(std::string("dump ") + list); },
    [](const char* list) { g_calls.push_back(std::string("present ") + list); },
    [](const char* prefix) { g_calls.push_back(std::string("prefix ") + prefix); },
};

// The strings sit behind a shared pointer so that a copied or moved Parsed keeps them at the same
// addresses. The text options stay valid as long as one copy lives, so take no pointer out of a
// temporary result.
struct Parsed {
  std::shared_ptr<std::vector<std::string>> arguments;  // the options point into them
  bool ok;
  QVLauncherOptions options;
  std::string out;
  std::string err;
};

Parsed parse(std::vector<std::string> arguments) {
  Parsed parsed;
  parsed.arguments = std::make_shared<std::vector<std::string>>(std::move(arguments));
  // The program name has to go in before the pointers are collected: an insert afterwards would
  // move the strings and leave argv pointing at the wrong text.
  parsed.arguments->insert(parsed.arguments->begin(), "tolvermoor");
  std::vector<char*> argv;
  for (std::string& argument : *parsed.arguments) argv.push_back(argument.data());
  // The log is global, so without this the calls of an earlier parse would count as this one's.
  g_calls.clear();
  // Both captures must be ended again before returning, since googletest allows one capture of a
  // stream at a time.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  parsed.ok = parse_launcher_options(static_cast<int>(argv.size()), argv.data(), kRecordingHooks, &parsed.options);
  parsed.out = testing::internal::GetCapturedStdout();
  parsed.err = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(CommandLine, NoArgumentsKeepEveryDefault) {
  const Parsed parsed = parse({});
  ASSERT_TRUE(parsed.ok);
  EXPECT_STREQ(parsed.options.model, "auto");
  EXPECT_EQ(parsed.options.frame_limit, 0u);
  EXPECT_EQ(parsed.options.interpreter_hotspot_limit, 8u);
  EXPECT_EQ(parsed.options.audio_capture_seconds, 10u);
  EXPECT_EQ(parsed.out, "");
}

// A count is decimal digits that fit its type; milliseconds may have a fraction.
// Any other text is refused and leaves the value as it was.
TEST(CommandLine, CountsAndMillisecondsAreDecimalNumbersOnly) {
  // The limits are the largest values of each type: 4294967295 fits both counts,
  // 18446744073709551615 only the 64-bit one, and the twenty nines neither, though they still read
  // as milliseconds. A fraction is refused for both counts.
  const struct {
    const char* text;
    bool count64, count32, milliseconds;
    double value;  // when read as milliseconds
  } cases[] = {
      {"120", true, true, true, 120},
      {"0", true, true, true, 0},
      {"18446744073709551615", true, false, true, 18446744073709551615.0},
      {"4294967295", true, true, true, 4294967295.0},
      {"2.5", false, false, true, 2.5},
      {".5", false, false, true, 0.5},
      {"99999999999999999999", false, false, true, 99999999999999999999.0},
      {"12abc", false, false, false, 0},
      {"abc", false, false, false, 0},
      {"+3", false, false, false, 0},
      {"-5", false, false, false, 0},
      {" 7", false, false, false, 0},
      {"", false, false, false, 0},
      {".", false, false, false, 0},
      {"2.5ms", false, false, false, 0},
      {"1e3", false, false, false, 0},
      {"inf", false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // No row has the value 77, so finding it afterwards proves that a refused text wrote nothing.
    // For "2.5" both counts stay 77 and only the milliseconds become 2.5.
    uint64_t count64 = 77;
    uint32_t count32 = 77;
    double milliseconds = 77;
    EXPECT_EQ(parse_count(c.text, &count64), c.count64);
    EXPECT_EQ(parse_count(c.text, &count32), c.count32);
    EXPECT_EQ(parse_milliseconds(c.text, &milliseconds), c.milliseconds);
    // std::stoull runs only for texts expected to be accepted. On "abc" or on the twenty nines it
    // would throw.
    EXPECT_EQ(count64, c.count64 ? std::stoull(c.text) : 77u);
    EXPECT_EQ(count32, c.count32 ? std::stoull(c.text) : 77u);
    EXPECT_DOUBLE_EQ(milliseconds, c.milliseconds ? c.value : 77);
  }
}

TEST(CommandLine, EchoesAndValues) {
  const Parsed parsed = parse({"--trace", "--limit", "500", "--limit-frames", "3", "--model", "nqv", "--headless",
                               "--log-slow-frames", "1.5", "--interpreter-hotspot-limit", "4", "--no-audio"});
  ASSERT_TRUE(parsed.ok);
  // Only three of the eight options echo themselves, in the order given. The match is exact, so a
  // new echo from one of the others fails here.
  EXPECT_EQ(parsed.out, "Trace enabled\nInstruction limit: 500\nFrame limit: 3\n");
  EXPECT_TRUE(parsed.options.trace);
  EXPECT_EQ(parsed.options.instruction_limit, 500u);
  EXPECT_EQ(parsed.options.frame_limit, 3u);
  EXPECT_STREQ(parsed.options.model, "nqv");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_DOUBLE_EQ(parsed.options.slow_frame_ms, 1.5);
  EXPECT_EQ(parsed.options.interpreter_hotspot_limit, 4u);
  EXPECT_TRUE(parsed.options.no_audio);
}

TEST(CommandLine, AValueIsTheNextArgumentWhateverItIs) {
  const Parsed parsed = parse({"--dump-state", "--trace", "--bogus", "--save-dir"});
  ASSERT_TRUE(parsed.ok);
  // The option takes the word after it without looking at it, so "--trace" becomes a path. Tracing
  // therefore stays off and its echo is missing from stdout below.
  EXPECT_STREQ(parsed.options.dump_state_path, "--trace");
  EXPECT_FALSE(parsed.options.trace);
  EXPECT_EQ(parsed.options.save_dir, nullptr);  // a missing value is ignored
  EXPECT_EQ(parsed.out, "");
}

// An argument that matches no option is ignored, and so is an option that needs
// a value but comes last; each is named in a line of its own, and the run goes on.
// A value, and the count after --differential, are no ignored arguments.
TEST(CommandLine, IgnoredArgumentsAreNamed) {
  // Names match whole and by case, so "--Headless" and "--headless=" are unknown. An unknown name
  // claims no value: "--save-dri saves" gives two lines, one for each word.
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"--help"}, "[ARGS] Ignoring '--help': no option of that name\n"},
      {{"--save-dri", "saves", "--headless"},
       "[ARGS] Ignoring '--save-dri': no option of that name\n[ARGS] Ignoring 'saves': no option of that name\n"},
      {{"--Headless"}, "[ARGS] Ignoring '--Headless': no option of that name\n"},
      {{"--headless="}, "[ARGS] Ignoring '--headless=': no option of that name\n"},
      {{""}, "[ARGS] Ignoring '': no option of that name\n"},
      {{"--headless", "--save-dir"}, "[ARGS] Ignoring '--save-dir': it needs a value, and none follows\n"},
      {{"--log-file"}, "[ARGS] Ignoring '--log-file': it needs a value, and none follows\n"},
      {{"--save-dir", "--bogus"}, ""},
      {{"--differential", "500", "--differential-frames", "20"}, ""},
      {{"--differential", "--headless"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const Parsed parsed = parse(c.arguments);
    EXPECT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.err, c.err);
    // The notices belong on stderr alone.
    EXPECT_EQ(parsed.out, "");
  }
  EXPECT_TRUE(parse({"--save-dri", "saves", "--headless"}).options.headless);
}

TEST(CommandLine, PassOptionsActInTheirOrder) {
  const Parsed parsed = parse({"--dump-frames", "1,2", "--input", "10:A:5", "--trace-entries", "t.log",
                               "--record-input", "r.txt", "--screenshot-prefix", "shot", "--dump-present-frames", "3"});
  ASSERT_TRUE(parsed.ok);
  // The expected order is that of the command line, not that of the hook table: "dump" comes first
  // here although its hook is the fourth.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"dump 1,2", "input 10:A:5", "trace-entries t.log", "record r.txt",
                                               "prefix shot", "present 3"}));
  EXPECT_STREQ(parsed.options.input_script, "10:A:5");
}

TEST(CommandLine, FailuresEndThePassAtOnce) {
  // Every row puts "--dump-frames 1" behind the bad argument, so a dump call in the log would show
  // that the pass went on. 4294967296 is one more than a 32-bit count can hold.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--input", "bad", "--dump-frames", "1"}, "Invalid input script\n"},
      {{"--rtc-unix-time", "12x", "--dump-frames", "1"}, "Invalid RTC Unix time: 12x\n"},
      {{"--rtc-unix-time", "", "--dump-frames", "1"}, "Invalid RTC Unix time: \n"},
      {{"--rtc-unix-time", "-1", "--dump-frames", "1"}, "Invalid RTC Unix time: -1\n"},
      {{"--native-presentation", "fancy", "--dump-frames", "1"},
       "Unknown native presentation 'fancy' (expected native or original)\n"},
      {{"--limit-frames", "abc", "--dump-frames", "1"},
       "Invalid value for --limit-frames: 'abc' (expected a decimal number from 0 to 18446744073709551615)\n"},
      {{"--limit-frames", "+3", "--dump-frames", "1"},
       "Invalid value for --limit-frames: '+3' (expected a decimal number from 0 to 18446744073709551615)\n"},
      {{"--limit", "12x", "--dump-frames", "1"},
       "Invalid value for --limit: '12x' (expected a decimal number from 0 to 18446744073709551615)\n"},
      {{"--interpreter-hotspot-limit", "4294967296", "--dump-frames", "1"},
       "Invalid value for --interpreter-hotspot-limit: '4294967296' (expected a decimal number from 0 to "
       "4294967295)\n"},
      {{"--log-slow-frames", "2.5ms", "--dump-frames", "1"},
       "Invalid value for --log-slow-frames: '2.5ms' (expected a decimal number of milliseconds)\n"},
      {{"--differential", "many", "--dump-frames", "1"},
       "Invalid value for --differential: 'many' (expected a decimal number from 0 to 18446744073709551615)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
    const Parsed parsed = parse(c.arguments);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.err, c.message);
    // The log need not be empty, because the first row leaves "input bad" in it. rfind with
    // position 0 matches only at the start of the entry.
    for (const std::string& call : g_calls) EXPECT_NE(call.rfind("dump", 0), 0u);
  }
}

TEST(CommandLine, RtcOverrideAndPresentation) {
  const Parsed parsed = parse({"--rtc-unix-time", "0", "--native-presentation", "native"});
  ASSERT_TRUE(parsed.ok);
  // Zero is a valid time, so the flag, not the number, tells that a time was given.
  EXPECT_TRUE(parsed.options.rtc_override);
  EXPECT_EQ(parsed.options.rtc_unix_time, 0u);
  EXPECT_TRUE(parsed.options.native_presentation);
}

TEST(CommandLine, DifferentialStepCounts) {
  // The step count is optional. With neither count it is 10000, and with only a frame count it is
  // 0. A next word that begins with a dash is not taken as the count, as "-x" shows, whereas
  // "many" in the failure table is taken and refused.
  const struct {
    std::vector<std::string> arguments;
    uint64_t steps, frames;
  } cases[] = {
      {{"--differential", "500", "--differential-frames", "20"}, 500, 20},
      {{"--differential", "--differential-frames", "20"}, 0, 20},
      {{"--differential"}, 10000, 0},
      {{"--differential", "-x"}, 10000, 0},
  };
  for (const auto& c : cases) {
    const Parsed parsed = parse(c.arguments);
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.options.differential);
    EXPECT_EQ(differential_max_steps(parsed.options), c.steps) << c.arguments.size();
    EXPECT_EQ(parsed.options.differential_frames, c.frames);
  }
  const Parsed memory = parse({"--differential-no-memory", "--differential-inject-mismatch", "9"});
  EXPECT_FALSE(memory.options.differential_compare_memory);
  EXPECT_EQ(memory.options.differential_inject_step, 9u);
}

TEST(CommandLine, TheLastLogFileWins) {
  std::vector<std::string> arguments = {"tolvermoor", "--log-file", "a.log", "--trace", "--log-file", "b.log"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  EXPECT_STREQ(find_log_file_option(static_cast<int>(argv.size()), argv.data()), "b.log");
  // This view has "--trace" in the program name's place and ends after "--log-file". "b.log" lies
  // just past the given count, so a search that ignored the count would return it.
  EXPECT_EQ(find_log_file_option(2, argv.data() + 3), nullptr);  // "--log-file" last: no value
  const Parsed parsed = parse({"--log-file", "--trace"});
  EXPECT_FALSE(parsed.options.trace);  // skipped with its value
}

}  // namespace
