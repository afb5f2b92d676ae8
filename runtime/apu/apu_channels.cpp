// Channel mechanics: frequency periods, duty patterns, the sweep calculation,
// wave samples, the noise shift register and the volume envelope.

#include "apu/apu_internal.h"

namespace {

constexpr uint32_t NOISE_DIVISORS[8] = {8, 16, 32, 48, 64, 80, 96, 112};

// Adds cycles to a channel timer and returns the whole periods that passed;
// the timer keeps the remainder. Most spans end within the period, so most
// calls divide nothing.
uint32_t advance_timer(uint32_t* timer, uint32_t period, uint32_t cycles) {
  *timer += cycles;
  if (*timer < period) return 0;
  const uint32_t periods = *timer / period;
  *timer -= periods * period;
  return periods;
}

uint32_t square_period(uint8_t nrx3, uint8_t nrx4) { return (2048u - channel_frequency(nrx3, nrx4)) * 4; }

uint32_t wave_period(uint8_t nr33, uint8_t nr34) { return (2048u - channel_frequency(nr33, nr34)) * 2; }

// Never below 8: the smallest divisor is 8.
uint32_t noise_period(uint8_t nr43) { return NOISE_DIVISORS[nr43 & 7] << (nr43 >> 4); }

// One step: bit 0 XOR bit 1 enters at bit 14, and also at bit 6 in 7-bit mode.
uint16_t noise_step(uint16_t lfsr, uint8_t nr43) {
  const uint16_t bit = (lfsr ^ (lfsr >> 1)) & 1;
  lfsr = static_cast<uint16_t>(lfsr >> 1 | bit << 14);
  if (nr43 & 0x08) lfsr = static_cast<uint16_t>((lfsr & ~0x40) | bit << 6);
  return lfsr;
}

// In 15-bit mode every register value but 0 lies on one cycle of 32767 steps
// (0 steps to itself). The cycle in stepping order from 1, and where each value
// stands on it, make any number of steps two look-ups.
constexpr uint32_t kNoiseCycleLength = 0x7FFF;

struct NoiseCycle {
  uint16_t values[kNoiseCycleLength];
  uint16_t position[kNoiseCycleLength + 1];
  constexpr NoiseCycle() : values(), position() {
    uint16_t lfsr = 1;
    for (uint32_t i = 0; i < kNoiseCycleLength; ++i) {
      values[i] = lfsr;
      position[lfsr] = static_cast<uint16_t>(i);
      const uint16_t bit = (lfsr ^ (lfsr >> 1)) & 1;
      lfsr = static_cast<uint16_t>(lfsr >> 1 | bit << 14);
    }
  }
};

constexpr NoiseCycle kNoiseCycle;

uint16_t noise_steps_on_cycle(uint16_t lfsr, uint32_t steps) {
  if (lfsr == 0) return 0;
  if (steps >= kNoiseCycleLength) [[unlikely]] steps %= kNoiseCycleLength;
  uint32_t position = kNoiseCycle.position[lfsr] + steps;
  if (position >= kNoiseCycleLength) position -= kNoiseCycleLength;
  return kNoiseCycle.values[position];
}

// The shift register steps due in the next cycles. Only a stored record can hold
// a timer beyond the longest period; it restarts its period instead of stepping
// the register billions of times.
uint32_t noise_steps(QVApu* apu, uint32_t cycles) {
  const uint32_t period = noise_period(apu->nr43);
  if (apu->ch4_frequency_timer >= QV_APU_NOISE_PERIOD_MAX) [[unlikely]] apu->ch4_frequency_timer %= period;
  return advance_timer(&apu->ch4_frequency_timer, period, cycles);
}

}  // namespace

uint16_t noise_advance(uint16_t lfsr, uint8_t nr43, uint32_t steps) {
  if (nr43 & 0x08 || lfsr > 0x7FFF) {
    for (; steps > 0; --steps) lfsr = noise_step(lfsr, nr43);
    return lfsr;
  }
  return noise_steps_on_cycle(lfsr, steps);
}

uint16_t channel_frequency(uint8_t nrx3, uint8_t nrx4) { return static_cast<uint16_t>((nrx4 & 7) << 8 | nrx3); }

uint16_t sweep_next_frequency(uint8_t nr10, uint16_t frequency) {
  const uint16_t delta = static_cast<uint16_t>(frequency >> (nr10 & 7));
  return static_cast<uint16_t>((nr10 & 0x08) ? frequency - delta : frequency + delta);
}

int32_t sweep_period(uint8_t nr10) {
  const int32_t period = (nr10 >> 4) & 7;
  return period != 0 ? period : 8;
}

uint32_t envelope_period(uint8_t nrx2) { return (nrx2 & 7) != 0 ? nrx2 & 7u : 8u; }

// A period of 0 reloads the timer with 8 and leaves the volume alone.
void step_envelope(uint32_t* timer, int32_t* volume, uint8_t nrx2) {
  if (*timer == 0 || --*timer != 0) return;
  *timer = envelope_period(nrx2);
  if ((nrx2 & 7) == 0) return;
  if ((nrx2 & 0x08) && *volume < QV_APU_MAX_VOLUME) ++*volume;
  if (!(nrx2 & 0x08) && *volume > 0) --*volume;
}

void channels_advance(QVApu* apu, uint32_t cycles) {
  if (apu->ch1_enabled) {
    const uint32_t steps = advance_timer(&apu->ch1_frequency_timer, square_period(apu->nr13, apu->nr14), cycles);
    apu->ch1_duty_position = (apu->ch1_duty_position + steps) & 7;
  }
  if (apu->ch2_enabled) {
    const uint32_t steps = advance_timer(&apu->ch2_frequency_timer, square_period(apu->nr23, apu->nr24), cycles);
    apu->ch2_duty_position = (apu->ch2_duty_position + steps) & 7;
  }
  if (apu->ch3_enabled) {
    const uint32_t steps = advance_timer(&apu->ch3_frequency_timer, wave_period(apu->nr33, apu->nr34), cycles);
    apu->ch3_position = (apu->ch3_position + steps) & 31;
  }
  if (apu->ch4_enabled) {
    const uint32_t steps = noise_steps(apu, cycles);
    if (steps != 0) apu->ch4_lfsr = noise_advance(apu->ch4_lfsr, apu->nr43, steps);
  }
}
