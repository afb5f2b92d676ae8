// The sequence player of the sound driver: the track step with its waits,
// flow and commands, the notes and the channels they claim, and the output
// values, played from the sound table's test examples (ids 0xA0-0xA3, 0xA5-0xA7).

#include <algorithm>
#include <functional>
#include <string>

#include "support/code_layout.h"
#include "support/sound_driver.h"
#include "support/sound_writes.h"

namespace {

constexpr uint16_t kTrackStepExample = 0x00A0, kCommandExample = 0x00A1, kFlowExample = 0x00A2;
constexpr uint16_t kHeldEffectNote = 0x00A3, kNoteOffExample = 0x00A5, kPastTheLengths = 0x00A6;
constexpr uint16_t kOneCountedTwoTracks = 0x00A7, kTwoTracksFromSlot3 = 0x004A, kLevel0Song = 0x0100;
constexpr uint8_t kTick = 0x4A;

uint8_t track_byte(QVContext* c, uint16_t record, uint8_t offset) { return memory(c, uint16_t(record + offset)); }

uint16_t track_word(QVContext* c, uint16_t record, uint8_t offset) {
  return uint16_t(track_byte(c, record, offset) | track_byte(c, record, uint8_t(offset + 1)) << 8);
}

// The channel record in use whose owner is the track `record`, or 0.
uint16_t channel_of(QVContext* c, uint16_t record) {
  for (int n = 0; n < 4; ++n) {
    const uint16_t channel = channel_record(n);
    if ((memory(c, channel) & 0x80) && track_word(c, channel, 4) == record) return channel;
  }
  return 0;
}

// The first sequence byte of the sound `id`'s track `k` (bank 18).
uint16_t sequence_of(uint16_t id, int k = 0) {
  const uint16_t header = rom_word(0x18, uint32_t(0x5439 + 6 * id));
  return rom_word(0x18, uint32_t(header + 2 + 2 * k));
}

// The effect `id` started, then frame updates one by one on each engine;
// after each, `observe` gets the effect ticks taken so far (the accumulator
// takes one per 0x4A of its step) and its findings must agree on both.
void play_effect(uint16_t id, int frames, const std::function<std::string(QVContext*, int)>& observe) {
  std::vector<std::string> seen[2];
  QVContextPtr machines[2];
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    const int e = engine == Engine::dispatcher;
    machines[e] = started_cartridge(QV_TEST_COLOUR, 1);
    QVContext* c = machines[e].get();
    set_bc(c, id);
    call_routine(c, sound_start_effect, engine);
    int ticks = 0;
    for (int frame = 1; frame <= frames; ++frame) {
      ticks += (memory(c, w_sound_tempo + 2) + memory(c, w_sound_tempo + 3)) / kTick;
      call_routine(c, sound_update, engine);
      seen[e].push_back(observe(c, ticks));
    }
  }
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_TRUE(same_machine(machines[0].get(), machines[1].get())) << "translated and interpreted runs differ";
}

// Tempo 0x50, instrument 3, volume 0xC0, note 0x3C of velocity 0x87 for 12
// ticks on the first tick, note 0x3E by running status on the 13th, the end
// on the 25th.
TEST(SequencePlayer, PlaysTheTrackStepExampleTickByTick) {
  const uint16_t track = track_record(0);
  play_effect(kTrackStepExample, 26, [&](QVContext* c, int ticks) {
    SCOPED_TRACE(testing::Message() << "tick " << ticks);
    EXPECT_EQ(memory(c, track) != 0, ticks < 25);
    if (ticks >= 25) return std::string("ended");
    const uint8_t note = ticks < 13 ? 0x3C : 0x3E;
    expect_bytes(c, {{uint16_t(track + 0x08), note}, {uint16_t(track + 0x09), 0x87}, {uint16_t(track + 0x14), 0xC0},
                     {uint16_t(track + 0x10), 0xDB}, {w_sound_tempo, 0x50}, {w_sound_tempo + 2, 0x50}});
    if (ticks != 1 && ticks != 13) return std::to_string(note);
    // The note just started holds its channel with the track's values.
    const uint16_t channel = channel_of(c, track);
    EXPECT_NE(channel, 0);
    if (!channel) return std::string("no channel");
    expect_bytes(c, {{uint16_t(channel + 1), 0xDC}, {uint16_t(channel + 2), 0x84}, {uint16_t(channel + 3), note},
                     {uint16_t(channel + 6), 0x87}, {uint16_t(channel + 7), 12}, {uint16_t(channel + 0x0E), note}});
    return std::to_string(channel);
  });
}

