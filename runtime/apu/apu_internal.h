#pragma once
// Internal operations of the APU, shared by its source files and its tests.

#include <cstdint>

#include "apu/apu.h"

struct QVContext;

constexpr uint8_t QV_NR52_POWER = 0x80;

inline bool apu_powered(const QVApu* apu) { return (apu->nr52 & QV_NR52_POWER) != 0; }

// One output sample as the mixer computed it.
struct QVAudioMix {
  int32_t channel[4];    // contributions before panning
  int32_t left_output;   // unclamped filter outputs
  int32_t right_output;
  int16_t left;          // the clamped values handed to the host
  int16_t right;
};

// Channels (apu_channels.cpp).
uint16_t channel_frequency(uint8_t nrx3, uint8_t nrx4);  // (NRx4 AND 7) x 256 + NRx3
// Whether a square channel's duty pattern (NRx1 bits 6-7) is high at a position.
inline bool square_duty_high(uint8_t nrx1, uint32_t duty_position) {
  // Bit p of each pattern: position p.
  constexpr uint8_t kDutyPatterns[4] = {0x80, 0x81, 0xE1, 0x7E};
  return (kDutyPatterns[nrx1 >> 6] >> (duty_position & 7)) & 1;
}
uint16_t sweep_next_frequency(uint8_t nr10, uint16_t frequency);  // modulo 65536
int32_t sweep_period(uint8_t nr10);                                 // 8 for a period of 0
uint32_t envelope_period(uint8_t nrx2);                             // 8 for a period of 0
// The wave sample at the current position shifted by the output level, or
// silent_value at level 0.
inline uint8_t wave_shifted_sample(const QVApu* apu, uint8_t silent_value) {
  const int level = (apu->nr32 >> 5) & 3;
  if (level == 0) return silent_value;
  const uint32_t position = apu->ch3_position & 31;
  const uint8_t byte = apu->wave_ram[position / 2];
  const uint8_t sample = (position & 1) ? byte & 0x0F : byte >> 4;
  return static_cast<uint8_t>(sample >> (level - 1));
}
void step_envelope(uint32_t* timer, int32_t* volume, uint8_t nrx2);
// The noise shift register after `steps` steps (see noise_step).
uint16_t noise_advance(uint16_t lfsr, uint8_t nr43, uint32_t steps);
void channels_advance(QVApu* apu, uint32_t cycles);

// Where the samples of one span go (apu_mixer.cpp). With a block form of the
// context's callback (`block`) they gather here and go over when the sink is
// full and at the span's end (audio_sink_flush); without one each goes at once
// to the per-sample callback.
constexpr uint32_t QV_AUDIO_SINK_FRAMES = 256;
struct QVAudioSink {
  QVContext* ctx;
  QVAudioBlockCallback block;
  uint32_t count;
  int16_t frames[QV_AUDIO_SINK_FRAMES][2];
};
void audio_sink_open(QVAudioSink* sink, QVContext* ctx);
void audio_sink_flush(QVAudioSink* sink);

// Time (apu_timing.cpp).
void audio_clock_frame_sequencer(QVApu* apu);
void audio_advance(QVAudioSink* sink, QVApu* apu, uint32_t cycles);

// Mixing and output (apu_mixer.cpp).
void audio_emit_sample(QVAudioSink* sink, QVApu* apu);
// Whether the output is a settled silence: no channel reaches the mixer (each
// is off, or its DAC gives nothing) and both filters are at rest, so that each
// sample repeats the last one and changes nothing; never while a diagnostic sees
// each sample's mix.
bool audio_output_settled(const QVApu* apu);
// `count` samples of a settled silence.
void audio_emit_settled_samples(QVAudioSink* sink, QVApu* apu, uint32_t count);

// Diagnostics fed from inside the APU (audio_capture.cpp, audio_trace.cpp).
// The per-sample and per-write hooks do nothing while their switch is off;
// the close functions end a capture or trace and clear its counters.
void audio_debug_capture_sample(const QVAudioMix* mix);
void audio_debug_capture_close();
void audio_debug_trace_write(const QVContext* ctx, uint16_t address, uint8_t value);
void audio_debug_trace_sample(const QVContext* ctx, const QVApu* apu, const QVAudioMix* mix);
void audio_debug_trace_close();
