// Pacing arithmetic: counter ticks per span at a speed, with the remainder carried.

#include "platform_sdl/pacing.h"
#include "platform_sdl/window.h"
#include "platform_support.h"

namespace {

TEST(Pacing, SpansInCounterTicksCarryTheirRemainder) {
  const struct {
    uint32_t cycles;
    uint64_t frequency;
    int32_t speed;
    uint64_t remainder_in;
    uint64_t ticks;
    uint64_t remainder;
  } cases[] = {
      {70224, 10000000, 100, 0, 167427, 26419200},
      {70224, 10000000, 500, 0, 33485, 865280000},
      {70224, 10000000, 50, 0, 334854, 26419200},
      {1, 1000, 100, 0, 1, 100000},  // shorter than one tick: one tick, all carried
      // A 1 GHz counter: cycles x frequency x 100 overflows 64 bits for long spans.
      {0xFFFFFFFF, 1000000000, 100, 0, 1023999999761, 243865600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cycles) + " at " + std::to_string(c.frequency));
    const QVPacingSpan span = pacing_span_ticks(c.cycles, c.frequency, c.speed, c.remainder_in);
    EXPECT_EQ(span.ticks, c.ticks);
    EXPECT_EQ(span.remainder, c.remainder);
  }
}

// With the remainders carried, the ticks of many frames are those of their
// whole duration, rounded down once.
TEST(Pacing, RemaindersKeepTheLongRunRateExact) {
  constexpr uint64_t kFrames = 3600;
  uint64_t remainder = 0;
  uint64_t ticks = 0;
  for (uint64_t frame = 0; frame < kFrames; ++frame) {
    const QVPacingSpan span = pacing_span_ticks(70224, 1000000000, 100, remainder);
    ticks += span.ticks;
    remainder = span.remainder;
  }
  EXPECT_EQ(ticks, kFrames * 70224 * 1000000000ull / 4194304);
}

TEST(Pacing, WindowlessModeNeverWaitsAndSpansAreCapped) {
  qv_platform_set_benchmark_mode(true);
  ASSERT_TRUE(qv_platform_init(5));
  const uint32_t frames_before = g_timing_frame_count;
  qv_platform_vsync(0);
  QVPlatformTimingInfo timing = {};
  qv_platform_get_timing_info(&timing);
  EXPECT_EQ(timing.paced_cycles, 70224u);
  EXPECT_EQ(timing.vsync_ms, 0.0);
  EXPECT_EQ(g_timing_frame_count, frames_before);
  qv_platform_vsync(0xFFFFFFFF);  // a span this long is paced as four frames
  qv_platform_get_timing_info(&timing);
  EXPECT_EQ(timing.paced_cycles, 4 * 70224u);
  qv_platform_shutdown();
  qv_platform_set_benchmark_mode(false);
}

}  // namespace