// Every parameter command in one tick: their fields, then the LFO (speed
// 0x80 from phase 0, depth 0x10, on the level) and the output values.
TEST(SequencePlayer, CommandsSetTheirFields) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {},
                                          {{sound_start_effect, kCommandExample}, {sound_update}});
  QVContext* c = ctx.get();
  const uint16_t t = track_record(0);
  expect_bytes(c, {{w_sound_tempo, 0x60}, {w_sound_tempo + 2, 0x60}, {w_sound_tempo + 7, 0x4A}});
  expect_bytes(c, {{uint16_t(t + 0x11), 0x05}, {uint16_t(t + 0x14), 0xFE}, {uint16_t(t + 0x16), 0x80},
                   {uint16_t(t + 0x18), 0x7E}, {uint16_t(t + 0x19), 0x0C}, {uint16_t(t + 0x1C), 0x20},
                   {uint16_t(t + 0x1D), 0x33}, {uint16_t(t + 0x1E), 0x80}, {uint16_t(t + 0x20), 0x10},
                   {uint16_t(t + 0x22), 0x01}, {uint16_t(t + 0x2A), 0x03}});
  EXPECT_EQ(track_word(c, t, 0x1A), 252 * 12) << "the bend amount";
  expect_bytes(c, {{uint16_t(t + 0x0B), 0x09}, {uint16_t(t + 0x0C), 0x20}, {uint16_t(t + 0x0D), 0x15},
                   {uint16_t(t + 0x0E), 0xA7}, {uint16_t(t + 0x0F), 0xC3}, {uint16_t(t + 0x26), 0x40},
                   {uint16_t(t + 0x27), 0x0A}});
  // The LFO's phase 0x80 gives the triangle 0xFF; the depth scales it to
  // 0x0F; on the level that is the mask (0xFF - 0x1E) AND 0xF0.
  expect_bytes(c, {{uint16_t(t + 0x1F), 0x80}, {w_sound_lfo_value, 0xFF}, {uint16_t(t + 0x23), 0xE0}});
  EXPECT_EQ(track_word(c, t, 0x2C), 2 * 0x20 + 252 * 12) << "out_pitch";
  expect_bytes(c, {{uint16_t(t + 0x2E), 0x80}, {uint16_t(t + 0x2F), 0xE0}});
  // Drum mode on, the change flags cleared with the frame; the long wait.
  expect_bytes(c, {{t, 0xD0}, {uint16_t(t + 1), 95}});
}

// A call and its return, a return passed over, a one-tick passage looped
// three times, the end on the fourth tick; a call with five return addresses
// held ends the track.
TEST(SequencePlayer, FlowCommands) {
  const uint16_t t = track_record(0);
  play_effect(kFlowExample, 5, [&](QVContext* c, int ticks) {
    SCOPED_TRACE(testing::Message() << "tick " << ticks);
    EXPECT_EQ(memory(c, t) != 0, ticks < 4);
    expect_bytes(c, {{uint16_t(t + 0x11), 2}, {uint16_t(t + 0x25), 0}, {uint16_t(t + 0x28), uint8_t(ticks < 4 ? ticks - 1 : 0)}});
    return std::to_string(memory(c, t + 0x28));
  });
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_MONOCHROME, [&](QVContext* c) {
    set_bc(c, kFlowExample);
    call_routine(c, sound_start_effect, Engine::interpreter);
    call_routine(c, sound_update, Engine::interpreter);
    put_word(c, t + 2, sequence_of(kFlowExample));
    put(c, t + 0x25, {0x0A});
  }, {{sound_update}});
  EXPECT_EQ(memory(ctx.get(), t), 0) << "a sixth call";
}

// The pause screen's command 2 (B = 0x10) brings a music track of volume
// 0xFF to level 0x40, on a tick and between ticks.
TEST(SequencePlayer, QuarterVolumeScaleGivesLevel0x40) {
  const uint16_t bass = music_track(2);
  for (const uint8_t step : {0x4A, 0x25}) {
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
      put(c, w_sound_tempo + 7, {step});
    }, {{sound_play_music, kLevel0Song}, {sound_update}, {sound_update}, {sound_command, 0x1000, 2, 0, 0x0F},
        {sound_update}});
    QVContext* c = ctx.get();
    SCOPED_TRACE(testing::Message() << "step " << int(step));
    expect_bytes(c, {{uint16_t(bass + 0x14), 0xFF}, {uint16_t(bass + 0x15), 0x10}, {uint16_t(bass + 0x2F), 0x40}});
  }
}

// An effect note of priority 0xC8 takes channel 1 from the level song's
// melody; the melody's next note (its second, on the ninth tick) is dropped
// while the effect's note holds the channel.
TEST(SequencePlayer, EffectNoteTakesTheMusicChannel) {
  std::vector<DriverCall> calls = {{sound_play_music, kLevel0Song}, {sound_update}};
  const uint16_t melody = music_track(0), channel = channel_record(0);
  QVContextPtr before = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {}, calls);
  expect_bytes(before.get(), {{uint16_t(channel + 1), 0x64}, {uint16_t(channel + 2), 0x04}, {uint16_t(channel + 3), 0x3C}});
  calls.push_back({sound_start_effect, kHeldEffectNote});
  for (const DriverCall& update : frame_updates(9)) calls.push_back(update);
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {}, calls);
  QVContext* c = ctx.get();
  expect_bytes(c, {{uint16_t(channel + 1), 0xC8}, {uint16_t(channel + 2), 0x84},
                   {uint16_t(channel + 3), 0x3C}, {uint16_t(channel + 7), 0}});
  EXPECT_EQ(track_word(c, channel, 4), track_record(0));
  EXPECT_EQ(memory(c, melody + 0x08), 0x40) << "the melody read its second note";
}

