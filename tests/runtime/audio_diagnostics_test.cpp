/*
 * Checks the debug output of the APU: a raw sample capture, a text trace and the console lines
 * that announce them. Both files have fixed names in the working directory and the switches are
 * global, so tests that look at files run in a temporary directory and each test holds a guard.
 * Debugging is switched on before the harness is built, because the reset made there already
 * belongs to the trace. The samples collected by the harness are the reference for the capture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "apu/audio_diagnostics.h"
#include "support/apu_harness.h"
#include "support/audio_temp_dir.h"

namespace {

constexpr uint32_t kOneSecond = 4194304;

struct AudioDiagnosticsTest : testing::Test {
  ScopedTempDir dir;
  AudioDebugSwitchGuard guard;  // declared last: closes the debug files before the directory goes
};

std::vector<int16_t> read_capture() {
  std::ifstream file("debug_audio.raw", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<int16_t> values(bytes.size() / 2);
  for (size_t i = 0; i < values.size(); ++i) {
    // Samples are stored low byte first. Going through uint8_t stops a negative char from
    // spreading its sign into the high byte: 80 FF becomes 0xFF80, which is -128.
    values[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  }
  return values;
}

std::vector<std::string> read_trace() {
  std::ifstream file("debug_audio_trace.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST_F(AudioDiagnosticsTest, CaptureWritesExactlyTheLimitAndAnnouncesCompletionOnce) {
  testing::internal::CaptureStdout();
  qv_audio_set_debug(true);
  ApuHarness h;
  h.start_steady_channel1(0x80);
  h.write(0xFF14, 0x86);  // frequency 0x600: a changing signal
  // Eleven seconds make 485100 samples, more than the limit of 441000, so the capture has to stop
  // by itself while the APU plays on.
  for (int second = 0; second < 11; ++second) h.run(kOneSecond);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[AUDIO] Debug audio capture enabled\n"
            "[AUDIO] Debug capture complete. Wrote 441000 samples to debug_audio.raw\n");

  EXPECT_EQ(std::filesystem::file_size("debug_audio.raw"), 441000u * 4);
  const std::vector<int16_t> captured = read_capture();
  ASSERT_EQ(captured.size(), 2 * 441000u);
  ASSERT_GE(h.samples().size(), 441000u);
  for (size_t i = 0; i < 441000; ++i) {
    ASSERT_EQ(StereoSample(captured[2 * i], captured[2 * i + 1]), h.samples()[i]) << i;
  }
  EXPECT_EQ(g_debug_sample_count, 441000);
}

TEST_F(AudioDiagnosticsTest, ResetStartsANewCaptureInATruncatedFile) {
  qv_audio_set_debug(true);
  ApuHarness h;
  h.run(kOneSecond);
  qv_audio_reset(h.apu());
  EXPECT_EQ(g_debug_sample_count, 0);
  h.run(9511);  // ceil(100 x 4194304 / 44100): 100 samples
  ASSERT_EQ(g_debug_sample_count, 100);
  qv_audio_set_debug(false);  // flushes and closes
  // 400 bytes show that the 44100 samples captured before the reset are gone and were not appended
  // to.
  EXPECT_EQ(std::filesystem::file_size("debug_audio.raw"), 100u * 4);
}

TEST_F(AudioDiagnosticsTest, PoweredOffApuCapturesNothing) {
  qv_audio_set_debug(true);
  ApuHarness h;
  h.write(0xFF26, 0x00);
  h.run(kOneSecond);
  EXPECT_EQ(g_debug_sample_count, 0);
  // Switching the capture on and resetting the APU must not create the file by themselves.
  EXPECT_FALSE(std::filesystem::exists("debug_audio.raw"));
}

TEST(AudioDiagnostics, CaptureSecondsSetTheLimit) {
  AudioDebugSwitchGuard guard;
  const struct {
    uint32_t seconds;
    // Zero seconds selects the default of ten. 48695 x 44100 = 2147449500 still fits an int32_t;
    // one second more would be 2147493600, so the limit stays at 2147483647.
    int32_t limit;
  } cases[] = {{0, 441000}, {1, 44100}, {48695, 2147449500}, {48696, 2147483647}, {50000, 2147483647}};
  for (const auto& c : cases) {
    qv_audio_set_debug_capture_seconds(c.seconds);
    EXPECT_EQ(g_debug_capture_limit_samples, c.limit) << c.seconds;
  }
}

TEST(AudioDiagnostics, SwitchingOnAnnouncesOnlyTheChange) {
  AudioDebugSwitchGuard guard;
  testing::internal::CaptureStdout();
  qv_audio_set_debug(true);
  qv_audio_set_debug(true);
  qv_audio_set_debug_trace(true);
  qv_audio_set_debug_trace(false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[AUDIO] Debug audio capture enabled\n[AUDIO] Debug audio trace enabled\n");
}

// These channels are not triggered in the trace test, so the text is the same in the reset line
// and in the trigger line.
const char* const kSilentChannels2To4 =
    " | ch2 en=0 len=0 vol=0 duty=0 freq=1792 pos=0 | ch3 en=0 len=0 level=0 freq=1792 pos=0"
    " | ch4 en=0 len=0 vol=0 poly=00 lfsr=0000";

TEST_F(AudioDiagnosticsTest, TraceLogsWritesStatesAndSummaries) {
  testing::internal::CaptureStdout();
  qv_audio_set_debug_trace(true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[AUDIO] Debug audio trace enabled\n");
  ApuHarness h;
  // The harness does not advance this counter while it runs, so every later line of the trace
  // carries 1234.
  h.ctx->cycles = 1234;
  h.start_steady_channel1(0x80);
  h.write(0xFF30, 0x12);
  h.write(0xFF15, 0x00);
  h.run(kOneSecond);

  const std::vector<std::string> lines = read_trace();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], std::string("[STATE] cyc=0 reason=reset nr50=77 nr51=F3 nr52=F1"
                                  " | ch1 en=0 len=0 vol=0 duty=2 freq=1792 pos=0") +
                          kSilentChannels2To4);
  EXPECT_EQ(lines[1], "[WRITE] cyc=1234 addr=FF25 NR51 <= 11");
  EXPECT_EQ(lines[4], "[WRITE] cyc=1234 addr=FF12 NR12 <= F0");
  EXPECT_EQ(lines[6], "[WRITE] cyc=1234 addr=FF14 NR14 <= 80");
  EXPECT_EQ(lines[7], std::string("[STATE] cyc=1234 reason=trigger-ch1 nr50=77 nr51=11 nr52=F1"
                                  " | ch1 en=1 len=64 vol=15 duty=2 freq=0 pos=0") +
                          kSilentChannels2To4);
  EXPECT_EQ(lines[8], "[WRITE] cyc=1234 addr=FF30 WAVE <= 12");
  EXPECT_EQ(lines[9], "[WRITE] cyc=1234 addr=FF15 WAVE <= 00");
  // The first sample comes 1 / 44100 s after the start, 0.0227 ms, printed as 0.02.
  EXPECT_EQ(lines[10], "[FIRST-NONZERO] sample=1 time_ms=0.02 cyc=1234 left=7680 right=7680 ch=[15,0,0,0]");
  EXPECT_EQ(lines[11].rfind("[STATE] cyc=1234 reason=first-nonzero ", 0), 0u);
  // The number of nonzero samples and the peak are left open; only the fixed parts of the summary
  // are compared.
  EXPECT_EQ(lines[12].rfind("[SECOND 1] cyc=1234 nonzero=", 0), 0u);
  EXPECT_NE(lines[12].find("/44100 peak="), std::string::npos);
  EXPECT_NE(lines[12].find(" ch1=44100 ch2=0 ch3=0 ch4=0"), std::string::npos);
  EXPECT_EQ(lines[13].rfind("[STATE] cyc=1234 reason=second-summary ", 0), 0u);
  EXPECT_EQ(g_debug_trace_total_samples, 44100u);
  // The summary closes its window and the window count starts again at zero, while the total runs
  // on.
  EXPECT_EQ(g_debug_trace_window_samples, 0u);
}

}  // namespace
