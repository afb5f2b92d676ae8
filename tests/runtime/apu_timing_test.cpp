/*
 * Runs the APU for exact numbers of CPU cycles and checks on which cycle it steps its sequencer,
 * ends a channel or emits a sample. Speed, divider and the odd half cycle are set on the harness
 * before a run. At double speed the APU counts half the CPU cycles, so the same sound events take
 * twice as many. The last test ties this together: one long run and many random short ones must
 * end in the same record and the same samples.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "apu/apu_internal.h"
#include "apu/audio_stats.h"
#include "support/apu_harness.h"

namespace {

constexpr uint32_t kOneSecondNormal = 4194304;

// The sequencer steps when divider bit 12 falls, or bit 13 at double speed, and it rests at 7
// after a reset, so the first edge gives step 0. From 0x0123 (291) the first edge at normal speed
// is 8192 - 291 = 7901 cycles away.
TEST(ApuTiming, FrameSequencerClocksOnDividerEdgesAtEitherSpeed) {
  for (const bool double_speed : {false, true}) {
    const uint32_t period = double_speed ? 16384 : 8192;
    ApuHarness h;
    h.double_speed = double_speed;
    h.divider = 0x0123;
    const uint32_t to_first_edge = period - 0x0123;
    h.run(to_first_edge - 1);
    EXPECT_EQ(h.apu()->frame_sequencer_step, 7) << double_speed;
    h.run(1);
    EXPECT_EQ(h.apu()->frame_sequencer_step, 0) << double_speed;
    h.run(period * 5);
    EXPECT_EQ(h.apu()->frame_sequencer_step, 5) << double_speed;
  }
}

TEST(ApuTiming, DoubleSpeedLengthClockComesAfter16384Cycles) {
  ApuHarness h;
  h.double_speed = true;
  h.write(0xFF12, 0xF0);
  // Length data 3F leaves 64 - 63 = 1 length clock, so the very first one ends the channel.
  h.write(0xFF11, 0x3F);
  h.write(0xFF14, 0xC0);
  h.run(16383);
  EXPECT_TRUE(h.channel_on(1));
  h.run(1);
  EXPECT_FALSE(h.channel_on(1));
}

std::vector<int32_t> g_channel1_volumes;

// The callback takes no user pointer, so the volumes go into a global; each call notes the volume
// at the moment a sample comes out.
void record_channel1_volume(QVContext* ctx, int16_t, int16_t) { g_channel1_volumes.push_back(ctx->apu->ch1_volume); }

// The sequencer clocks after the edge's first k - 1 cycles, so a sample due on
// the edge's last cycle already hears the clock.
TEST(ApuTiming, SampleOnASequencerEdgeHearsTheClock) {
  for (const bool double_speed : {false, true}) {
    ApuHarness h;
    h.double_speed = double_speed;
    h.ctx->callbacks.audio_sample = record_channel1_volume;
    g_channel1_volumes.clear();
    h.write(0xFF12, 0xF4);  // volume 15, decrease every 4 envelope clocks
    h.write(0xFF14, 0x80);
    // A quarter second: 128 sequencer clocks, the last one envelope clock 16 and
    // exactly the cycle of sample 11025.
    h.run(double_speed ? 2 * kOneSecondNormal / 4 : kOneSecondNormal / 4);
    ASSERT_EQ(g_channel1_volumes.size(), 11025u);
    // The volume drops at envelope clocks 4, 8 and 12, from 15 to 12, and clock 16 makes it 11
    // just in time for the last sample.
    EXPECT_EQ(g_channel1_volumes[11023], 12) << double_speed;
    EXPECT_EQ(g_channel1_volumes[11024], 11) << double_speed;
  }
}

// A reset takes the divider to zero, so a watched bit falls only if it was set: 0x1000 has bit 12
// and clocks at normal speed, 0x2000 has bit 13 and clocks at double speed.
TEST(ApuTiming, DividerResetClocksWhenTheWatchedBitFalls) {
  const struct {
    uint16_t old_divider;
    bool double_speed;
    bool clocks;
  } cases[] = {
      {0x1000, false, true}, {0x0FFF, false, false}, {0x2000, false, false},
      {0x2000, true, true},  {0x1000, true, false},  {0xFFFF, true, true},
  };
  for (const auto& c : cases) {
    ApuHarness h;
    qv_audio_div_reset(h.apu(), c.old_divider, c.double_speed);
    EXPECT_EQ(h.apu()->frame_sequencer_step, c.clocks ? 0 : 7) << std::hex << c.old_divider;
  }
}

TEST(ApuTiming, EmitsExactly44100SamplesPerEmulatedSecondAtEitherSpeed) {
  for (const bool double_speed : {false, true}) {
    ApuHarness h;
    h.double_speed = double_speed;
    const uint32_t second = double_speed ? 2 * kOneSecondNormal : kOneSecondNormal;
    // Sample n is due at cycle ceil(n x 4194304 / 44100), so number 44100 falls on the last cycle
    // of the second and is still missing one cycle earlier.
    h.run(second - 1);
    EXPECT_EQ(h.samples().size(), 44099u) << double_speed;
    h.run(1);
    EXPECT_EQ(h.samples().size(), 44100u) << double_speed;
    EXPECT_EQ(g_audio_stats.generated, 44100u);
    EXPECT_EQ(g_audio_stats.total_generated, 44100u);
    h.run(second * 2);
    EXPECT_EQ(h.samples().size(), 3 * 44100u) << double_speed;
  }
}

TEST(ApuTiming, DoubleSpeedHalvesCyclesAndCarriesTheOddOne) {
  const struct {
    uint32_t cycles;
    uint8_t half_cycle;
    uint32_t apu_cycles;
  } cases[] = {{3, 0, 1}, {3, 1, 2}, {4, 0, 2}, {4, 1, 2}, {1, 0, 0}, {1, 1, 1}};
  // The APU gets (cycles + half_cycle) / 2 rounded down: 3 + 1 gives 2, while 3 + 0 gives 1 and
  // leaves an odd cycle over.
  for (const auto& c : cases) {
    ApuHarness h;
    qv_audio_step_timed(h.ctx, 0x100, c.cycles, true, c.half_cycle);
    EXPECT_EQ(h.apu()->cycles_since_power, c.apu_cycles) << c.cycles << " " << int{c.half_cycle};
  }
}

TEST(ApuTiming, CyclesUntilSampleCountsDownToTheNextSample) {
  ApuHarness h;
  EXPECT_EQ(qv_audio_cycles_until_sample(h.apu()), 96u);  // ceil(4194304 / 44100)
  h.run(95);
  EXPECT_EQ(qv_audio_cycles_until_sample(h.apu()), 1u);
  EXPECT_TRUE(h.samples().empty());
  h.run(1);
  EXPECT_EQ(h.samples().size(), 1u);
  h.apu()->sample_accumulator = 0xFFFFFFF0;  // beyond the threshold, as a damaged savestate might hold
  // The threshold minus this accumulator would wrap around as an unsigned number; the answer must
  // still be the next cycle.
  EXPECT_EQ(qv_audio_cycles_until_sample(h.apu()), 1u);
}

TEST(ApuTiming, PoweredOffTimeStandsStill) {
  ApuHarness h;
  h.run(1000);
  h.write(0xFF26, 0x00);
  QVApu before;
  std::memcpy(&before, h.apu(), sizeof(QVApu));
  const size_t samples = h.samples().size();
  const uint32_t generated = g_audio_stats.generated;
  h.run(kOneSecondNormal);
  EXPECT_EQ(std::memcmp(&before, h.apu(), sizeof(QVApu)), 0);
  EXPECT_EQ(h.samples().size(), samples);
  EXPECT_EQ(g_audio_stats.generated, generated);
  EXPECT_EQ(qv_audio_cycles_until_sample(h.apu()), QV_AUDIO_NO_SAMPLE);
}

// All four channels running with envelopes, sweep, lengths and mixed panning.
void start_all_channels(const ApuHarness& h) {
  h.write(0xFF24, 0x57);
  h.write(0xFF25, 0xE7);
  h.write(0xFF10, 0x23);
  h.write(0xFF11, 0x85);
  h.write(0xFF12, 0xF2);
  h.write(0xFF13, 0x00);
  h.write(0xFF14, 0xC4);
  h.write(0xFF16, 0x40);
  h.write(0xFF17, 0x3B);
  h.write(0xFF18, 0x55);
  h.write(0xFF19, 0x86);
  // The bytes wrap at 256 (i = 7 gives 270, stored as 14) and all 16 differ, so a wrong wave
  // position shows up in the samples.
  for (int i = 0; i < 16; ++i) h.write(static_cast<uint16_t>(0xFF30 + i), static_cast<uint8_t>(i * 37 + 11));
  h.write(0xFF1A, 0x80);
  h.write(0xFF1B, 0x10);
  h.write(0xFF1C, 0x20);
  h.write(0xFF1D, 0x20);
  h.write(0xFF1E, 0xC6);
  h.write(0xFF20, 0x20);
  h.write(0xFF21, 0xA1);
  h.write(0xFF22, 0x25);
  h.write(0xFF23, 0xC0);
}

TEST(ApuTiming, SplittingASpanChangesNothing) {
  constexpr uint32_t kTotal = 600000;
  for (const bool double_speed : {false, true}) {
    ApuHarness whole;
    whole.double_speed = double_speed;
    whole.divider = 0x1234;
    whole.half_cycle = 1;
    start_all_channels(whole);
    whole.run(kTotal);
    ASSERT_GT(whole.samples().size(), 100u);
    // Guards against a comparison of silence with silence.
    ASSERT_TRUE(std::any_of(whole.samples().begin(), whole.samples().end(),
                            [](const StereoSample& s) { return s.first != 0 && s.second != 0; }));

    for (const uint32_t seed : {1u, 7u, 2024u}) {
      std::mt19937 random(seed);
      std::uniform_int_distribution<uint32_t> small(1, 16);
      std::uniform_int_distribution<uint32_t> large(1, 40000);
      ApuHarness split;
      split.double_speed = double_speed;
      split.divider = 0x1234;
      split.half_cycle = 1;
      start_all_channels(split);
      for (uint32_t left = kTotal; left > 0;) {
        // Short and long pieces are mixed so that borders fall close to edges and samples as well
        // as far across them; the minimum keeps the sum at exactly kTotal.
        const uint32_t piece = std::min(left, (random() & 1) ? small(random) : large(random));
        split.run(piece);
        left -= piece;
      }
      EXPECT_EQ(std::memcmp(whole.apu(), split.apu(), sizeof(QVApu)), 0) << seed << " " << double_speed;
      EXPECT_TRUE(whole.samples() == split.samples()) << seed << " " << double_speed;
    }
  }
}

}  // namespace
