/*
 * Passes stereo frames from one producer to the audio thread without locks. The producer fills
 * slots at a private position and then publishes them together; the consumer copies published
 * frames and moves the read position, which frees their slots. Release stores paired with acquire
 * loads make the samples visible before the position that covers them. Clearing needs both sides
 * held still.
 */
#include "audio_ring.h"

#include <algorithm>
#include <cstring>

int16_t g_audio_ring[QV_AUDIO_RING_FRAMES][2];
uint32_t g_audio_producer_write_pos = 0;
uint32_t g_audio_pending_write_frames = 0;
std::atomic<uint32_t> g_audio_write_pos{0};
std::atomic<uint32_t> g_audio_read_pos{0};
std::atomic<bool> g_audio_muted{false};
std::atomic<int32_t> g_audio_volume_percent{QV_DEFAULT_AUDIO_VOLUME_PERCENT};
std::atomic<uint64_t> g_audio_underruns{0};

namespace {

// Wrapping by mask needs a ring size that is a power of two.
constexpr uint32_t kMask = QV_AUDIO_RING_FRAMES - 1;

// Unsigned wraparound keeps this right past the end: with 16 slots, from 14 to 3 is 5.
uint32_t distance(uint32_t from, uint32_t to) { return (to - from) & kMask; }

int16_t scaled(int16_t sample, int32_t volume) {
  return static_cast<int16_t>(std::clamp(sample * volume / 100, -32768, 32767));
}

// One contiguous run of ring slots into the output.
void deliver(int16_t* out, uint32_t first, uint32_t count, bool muted, int32_t volume) {
  const size_t bytes = size_t{count} * sizeof(g_audio_ring[0]);
  if (muted || volume == 0) {
    std::memset(out, 0, bytes);
  } else if (volume == 100) {
    std::memcpy(out, g_audio_ring[first], bytes);
  } else {
    const int16_t* in = g_audio_ring[first];
    for (uint32_t i = 0; i < count * 2; ++i) out[i] = scaled(in[i], volume);
  }
}

}  // namespace

bool audio_ring_store(int16_t left, int16_t right) {
  const uint32_t next = (g_audio_producer_write_pos + 1) & kMask;
  // One slot stays empty, since equal positions mean an empty ring.
  if (next == g_audio_read_pos.load(std::memory_order_acquire)) return false;
  g_audio_ring[g_audio_producer_write_pos][0] = left;
  g_audio_ring[g_audio_producer_write_pos][1] = right;
  g_audio_producer_write_pos = next;
  ++g_audio_pending_write_frames;
  return true;
}

uint32_t audio_ring_publish() {
  const uint32_t published = g_audio_pending_write_frames;
  if (published == 0) return 0;
  g_audio_write_pos.store(g_audio_producer_write_pos, std::memory_order_release);
  g_audio_pending_write_frames = 0;
  return published;
}

uint32_t audio_ring_fill() {
  return distance(g_audio_read_pos.load(std::memory_order_acquire), g_audio_write_pos.load(std::memory_order_acquire));
}

void audio_ring_consume(int16_t* out, uint32_t frames) {
  // Mute and volume are read once, so a whole buffer uses one setting; muted frames are still
  // consumed.
  const bool muted = g_audio_muted.load(std::memory_order_relaxed);
  const int32_t volume = g_audio_volume_percent.load(std::memory_order_relaxed);
  const uint32_t write = g_audio_write_pos.load(std::memory_order_acquire);
  uint32_t read = g_audio_read_pos.load(std::memory_order_relaxed);
  const uint32_t available = std::min(distance(read, write), frames);
  // With 16 slots, read 14, write 3 and 8 frames wanted, 5 are available, copied as 2 and 3; the
  // other 3 become silence and add 3 to the underruns.
  const uint32_t first_piece = std::min(available, QV_AUDIO_RING_FRAMES - read);
  deliver(out, read, first_piece, muted, volume);
  deliver(out + first_piece * 2, 0, available - first_piece, muted, volume);
  read = (read + available) & kMask;
  if (available < frames) {
    std::memset(out + available * 2, 0, size_t{frames - available} * sizeof(g_audio_ring[0]));
    g_audio_underruns.fetch_add(frames - available, std::memory_order_relaxed);
  }
  g_audio_read_pos.store(read, std::memory_order_release);
}

void audio_ring_clear() {
  g_audio_write_pos.store(0, std::memory_order_relaxed);
  g_audio_read_pos.store(0, std::memory_order_relaxed);
  g_audio_producer_write_pos = 0;
  g_audio_pending_write_frames = 0;
  std::memset(g_audio_ring, 0, sizeof(g_audio_ring));
}
