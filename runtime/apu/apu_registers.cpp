// Sound registers FF10-FF26 and wave RAM FF30-FF3F: reads, writes, channel
// triggers and the power switch in NR52.

#include <cstddef>
#include <cstring>

#include "apu/apu_internal.h"
#include "apu/audio_diagnostics.h"
#include "core/context.h"

namespace {

bool is_wave_ram(uint16_t address) { return address >= 0xFF30 && address <= 0xFF3F; }

uint8_t read_status(const QVApu* apu) {
  return static_cast<uint8_t>((apu->nr52 & QV_NR52_POWER) | 0x70 | apu->ch1_enabled | apu->ch2_enabled << 1 |
                              apu->ch3_enabled << 2 | apu->ch4_enabled << 3);
}

// While channel 3 plays, every wave RAM address sees the byte being played.
uint8_t read_wave_ram(const QVApu* apu, uint16_t address) {
  if (apu->ch3_enabled) return apu->wave_ram[(apu->ch3_position / 2) & 0x0F];
  return apu->wave_ram[address & 0x0F];
}

void start_length(int32_t* length, int32_t full) {
  if (*length == 0) *length = full;
}

void start_envelope(uint8_t nrx2, int32_t* volume, uint32_t* timer) {
  *volume = nrx2 >> 4;
  *timer = envelope_period(nrx2);
}

void trigger_channel1(QVContext* ctx, QVApu* apu) {
  apu->ch1_enabled = apu->nr12 > 7;
  start_length(&apu->ch1_length, 64);
  apu->ch1_frequency_timer = 0;
  apu->ch1_duty_position = 0;
  start_envelope(apu->nr12, &apu->ch1_volume, &apu->ch1_envelope_timer);
  apu->ch1_shadow_frequency = channel_frequency(apu->nr13, apu->nr14);
  apu->ch1_sweep_timer = sweep_period(apu->nr10);
  apu->ch1_sweep_enabled = (apu->nr10 & 0x77) != 0;
  if ((apu->nr10 & 7) && sweep_next_frequency(apu->nr10, apu->ch1_shadow_frequency) >= 2048) apu->ch1_enabled = 0;
  audio_debug_dump_state(ctx, apu, "trigger-ch1");
}

void trigger_channel2(QVContext* ctx, QVApu* apu) {
  apu->ch2_enabled = apu->nr22 > 7;
  start_length(&apu->ch2_length, 64);
  apu->ch2_frequency_timer = 0;
  apu->ch2_duty_position = 0;
  start_envelope(apu->nr22, &apu->ch2_volume, &apu->ch2_envelope_timer);
  audio_debug_dump_state(ctx, apu, "trigger-ch2");
}

void trigger_channel3(QVContext* ctx, QVApu* apu) {
  apu->ch3_enabled = (apu->nr30 & 0x80) != 0;
  start_length(&apu->ch3_length, 256);
  apu->ch3_position = 0;
  apu->ch3_frequency_timer = 0;
  audio_debug_dump_state(ctx, apu, "trigger-ch3");
}

void trigger_channel4(QVContext* ctx, QVApu* apu) {
  apu->ch4_enabled = apu->nr42 > 7;
  start_length(&apu->ch4_length, 64);
  apu->ch4_frequency_timer = 0;
  start_envelope(apu->nr42, &apu->ch4_volume, &apu->ch4_envelope_timer);
  apu->ch4_lfsr = 0x7FFF;
  audio_debug_dump_state(ctx, apu, "trigger-ch4");
}

uint8_t length_enable_bit(uint8_t nrx4) { return (nrx4 >> 6) & 1; }
bool is_trigger(uint8_t nrx4) { return (nrx4 & 0x80) != 0; }

void write_channel1(QVContext* ctx, QVApu* apu, uint16_t address, uint8_t value) {
  switch (address) {
    case 0xFF10: apu->nr10 = value; break;
    case 0xFF11: apu->nr11 = value; apu->ch1_length = 64 - (value & 0x3F); break;
    case 0xFF12: apu->nr12 = value; if (value <= 7) apu->ch1_enabled = 0; break;
    case 0xFF13: apu->nr13 = value; break;
    case 0xFF14:
      apu->nr14 = value;
      apu->ch1_length_enable = length_enable_bit(value);
      if (is_trigger(value)) trigger_channel1(ctx, apu);
      break;
  }
}

void write_channel2(QVContext* ctx, QVApu* apu, uint16_t address, uint8_t value) {
  switch (address) {
    case 0xFF16: apu->nr21 = value; apu->ch2_length = 64 - (value & 0x3F); break;
    case 0xFF17: apu->nr22 = value; if (value <= 7) apu->ch2_enabled = 0; break;
    case 0xFF18: apu->nr23 = value; break;
    case 0xFF19:
      apu->nr24 = value;
      apu->ch2_length_enable = length_enable_bit(value);
      if (is_trigger(value)) trigger_channel2(ctx, apu);
      break;
  }
}

void write_channel3(QVContext* ctx, QVApu* apu, uint16_t address, uint8_t value) {
  switch (address) {
    case 0xFF1A: apu->nr30 = value; if (!(value & 0x80)) apu->ch3_enabled = 0; break;
    case 0xFF1B: apu->nr31 = value; apu->ch3_length = 256 - value; break;
    case 0xFF1C: apu->nr32 = value; break;
    case 0xFF1D: apu->nr33 = value; break;
    case 0xFF1E:
      apu->nr34 = value;
      apu->ch3_length_enable = length_enable_bit(value);
      if (is_trigger(value)) trigger_channel3(ctx, apu);
      break;
  }
}

void write_channel4(QVContext* ctx, QVApu* apu, uint16_t address, uint8_t value) {
  switch (address) {
    case 0xFF20: apu->nr41 = value; apu->ch4_length = 64 - (value & 0x3F); break;
    case 0xFF21: apu->nr42 = value; if (value <= 7) apu->ch4_enabled = 0; break;
    case 0xFF22: apu->nr43 = value; break;
    case 0xFF23:
      apu->nr44 = value;
      apu->ch4_length_enable = length_enable_bit(value);
      if (is_trigger(value)) trigger_channel4(ctx, apu);
      break;
  }
}

// Power changes restart the frame sequencer (its next clock is step 0) and
// the sample clock.
void restart_clocks(QVApu* apu) {
  apu->unused_152 = 0;
  apu->frame_sequencer_step = 7;
  apu->cycles_since_power = 0;
  apu->sample_accumulator = 0;
  apu->last_left = 0;
  apu->last_right = 0;
}

// Power off clears every register, channel and wave RAM (offsets 0-149) but
// keeps the filter state; power on from off only restarts the clocks.
void write_power(QVContext* ctx, QVApu* apu, uint8_t value) {
  const bool was_on = apu_powered(apu);
  apu->nr52 = static_cast<uint8_t>((apu->nr52 & 0x0F) | (value & QV_NR52_POWER));
  if (!(value & QV_NR52_POWER)) {
    std::memset(apu, 0, offsetof(QVApu, nr52));
    restart_clocks(apu);
    audio_debug_dump_state(ctx, apu, "nr52-power-off");
    return;
  }
  if (!was_on) restart_clocks(apu);
  audio_debug_dump_state(ctx, apu, "nr52-power-on");
}

}  // namespace

