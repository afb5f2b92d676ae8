// The channel output and the note envelope: channel records as the note
// events leave them, played by the frame updates into the sound unit's
// registers; and the register writes alone.

#include "support/code_layout.h"
#include "support/sound_channels.h"

namespace {

using namespace sound_channels;

DriverRun updates(const Owner& owner, const Note& note, int frames) {
  return driver_writes_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
    place_owner(c, owner);
    place_note(c, note);
  }, frame_updates(frames));
}

// Note level 12 at track level 15 peaks at 12; an attack rate of 12 steps once
// a frame, the decay (rate 8: period 3) falls from the peak towards
// scale(15, scale(8, 12)) = 6.
const Note kAttackToTwelve{.velocity = 0xC7, .attack_decay = 0xC8, .sustain_release = 0x8F};

TEST(SoundEnvelope, AttackOfPeriodOneReachesItsPeakOnTheTwelfthFrame) {
  DriverRun start = updates({}, kAttackToTwelve, 1);
  EXPECT_EQ(channel_register_writes(start.writes),
            (std::vector<SoundWrite>{{kNr14, 0x00}, {0xFF11, 0x80}, {0xFF10, 0x00}, {0xFF13, 0xD6}, {kNr14, 0x06},
                                     {kNr51, 0xFF}, {kNr12, 0x09}, {kNr14, 0x86}}))
      << "the note's registers, its frequency 0x6D6, both terminals, the attack from 0 rising at period 1";
  expect_bytes(start.ctx.get(), {{channel_byte(1), 0xB0}, {channel_byte(1, kEnvTarget), 0xC0}});

  DriverRun climbing = updates({}, kAttackToTwelve, 12);
  EXPECT_EQ(writes_to(climbing.writes, kNr12), 1) << "the sound unit's envelope climbs by itself";
  expect_bytes(climbing.ctx.get(), {{channel_byte(1), 0xB0}, {channel_byte(1, kEnvReg), 0xB9}});

  DriverRun peak = updates({}, kAttackToTwelve, 13);
  EXPECT_EQ(writes_to(peak.writes, kNr12), 2);
  EXPECT_EQ(last_write(peak.writes, kNr12), 0xC3) << "from 12 falling at period 3";
  expect_bytes(peak.ctx.get(), {{channel_byte(1), 0xA0}, {channel_byte(1, kEnvTarget), 0x60}});
}

// An instant envelope of sustain level 0 ends the note on its first frame;
// the tail holds scale(15, 4) for tail_length frames.
TEST(SoundEnvelope, TailHoldsItsLevelForItsLengthThenSilences) {
  const Owner tail{.volume = 0xF0, .tail_level = 0x40, .tail_length = 10};
  const Note ending{.channel = 2, .voice = 0x08, .sustain_release = 0x0F};
  DriverRun first = updates(tail, ending, 1);
  EXPECT_EQ(last_write(first.writes, kNr22), 0x40);
  expect_bytes(first.ctx.get(), {{channel_byte(2), 0x80}, {channel_byte(2, kEnvClock), 10}});

  DriverRun held = updates(tail, ending, 10);
  EXPECT_EQ(writes_to(held.writes, kNr22), 1);
  EXPECT_EQ(memory(held.ctx.get(), channel_byte(2)), 0x80);

  DriverRun freed = updates(tail, ending, 11);
  const std::vector<SoundWrite> writes = channel_register_writes(freed.writes);
  ASSERT_GE(writes.size(), 2u);
  EXPECT_EQ(std::vector<SoundWrite>(writes.end() - 2, writes.end()),
            (std::vector<SoundWrite>{{kNr22, 0x08}, {kNr24, 0x80}}));
  EXPECT_EQ(memory(freed.ctx.get(), channel_byte(2)), 0);

  for (const Owner& no_tail : {Owner{.volume = 0xF0, .tail_level = 0x40}, Owner{.volume = 0xF0, .tail_length = 10},
                               Owner{.volume = 0x00, .tail_level = 0x40, .tail_length = 10}}) {
    DriverRun ended = updates(no_tail, ending, 1);
    EXPECT_EQ(memory(ended.ctx.get(), channel_byte(2)), 0) << "freed at the end of the note";
    EXPECT_EQ(last_write(ended.writes, kNr22), 0x08);
  }
}

