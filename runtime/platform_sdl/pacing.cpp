#include "pacing.h"

#include <SDL.h>

#include <algorithm>

#include "apu/audio_stats.h"
#include "audio_output.h"
#include "audio_ring.h"
#include "ppu/ppu.h"
#include "presentation.h"
#include "shortcut_actions.h"
#include "window.h"

double g_timing_vsync_total = 0.0;
uint32_t g_timing_frame_count = 0;

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr uint64_t kCyclesPerSecond = 4194304;  // at 100 %
// One span is paced for at most this long: a longer one (a long unfinished frame
// paced at its end) would sleep for all of it in one go, the window unanswered.
constexpr uint32_t kLongestPacedSpan = 4 * QV_DOTS_PER_FRAME;

uint64_t g_next_frame_time = 0;  // the current deadline; 0 until pacing starts
uint64_t g_frame_remainder = 0;

bool audio_needs_samples() {
  return audio_output_should_run() && g_audio_started && audio_ring_fill() < g_audio_low_watermark;
}

// Sleeps coarsely, then in single milliseconds, and spins for the last 1.5 ms.
uint64_t wait_until(uint64_t deadline, uint64_t frequency) {
  uint64_t now = SDL_GetPerformanceCounter();
  while (now < deadline) {
    const uint64_t remaining_us = static_cast<uint64_t>(u128{deadline - now} * 1000000 / frequency);
    if (remaining_us <= 1500) break;
    SDL_Delay(remaining_us > 4000 ? static_cast<Uint32>(remaining_us / 1000 - 2) : 1);
    now = SDL_GetPerformanceCounter();
  }
  while (now < deadline) now = SDL_GetPerformanceCounter();
  return now;
}

}  // namespace

QVPacingSpan pacing_span_ticks(uint32_t cycles, uint64_t frequency, int32_t speed_percent, uint64_t remainder) {
  const u128 scaled = u128{cycles} * frequency * 100 + remainder;
  const u128 divisor = u128(speed_percent) * kCyclesPerSecond;
  if (scaled < divisor) return {1, static_cast<uint64_t>(scaled)};
  return {static_cast<uint64_t>(scaled / divisor), static_cast<uint64_t>(scaled % divisor)};
}

void qv_platform_vsync(uint32_t cycles) {
  cycles = cycles == 0 ? QV_DOTS_PER_FRAME : std::min(cycles, kLongestPacedSpan);
  g_last_timing.paced_cycles = cycles;
  if (g_benchmark_mode || g_app_suspended) {
    g_last_timing.vsync_ms = 0.0;
    return;
  }
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const uint64_t start = SDL_GetPerformanceCounter();
  const QVPacingSpan span = pacing_span_ticks(cycles, frequency, effective_speed_percent(), g_frame_remainder);
  g_frame_remainder = span.remainder;
  const double wait_start_ms = performance_counter_ms();
  const uint64_t deadline = (g_next_frame_time != 0 ? g_next_frame_time : start) + span.ticks;
  g_next_frame_time = deadline;
  uint64_t now = start;
  if (!audio_needs_samples() && start < deadline) now = wait_until(deadline, frequency);
  // More than three spans behind (a dragged window, a slow stretch): drop the
  // backlog instead of catching it up at full speed.
  if (now > deadline + 3 * span.ticks) {
    g_next_frame_time = now;
    g_frame_remainder = 0;
  }
  update_audio_stats_from_ring();
  audio_stats_tick(SDL_GetTicks64());
  g_last_timing.vsync_ms = performance_counter_ms() - wait_start_ms;
  g_timing_vsync_total += g_last_timing.vsync_ms;
  g_timing_frame_count++;
}
