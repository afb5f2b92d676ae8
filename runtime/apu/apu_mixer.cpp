// The mixer: channel contributions, panning, master volume and the high-pass
// filter that make one stereo sample, the samples of a settled silence, and the
// PCM read-outs of the channels.

#include <algorithm>

#include "apu/apu_internal.h"
#include "apu/audio_diagnostics.h"
#include "apu/audio_stats.h"
#include "core/context.h"

namespace {

// A volume as the mixer and the PCM read-outs take it: its four bits, so that a
// stored volume out of range can overflow no sum.
int32_t channel_volume(int32_t volume) { return volume & QV_APU_MAX_VOLUME; }

// Whether a square or the noise channel reaches the mixer: enabled, with a
// volume nibble in NRx2 (the envelope's volume then counts).
bool enveloped_contributes(uint8_t enabled, uint8_t nrx2) { return enabled && nrx2 >= 0x10; }

// The wave channel reaches the mixer while enabled with its DAC on at an output
// level; level 0 gives 8 - 8.
bool wave_contributes(const QVApu* apu) { return apu->ch3_enabled && (apu->nr30 & 0x80) && (apu->nr32 & 0x60); }

int32_t square_contribution(uint8_t enabled, uint8_t nrx1, uint8_t nrx2, uint32_t duty_position, int32_t volume) {
  if (!enveloped_contributes(enabled, nrx2)) return 0;
  return square_duty_high(nrx1, duty_position) ? channel_volume(volume) : -channel_volume(volume);
}

int32_t wave_contribution(const QVApu* apu) {
  if (!apu->ch3_enabled || !(apu->nr30 & 0x80)) return 0;
  return wave_shifted_sample(apu, 8) - 8;
}

int32_t noise_contribution(const QVApu* apu) {
  if (!enveloped_contributes(apu->ch4_enabled, apu->nr42)) return 0;
  return (apu->ch4_lfsr & 1) ? -channel_volume(apu->ch4_volume) : channel_volume(apu->ch4_volume);
}

// The sum of the channels whose bits (0-3 for channels 1-4) are set in `bits`.
int32_t panned_sum(const int32_t channel[4], unsigned bits) {
  return (bits & 1 ? channel[0] : 0) + (bits & 2 ? channel[1] : 0) + (bits & 4 ? channel[2] : 0) +
         (bits & 8 ? channel[3] : 0);
}

// output = input - previous input + floor(previous output x 255 / 256); the
// shift floors negative values too.
int32_t high_pass(int32_t input, int32_t* previous_input, int32_t* previous_output) {
  const int64_t output = int64_t{input} - *previous_input + ((int64_t{*previous_output} * 255) >> 8);
  *previous_input = input;
  *previous_output = static_cast<int32_t>(output);
  return *previous_output;
}

int16_t clamp_sample(int32_t value) { return static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767)); }

// A square channel's PCM nibble: its volume while its duty bit is high.
uint8_t square_level(uint8_t enabled, uint8_t nrx1, uint32_t duty_position, int32_t volume) {
  return enabled && square_duty_high(nrx1, duty_position) ? static_cast<uint8_t>(channel_volume(volume)) : 0;
}

void mix_channels(const QVApu* apu, QVAudioMix* mix) {
  mix->channel[0] =
      square_contribution(apu->ch1_enabled, apu->nr11, apu->nr12, apu->ch1_duty_position, apu->ch1_volume);
  mix->channel[1] =
      square_contribution(apu->ch2_enabled, apu->nr21, apu->nr22, apu->ch2_duty_position, apu->ch2_volume);
  mix->channel[2] = wave_contribution(apu);
  mix->channel[3] = noise_contribution(apu);
}

// The statistics count every sample emitted.
void count_samples(uint32_t count) {
  if (!g_audio_stats.enabled) return;
  g_audio_stats.generated += count;
  g_audio_stats.total_generated += count;
}

// A settled filter: a silent input (0) gives the previous output again.
// floor(-1 x 255 / 256) is -1, so -1 holds as 0 does.
bool filter_settled(int32_t previous_input, int32_t previous_output) {
  return previous_input == 0 && (previous_output == 0 || previous_output == -1);
}

// One sample: gathered for the host's block hand-over, or at once to the
// per-sample callback.
void sink_put(QVAudioSink* sink, int16_t left, int16_t right) {
  if (!sink->block) {
    qv_audio_callback(sink->ctx, left, right);
    return;
  }
  sink->frames[sink->count][0] = left;
  sink->frames[sink->count][1] = right;
  if (++sink->count == QV_AUDIO_SINK_FRAMES) audio_sink_flush(sink);
}

// A block of each sample a settled silence can repeat: either side 0 or -1,
// bit 0 of the index for the left side, bit 1 for the right.
struct SilentBlocks {
  int16_t frames[4][QV_AUDIO_SINK_FRAMES][2];
  constexpr SilentBlocks() : frames() {
    for (int sides = 0; sides < 4; ++sides) {
      for (auto& frame : frames[sides]) {
        frame[0] = static_cast<int16_t>(-(sides & 1));
        frame[1] = static_cast<int16_t>(-(sides >> 1));
      }
    }
  }
};