// A held note in sustain whose gate runs out starts its release from the
// current volume; one whose gate runs out before it has sounded is dropped;
// one whose owner no longer plays is freed.
TEST(SoundGateSteps, ReleaseDropAndFree) {
  const Note sustained{.state = 0xA0, .gate = 1, .sustain_release = 0x88};
  DriverRun released = driver_writes_on_both(QV_TEST_MONOCHROME, [&](QVContext* c) {
    place_owner(c, {});
    place_note(c, sustained);
    put(c, channel_byte(1, kEnvReg), {0x60, 0, 0x86});
  }, frame_updates(1));
  expect_bytes(released.ctx.get(), {{channel_byte(1), 0x90}, {channel_byte(1, kEnvReg), 0x63}});
  EXPECT_EQ(channel_register_writes(released.writes), (std::vector<SoundWrite>{{kNr12, 0x63}, {kNr14, 0x86}}))
      << "the envelope restarts the channel at its frequency";

  for (const auto& [owner, note] : {std::pair{Owner{}, Note{.gate = 1}}, std::pair{Owner{.flags = 0x40}, Note{}},
                                    std::pair{Owner{.record = 0, .flags = 0}, Note{.owner = 0, .gate = 9}}}) {
    DriverRun freed = updates(owner, note, 1);
    EXPECT_EQ(memory(freed.ctx.get(), channel_byte(1)), 0);
    EXPECT_EQ(channel_register_writes(freed.writes), (std::vector<SoundWrite>{{kNr12, 0x08}, {kNr14, 0x80}}));
  }
}

// The note event has silenced the channel and filled its record for a music
// note after an effect's note released it: the frame programs the note and
// rewrites the channel's NR51 bits from the music track's panning.
TEST(SoundChannelOutput, MusicNoteTakingBackAChannelRewritesItsPanning) {
  DriverRun run = driver_writes_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    place_owner(c, {.record = 0});
    place_owner(c, {.pan = 0x40});
    place_note(c, {.channel = 2, .voice = 0x09, .sweep = 0x33});
    select_channel(c, 2, 4);
  }, {{silence}, {sound_update}});
  EXPECT_EQ(channel_register_writes(run.writes),
            (std::vector<SoundWrite>{{kNr22, 0x08}, {kNr24, 0x80}, {kNr24, 0x00}, {0xFF16, 0x40}, {0xFF15, 0x33},
                                     {0xFF18, 0xD6}, {kNr24, 0x06}, {kNr51, 0xDF}, {kNr22, 0xF0}, {kNr24, 0x86}}));
}

// Class C, kept: nothing brings back the music note an effect interrupted;
// the channel stays free until the music's next note claims it.
TEST(SoundChannelOutput, InterruptedMusicNoteIsNotBroughtBack) {
  DriverRun run = driver_writes_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    place_owner(c, {.record = 0});
    place_owner(c, {});
    place_note(c, {.owner = 0, .state = 0xD0, .sustain_release = 0xFF});
  }, frame_updates(4));
  EXPECT_EQ(memory(run.ctx.get(), channel_byte(1)), 0);
  EXPECT_EQ(channel_register_writes(run.writes), (std::vector<SoundWrite>{{kNr12, 0x08}, {kNr14, 0x80}}))
      << "the release ends at once, and the channel is silent since";
}

// The first wave note after the start-up loads its pattern; the next of the
// same pattern writes no wave RAM.
TEST(SoundChannelOutput, WavePatternLoadsOnlyWhenAnotherIsNeeded) {
  const Note wave{.channel = 3, .voice = 0x13, .hw_length = 1, .pitch_note = 0x24};
  auto wave_ram_writes = [](const DriverRun& run) {
    std::vector<uint8_t> bytes;
    for (const SoundWrite& w : run.writes) {
      if (w.address >= 0xFF30 && w.address <= 0xFF3F) bytes.push_back(w.value);
    }
    return bytes;
  };
  DriverRun first = updates({}, wave, 1);
  EXPECT_EQ(wave_ram_writes(first), rom_bytes_of(0x18, wave_patterns + 3 * 16, 16));
  EXPECT_EQ(memory(first.ctx.get(), w_sound_wave_loaded), 3);
  EXPECT_EQ(last_write(first.writes, 0xFF1B), 0xFF) << "hw_length 1";
  EXPECT_EQ(last_write(first.writes, 0xFF1D), 0x16) << "0x24 sounds as 0x30 on the wave channel: 0x416";

  DriverRun again = driver_writes_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
    place_owner(c, {});
    place_note(c, wave);
    memory(c, w_sound_wave_loaded) = 3;
  }, frame_updates(1));
  EXPECT_TRUE(wave_ram_writes(again).empty());
}

