// APU time: spans of CPU cycles split at the frame sequencer's divider edges,
// the frame sequencer itself, and the sample clock that emits 44100 samples
// per 4194304 APU cycles. Work is per sample, never per cycle, and in a
// settled silence per span.

#include <algorithm>

#include "apu/apu_internal.h"
#include "core/context.h"

namespace {

// The divider bit whose falling edge clocks the frame sequencer: bit 12, or
// bit 13 in double speed.
uint16_t sequencer_bit(bool double_speed) { return double_speed ? 0x2000 : 0x1000; }

// Turns CPU cycles into APU cycles; in double speed two CPU cycles make one
// and the odd one carries into the next piece.
struct SpanClock {
  bool double_speed;
  uint32_t half_cycle;
};

uint32_t apu_cycles_of(SpanClock* clock, uint32_t cpu_cycles) {
  if (!clock->double_speed) return cpu_cycles;
  const uint64_t total = uint64_t{clock->half_cycle} + cpu_cycles;
  clock->half_cycle = static_cast<uint32_t>(total & 1);
  return static_cast<uint32_t>(total >> 1);
}

void clock_length(uint8_t length_enable, int32_t* length, uint8_t* enabled) {
  if (length_enable && *length > 0 && --*length == 0) *enabled = 0;
}

void clock_lengths(QVApu* apu) {
  clock_length(apu->ch1_length_enable, &apu->ch1_length, &apu->ch1_enabled);
  clock_length(apu->ch2_length_enable, &apu->ch2_length, &apu->ch2_enabled);
  clock_length(apu->ch3_length_enable, &apu->ch3_length, &apu->ch3_enabled);
  clock_length(apu->ch4_length_enable, &apu->ch4_length, &apu->ch4_enabled);
}

void clock_sweep(QVApu* apu) {
  if (!apu->ch1_sweep_enabled || !apu->ch1_enabled) return;
  if (apu->ch1_sweep_timer > 0 && --apu->ch1_sweep_timer > 0) return;
  apu->ch1_sweep_timer = sweep_period(apu->nr10);
  if ((apu->nr10 & 0x70) == 0 || (apu->nr10 & 7) == 0) return;
  const uint16_t next = sweep_next_frequency(apu->nr10, apu->ch1_shadow_frequency);
  if (next > 2047) {
    apu->ch1_enabled = 0;
    return;
  }
  apu->ch1_shadow_frequency = next;
  apu->nr13 = static_cast<uint8_t>(next);
  apu->nr14 = static_cast<uint8_t>((apu->nr14 & ~7) | next >> 8);
  if (sweep_next_frequency(apu->nr10, next) >= 2048) apu->ch1_enabled = 0;
}

void clock_envelopes(QVApu* apu) {
  if (apu->ch1_enabled) step_envelope(&apu->ch1_envelope_timer, &apu->ch1_volume, apu->nr12);
  if (apu->ch2_enabled) step_envelope(&apu->ch2_envelope_timer, &apu->ch2_volume, apu->nr22);
  if (apu->ch4_enabled) step_envelope(&apu->ch4_envelope_timer, &apu->ch4_volume, apu->nr42);
}

// Cycles until the accumulator reaches 4194304, rounded up; at least 1.
uint32_t apu_cycles_to_next_sample(const QVApu* apu) {
  if (apu->sample_accumulator >= QV_APU_CLOCK_HZ) return 1;
  return (QV_APU_CLOCK_HZ + QV_AUDIO_SAMPLE_RATE - 1 - apu->sample_accumulator) / QV_AUDIO_SAMPLE_RATE;
}

// A settled silence (audio_output_settled) over `cycles` APU cycles that no
// sequencer clock splits: the channels advance as they would sample by sample,
// and the samples due, which repeat the last one, come in one go.
void advance_settled_silence(QVAudioSink* sink, QVApu* apu, uint32_t cycles) {
  channels_advance(apu, cycles);
  apu->cycles_since_power += cycles;
  const uint64_t clock = apu->sample_accumulator + uint64_t{cycles} * QV_AUDIO_SAMPLE_RATE;
  apu->sample_accumulator = static_cast<uint32_t>(clock % QV_APU_CLOCK_HZ);
  audio_emit_settled_samples(sink, apu, static_cast<uint32_t>(clock / QV_APU_CLOCK_HZ));
}

// Sample k (from 1) falls due where the accumulator reaches k x 4194304: this
// many cycles on, rounded up, from where the APU stands.
uint32_t cycles_until_sample_number(const QVApu* apu, uint64_t k) {
  const uint64_t clock = k * QV_APU_CLOCK_HZ - apu->sample_accumulator;
  return static_cast<uint32_t>((clock + QV_AUDIO_SAMPLE_RATE - 1) / QV_AUDIO_SAMPLE_RATE);
}

// The samples that fall due within the next `cycles` cycles.
uint64_t samples_within(const QVApu* apu, uint32_t cycles) {
  return (apu->sample_accumulator + uint64_t{cycles} * QV_AUDIO_SAMPLE_RATE) / QV_APU_CLOCK_HZ;
}

}  // namespace