constexpr SilentBlocks kSilentBlocks;

// `count` samples of a settled silence to the host's block hand-over, after
// those gathered before them.
void hand_over_silence(QVAudioSink* sink, int16_t left, int16_t right, uint32_t count) {
  audio_sink_flush(sink);
  const int16_t* frames = &kSilentBlocks.frames[(left & 1) | (right & 1) << 1][0][0];
  for (uint32_t run = 0; count > 0; count -= run) {
    run = std::min(count, QV_AUDIO_SINK_FRAMES);
    sink->block(sink->ctx, frames, run);
  }
}

// The per-sample callback with a block form, and that form.
QVAudioSampleCallback g_per_sample_with_block_form = nullptr;
QVAudioBlockCallback g_block_form = nullptr;

}  // namespace

void qv_audio_set_block_form(QVAudioSampleCallback per_sample, QVAudioBlockCallback block) {
  g_per_sample_with_block_form = block ? per_sample : nullptr;
  g_block_form = per_sample ? block : nullptr;
}

void audio_sink_open(QVAudioSink* sink, QVContext* ctx) {
  sink->ctx = ctx;
  const bool has_block_form = ctx && g_block_form && ctx->callbacks.audio_sample == g_per_sample_with_block_form;
  sink->block = has_block_form ? g_block_form : nullptr;
  sink->count = 0;
}

void audio_sink_flush(QVAudioSink* sink) {
  if (sink->count == 0) return;
  sink->block(sink->ctx, &sink->frames[0][0], sink->count);
  sink->count = 0;
}

bool audio_output_settled(const QVApu* apu) {
  if (enveloped_contributes(apu->ch1_enabled, apu->nr12) || enveloped_contributes(apu->ch2_enabled, apu->nr22) ||
      wave_contributes(apu) || enveloped_contributes(apu->ch4_enabled, apu->nr42)) {
    return false;
  }
  if (g_audio_debug_enabled || g_audio_debug_trace_enabled) return false;
  return filter_settled(apu->filter_left_prev_input, apu->filter_left_prev_output) &&
         filter_settled(apu->filter_right_prev_input, apu->filter_right_prev_output);
}

void audio_emit_settled_samples(QVAudioSink* sink, QVApu* apu, uint32_t count) {
  if (count == 0) return;
  // The outputs are 0 or -1, which the clamp keeps.
  const auto left = static_cast<int16_t>(apu->filter_left_prev_output);
  const auto right = static_cast<int16_t>(apu->filter_right_prev_output);
  apu->last_left = left;
  apu->last_right = right;
  count_samples(count);
  if (sink->block) {
    hand_over_silence(sink, left, right, count);
    return;
  }
  QVContext* ctx = sink->ctx;
  // The host's callback is looked up once for the run of samples.
  const QVAudioSampleCallback callback = ctx ? ctx->callbacks.audio_sample : nullptr;
  if (!callback) return;
  for (uint32_t i = 0; i < count; ++i) callback(ctx, left, right);
}

void audio_emit_sample(QVAudioSink* sink, QVApu* apu) {
  QVContext* ctx = sink->ctx;
  QVAudioMix mix;
  mix_channels(apu, &mix);
  const int32_t left_input = panned_sum(mix.channel, apu->nr51 >> 4) * (((apu->nr50 >> 4) & 7) + 1) * 64;
  const int32_t right_input = panned_sum(mix.channel, apu->nr51 & 0x0F) * ((apu->nr50 & 7) + 1) * 64;
  mix.left_output = high_pass(left_input, &apu->filter_left_prev_input, &apu->filter_left_prev_output);
  mix.right_output = high_pass(right_input, &apu->filter_right_prev_input, &apu->filter_right_prev_output);
  mix.left = clamp_sample(mix.left_output);
  mix.right = clamp_sample(mix.right_output);
  apu->last_left = mix.left;
  apu->last_right = mix.right;
  count_samples(1);
  if (g_audio_debug_enabled) [[unlikely]] audio_debug_capture_sample(&mix);
  if (g_audio_debug_trace_enabled) [[unlikely]] audio_debug_trace_sample(ctx, apu, &mix);
  sink_put(sink, mix.left, mix.right);
}

uint8_t qv_audio_read_pcm12(const QVApu* apu) {
  if (!apu || !apu_powered(apu)) return 0;
  const uint8_t ch1 = square_level(apu->ch1_enabled, apu->nr11, apu->ch1_duty_position, apu->ch1_volume);
  const uint8_t ch2 = square_level(apu->ch2_enabled, apu->nr21, apu->ch2_duty_position, apu->ch2_volume);
  return static_cast<uint8_t>(ch2 << 4 | ch1);
}

uint8_t qv_audio_read_pcm34(const QVApu* apu) {
  if (!apu || !apu_powered(apu)) return 0;
  const uint8_t ch3 = apu->ch3_enabled ? wave_shifted_sample(apu, 0) : 0;
  const uint8_t ch4 = apu->ch4_enabled && !(apu->ch4_lfsr & 1) ? static_cast<uint8_t>(channel_volume(apu->ch4_volume)) : 0;
  return static_cast<uint8_t>(ch4 << 4 | ch3);
}