struct LevelCase {
  uint8_t env_reg, nr32;
};

// The wave channel's output level follows the volume's top two bits; a silent
// wave channel starts with the trigger byte, a sounding one only changes level.
TEST(SoundChannelOutput, WaveEnvelopeWritesTheOutputLevel) {
  for (const LevelCase& t : {LevelCase{0x30, 0x18}, {0x40, 0x60}, {0x80, 0x40}, {0xF0, 0x38}}) {
    for (const uint8_t nr30 : {0x00, 0x80}) {
      DriverRun run = driver_writes_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
        select_channel(c, 3, 4);
        put(c, channel_byte(3, kEnvReg), {t.env_reg, 0, 0x87});
        qv_write8(c, 0xFF1A, nr30);
      }, {{envelope_write}});
      std::vector<SoundWrite> expected{{0xFF1C, t.nr32}};
      if (nr30 == 0) expected.insert(expected.end(), {{0xFF1A, 0x80}, {0xFF1E, 0x87}});
      EXPECT_EQ(run.writes, expected) << std::hex << int(t.env_reg) << " NR30 " << int(nr30);
    }
  }
}

struct NoiseCase {
  uint8_t note, nr43;
};

// 12 - n from 0xC0 up: clock shift and divisor code 4 + (x AND 3); below,
// shift 0; the 7-step bit stays, and the channel restarts.
TEST(SoundChannelOutput, NoiseNotesSetTheClock) {
  for (const NoiseCase& t : {NoiseCase{76, 0x0C}, {13, 0xFF}, {77, 0x0B}, {80, 0x08}, {81, 0x0B}}) {
    DriverRun run = driver_writes_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
      select_channel(c, 4, 4);
      memory(c, channel_byte(4, 0x0E)) = t.note;
      qv_write8(c, 0xFF22, 0x08);
    }, {{frequency_write}});
    EXPECT_EQ(run.ctx->apu->nr43, t.nr43) << int(t.note);
    EXPECT_EQ(last_write(run.writes, 0xFF23) & 0x80, 0x80) << int(t.note);
  }
}

struct FractionCase {
  uint16_t pitch;
  uint8_t nr13;
};

// The fraction adds ceil(step x f / 256) of the note's step (0x70 at C);
// NRx4 keeps its length enable and does not restart the channel.
TEST(SoundChannelOutput, PitchFractionMovesTowardsTheNextSemitone) {
  for (const FractionCase& t : {FractionCase{0x0080, 0x2C + 0x38}, {0x0001, 0x2D}, {0x0000, 0x2C}}) {
    DriverRun run = driver_writes_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
      place_owner(c, {.pitch = t.pitch});
      select_channel(c, 1, 4);
      memory(c, channel_byte(1, 0x0E)) = 0x24;
      qv_write8(c, 0xFF14, 0x40);
    }, {{frequency_write}});
    EXPECT_EQ(run.writes, (std::vector<SoundWrite>{{0xFF13, t.nr13}, {kNr14, 0x40}})) << t.pitch;
    EXPECT_EQ(memory(run.ctx.get(), channel_byte(1, kTriggerByte)), 0xC0);
  }
}

struct PanCase {
  uint8_t pan, nr51;
};

// Channel 2's terminal bits are 5 (left) and 1 (right).
TEST(SoundChannelOutput, PanningSelectsTheTerminals) {
  for (const PanCase& t : {PanCase{0x3F, 0xFF}, {0xC0, 0xFF}, {0x40, 0xDF}, {0x7F, 0xDF}, {0x80, 0xFD},
                           {0xBF, 0xFD}}) {
    DriverRun run = driver_writes_on_both(QV_TEST_MONOCHROME, [&](QVContext* c) {
      place_owner(c, {.pan = t.pan});
      select_channel(c, 2, 4);
    }, {{panning_write}});
    EXPECT_EQ(run.writes, (std::vector<SoundWrite>{{kNr51, t.nr51}})) << std::hex << int(t.pan);
  }
}

}  // namespace