uint8_t qv_audio_read(QVContext* ctx, uint16_t address) {
  if (!ctx || !ctx->apu) return 0xFF;
  const QVApu* apu = ctx->apu;
  if (is_wave_ram(address)) return read_wave_ram(apu, address);
  switch (address) {
    case 0xFF10: return apu->nr10 | 0x80;
    case 0xFF11: return apu->nr11 | 0x3F;
    case 0xFF12: return apu->nr12;
    case 0xFF14: return apu->nr14 | 0xBF;
    case 0xFF16: return apu->nr21 | 0x3F;
    case 0xFF17: return apu->nr22;
    case 0xFF19: return apu->nr24 | 0xBF;
    case 0xFF1A: return apu->nr30 | 0x7F;
    case 0xFF1C: return apu->nr32 | 0x9F;
    case 0xFF1E: return apu->nr34 | 0xBF;
    case 0xFF21: return apu->nr42;
    case 0xFF22: return apu->nr43;
    case 0xFF23: return apu->nr44 | 0xBF;
    case 0xFF24: return apu->nr50;
    case 0xFF25: return apu->nr51;
    case 0xFF26: return read_status(apu);
    default: return 0xFF;
  }
}

void qv_audio_write(QVContext* ctx, uint16_t address, uint8_t value) {
  if (!ctx || !ctx->apu) return;
  QVApu* apu = ctx->apu;
  audio_debug_trace_write(ctx, address, value);
  if (is_wave_ram(address)) {
    if (!apu->ch3_enabled) apu->wave_ram[address & 0x0F] = value;
    return;
  }
  if (address == 0xFF26) {
    write_power(ctx, apu, value);
    return;
  }
  if (!apu_powered(apu)) return;
  if (address <= 0xFF14) {
    write_channel1(ctx, apu, address, value);
  } else if (address <= 0xFF19) {
    write_channel2(ctx, apu, address, value);
  } else if (address <= 0xFF1E) {
    write_channel3(ctx, apu, address, value);
  } else if (address <= 0xFF23) {
    write_channel4(ctx, apu, address, value);
  } else if (address == 0xFF24) {
    apu->nr50 = value;
  } else if (address == 0xFF25) {
    apu->nr51 = value;
  }
}
