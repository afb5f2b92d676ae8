#pragma once
// The ring of stereo 16-bit frames between the emulation (the producer, on the
// main thread) and the audio thread (the consumer). Single producer, single
// consumer, lock-free: the producer stores frames and publishes its index with a
// release store; the consumer reads that index with acquire, copies, and
// publishes its own index with release, which the producer reads with acquire.
// One slot always stays free, so at most 16383 frames wait.

#include <atomic>
#include <cstdint>

constexpr uint32_t QV_AUDIO_RING_FRAMES = 16384;
constexpr uint32_t QV_AUDIO_PUBLISH_BATCH = 32;

extern int16_t g_audio_ring[QV_AUDIO_RING_FRAMES][2];
extern uint32_t g_audio_producer_write_pos;    // producer only
extern uint32_t g_audio_pending_write_frames;  // producer only: stored, not yet published
extern std::atomic<uint32_t> g_audio_write_pos;
extern std::atomic<uint32_t> g_audio_read_pos;
extern std::atomic<bool> g_audio_muted;
extern std::atomic<int32_t> g_audio_volume_percent;  // 0-200
constexpr int32_t QV_DEFAULT_AUDIO_VOLUME_PERCENT = 100;
extern std::atomic<uint64_t> g_audio_underruns;      // silent frames played for want of samples

// Producer. False when the ring is full: the frame is not stored.
bool audio_ring_store(int16_t left, int16_t right);
// Makes the pending frames visible to the consumer; returns how many they were.
uint32_t audio_ring_publish();
// Published frames waiting to be played.
uint32_t audio_ring_fill();

// Consumer: fills `frames` stereo frames, with volume and mute applied and
// silence (counted as underrun) where the ring runs short.
void audio_ring_consume(int16_t* out, uint32_t frames);

// Empties the ring. The consumer must not run meanwhile (the device is locked).
void audio_ring_clear();