void audio_clock_frame_sequencer(QVApu* apu) {
  const uint32_t step = (static_cast<uint32_t>(apu->frame_sequencer_step) + 1) & 7;
  apu->frame_sequencer_step = static_cast<int32_t>(step);
  if ((step & 1) == 0) clock_lengths(apu);
  if (step == 2 || step == 6) clock_sweep(apu);
  if (step == 7) clock_envelopes(apu);
}

void audio_advance(QVAudioSink* sink, QVApu* apu, uint32_t cycles) {
  while (cycles > 0) {
    const uint32_t step = std::min(apu_cycles_to_next_sample(apu), cycles);
    channels_advance(apu, step);
    apu->cycles_since_power += step;
    apu->sample_accumulator += step * QV_AUDIO_SAMPLE_RATE;
    cycles -= step;
    if (apu->sample_accumulator >= QV_APU_CLOCK_HZ) {
      apu->sample_accumulator -= QV_APU_CLOCK_HZ;
      audio_emit_sample(sink, apu);
    }
  }
}

// No register changes within a span, and the sequencer's clocks only switch
// channels off, so a span that starts in a settled silence stays in it. The
// span goes in pieces that end where the sequencer clocks, one cycle before the
// divider's falling edge; a piece may end anywhere else with the same result.
void qv_audio_step_timed(QVContext* ctx, uint16_t divider, uint32_t cycles, bool double_speed, uint8_t half_cycle) {
  if (!ctx || !ctx->apu || cycles == 0 || !apu_powered(ctx->apu)) return;
  QVApu* apu = ctx->apu;
  const auto advance = audio_output_settled(apu) && apu->sample_accumulator < QV_APU_CLOCK_HZ
                           ? advance_settled_silence
                           : audio_advance;
  QVAudioSink sink;
  audio_sink_open(&sink, ctx);
  const uint32_t period = 2u * sequencer_bit(double_speed);  // 8192 or 16384
  SpanClock clock = {double_speed, half_cycle & 1u};
  uint32_t piece = 0;  // CPU cycles of the piece under way
  while (cycles > 0) {
    const uint32_t to_edge = period - divider % period;
    if (to_edge > cycles) {
      piece += cycles;
      break;
    }
    advance(&sink, apu, apu_cycles_of(&clock, piece + to_edge - 1));
    audio_clock_frame_sequencer(apu);
    piece = 1;
    divider = static_cast<uint16_t>(divider + to_edge);
    cycles -= to_edge;
  }
  if (piece != 0) advance(&sink, apu, apu_cycles_of(&clock, piece));
  audio_sink_flush(&sink);
}

void qv_audio_div_reset(QVApu* apu, uint16_t old_divider, bool double_speed) {
  if (apu && apu_powered(apu) && (old_divider & sequencer_bit(double_speed))) audio_clock_frame_sequencer(apu);
}

uint32_t qv_audio_cycles_until_sample(const QVApu* apu) {
  if (!apu || !apu_powered(apu)) return QV_AUDIO_NO_SAMPLE;
  return apu_cycles_to_next_sample(apu);
}

uint32_t qv_audio_cycles_until_last_sample(const QVApu* apu, uint32_t reach) {
  const uint32_t first = qv_audio_cycles_until_sample(apu);
  if (first == QV_AUDIO_NO_SAMPLE || first >= reach || apu->sample_accumulator >= QV_APU_CLOCK_HZ) return first;
  return cycles_until_sample_number(apu, samples_within(apu, reach));
}

uint32_t qv_audio_cycles_until_sample_after(const QVApu* apu, uint32_t elapsed) {
  if (apu->sample_accumulator >= QV_APU_CLOCK_HZ) return qv_audio_cycles_until_sample(apu);
  return cycles_until_sample_number(apu, samples_within(apu, elapsed) + 1);
}
