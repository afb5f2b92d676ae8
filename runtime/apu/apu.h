#pragma once
// The APU: two square channels (the first with a sweep), a wave channel and a
// noise channel, mixed to stereo and emitted at 44100 Hz. Its record is a
// savestate format, so the layout is fixed and checked below.

#include <cstddef>
#include <cstdint>

#include "core/platform_callbacks.h"

struct QVContext;

constexpr uint32_t QV_AUDIO_SAMPLE_RATE = 44100;
constexpr uint32_t QV_APU_CLOCK_HZ = 4194304;
constexpr uint32_t QV_AUDIO_NO_SAMPLE = 0xFFFFFFFF;

// The APU keeps its fields within these ranges, and a stored record must meet
// them too (audio_record_in_range): channel volumes 0 to QV_APU_MAX_VOLUME, and
// each frequency timer below the longest period of its channel (a frequency
// write keeps the timer, so only that bound holds throughout). Where a field out
// of range could overflow the mixer's sums or step the noise channel for ages,
// its use is guarded as well.
constexpr int32_t QV_APU_MAX_VOLUME = 15;
constexpr uint32_t QV_APU_SQUARE_PERIOD_MAX = 2048 * 4;  // APU cycles at frequency 0
constexpr uint32_t QV_APU_WAVE_PERIOD_MAX = 2048 * 2;
constexpr uint32_t QV_APU_NOISE_PERIOD_MAX = 112u << 15;  // divisor 112, shift 15

struct QVApu {
  uint8_t nr10, nr11, nr12, nr13, nr14;
  uint8_t reserved_5[3];
  int32_t ch1_length;
  uint8_t ch1_length_enable;
  uint8_t reserved_13[3];
  int32_t ch1_volume;  // 0 to QV_APU_MAX_VOLUME
  uint32_t ch1_envelope_timer;
  uint8_t ch1_enabled;
  uint8_t reserved_25[3];
  int32_t ch1_sweep_timer;
  uint16_t ch1_shadow_frequency;
  uint8_t ch1_sweep_enabled;
  uint8_t reserved_35;
  uint32_t ch1_frequency_timer;  // below QV_APU_SQUARE_PERIOD_MAX
  uint32_t ch1_duty_position;

  uint8_t nr21, nr22, nr23, nr24;
  uint32_t unused_48;
  int32_t ch2_length;
  uint8_t ch2_length_enable;
  uint8_t reserved_57[3];
  int32_t ch2_volume;  // 0 to QV_APU_MAX_VOLUME
  uint32_t ch2_envelope_timer;
  uint8_t ch2_enabled;
  uint8_t reserved_69[3];
  uint32_t ch2_frequency_timer;  // below QV_APU_SQUARE_PERIOD_MAX
  uint32_t ch2_duty_position;

  uint8_t nr30, nr31, nr32, nr33, nr34;
  uint8_t wave_ram[16];  // 32 samples, high nibble first
  uint8_t reserved_101[3];
  int32_t ch3_length;
  uint8_t ch3_length_enable;
  uint8_t ch3_enabled;
  uint8_t reserved_110[2];
  uint32_t ch3_position;
  uint32_t ch3_frequency_timer;  // below QV_APU_WAVE_PERIOD_MAX

  uint8_t nr41, nr42, nr43, nr44;
  int32_t ch4_length;
  uint8_t ch4_length_enable;
  uint8_t reserved_129[3];
  int32_t ch4_volume;  // 0 to QV_APU_MAX_VOLUME
  uint32_t ch4_envelope_timer;
  uint16_t ch4_lfsr;  // 15-bit shift register
  uint8_t ch4_enabled;
  uint8_t reserved_143;
  uint32_t ch4_frequency_timer;  // below QV_APU_NOISE_PERIOD_MAX

  uint8_t nr50, nr51, nr52;
  uint8_t reserved_151;
  uint32_t unused_152;          // set to 0 at power changes, read by nothing
  int32_t frame_sequencer_step;  // 0-7
  uint32_t cycles_since_power;  // counted, read by nothing
  uint32_t unused_164;          // holds 95, read by nothing
  uint32_t sample_accumulator;
  int32_t filter_left_prev_input;
  int32_t filter_right_prev_input;
  int32_t filter_left_prev_output;
  int32_t filter_right_prev_output;
  int16_t last_left;
  int16_t last_right;
};

