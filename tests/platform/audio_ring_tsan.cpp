// The audio ring under ThreadSanitizer: the producer on this thread, the
// consumer on another, as SDL's audio thread would run it. Every frame carries
// its sequence number (never 0, which would read as silence), so the consumer checks that it sees them whole and in
// order, with silence only where it ran short. Exit status 0 when all arrived.

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform_sdl/audio_ring.h"

namespace {

constexpr uint32_t kFrames = 2000000;
constexpr uint32_t kRequest = 512;

std::atomic<bool> g_failed{false};

void consumer(std::atomic<bool>* done) {
  std::vector<int16_t> buffer(kRequest * 2);
  uint32_t expected = 0;
  while (expected < kFrames && !g_failed) {
    audio_ring_consume(buffer.data(), kRequest);
    for (uint32_t i = 0; i < kRequest && expected < kFrames; ++i) {
      const auto left = static_cast<uint16_t>(buffer[i * 2]);
      const auto right = static_cast<uint16_t>(buffer[i * 2 + 1]);
      if (left == 0 && right == 0) continue;  // underrun silence
      const uint32_t sequence = static_cast<uint32_t>(left) | static_cast<uint32_t>(right) << 16;
      if (sequence != expected + 1) {
        std::fprintf(stderr, "frame %u arrived as %u\n", expected + 1, sequence);
        g_failed = true;
      }
      ++expected;
    }
  }
  done->store(true);
}

}  // namespace

int main() {
  std::atomic<bool> done{false};
  std::thread audio_thread(consumer, &done);
  for (uint32_t sequence = 1; sequence <= kFrames && !g_failed;) {
    const auto left = static_cast<int16_t>(sequence & 0xFFFF);
    const auto right = static_cast<int16_t>(sequence >> 16);
    if (audio_ring_store(left, right)) {
      ++sequence;
      if (g_audio_pending_write_frames >= QV_AUDIO_PUBLISH_BATCH) audio_ring_publish();
    } else {
      audio_ring_publish();
      std::this_thread::yield();
    }
  }
  audio_ring_publish();
  audio_thread.join();
  if (g_failed) return 1;
  std::printf("%u frames passed through the ring\n", kFrames);
  return 0;
}
