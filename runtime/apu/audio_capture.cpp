// The raw capture: the first samples handed to the host, as 16-bit
// little-endian left/right pairs in "debug_audio.raw".

#include <bit>
#include <cstdio>

#include "apu/apu_internal.h"
#include "apu/audio_diagnostics.h"

static_assert(std::endian::native == std::endian::little, "the capture buffer is written as it lies in memory");

FILE* g_debug_audio_file = nullptr;
int16_t g_debug_audio_buffer[QV_DEBUG_AUDIO_BUFFER_FRAMES][2] = {};
int32_t g_debug_audio_buffer_count = 0;
// Counts the whole capture, across buffer flushes, and stays at the limit once the capture is
// complete.
int32_t g_debug_sample_count = 0;

namespace {

// Frames still in the buffer are dropped, so callers flush first. The sample count is left alone:
// at the limit it keeps the next sample from reopening the file, and "wb" would empty it.
void close_capture_file() {
  if (g_debug_audio_file) std::fclose(g_debug_audio_file);
  g_debug_audio_file = nullptr;
  g_debug_audio_buffer_count = 0;
}

}  // namespace

void audio_debug_capture_flush() {
  // One element is a left/right pair, so the count is in frames, not single values.
  if (!g_debug_audio_file || g_debug_audio_buffer_count == 0) return;
  std::fwrite(g_debug_audio_buffer, sizeof(g_debug_audio_buffer[0]), static_cast<size_t>(g_debug_audio_buffer_count),
              g_debug_audio_file);
  g_debug_audio_buffer_count = 0;
}

// The file opens at the first sample; when it cannot, the next sample tries again.
void audio_debug_capture_sample(const QVAudioMix* mix) {
  if (!g_audio_debug_enabled || g_debug_sample_count >= g_debug_capture_limit_samples) return;
  if (!g_debug_audio_file) g_debug_audio_file = std::fopen("debug_audio.raw", "wb");
  if (!g_debug_audio_file) return;
  g_debug_audio_buffer[g_debug_audio_buffer_count][0] = mix->left;
  g_debug_audio_buffer[g_debug_audio_buffer_count][1] = mix->right;
  ++g_debug_audio_buffer_count;
  ++g_debug_sample_count;
  // Flushing as soon as the buffer fills brings the index back to 0 before the next frame is
  // stored.
  if (g_debug_audio_buffer_count >= QV_DEBUG_AUDIO_BUFFER_FRAMES) audio_debug_capture_flush();
  if (g_debug_sample_count < g_debug_capture_limit_samples) return;
  audio_debug_capture_flush();
  std::printf("[AUDIO] Debug capture complete. Wrote %d samples to debug_audio.raw\n", g_debug_sample_count);
  close_capture_file();
}

// Clearing the sample count last lets a new capture start from the first sample, overwriting the
// earlier file.
void audio_debug_capture_close() {
  audio_debug_capture_flush();
  close_capture_file();
  g_debug_sample_count = 0;
}
