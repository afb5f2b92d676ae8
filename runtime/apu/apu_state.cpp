// The APU record's life: creation, power-on reset, the last sample, the
// byte-for-byte savestate block and the ranges a stored block must keep.

#include <cstdlib>
#include <cstring>

#include "apu/apu_internal.h"
#include "apu/audio_diagnostics.h"

namespace {

constexpr uint32_t kUnused164Value = 95;

// Registers left out here, such as NR13 or NR42, keep the 0 of the caller's memset. The values go
// in directly, not through qv_audio_write, so no trigger runs and every channel starts switched
// off.
void set_power_on_registers(QVApu* apu) {
  apu->nr10 = 0x80;
  apu->nr11 = 0xBF;
  apu->nr12 = 0xF3;
  apu->nr14 = 0xBF;
  apu->nr21 = 0x3F;
  apu->nr24 = 0xBF;
  apu->nr30 = 0x7F;
  apu->nr31 = 0xFF;
  apu->nr32 = 0x9F;
  apu->nr34 = 0xBF;
  apu->nr41 = 0xFF;
  apu->nr44 = 0xBF;
  apu->nr50 = 0x77;
  apu->nr51 = 0xF3;
  apu->nr52 = 0xF1;
}

bool volume_in_range(int32_t volume) { return volume >= 0 && volume <= QV_APU_MAX_VOLUME; }

}  // namespace

// Timers are unsigned, so only their exclusive upper limit needs a test. Channel 3 has no stored
// volume to check.
bool audio_record_in_range(const QVApu* apu) {
  return volume_in_range(apu->ch1_volume) && volume_in_range(apu->ch2_volume) && volume_in_range(apu->ch4_volume) &&
         apu->ch1_frequency_timer < QV_APU_SQUARE_PERIOD_MAX && apu->ch2_frequency_timer < QV_APU_SQUARE_PERIOD_MAX &&
         apu->ch3_frequency_timer < QV_APU_WAVE_PERIOD_MAX && apu->ch4_frequency_timer < QV_APU_NOISE_PERIOD_MAX;
}

// The zeroed record has its power bit clear, so qv_audio_step_timed does nothing until a reset or
// an NR52 write powers it on.
QVApu* qv_audio_create() {
  auto* apu = static_cast<QVApu*>(std::calloc(1, sizeof(QVApu)));
  if (apu) apu->unused_164 = kUnused164Value;
  return apu;
}

void qv_audio_destroy(QVApu* apu) {
  if (!apu) return;
  audio_debug_capture_reset();
  std::free(apu);
}

void qv_audio_reset(QVApu* apu) {
  if (!apu) return;
  audio_debug_capture_reset();
  std::memset(apu, 0, sizeof(QVApu));
  set_power_on_registers(apu);
  // The sequencer advances before it acts: (7 + 1) & 7 = 0, so the first clock is step 0, which
  // counts lengths.
  apu->frame_sequencer_step = 7;
  apu->unused_164 = kUnused164Value;
  audio_debug_dump_state(nullptr, apu, "reset");
}

void qv_audio_get_samples(const QVApu* apu, int16_t* left, int16_t* right) {
  if (left) *left = apu ? apu->last_left : 0;
  if (right) *right = apu ? apu->last_right : 0;
}

size_t qv_audio_state_size() { return sizeof(QVApu); }

bool qv_audio_save_state(const QVApu* apu, void* destination, size_t size) {
  if (!apu || !destination || size != sizeof(QVApu)) return false;
  std::memcpy(destination, apu, sizeof(QVApu));
  return true;
}

// A refused block leaves the APU untouched. An accepted one replaces every field without a range
// test; audio_record_in_range is the separate check.
bool qv_audio_load_state(QVApu* apu, const void* source, size_t size) {
  if (!apu || !source || size != sizeof(QVApu)) return false;
  std::memcpy(apu, source, sizeof(QVApu));
  return true;
}
