#include <gtest/gtest.h>

#include <algorithm>

#include "apu/apu_internal.h"
#include "support/apu_harness.h"

namespace {

constexpr uint32_t kSequencerPeriod = 8192;

TEST(ApuTrigger, DacOnWithZeroVolumeEnablesButContributesNothing) {
  ApuHarness h;
  h.write(0xFF25, 0xFF);
  h.write(0xFF12, 0x08);
  h.write(0xFF14, 0x80);
  EXPECT_TRUE(h.channel_on(1));
  h.run(4000);
  ASSERT_FALSE(h.samples().empty());
  for (const StereoSample& s : h.samples()) EXPECT_EQ(s, StereoSample(0, 0));
}

TEST(ApuTrigger, SweepCheckAtTriggerDisablesOnOverflow) {
  const struct {
    uint8_t nr10;
    bool stays_on;
  } cases[] = {
      {0x01, false},  // 0x7FF + 0x3FF overflows
      {0x09, true},   // decreasing never overflows
      {0x10, true},   // shift 0: no check
  };
  for (const auto& c : cases) {
    ApuHarness h;
    h.write(0xFF10, c.nr10);
    h.write(0xFF12, 0xF0);
    h.write(0xFF13, 0xFF);
    h.write(0xFF14, 0x87);
    EXPECT_EQ(h.channel_on(1), c.stays_on) << std::hex << int{c.nr10};
  }
}

TEST(ApuSweep, SequencerStepsTwoAndSixWriteTheNewFrequencyBack) {
  ApuHarness h;
  h.write(0xFF10, 0x11);  // period 1, shift 1, increase
  h.write(0xFF12, 0xF0);
  h.write(0xFF13, 0x00);
  h.write(0xFF14, 0x81);  // frequency 0x100
  h.run(kSequencerPeriod * 2);  // steps 0 and 1
  EXPECT_EQ(h.apu()->ch1_shadow_frequency, 0x100);
  h.run(kSequencerPeriod);  // step 2
  EXPECT_EQ(h.apu()->ch1_shadow_frequency, 0x180);
  EXPECT_EQ(h.apu()->nr13, 0x80);
  EXPECT_EQ(h.apu()->nr14 & 7, 1);
  h.run(kSequencerPeriod * 4);  // step 6
  EXPECT_EQ(h.apu()->ch1_shadow_frequency, 0x240);
  EXPECT_TRUE(h.channel_on(1));
}

TEST(ApuSweep, SecondCalculationOverflowDisablesAfterStoring) {
  ApuHarness h;
  h.write(0xFF10, 0x11);
  h.write(0xFF12, 0xF0);
  h.write(0xFF13, 0x00);
  h.write(0xFF14, 0x85);  // 0x500 -> 0x780, and 0x780 + 0x3C0 overflows
  h.run(kSequencerPeriod * 3);
  EXPECT_EQ(h.apu()->ch1_shadow_frequency, 0x780);
  EXPECT_FALSE(h.channel_on(1));
}

TEST(ApuLength, CountersStopChannelsOnEvenSequencerSteps) {
  const struct {
    uint16_t length_register;
    uint8_t length_value;
    uint16_t dac_register;
    uint8_t dac_value;
    uint16_t trigger_register;
    int channel;
  } cases[] = {
      {0xFF11, 0x3F, 0xFF12, 0xF0, 0xFF14, 1},
      {0xFF16, 0x3F, 0xFF17, 0xF0, 0xFF19, 2},
      {0xFF1B, 0xFF, 0xFF1A, 0x80, 0xFF1E, 3},
      {0xFF20, 0x3F, 0xFF21, 0xF0, 0xFF23, 4},
  };
  for (const auto& c : cases) {
    for (const bool length_enabled : {true, false}) {
      ApuHarness h;
      h.write(c.dac_register, c.dac_value);
      h.write(c.length_register, c.length_value);
      h.write(c.trigger_register, length_enabled ? 0xC0 : 0x80);
      h.run(kSequencerPeriod - 1);
      EXPECT_TRUE(h.channel_on(c.channel)) << c.channel;
      h.run(1);
      EXPECT_EQ(h.channel_on(c.channel), !length_enabled) << c.channel;
    }
  }
}

TEST(ApuLength, ZeroLengthBecomesFullAtTrigger) {
  ApuHarness h;
  h.write(0xFF12, 0xF0);
  h.write(0xFF11, 0x00);
  h.write(0xFF14, 0xC0);
  EXPECT_EQ(h.apu()->ch1_length, 64);
  h.write(0xFF1A, 0x80);
  h.write(0xFF1B, 0x00);
  h.write(0xFF1E, 0xC0);
  EXPECT_EQ(h.apu()->ch3_length, 256);
  h.run(kSequencerPeriod * 3);  // length clocks at steps 0 and 2
  EXPECT_EQ(h.apu()->ch1_length, 62);
  EXPECT_EQ(h.apu()->ch3_length, 254);
}

TEST(ApuEnvelope, StepEnvelopeCases) {
  const struct {
    uint32_t timer;
    int32_t volume;
    uint8_t nrx2;
    uint32_t timer_after;
    int32_t volume_after;
  } cases[] = {
      {0, 5, 0x0B, 0, 5},   // stopped timer
      {2, 5, 0x0B, 1, 5},   // counting down
      {1, 5, 0x0B, 3, 6},   // up, reloaded with the period
      {1, 15, 0x09, 1, 15}, // up stops at 15
      {1, 5, 0x03, 3, 4},   // down
      {1, 0, 0x01, 1, 0},   // down stops at 0
      {1, 5, 0x08, 8, 5},   // period 0: reload 8, volume stays
  };
  for (const auto& c : cases) {
    uint32_t timer = c.timer;
    int32_t volume = c.volume;
    step_envelope(&timer, &volume, c.nrx2);
    EXPECT_EQ(timer, c.timer_after) << c.timer << " " << c.volume << " " << int{c.nrx2};
    EXPECT_EQ(volume, c.volume_after) << c.timer << " " << c.volume << " " << int{c.nrx2};
  }
}

TEST(ApuEnvelope, ClocksOnSequencerStepSeven) {
  ApuHarness h;
  h.write(0xFF12, 0xF1);  // volume 15, decrease, period 1
  h.write(0xFF14, 0x80);
  h.write(0xFF21, 0x22);  // volume 2, decrease, period 2
  h.write(0xFF23, 0x80);
  h.run(kSequencerPeriod * 8 - 1);
  EXPECT_EQ(h.apu()->ch1_volume, 15);
  h.run(1);  // step 7
  EXPECT_EQ(h.apu()->ch1_volume, 14);
  EXPECT_EQ(h.apu()->ch4_volume, 2);
  h.run(kSequencerPeriod * 8);
  EXPECT_EQ(h.apu()->ch1_volume, 13);
  EXPECT_EQ(h.apu()->ch4_volume, 1);
}

TEST(ApuNoise, ShiftRegisterStepsOncePerPeriod) {
  const struct {
    uint8_t nr43;
    uint32_t cycles;
    uint16_t lfsr;
  } cases[] = {
      {0x00, 7, 0x7FFF},  {0x00, 8, 0x3FFF},       {0x00, 8 * 14, 0x0001}, {0x00, 8 * 15, 0x4000},
      {0x00, 8 * 16, 0x2000}, {0x08, 8, 0x3FBF},   {0x08, 16, 0x1F9F},     {0x11, 31, 0x7FFF},
      {0x11, 32, 0x3FFF}, {0x07, 111, 0x7FFF},     {0x07, 112, 0x3FFF},
  };
  for (const auto& c : cases) {
    ApuHarness h;
    h.write(0xFF21, 0xF0);
    h.write(0xFF22, c.nr43);
    h.write(0xFF23, 0x80);
    h.run(c.cycles);
    EXPECT_EQ(h.apu()->ch4_lfsr, c.lfsr) << std::hex << int{c.nr43} << " " << std::dec << c.cycles;
  }
}

// Each step of the noise channel's register: bit 0 XOR bit 1 enters at bit 14,
// and at bit 6 too in 7-bit mode.
uint16_t step_once(uint16_t lfsr, uint8_t nr43) {
  const uint16_t bit = (lfsr ^ (lfsr >> 1)) & 1;
  lfsr = static_cast<uint16_t>(lfsr >> 1 | bit << 14);
  if (nr43 & 0x08) lfsr = static_cast<uint16_t>((lfsr & ~0x40) | bit << 6);
  return lfsr;
}

// Many steps at once are those steps one by one, from every register value.
TEST(ApuNoise, StepsAtOnceAreTheStepsOneByOne) {
  for (const uint8_t nr43 : {uint8_t{0x00}, uint8_t{0x08}}) {
    for (uint32_t lfsr = 0; lfsr <= 0xFFFF; ++lfsr) {
      uint16_t stepped = static_cast<uint16_t>(lfsr);
      for (uint32_t steps = 1; steps <= 50; ++steps) {
        stepped = step_once(stepped, nr43);
        ASSERT_EQ(noise_advance(static_cast<uint16_t>(lfsr), nr43, steps), stepped)
            << std::hex << lfsr << " nr43 " << int{nr43} << std::dec << ", " << steps << " steps";
      }
    }
  }
}

// Leaps of up to two whole cycles of the 15-bit register land where the steps
// one by one do, from 0 (which stays), the ends of the range and a few between.
TEST(ApuNoise, LongLeapsAreTheStepsOneByOne) {
  for (const uint16_t lfsr : {uint16_t{0}, uint16_t{1}, uint16_t{0x1234}, uint16_t{0x4000}, uint16_t{0x7FFF}}) {
    uint16_t stepped = lfsr;
    for (uint32_t steps = 1; steps <= 2 * 0x7FFF + 100; ++steps) {
      stepped = step_once(stepped, 0x00);
      ASSERT_EQ(noise_advance(lfsr, 0x00, steps), stepped) << std::hex << lfsr << std::dec << ", " << steps << " steps";
    }
  }
}

TEST(ApuPcm, ReadOutsFollowDutyWaveAndNoise) {
  ApuHarness h;
  h.write(0xFF11, 0x80);  // duty 2: high at positions 0, 5, 6, 7
  h.write(0xFF12, 0xF0);
  h.write(0xFF13, 0xFF);
  h.write(0xFF14, 0x87);  // period 4 cycles
  h.write(0xFF16, 0x00);  // duty 0: high only at position 7
  h.write(0xFF17, 0x90);
  h.write(0xFF19, 0x80);
  EXPECT_EQ(qv_audio_read_pcm12(h.apu()), 0x0F);
  h.run(4);
  EXPECT_EQ(qv_audio_read_pcm12(h.apu()), 0x00);

  h.write(0xFF30, 0xA5);
  h.write(0xFF1A, 0x80);
  h.write(0xFF1E, 0x80);  // frequency 0: the position stays 0 for a while
  const struct {
    uint8_t nr32;
    uint8_t low_nibble;
  } levels[] = {{0x00, 0x0}, {0x20, 0xA}, {0x40, 0x5}, {0x60, 0x2}};
  for (const auto& level : levels) {
    h.write(0xFF1C, level.nr32);
    EXPECT_EQ(qv_audio_read_pcm34(h.apu()) & 0x0F, level.low_nibble) << int{level.nr32};
  }

  h.write(0xFF21, 0xC0);
  h.write(0xFF23, 0x80);  // shift register 0x7FFF: bit 0 set, no output
  EXPECT_EQ(qv_audio_read_pcm34(h.apu()) >> 4, 0);
  h.run(8 * 15);  // 0x4000: bit 0 clear
  EXPECT_EQ(qv_audio_read_pcm34(h.apu()) >> 4, 0xC);

  h.write(0xFF26, 0x00);
  EXPECT_EQ(qv_audio_read_pcm12(h.apu()), 0);
  EXPECT_EQ(qv_audio_read_pcm34(h.apu()), 0);
}

}  // namespace