// An effect note released a tick after it starts, on the level song's melody
// channel: the channel passes from the melody to the effect and, once the
// effect's release has freed it, back to the melody's next note, which first
// silences it (NR12 08, NR14 80) and rewrites NR51 in the frame it claims it.
TEST(SequencePlayer, MusicClaimsItsChannelBackAfterTheEffectsRelease) {
  const uint16_t channel = channel_record(0);
  std::vector<DriverCall> calls = {{sound_play_music, kLevel0Song}, {sound_update}, {sound_start_effect, kNoteOffExample}};
  std::vector<SoundWrite> earlier;
  std::string owners;  // M: a music note holds the channel, E: the effect's, -: free
  for (int frame = 1; frame <= 40; ++frame) {
    calls.push_back({sound_update});
    DriverRun run = driver_writes_on_both(QV_TEST_COLOUR, [](QVContext*) {}, calls);
    QVContext* c = run.ctx.get();
    const char owner = !(memory(c, channel) & 0x80) ? '-' : (memory(c, uint16_t(channel + 2)) & 0x80) ? 'E' : 'M';
    if (owners.empty() || owners.back() != owner) owners += owner;
    if (owners == "E-M" || owners == "EM") {
      const std::vector<SoundWrite> frame_writes(run.writes.begin() + std::ptrdiff_t(earlier.size()), run.writes.end());
      std::vector<SoundWrite> channel_one;
      for (const SoundWrite& w : frame_writes) {
        if (w.address >= 0xFF10 && w.address <= 0xFF14) channel_one.push_back(w);
      }
      ASSERT_GE(channel_one.size(), 2u);
      EXPECT_EQ(channel_one[0], (SoundWrite{0xFF12, 0x08}));
      EXPECT_EQ(channel_one[1], (SoundWrite{0xFF14, 0x80}));
      EXPECT_TRUE(std::any_of(frame_writes.begin(), frame_writes.end(),
                              [](const SoundWrite& w) { return w.address == 0xFF25; }))
          << "NR51 rewritten";
      return;
    }
    earlier = run.writes;
  }
  FAIL() << "the channel's holders over 40 frames: " << owners;
}

// Id 0x04A, placement 3 and two tracks, plays its first track in slot 3,
// whose blip takes channel 2 as owner 0x81. A header's own track count is
// not read: id 0xA7's counts one, the table two, and both play.
TEST(SequencePlayer, TracksFollowTheTable) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {},
                                          {{sound_start_effect, kTwoTracksFromSlot3}, {sound_update}});
  QVContext* c = ctx.get();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(memory(c, track_record(slot)), 0) << slot;
  EXPECT_EQ(memory(c, track_record(3)), 0xC0);
  EXPECT_EQ(channel_of(c, track_record(3)), channel_record(1));
  EXPECT_EQ(memory(c, channel_record(1) + 2), 0x81);
  QVContextPtr both = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {},
                                           {{sound_start_effect, kOneCountedTwoTracks}});
  for (int slot = 0; slot < 2; ++slot) EXPECT_EQ(sound_id_of(both.get(), track_record(slot)), kOneCountedTwoTracks);
}

// Before any running status a byte below 0x80 is read as a wait of code
// 0x00 - 0x80, past the length table; the track waits on it, at the same byte.
TEST(SequencePlayer, ByteBelow0x80WithoutStatusReadsPastTheLengths) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {},
                                          {{sound_start_effect, kPastTheLengths}, {sound_update}});
  QVContext* c = ctx.get();
  const uint16_t t = track_record(0);
  EXPECT_EQ(memory(c, t + 1), uint8_t(rom_byte(0x18, length_table + 0x80) - 1));
  EXPECT_EQ(track_word(c, t, 2), sequence_of(kPastTheLengths));
}

// A held note's note-off with its note number is consumed and the track reads
// on to its wait.
TEST(SequencePlayer, NoteOffTakesItsNoteNumber) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {},
                                          {{sound_start_effect, kNoteOffExample}, {sound_update}, {sound_update}});
  QVContext* c = ctx.get();
  const uint16_t t = track_record(0);
  expect_bytes(c, {{t, 0xC0}, {uint16_t(t + 0x08), 0x3C}, {uint16_t(t + 1), 95}, {uint16_t(t + 0x10), 0xCF}});
  EXPECT_EQ(track_word(c, t, 2), sequence_of(kNoteOffExample) + 7);
}

}  // namespace
