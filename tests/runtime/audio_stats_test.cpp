/*
 * Checks the audio counters in the global g_audio_stats, which are initialised before each test.
 * The caller passes the time in milliseconds, so the tests can step through a window without
 * waiting. The first tick opens the window; a tick at least 1000 ms later works out the rate,
 * moves the counts into the last_ fields, clears them and opens the next window. The console line
 * and the summary are built from those fields and the latest buffer fill.
 */
#include <gtest/gtest.h>

#include <string>

#include "apu/audio_stats.h"

namespace {

struct AudioStatsTest : testing::Test {
  void SetUp() override { audio_stats_init(); }
};

TEST_F(AudioStatsTest, FirstLineComesOnlyAfterOneSecond) {
  audio_stats_set_log_to_console(true);
  audio_stats_update_buffer(1000, 16384, 44100);
  testing::internal::CaptureStdout();
  audio_stats_tick(5000);  // only starts the window
  g_audio_stats.generated = 22050;
  g_audio_stats.queued = 22000;
  g_audio_stats.underruns = 2;
  // 5999 is 999 ms into the window, one short of a line.
  audio_stats_tick(5999);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  testing::internal::CaptureStdout();
  audio_stats_tick(5000 + 500 + 500);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[AUDIO] Rate: 22050 Hz (expected: 44100) | Generated: 22050 | Queued: 22000 | Dropped: 0 | "
            "Buffer: 1000/16384 samples (22.7 ms) | Underruns: 2\n");
  EXPECT_EQ(g_audio_stats.last_generated, 22050u);
  EXPECT_EQ(g_audio_stats.last_queued, 22000u);
  EXPECT_EQ(g_audio_stats.generated, 0u);
  EXPECT_EQ(g_audio_stats.underruns, 0u);
  // The new window starts at the time of the tick that closed the old one.
  EXPECT_EQ(g_audio_stats.window_start_ms, 6000u);
}

TEST_F(AudioStatsTest, RateUsesTheWholeElapsedWindow) {
  audio_stats_tick(100);
  g_audio_stats.generated = 88200;
  audio_stats_tick(2100);
  // 88200 samples over 2000 ms are 44100 Hz; a late tick must not be taken for a one second
  // window.
  EXPECT_FLOAT_EQ(g_audio_stats.rate_hz, 44100.0f);
}

TEST_F(AudioStatsTest, NothingIsCountedWhileOff) {
  g_audio_stats.enabled = 0;
  audio_stats_tick(100);
  audio_stats_tick(5000);
  EXPECT_EQ(g_audio_stats.window_start_ms, 0u);
}

TEST_F(AudioStatsTest, PrintWarnsAboutDropsAndALowBuffer) {
  audio_stats_update_buffer(400, 16384, 44100);  // about 9.1 ms
  g_audio_stats.rate_hz = 44100.0f;
  g_audio_stats.last_generated = 44099;
  g_audio_stats.last_dropped = 441;
  testing::internal::CaptureStdout();
  audio_stats_print();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[AUDIO] Rate: 44100 Hz (expected: 44100) | Generated: 44099 | Queued: 0 | Dropped: 441 | "
            "Buffer: 400/16384 samples (9.1 ms) | Underruns: 0\n"
            "[AUDIO] WARNING: 1.0% samples dropped!\n"
            "[AUDIO] WARNING: Low buffer (9.1 ms) - risk of underrun!\n");
}

TEST_F(AudioStatsTest, BufferUpdateKeepsTheHighestFill) {
  audio_stats_update_buffer(900, 16384, 48000);
  audio_stats_update_buffer(300, 16384, 0);
  EXPECT_EQ(g_audio_stats.buffer_fill, 300u);
  // The fill follows the last update, but the maximum keeps the 900 from the first.
  EXPECT_EQ(g_audio_stats.buffer_max, 900u);
  EXPECT_FLOAT_EQ(g_audio_stats.buffer_ms, 18.75f) << "a zero rate leaves the milliseconds alone";
}

TEST_F(AudioStatsTest, SummaryStatus) {
  const struct {
    uint32_t fill;
    uint32_t last_dropped;
    uint32_t underruns;
    const char* status;
  } cases[] = {
      {1000, 0, 0, "OK"}, {500, 0, 0, "LOW BUF"}, {1000, 0, 3, "XRUN"}, {500, 7, 3, "DROPS!"},
  };
  for (const auto& c : cases) {
    audio_stats_init();
    audio_stats_update_buffer(c.fill, 16384, 44100);
    g_audio_stats.last_dropped = c.last_dropped;
    g_audio_stats.underruns = c.underruns;
    const std::string summary = audio_stats_get_summary();
    EXPECT_NE(summary.find(std::string("| ") + c.status + "\n"), std::string::npos) << summary;
  }
}

TEST_F(AudioStatsTest, SummaryText) {
  audio_stats_update_buffer(1000, 16384, 44100);
  g_audio_stats.rate_hz = 44100.0f;
  g_audio_stats.last_generated = 40000;
  g_audio_stats.last_dropped = 100;
  g_audio_stats.total_dropped = 250;
  g_audio_stats.total_underruns = 9;
  // The second line shows the totals, 250 and 9, but the drop rate uses the last window: 100
  // against 40000 is 0.25%.
  EXPECT_STREQ(audio_stats_get_summary(),
               "Audio: 44100 Hz | Buf: 23 ms | Fill: 1000/16384 | DROPS!\n"
               "Dropped: 250 | Underruns: 9 | Drop Rate: 0.25%");
  // With nothing generated the rate must read zero and not come from a division by zero, even
  // though last_dropped is still 100.
  g_audio_stats.last_generated = 0;
  EXPECT_NE(std::string(audio_stats_get_summary()).find("Drop Rate: 0.00%"), std::string::npos);
}

}  // namespace
