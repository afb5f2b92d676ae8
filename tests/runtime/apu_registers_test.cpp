/*
 * Checks what the APU registers give back, as opposed to what is stored behind them. Accesses go
 * through the harness's read and write, and the APU record is inspected directly where a register
 * read hides the state, as with the sequencer step or the low bits of NR52. The tests move from
 * reset values through power off and on to wave RAM and DAC rules, and end with calls made without
 * an APU.
 */
#include <gtest/gtest.h>

#include "apu/apu.h"
#include "machine/machine.h"
#include "support/apu_harness.h"

namespace {

struct RegisterRead {
  uint16_t address;
  uint8_t value;
};

// Bits that cannot be read come back as 1. NR52 is stored as 0xF1 but reads 0xF0, because its low
// bits are reported from the channels' live state.
TEST(ApuRegisters, ResetValuesReadBackThroughTheirMasks) {
  ApuHarness h;
  const RegisterRead expected[] = {
      {0xFF10, 0x80}, {0xFF11, 0xBF}, {0xFF12, 0xF3}, {0xFF13, 0xFF}, {0xFF14, 0xBF}, {0xFF15, 0xFF},
      {0xFF16, 0x3F}, {0xFF17, 0x00}, {0xFF18, 0xFF}, {0xFF19, 0xBF}, {0xFF1A, 0x7F}, {0xFF1B, 0xFF},
      {0xFF1C, 0x9F}, {0xFF1D, 0xFF}, {0xFF1E, 0xBF}, {0xFF1F, 0xFF}, {0xFF20, 0xFF}, {0xFF21, 0x00},
      {0xFF22, 0x00}, {0xFF23, 0xBF}, {0xFF24, 0x77}, {0xFF25, 0xF3}, {0xFF26, 0xF0}, {0xFF27, 0xFF},
      {0xFF2F, 0xFF}, {0xFF30, 0x00}, {0xFF3F, 0x00},
  };
  for (const RegisterRead& r : expected) EXPECT_EQ(h.read(r.address), r.value) << std::hex << r.address;
  EXPECT_EQ(h.apu()->nr52, 0xF1);
  EXPECT_EQ(h.apu()->frame_sequencer_step, 7);
  EXPECT_EQ(h.apu()->unused_164, 95u);
}

TEST(ApuRegisters, PowerOffClearsRegistersAndWaveRamAndIgnoresWrites) {
  ApuHarness h;
  h.write(0xFF30, 0xAB);
  h.start_steady_channel1(0x80);
  // Planted by hand, so that a power-off which cleared the filter would show.
  h.apu()->filter_left_prev_output = 1234;
  h.write(0xFF26, 0x00);

  EXPECT_EQ(h.read(0xFF26), 0x70);
  EXPECT_EQ(h.read(0xFF10), 0x80);
  EXPECT_EQ(h.read(0xFF11), 0x3F);
  EXPECT_EQ(h.read(0xFF12), 0x00);
  EXPECT_EQ(h.read(0xFF24), 0x00);
  EXPECT_EQ(h.read(0xFF25), 0x00);
  EXPECT_EQ(h.read(0xFF30), 0x00);
  EXPECT_EQ(h.apu()->nr52, 0x01) << "bits 0-3 keep what was stored";
  EXPECT_EQ(h.apu()->filter_left_prev_output, 1234) << "the filter state survives";

  h.write(0xFF12, 0xF0);
  h.write(0xFF24, 0x55);
  h.write(0xFF14, 0x80);
  EXPECT_EQ(h.read(0xFF12), 0x00);
  EXPECT_EQ(h.read(0xFF24), 0x00);
  EXPECT_FALSE(h.channel_on(1));

  h.write(0xFF31, 0x5A);
  EXPECT_EQ(h.read(0xFF31), 0x5A) << "wave RAM is written whatever the power";
}

TEST(ApuRegisters, PowerOnRestartsTheClocksOnlyWhenItWasOff) {
  ApuHarness h;
  h.write(0xFF24, 0x35);
  // 10000 cycles hold one sequencer period of 8192, so the step wraps from 7 to 0 and a wrong
  // restart is visible.
  h.run(10000);
  ASSERT_NE(h.apu()->sample_accumulator, 0u);
  ASSERT_EQ(h.apu()->frame_sequencer_step, 0);

  h.write(0xFF26, 0x80);  // already on: nothing changes
  EXPECT_EQ(h.apu()->frame_sequencer_step, 0);
  EXPECT_NE(h.apu()->sample_accumulator, 0u);

  h.write(0xFF26, 0x00);
  // Written while the power is off, after the power-off clear, so the later read tests power on
  // alone.
  h.write(0xFF30, 0x77);
  h.write(0xFF26, 0x80);
  EXPECT_EQ(h.apu()->frame_sequencer_step, 7);
  EXPECT_EQ(h.apu()->sample_accumulator, 0u);
  EXPECT_EQ(h.apu()->cycles_since_power, 0u);
  EXPECT_EQ(h.read(0xFF30), 0x77) << "power on keeps wave RAM";
  EXPECT_EQ(h.read(0xFF26), 0xF0);
}

TEST(ApuRegisters, WaveRamWhilePlayingShowsThePlayedByteAndDropsWrites) {
  ApuHarness h;
  // Byte i holds i x 0x11, so a value read back tells which byte it came from.
  for (int i = 0; i < 16; ++i) h.write(static_cast<uint16_t>(0xFF30 + i), static_cast<uint8_t>(i * 0x11));
  h.write(0xFF1A, 0x80);
  h.write(0xFF1D, 0xFF);
  h.write(0xFF1E, 0x87);  // frequency 0x7FF: one sample position per 2 cycles
  // 6 cycles at 2 per position reach position 3, and two positions share a byte: 3 / 2 = 1. Any
  // wave RAM address then reads byte 1.
  h.run(6);               // position 3, byte 1
  EXPECT_EQ(h.read(0xFF30), 0x11);
  EXPECT_EQ(h.read(0xFF3C), 0x11);
  h.write(0xFF35, 0x00);
  h.write(0xFF1A, 0x00);  // DAC off stops the channel
  EXPECT_FALSE(h.channel_on(3));
  EXPECT_EQ(h.read(0xFF35), 0x55) << "the write while playing was dropped";
}

TEST(ApuRegisters, DacOffWritesDisableTheirChannels) {
  ApuHarness h;
  const struct {
    uint16_t dac;
    uint16_t trigger;
    int channel;
  } cases[] = {{0xFF12, 0xFF14, 1}, {0xFF17, 0xFF19, 2}, {0xFF21, 0xFF23, 4}};
  for (const auto& c : cases) {
    h.write(c.dac, 0xF0);
    h.write(c.trigger, 0x80);
    ASSERT_TRUE(h.channel_on(c.channel)) << c.channel;
    // 0x07 clears the upper five bits, which switch the DAC; the envelope period in the low three
    // does not keep it on.
    h.write(c.dac, 0x07);
    EXPECT_FALSE(h.channel_on(c.channel)) << c.channel;
  }
}

TEST(ApuRegisters, MissingRecordGivesNeutralResults) {
  QVConfig config = {};
  QVContext* ctx = qv_context_create(&config);  // audio_enabled 0: no APU
  ASSERT_EQ(ctx->apu, nullptr);
  EXPECT_EQ(qv_audio_read(ctx, 0xFF26), 0xFF);
  qv_audio_write(ctx, 0xFF26, 0x00);
  qv_audio_step_timed(ctx, 0, 1000, false, 0);
  qv_audio_div_reset(nullptr, 0xFFFF, false);
  EXPECT_EQ(qv_audio_read_pcm12(nullptr), 0);
  EXPECT_EQ(qv_audio_read_pcm34(nullptr), 0);
  EXPECT_EQ(qv_audio_cycles_until_sample(nullptr), QV_AUDIO_NO_SAMPLE);
  // Start at 1, so the zeros below prove that the call wrote both values.
  int16_t left = 1, right = 1;
  qv_audio_get_samples(nullptr, &left, &right);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 0);
  qv_context_destroy(ctx);
}

}  // namespace
