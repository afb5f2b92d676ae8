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

// What the register writes of one channel reach: its registers NRx0 to NRx4
// (channels 2 and 4 have no NRx0), its counters, and what a trigger starts.
struct ChannelView {
  uint8_t* registers[5];
  int dac_register;  // the register whose dac_bits power the channel's DAC
  uint8_t dac_bits;
  int32_t full_length;  // 64, or 256 for the wave channel
  uint8_t* enabled;
  int32_t* length;
  uint8_t* length_enable;
  uint32_t* frequency_timer;
  uint32_t* position;        // duty or sample position; none for the noise channel
  int32_t* volume;           // with the envelope timer, none for the wave channel
  uint32_t* envelope_timer;
  void (*start)(QVApu* apu);  // what only this channel's trigger does, if anything
  const char* trigger_reason;
};

constexpr int kNrx1 = 1;
constexpr int kNrx2 = 2;
constexpr int kNrx4 = 4;
constexpr uint8_t kEnvelopeDac = 0xF8;  // NRx2 above 7
constexpr uint8_t kWaveDac = 0x80;      // NR30 bit 7

// The sweep starts from the channel's frequency; an overflow at once disables it.
void start_sweep(QVApu* apu) {
  apu->ch1_shadow_frequency = channel_frequency(apu->nr13, apu->nr14);
  apu->ch1_sweep_timer = sweep_period(apu->nr10);
  apu->ch1_sweep_enabled = (apu->nr10 & 0x77) != 0;
  if ((apu->nr10 & 7) && sweep_next_frequency(apu->nr10, apu->ch1_shadow_frequency) >= 2048) apu->ch1_enabled = 0;
}

void start_noise(QVApu* apu) { apu->ch4_lfsr = 0x7FFF; }

ChannelView channel_view(QVApu* a, int channel) {
  switch (channel) {
    case 0:
      return {{&a->nr10, &a->nr11, &a->nr12, &a->nr13, &a->nr14}, kNrx2, kEnvelopeDac, 64, &a->ch1_enabled,
              &a->ch1_length, &a->ch1_length_enable, &a->ch1_frequency_timer, &a->ch1_duty_position, &a->ch1_volume,
              &a->ch1_envelope_timer, start_sweep, "trigger-ch1"};
    case 1:
      return {{nullptr, &a->nr21, &a->nr22, &a->nr23, &a->nr24}, kNrx2, kEnvelopeDac, 64, &a->ch2_enabled,
              &a->ch2_length, &a->ch2_length_enable, &a->ch2_frequency_timer, &a->ch2_duty_position, &a->ch2_volume,
              &a->ch2_envelope_timer, nullptr, "trigger-ch2"};
    case 2:
      return {{&a->nr30, &a->nr31, &a->nr32, &a->nr33, &a->nr34}, 0, kWaveDac, 256, &a->ch3_enabled, &a->ch3_length,
              &a->ch3_length_enable, &a->ch3_frequency_timer, &a->ch3_position, nullptr, nullptr, nullptr,
              "trigger-ch3"};
    default:
      return {{nullptr, &a->nr41, &a->nr42, &a->nr43, &a->nr44}, kNrx2, kEnvelopeDac, 64, &a->ch4_enabled,
              &a->ch4_length, &a->ch4_length_enable, &a->ch4_frequency_timer, nullptr, &a->ch4_volume,
              &a->ch4_envelope_timer, start_noise, "trigger-ch4"};
  }
}

void trigger(QVContext* ctx, QVApu* apu, const ChannelView& ch) {
  *ch.enabled = (*ch.registers[ch.dac_register] & ch.dac_bits) != 0;
  if (*ch.length == 0) *ch.length = ch.full_length;
  *ch.frequency_timer = 0;
  if (ch.position) *ch.position = 0;
  if (ch.volume) {
    const uint8_t nrx2 = *ch.registers[kNrx2];
    *ch.volume = nrx2 >> 4;
    *ch.envelope_timer = envelope_period(nrx2);
  }
  if (ch.start) ch.start(apu);
  audio_debug_dump_state(ctx, apu, ch.trigger_reason);
}

// FF10-FF23: five registers per channel, FF15 and FF1F without one.
void write_channel(QVContext* ctx, QVApu* apu, uint16_t address, uint8_t value) {
  const unsigned index = address - 0xFF10u;
  const ChannelView ch = channel_view(apu, static_cast<int>(index / 5));
  const int reg = static_cast<int>(index % 5);
  if (!ch.registers[reg]) return;
  *ch.registers[reg] = value;
  if (reg == ch.dac_register && !(value & ch.dac_bits)) *ch.enabled = 0;
  if (reg == kNrx1) *ch.length = ch.full_length - (value & (ch.full_length - 1));
  if (reg == kNrx4) {
    *ch.length_enable = (value >> 6) & 1;
    if (value & 0x80) trigger(ctx, apu, ch);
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
  if (address <= 0xFF23) {
    write_channel(ctx, apu, address, value);
  } else if (address == 0xFF24) {
    apu->nr50 = value;
  } else if (address == 0xFF25) {
    apu->nr51 = value;
  }
}
