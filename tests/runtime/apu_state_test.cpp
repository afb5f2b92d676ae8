/*
 * Compares the APU record byte for byte, padding included, after creation, after a reset and after
 * a save and load. Saving and loading take a buffer of exactly the record's size and refuse null
 * pointers. The last test moves a running APU into a second harness and lets both play on; the
 * divider belongs to the harness and not to the record, so it has to be carried over by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "support/apu_harness.h"

namespace {

TEST(ApuState, CreateGivesAZeroedRecordHolding95) {
  QVApu* apu = qv_audio_create();
  ASSERT_NE(apu, nullptr);
  QVApu expected;
  std::memset(&expected, 0, sizeof(expected));
  expected.unused_164 = 95;
  EXPECT_EQ(std::memcmp(apu, &expected, sizeof(QVApu)), 0);
  EXPECT_EQ(qv_audio_cycles_until_sample(apu), QV_AUDIO_NO_SAMPLE) << "not powered before the reset";
  qv_audio_destroy(apu);
}

TEST(ApuState, ResetRestoresThePowerOnRecord) {
  ApuHarness h;
  QVApu fresh;
  std::memcpy(&fresh, h.apu(), sizeof(QVApu));
  h.start_steady_channel1(0x80);
  h.run(5000);
  h.apu()->filter_right_prev_input = 77;
  qv_audio_reset(h.apu());
  EXPECT_EQ(std::memcmp(&fresh, h.apu(), sizeof(QVApu)), 0);
}

TEST(ApuState, SaveAndLoadAcceptOnlyTheWholeRecord) {
  ApuHarness h;
  EXPECT_EQ(qv_audio_state_size(), 192u);
  std::array<uint8_t, 193> buffer;
  for (const size_t size : {size_t{0}, size_t{191}, size_t{193}}) {
    buffer.fill(0xEE);
    EXPECT_FALSE(qv_audio_save_state(h.apu(), buffer.data(), size)) << size;
    EXPECT_EQ(buffer[0], 0xEE) << size;
    EXPECT_FALSE(qv_audio_load_state(h.apu(), buffer.data(), size)) << size;
    // A refused load must leave the APU as it was, powered and with no channel on, so none of the
    // EE fill may reach the record.
    EXPECT_EQ(h.read(0xFF26), 0xF0) << size;
  }
  EXPECT_FALSE(qv_audio_save_state(nullptr, buffer.data(), 192));
  EXPECT_FALSE(qv_audio_save_state(h.apu(), nullptr, 192));
  EXPECT_FALSE(qv_audio_load_state(nullptr, buffer.data(), 192));
  EXPECT_FALSE(qv_audio_load_state(h.apu(), nullptr, 192));
}

TEST(ApuState, LoadedStateContinuesTheSameSampleStream) {
  ApuHarness original;
  original.start_steady_channel1(0x40);
  original.write(0xFF13, 0x80);
  original.write(0xFF14, 0x87);
  original.run(20000);
  std::array<uint8_t, 192> saved;
  ASSERT_TRUE(qv_audio_save_state(original.apu(), saved.data(), saved.size()));
  const uint16_t divider_at_save = original.divider;
  // Drop the samples from before the save, so that both lists start at the same cycle.
  original.samples().clear();
  original.run(50000);

  ApuHarness restored;
  ASSERT_TRUE(qv_audio_load_state(restored.apu(), saved.data(), saved.size()));
  restored.divider = divider_at_save;
  restored.run(50000);
  EXPECT_TRUE(original.samples() == restored.samples());
  EXPECT_EQ(std::memcmp(original.apu(), restored.apu(), sizeof(QVApu)), 0);
}

}  // namespace