static_assert(sizeof(QVApu) == 192);
static_assert(offsetof(QVApu, ch1_length) == 8);
static_assert(offsetof(QVApu, ch1_length_enable) == 12);
static_assert(offsetof(QVApu, ch1_volume) == 16);
static_assert(offsetof(QVApu, ch1_envelope_timer) == 20);
static_assert(offsetof(QVApu, ch1_enabled) == 24);
static_assert(offsetof(QVApu, ch1_sweep_timer) == 28);
static_assert(offsetof(QVApu, ch1_shadow_frequency) == 32);
static_assert(offsetof(QVApu, ch1_sweep_enabled) == 34);
static_assert(offsetof(QVApu, ch1_frequency_timer) == 36);
static_assert(offsetof(QVApu, ch1_duty_position) == 40);
static_assert(offsetof(QVApu, nr21) == 44);
static_assert(offsetof(QVApu, unused_48) == 48);
static_assert(offsetof(QVApu, ch2_length) == 52);
static_assert(offsetof(QVApu, ch2_length_enable) == 56);
static_assert(offsetof(QVApu, ch2_volume) == 60);
static_assert(offsetof(QVApu, ch2_envelope_timer) == 64);
static_assert(offsetof(QVApu, ch2_enabled) == 68);
static_assert(offsetof(QVApu, ch2_frequency_timer) == 72);
static_assert(offsetof(QVApu, ch2_duty_position) == 76);
static_assert(offsetof(QVApu, nr30) == 80);
static_assert(offsetof(QVApu, wave_ram) == 85);
static_assert(offsetof(QVApu, ch3_length) == 104);
static_assert(offsetof(QVApu, ch3_length_enable) == 108);
static_assert(offsetof(QVApu, ch3_enabled) == 109);
static_assert(offsetof(QVApu, ch3_position) == 112);
static_assert(offsetof(QVApu, ch3_frequency_timer) == 116);
static_assert(offsetof(QVApu, nr41) == 120);
static_assert(offsetof(QVApu, ch4_length) == 124);
static_assert(offsetof(QVApu, ch4_length_enable) == 128);
static_assert(offsetof(QVApu, ch4_volume) == 132);
static_assert(offsetof(QVApu, ch4_envelope_timer) == 136);
static_assert(offsetof(QVApu, ch4_lfsr) == 140);
static_assert(offsetof(QVApu, ch4_enabled) == 142);
static_assert(offsetof(QVApu, ch4_frequency_timer) == 144);
static_assert(offsetof(QVApu, nr50) == 148);
static_assert(offsetof(QVApu, nr52) == 150);
static_assert(offsetof(QVApu, unused_152) == 152);
static_assert(offsetof(QVApu, frame_sequencer_step) == 156);
static_assert(offsetof(QVApu, cycles_since_power) == 160);
static_assert(offsetof(QVApu, unused_164) == 164);
static_assert(offsetof(QVApu, sample_accumulator) == 168);
static_assert(offsetof(QVApu, filter_left_prev_input) == 172);
static_assert(offsetof(QVApu, filter_right_prev_output) == 184);
static_assert(offsetof(QVApu, last_left) == 188);
static_assert(offsetof(QVApu, last_right) == 190);

// Whether a stored record keeps the ranges above.
bool audio_record_in_range(const QVApu* apu);

QVApu* qv_audio_create();
void qv_audio_destroy(QVApu* apu);
void qv_audio_reset(QVApu* apu);
uint8_t qv_audio_read(QVContext* ctx, uint16_t address);
void qv_audio_write(QVContext* ctx, uint16_t address, uint8_t value);
uint8_t qv_audio_read_pcm12(const QVApu* apu);
uint8_t qv_audio_read_pcm34(const QVApu* apu);
void qv_audio_step_timed(QVContext* ctx, uint16_t divider, uint32_t cycles, bool double_speed, uint8_t half_cycle);
void qv_audio_div_reset(QVApu* apu, uint16_t old_divider, bool double_speed);
uint32_t qv_audio_cycles_until_sample(const QVApu* apu);
// Cycles until the last sample that falls due within `reach` cycles; until the
// first when none does.
uint32_t qv_audio_cycles_until_last_sample(const QVApu* apu, uint32_t reach);
// Cycles until the first sample that falls due after `elapsed` cycles (a powered APU).
uint32_t qv_audio_cycles_until_sample_after(const QVApu* apu, uint32_t elapsed);
void qv_audio_get_samples(const QVApu* apu, int16_t* left, int16_t* right);
// A host's hand-over of several samples at once: `count` stereo frames, left
// then right, as `count` calls of its per-sample callback would pass them.
using QVAudioBlockCallback = void (*)(QVContext* ctx, const int16_t* frames, uint32_t count);
// Names the block form of a per-sample callback (none: nullptr). A context whose
// callback slot 1 holds `per_sample` then gets its samples in blocks, each
// span's at the span's end at the latest.
void qv_audio_set_block_form(QVAudioSampleCallback per_sample, QVAudioBlockCallback block);
size_t qv_audio_state_size();
bool qv_audio_save_state(const QVApu* apu, void* destination, size_t size);
bool qv_audio_load_state(QVApu* apu, const void* source, size_t size);
