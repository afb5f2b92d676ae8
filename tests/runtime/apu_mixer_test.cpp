/*
 * Checks the mixer's arithmetic on exact sample values. Each test sets up one source through
 * register writes, or plants filter state directly, then runs just long enough for the samples it
 * needs. A channel's contribution is multiplied by the side's volume (NR50 field plus one) and by
 * 64, then passes a high-pass filter that keeps 255/256 of its previous output per sample. The
 * filter starts at rest, so a first sample shows the unfiltered level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/apu_harness.h"

namespace {

constexpr uint32_t kThreeSamples = 3 * 96;  // each sample comes after at most 96 cycles

// A steady input decays: 15 x 8 x 64 = 7680, then 7680 x 255 / 256 = 7650, then 7620. The vectors
// are compared whole, so the sample count must match too.
TEST(ApuMixer, HighPassFilterFromSilence) {
  const struct {
    const char* name;
    uint8_t nr11;
    uint8_t nr50;
    uint8_t nr51;
    std::vector<StereoSample> expected;
  } cases[] = {
      {"duty bit high", 0x80, 0x77, 0x11, {{7680, 7680}, {7650, 7650}, {7620, 7620}}},
      // floor(-7650 x 255 / 256) is -7621; truncation toward zero would give -7620
      {"duty bit low", 0x00, 0x77, 0x11, {{-7680, -7680}, {-7650, -7650}, {-7621, -7621}}},
      {"left only, left volume 4", 0x80, 0x30, 0x10, {{3840, 0}, {3825, 0}, {3810, 0}}},
      {"right only, right volume 2", 0x80, 0x71, 0x01, {{0, 1920}, {0, 1912}, {0, 1904}}},
  };
  for (const auto& c : cases) {
    ApuHarness h;
    h.start_steady_channel1(c.nr11);
    h.write(0xFF24, c.nr50);
    h.write(0xFF25, c.nr51);
    h.run(kThreeSamples);
    EXPECT_TRUE(h.samples() == c.expected) << c.name;
    int16_t left = 0, right = 0;
    qv_audio_get_samples(h.apu(), &left, &right);
    EXPECT_EQ(StereoSample(left, right), c.expected.back()) << c.name;
  }
}

TEST(ApuMixer, OutputIsClampedButTheFilterKeepsTheUnclampedValue) {
  ApuHarness h;
  // 100000 x 255 / 256 is 99609.375, stored as 99609; the negative side rounds down to -99610.
  h.apu()->filter_left_prev_output = 100000;
  h.apu()->filter_right_prev_output = -100000;
  h.run(96);
  ASSERT_EQ(h.samples().size(), 1u);
  EXPECT_EQ(h.samples()[0], StereoSample(32767, -32768));
  EXPECT_EQ(h.apu()->filter_left_prev_output, 99609);
  EXPECT_EQ(h.apu()->filter_right_prev_output, -99610);
  EXPECT_EQ(h.apu()->last_left, 32767);
  EXPECT_EQ(h.apu()->last_right, -32768);
}

TEST(ApuMixer, WaveChannelContributesItsShiftedSampleMinusEight) {
  const struct {
    uint8_t nr32;
    int16_t first_sample;
  } cases[] = {
      {0x00, 0},            // level 0: value 8, contribution 0
      {0x20, 7 * 512},      // 0xF - 8
      {0x40, -1 * 512},     // 0xF >> 1 = 7
      {0x60, -5 * 512},     // 0xF >> 2 = 3
  };
  for (const auto& c : cases) {
    ApuHarness h;
    h.write(0xFF25, 0x44);
    h.write(0xFF24, 0x77);
    h.write(0xFF30, 0xF0);
    h.write(0xFF1A, 0x80);
    h.write(0xFF1C, c.nr32);
    h.write(0xFF1E, 0x80);  // frequency 0: position 0 for 4096 cycles
    h.run(96);
    ASSERT_EQ(h.samples().size(), 1u);
    EXPECT_EQ(h.samples()[0], StereoSample(c.first_sample, c.first_sample)) << int{c.nr32};
  }
}

// The register's bit 0 is set after the trigger, and 96 cycles are too few for a 1024-cycle step
// to change it.
TEST(ApuMixer, NoiseContributesMinusVolumeWhileBitZeroIsSet) {
  ApuHarness h;
  h.write(0xFF25, 0x88);
  h.write(0xFF24, 0x00);  // both sides x1
  h.write(0xFF21, 0x50);
  h.write(0xFF22, 0x70);  // period 8 << 7 = 1024 cycles
  h.write(0xFF23, 0x80);
  h.run(96);
  ASSERT_EQ(h.samples().size(), 1u);
  EXPECT_EQ(h.samples()[0], StereoSample(-5 * 64, -5 * 64));
}

}  // namespace
