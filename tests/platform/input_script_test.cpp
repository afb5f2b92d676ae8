// Input scripts: the syntax, what each entry presses and when, the errors; the
// recorder, whose files replay as scripts.

#include <algorithm>
#include <string>

#include "core/context.h"
#include "devices/joypad.h"
#include "platform_sdl/input_bindings.h"
#include "platform_sdl/input_recorder.h"
#include "platform_sdl/input_script.h"
#include "platform_support.h"
#include "runtime/support/test_context.h"

namespace {

// These tests turn script text into joypad bytes and joypad bytes back into script text. One
// helper installs a script and collects its errors, another evaluates it at a given cycle and
// frame and reads the shared script bytes. The fixture further down adds a running host, for the
// event pump that applies a script and for the recorder that samples the manual joypad bytes.
// Joypad lines are active low throughout: a cleared bit is a pressed line, so 0xFF means that
// nothing is held.
constexpr uint8_t kNone = 0xFF;

// Installs a script quietly; the messages it printed go to *errors.
bool install(const std::string& script, std::string* errors = nullptr) {
  // Both streams are captured and released within this call, so a caller cannot have its own
  // capture open around it. A test that wants the stdout message has to call the platform function
  // itself.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const bool installed = qv_platform_set_input_script(script.c_str());
  testing::internal::GetCapturedStdout();
  const std::string printed = testing::internal::GetCapturedStderr();
  if (errors) *errors = printed;
  return installed;
}

// In the low four bits, the first byte holds Right, Left, Up, Down and the second A, B, Select,
// Start, counting from bit 0. Right with A is therefore 0xFE in both.
struct Pressed {
  uint8_t dpad;
  uint8_t buttons;
  bool operator==(const Pressed&) const = default;
};

// Evaluation leaves its result in two globals, which are copied at once because the next
// evaluation overwrites them.
Pressed pressed_at(uint64_t cycles, uint32_t frame) {
  evaluate_input_script(cycles, frame);
  return {g_script_joypad_dpad, g_script_joypad_buttons};
}

// The casts matter: a uint8_t would be streamed as a character and make a failure message
// unreadable.
std::ostream& operator<<(std::ostream& out, const Pressed& p) {
  return out << std::hex << int(p.dpad) << "/" << int(p.buttons);
}

TEST(InputScript, EntriesPressTheirLinesOverTheirTimes) {
  // A press covers its start but not its end: 100:A:5 holds A on frames 100 to 104 and has let go
  // at 105. A P entry repeats, and its end is the last start allowed: P0-1000/100:B:10 still
  // presses during cycles 1000 to 1009, but not at 1100.
  const struct {
    const char* script;
    // C and P entries are timed by this value, plain and F entries by the frame below. One script
    // may mix them.
    uint64_t cycles;
    uint32_t frame;
    // Entries that overlap add up. At cycle 7 Right (0xFE) and Left (0xFD) are both held, giving
    // 0xFC, while frame 3 presses Start, giving 0xF7.
    Pressed pressed;
  } cases[] = {
      {"100:A:5", 0, 99, {kNone, kNone}},
      {"100:A:5", 0, 100, {kNone, 0xFE}},
      {"100:A:5", 0, 104, {kNone, 0xFE}},
      {"100:A:5", 0, 105, {kNone, kNone}},
      {"F100:A:5", 0, 100, {kNone, 0xFE}},
      {"f 100 : A : 5", 0, 104, {kNone, 0xFE}},
      {"f 100 : A : 5", 0, 105, {kNone, kNone}},
      {"C1000:RA:500", 999, 0, {kNone, kNone}},
      {"C1000:RA:500", 1000, 0, {0xFE, 0xFE}},
      {"c1000:RA:500", 1499, 0, {0xFE, 0xFE}},
      {"C1000:RA:500", 1500, 0, {kNone, kNone}},
      {"P0-1000/100:B:10", 0, 0, {kNone, 0xFD}},
      {"P0-1000/100:B:10", 9, 0, {kNone, 0xFD}},
      {"P0-1000/100:B:10", 10, 0, {kNone, kNone}},
      {"P0-1000/100:B:10", 1009, 0, {kNone, 0xFD}},
      {"P0-1000/100:B:10", 1010, 0, {kNone, kNone}},
      {"p 0 - 1000 / 100 : B : 10", 1100, 0, {kNone, kNone}},
      {"0:RLUDABTS:1", 0, 0, {0xF0, 0xF0}},
      {"C0:R:10,C5:L:10,3:S:1", 7, 3, {0xFC, 0xF7}},
      {"18446744073709551614:T:1", 0, 0, {kNone, kNone}},
  };
  for (const auto& c : cases) {
    // Each install replaces the script before it. The last row relies on this, since the row above
    // it would press Right at cycle 0.
    ASSERT_TRUE(install(c.script)) << c.script;
    EXPECT_EQ(pressed_at(c.cycles, c.frame), c.pressed) << c.script << " at " << c.cycles << "/" << c.frame;
  }
}

TEST(InputScript, InvalidScriptsInstallNothingAndSayWhy) {
  const struct {
    // The end of a press must fit in 64 bits as well: 18446744073709551615 plus a duration of 1
    // would wrap to 0 and is refused, while a start one lower is accepted in the test above. Line
    // letters must be capitals, although the anchors F, C and P may be small.
    const char* script;
    // The message names the text before the first colon, without surrounding blanks, even when the
    // mistake lies in the lines or the duration.
    const char* message;
  } cases[] = {
      {"P0-10/5:A:5", "[AUTO] Invalid input token 'P0-10/5'\n"},  // period not above the duration
      {"10:A:0", "[AUTO] Invalid input token '10'\n"},
      {"10:a:5", "[AUTO] Invalid input token '10'\n"},
      {"10:RLUDABTSRLUDABTS:5", "[AUTO] Invalid input token '10'\n"},  // 16 letters
      {"10::5", "[AUTO] Invalid input token '10'\n"},
      {"P0-10:A:5", "[AUTO] Invalid input token 'P0-10'\n"},
      {"P0-10/20/30:A:5", "[AUTO] Invalid input token 'P0-10/20/30'\n"},
      {"P10-5/20:A:5", "[AUTO] Invalid input token 'P10-5/20'\n"},  // end before start
      {"5-10/20:A:5", "[AUTO] Invalid input token '5-10/20'\n"},     // only P takes an end
      {"C:A:5", "[AUTO] Invalid input token 'C'\n"},
      {"+5:A:5", "[AUTO] Invalid input token '+5'\n"},
      {" 10 :A", "[AUTO] Invalid input token '10'\n"},
      {"1:A:5, 10 A 5 ", "[AUTO] Invalid input token '10 A 5'\n"},
      {"18446744073709551615:A:1", "[AUTO] Invalid input token '18446744073709551615'\n"},
      {"P0-18446744073709551615/9:A:1", "[AUTO] Invalid input token 'P0-18446744073709551615/9'\n"},
      {"18446744073709551616:A:1", "[AUTO] Invalid input token '18446744073709551616'\n"},
      {"", "[AUTO] Invalid input script: empty token\n"},
      {"10:A:5,", "[AUTO] Invalid input script: empty token\n"},
      {",10:A:5", "[AUTO] Invalid input script: empty token\n"},
      {"10:A:5,,20:B:5", "[AUTO] Invalid input script: empty token\n"},
  };
  for (const auto& c : cases) {
    // This script holds A at frame 0, so the last check of the loop shows that a refused script
    // also removes the one installed before it.
    ASSERT_TRUE(install("0:A:1"));
    std::string errors;
    EXPECT_FALSE(install(c.script, &errors)) << c.script;
    EXPECT_EQ(errors, c.message) << c.script;
    EXPECT_EQ(pressed_at(0, 0), (Pressed{kNone, kNone})) << c.script;
  }
}

TEST(InputScript, HoldsAtMost2048Entries) {
  std::string script = "0:A:1";
  for (int i = 1; i < 2048; ++i) script += ',' + std::to_string(i) + ":B:1";
  testing::internal::CaptureStdout();
  EXPECT_TRUE(qv_platform_set_input_script(script.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[AUTO] Installed 2048 input entries\n");
  // Entry 2048 is the one at frame 2047; seeing B there shows that the last entry is kept as well
  // as counted.
  EXPECT_EQ(pressed_at(0, 2047), (Pressed{kNone, 0xFD}));
  std::string errors;
  EXPECT_FALSE(install(script + ",9:S:1", &errors));
  EXPECT_EQ(errors, "[AUTO] Invalid input script: exceeds 2048 entries\n");
}

// The host windowless, with a context the pump samples.
struct ScriptedRun : testing::Test {
  QVContextPtr ctx = make_test_context(QV_TEST_COLOUR);
  ScratchDir dir;

  void SetUp() override {
    qv_platform_set_benchmark_mode(true);
    ASSERT_TRUE(qv_platform_init(5));
    // Cleared so that a joypad request found later can only have come from the pump.
    ctx->io[QV_IO_IF] = 0;
  }
  void TearDown() override {
    // The recorder is stopped first, while the scratch folder still exists: fixture members are
    // destroyed only after TearDown.
    qv_platform_set_input_record_file(nullptr);
    qv_platform_shutdown();
    qv_platform_set_benchmark_mode(false);  // the next test may want the window
  }

  void poll_at(uint64_t cycles) {
    // No game code runs here, so the clock that the script is measured against is set by hand.
    ctx->total_cycles = cycles;
    ASSERT_TRUE(qv_platform_poll_events(ctx.get()));
  }
  // Sets the manual bytes directly, without key events, and takes one recorder sample. Entries
  // come from the changes between samples, so a press is complete only when a later call passes
  // different bytes.
  void hold(uint8_t dpad, uint8_t buttons, uint64_t cycles) {
    g_manual_joypad_dpad = dpad;
    g_manual_joypad_buttons = buttons;
    record_input_step(cycles);
  }
};

TEST_F(ScriptedRun, ThePumpAppliesTheScriptAndRequestsTheJoypadInterrupt) {
  ASSERT_TRUE(install("C100:R:100,C300:A:100"));
  ctx->io[QV_IO_P1] = 0xDF;  // the button group selected
  poll_at(150);
  EXPECT_EQ(g_joypad_dpad, 0xFE);
  // Right went down at cycle 100, but only the button group is selected, so no interrupt is
  // requested. A, pressed at 300, belongs to that group and sets bit 4.
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x10, 0);
  poll_at(300);
  EXPECT_EQ(g_joypad_buttons, 0xFE);
  EXPECT_EQ(ctx->io[QV_IO_IF] & 0x10, 0x10);
  poll_at(400);
  // The AND of the two bytes is 0xFF only if no line is held in either; A was let go at 400, the
  // end of its 100 cycles.
  EXPECT_EQ(g_joypad_dpad & g_joypad_buttons, kNone);
}

TEST_F(ScriptedRun, ARecordingReplaysTheSamePressesAtTheSameCycles) {
  const std::string path = path_in(dir, "input.txt");
  testing::internal::CaptureStderr();
  qv_platform_set_input_record_file(path.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[AUTO] Recording live input to " + path + " (cycle anchored)\n");
  hold(kNone, kNone, 0);
  hold(0xFE, 0xFE, 1000);  // Right and A
  // A sample with unchanged bytes does not split the press: it runs from 1000 to 1500 and is
  // written as one entry of 500. Adding Start at 2300 does change the bytes, so Up ends there
  // after 300 cycles and a new entry begins.
  hold(0xFE, 0xFE, 1200);
  hold(kNone, kNone, 1500);
  hold(0xFB, kNone, 2000);  // Up, then Up and Start
  hold(0xFB, 0xF7, 2300);
  hold(kNone, kNone, 2400);
  // Such an entry would have a duration of 0, which the script syntax refuses, and the recording
  // could not be replayed.
  hold(0xFD, kNone, 3000);  // pressed and released between two samples: never written
  hold(kNone, kNone, 3000);
  hold(0xF0, 0xF0, 4000);
  hold(kNone, kNone, 4001);
  qv_platform_set_input_record_file(nullptr);
  const std::string recording = read_text(path);
  EXPECT_EQ(recording, "c1000:RA:500,c2000:U:300,c2300:US:100,c4000:UDLRABST:1\n");

  ASSERT_TRUE(install(recording.substr(0, recording.size() - 1)));
  // The times sit on the edges of the recorded presses. The frame stays 0 because recorded entries
  // are timed by cycles alone.
  for (const auto& [cycles, pressed] : {std::pair<uint64_t, Pressed>{999, {kNone, kNone}},
                                        {1000, {0xFE, 0xFE}},
                                        {1499, {0xFE, 0xFE}},
                                        {1500, {kNone, kNone}},
                                        {2299, {0xFB, kNone}},
                                        {2300, {0xFB, 0xF7}},
                                        {4000, {0xF0, 0xF0}}}) {
    EXPECT_EQ(pressed_at(cycles, 0), pressed) << cycles;
  }
}

// A recording ends at the most entries a script holds, so that it always replays.
TEST_F(ScriptedRun, ARecordingStopsAtTheMostEntriesAScriptHolds) {
  const std::string path = path_in(dir, "input.txt");
  testing::internal::CaptureStderr();
  qv_platform_set_input_record_file(path.c_str());
  // 2100 presses are 52 more than the limit, yet the stop message must appear only once. Each
  // lasts 10 cycles with a gap of 10, so no two merge.
  for (uint64_t press = 0; press < 2100; ++press) {
    hold(0xFE, kNone, press * 20);
    hold(kNone, kNone, press * 20 + 10);
  }
  qv_platform_set_input_record_file(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[AUTO] Recording live input to " + path + " (cycle anchored)\n[AUTO] Input recording stopped at 2048 "
            "entries, the most a script holds; " + path + " holds what was pressed before\n");
  const std::string recording = read_text(path);
  // On an empty recording size() - 1 below would wrap around.
  ASSERT_FALSE(recording.empty());
  // Commas separate entries, so 2048 entries have 2047 of them.
  EXPECT_EQ(std::count(recording.begin(), recording.end(), ','), 2047);
  EXPECT_TRUE(install(recording.substr(0, recording.size() - 1)));
}

TEST_F(ScriptedRun, ARecordingThatCannotBeWrittenSaysSoOnceAndStops) {
  testing::internal::CaptureStderr();
  qv_platform_set_input_record_file(path_in(dir, "missing/input.txt").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[AUTO] Failed to open input record file '" + path_in(dir, "missing/input.txt") + "'\n");

  testing::internal::CaptureStderr();
  qv_platform_set_input_record_file("/dev/full");
  // Even steps press Right and odd steps let go, which makes five presses. The failure must still
  // be reported once and not for each of them.
  for (uint64_t cycles = 0; cycles < 10; ++cycles) hold(cycles % 2 ? kNone : 0xFE, kNone, cycles * 100);
  qv_platform_set_input_record_file(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[AUTO] Recording live input to /dev/full (cycle anchored)\n"
            "[AUTO] Failed to write input record file '/dev/full': No space left on device; recording stopped\n");
}

}  // namespace
