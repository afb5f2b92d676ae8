// Audio statistics: counts from the APU and the host, closed into one-second
// windows by the host's frame pacing, printed and summarised for the overlay.

#include "apu/audio_stats.h"

#include <cstdio>
#include <cstring>

QVAudioStats g_audio_stats = {};
// Each call of audio_stats_get_summary overwrites this text, so a caller that keeps it must copy
// it.
char g_stats_buffer[512] = {};

namespace {

constexpr uint64_t kWindowMs = 1000;

// Turns the running counts into a rate and the last_ values, then starts a new window at now_ms.
// The rate divides by the time really elapsed, since a tick may come late: 44982 samples over 1020
// ms give 44100 Hz. The tick calls this only after at least kWindowMs, so the divisor is not zero.
void close_window(uint64_t now_ms) {
  QVAudioStats& stats = g_audio_stats;
  const uint64_t elapsed_ms = now_ms - stats.window_start_ms;
  stats.rate_hz = static_cast<float>(stats.generated) * 1000.0f / static_cast<float>(elapsed_ms);
  stats.last_generated = stats.generated;
  stats.last_queued = stats.queued;
  stats.last_dropped = stats.dropped;
  // Printing comes after the last_ copies, which it shows, and before the resets, because it reads
  // underruns from the running count.
  if (stats.log_to_console) audio_stats_print();
  stats.generated = 0;
  stats.queued = 0;
  stats.dropped = 0;
  stats.underruns = 0;
  stats.window_start_ms = now_ms;
}

// The first match wins, so drops hide underruns and a low buffer. Drops come from the last closed
// window, underruns from the one still running.
const char* summary_status(const QVAudioStats& stats) {
  if (stats.last_dropped != 0) return "DROPS!";
  if (stats.underruns != 0) return "XRUN";
  if (stats.buffer_ms < 15.0f) return "LOW BUF";
  return "OK";
}

}  // namespace

void audio_stats_init() {
  // This clears the console flag too, so audio_stats_set_log_to_console has to come after it.
  std::memset(&g_audio_stats, 0, sizeof(g_audio_stats));
  g_audio_stats.enabled = 1;
}

void audio_stats_set_log_to_console(bool on) { g_audio_stats.log_to_console = on ? 1 : 0; }

// The first tick only starts the window.
void audio_stats_tick(uint64_t now_ms) {
  if (!g_audio_stats.enabled) return;
  if (g_audio_stats.window_start_ms == 0) {
    g_audio_stats.window_start_ms = now_ms;
    return;
  }
  if (now_ms - g_audio_stats.window_start_ms >= kWindowMs) close_window(now_ms);
}

void audio_stats_print() {
  const QVAudioStats& stats = g_audio_stats;
  std::printf(
      "[AUDIO] Rate: %.0f Hz (expected: 44100) | Generated: %u | Queued: %u | Dropped: %u | Buffer: %u/%u samples "
      "(%.1f ms) | Underruns: %u\n",
      static_cast<double>(stats.rate_hz), stats.last_generated, stats.last_queued, stats.last_dropped,
      stats.buffer_fill, stats.buffer_capacity, static_cast<double>(stats.buffer_ms), stats.underruns);
  if (stats.last_dropped != 0) {
    // Adding one keeps the divisor above zero when nothing was generated: 100 dropped with 999
    // generated prints 10.0%.
    const double percent = stats.last_dropped * 100.0 / (stats.last_generated + 1.0);
    std::printf("[AUDIO] WARNING: %.1f%% samples dropped!\n", percent);
  }
  if (stats.buffer_ms < 10.0f) {
    std::printf("[AUDIO] WARNING: Low buffer (%.1f ms) - risk of underrun!\n", static_cast<double>(stats.buffer_ms));
  }
}

void audio_stats_update_buffer(uint32_t fill, uint32_t capacity, uint32_t device_rate) {
  QVAudioStats& stats = g_audio_stats;
  stats.buffer_fill = fill;
  stats.buffer_capacity = capacity;
  stats.device_rate = device_rate;
  // A zero rate leaves the previous buffer_ms standing. 441 samples at 44100 Hz make 10 ms, low
  // enough for LOW BUF in the summary but not for the printed warning.
  if (device_rate != 0) stats.buffer_ms = static_cast<float>(fill) * 1000.0f / static_cast<float>(device_rate);
  if (fill > stats.buffer_max) stats.buffer_max = fill;
}

const char* audio_stats_get_summary() {
  const QVAudioStats& stats = g_audio_stats;
  const double drop_rate = stats.last_generated != 0 ? stats.last_dropped * 100.0 / stats.last_generated : 0.0;
  std::snprintf(g_stats_buffer, sizeof(g_stats_buffer),
                "Audio: %.0f Hz | Buf: %.0f ms | Fill: %u/%u | %s\nDropped: %llu | Underruns: %llu | Drop Rate: %.2f%%",
                static_cast<double>(stats.rate_hz), static_cast<double>(stats.buffer_ms), stats.buffer_fill,
                stats.buffer_capacity, summary_status(stats), static_cast<unsigned long long>(stats.total_dropped),
                static_cast<unsigned long long>(stats.total_underruns), drop_rate);
  return g_stats_buffer;
}
