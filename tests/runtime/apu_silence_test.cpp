// A settled silence is not mixed: while no channel reaches the mixer and the
// filters are at rest, each sample repeats the last one. With the raw capture on
// every sample is mixed in full, so both ways must leave the same record and the
// same samples, through silences as the game's sound driver leaves them, notes
// that end and filters that decay to rest.

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "support/apu_harness.h"
#include "support/audio_temp_dir.h"

namespace {

using Writes = std::vector<std::pair<uint16_t, uint8_t>>;

// Registers written one after another, then a span of cycles; in turn.
struct Stretch {
  Writes writes;
  uint32_t cycles;
};

struct Played {
  QVApu record;
  std::vector<StereoSample> samples;
};

Played play(const std::vector<Stretch>& stretches, bool double_speed, bool mixed_in_full) {
  const AudioDebugSwitchGuard switches;
  qv_audio_set_debug(mixed_in_full);
  ApuHarness h;
  h.double_speed = double_speed;
  h.divider = 0x0F00;
  h.half_cycle = 1;
  for (const Stretch& stretch : stretches) {
    for (const auto& [address, value] : stretch.writes) h.write(address, value);
    h.run(stretch.cycles);
  }
  Played played;
  std::memcpy(&played.record, h.apu(), sizeof(QVApu));
  played.samples = h.samples();
  return played;
}

constexpr uint32_t kSecond = 4194304;

// Channels 1, 2 and 4 triggered with their DACs on at volume 0, heard on both sides.
const Writes kDriverSilence = {{0xFF25, 0xFF}, {0xFF24, 0x77}, {0xFF12, 0x08}, {0xFF17, 0x08},
                               {0xFF21, 0x08}, {0xFF14, 0x80}, {0xFF19, 0x80}, {0xFF23, 0x80}};

TEST(ApuSilence, SettledSilenceGivesWhatFullMixingGives) {
  const struct {
    const char* name;
    std::vector<Stretch> stretches;
  } cases[] = {
      {"power-on silence", {{{}, kSecond}}},
      {"the driver's silence", {{kDriverSilence, 2 * kSecond}}},
      {"a note that its length ends, then the filter's decay",
       {{{{0xFF25, 0xFF}, {0xFF11, 0xB8}, {0xFF12, 0xF0}, {0xFF13, 0x40}, {0xFF14, 0xC6}}, kSecond}}},
      {"7-bit noise at volume 0, then a noise burst and a wave at level 0",
       {{{{0xFF25, 0xFF}, {0xFF21, 0x08}, {0xFF22, 0x2B}, {0xFF23, 0x80}}, kSecond / 2},
        {{{0xFF21, 0xA1}, {0xFF20, 0x30}, {0xFF23, 0xC0}}, kSecond / 2},
        {{{0xFF1A, 0x80}, {0xFF1C, 0x00}, {0xFF1E, 0x86}}, kSecond / 2}}},
      {"a noise burst cut by its DAC, and the unit powered off and on",
       {{{{0xFF25, 0xFF}, {0xFF21, 0xF0}, {0xFF22, 0x00}, {0xFF23, 0x80}}, kSecond / 8},
        {{{0xFF21, 0x00}}, kSecond / 2},
        {{{0xFF26, 0x00}, {0xFF26, 0x80}}, kSecond / 2}}},
  };
  const ScopedTempDir capture_dir;  // the capture's file lands here
  for (const auto& c : cases) {
    for (const bool double_speed : {false, true}) {
      const Played skipped = play(c.stretches, double_speed, false);
      const Played mixed = play(c.stretches, double_speed, true);
      ASSERT_GT(mixed.samples.size(), 1000u) << c.name;
      EXPECT_EQ(std::memcmp(&skipped.record, &mixed.record, sizeof(QVApu)), 0) << c.name << ", " << double_speed;
      EXPECT_TRUE(skipped.samples == mixed.samples) << c.name << ", " << double_speed;
    }
  }
}

}  // namespace
