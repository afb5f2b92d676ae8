// The driver of bank 18: its start-up and frame update, starting, stopping
// and querying sounds by the sound table, the driver commands and the fade.

#include "support/sound_driver.h"

namespace {

constexpr uint8_t kTrackPlaced = 0xA0;

// The warm start has run the start-up: silent, both groups at tempo 0x4A.
TEST(SoundStartUp, LeavesTheDriverIdleAndTheSoundUnitSilent) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR, 1);
  QVContext* c = ctx.get();
  expect_bytes(c, {{w_sound_flags, 0}, {w_sound_tempo, 0x4A}, {w_sound_tempo + 1, 0x40}, {w_sound_tempo + 2, 0x4A},
                   {w_sound_tempo + 5, 0x4A}, {w_sound_tempo + 6, 0x40}, {w_sound_tempo + 7, 0x4A},
                   {w_sound_wave_loaded, 0xFF}, {w_sound_status, 0}, {w_sound_fade, 0}});
  for (int n = 0; n < 8; ++n) EXPECT_EQ(memory(c, track_record(n)), 0) << n;
  for (int n = 0; n < 4; ++n) EXPECT_EQ(memory(c, channel_record(n)), 0) << n;
  EXPECT_EQ(qv_read8(c, 0xFF24), 0x77) << "NR50";
  EXPECT_EQ(qv_read8(c, 0xFF25), 0xFF) << "NR51";
  EXPECT_EQ(qv_read8(c, 0xFF26) & 0x80, 0x80) << "NR52";
}

// One update after the start-up ticks each group once; the envelope clock runs
// 0x0E down to 0x00 in fifteen.
TEST(SoundFrameUpdate, TicksEachGroupAndCountsTheEnvelopeCycle) {
  QVContextPtr one = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {}, frame_updates(1));
  expect_bytes(one.get(), {{w_sound_tempo + 3, 0}, {w_sound_tempo + 4, 0}, {w_sound_tempo + 8, 0},
                           {w_sound_tempo + 9, 0}, {w_sound_env_cycle, 0x0E}});
  QVContextPtr fifteen = driver_calls_on_both(QV_TEST_MONOCHROME, [](QVContext*) {}, frame_updates(15));
  EXPECT_EQ(memory(fifteen.get(), w_sound_env_cycle), 0);
}

// Step 0xFF on an accumulator of 0x49 takes four ticks and leaves 0x20; step
// 0x25 ticks every second frame.
TEST(SoundFrameUpdate, KeepsTheTempoRemainder) {
  QVContextPtr four = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    put(c, w_sound_tempo + 2, {0xFF, 0x49, 0x00});
  }, frame_updates(1));
  expect_bytes(four.get(), {{w_sound_tempo + 3, 0x20}, {w_sound_tempo + 4, 0}});
  QVContextPtr half = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    put(c, w_sound_tempo + 7, {0x25, 0x00, 0x00});
  }, frame_updates(3));
  expect_bytes(half.get(), {{w_sound_tempo + 8, 0x25 * 3 - 0x4A}, {w_sound_tempo + 9, 0}});
}

// The status holds bit 7 of each record, effect slot 0 in bit 0; the change
// flags end with the frame. The running tracks wait through it.
TEST(SoundFrameUpdate, CollectsTheStatusAndClearsTheChangeFlags) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    put(c, track_record(0), {0xC7, 5});
    put(c, music_track(2), {0xC3, 5});
    memory(c, music_track(3)) = 0x27;
  }, {{sound_update}, {sound_status}});
  QVContext* c = ctx.get();
  expect_bytes(c, {{w_sound_status, 0x41}, {track_record(0), 0xC0}, {music_track(2), 0xC0}, {music_track(3), 0x20}});
  EXPECT_EQ(de(c), 0x0104) << "D effect slots, E music slots";
}

struct IdCase {
  uint16_t id;
  bool valid;
  uint8_t bank;
};

// Ids up to 0x136 load their entry; 0x137 and above are ignored, C = 0 too.
TEST(SoundTable, LoadsValidIdsOnly) {
  for (const IdCase& t : {IdCase{0x0100, true, 0x19}, {0x0115, true, 0x19}, {0x0116, true, 0x1A},
                          {0x0131, true, 0x1A}, {0x0132, true, 0x1B}, {0x0136, true, 0x1B},
                          {0x0137, false, 0}, {0x01FF, false, 0}, {0x0200, false, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << t.id);
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_MONOCHROME, [](QVContext*) {}, {{sound_start_music, t.id}});
    QVContext* c = ctx.get();
    EXPECT_EQ(ctx->a, 0);
    EXPECT_EQ(memory(c, w_sound_id_arg + 1), t.id >> 8);
    EXPECT_EQ(current_song(c), t.id) << "kept before the check";
    EXPECT_EQ(memory(c, music_track(0)), t.valid ? kTrackPlaced : 0);
    if (!t.valid) continue;
    expect_bytes(c, {{uint16_t(music_track(0) + 4), t.bank}, {uint16_t(music_track(0) + 7), 0x64}});
    EXPECT_EQ(sound_id_of(c, music_track(0)), t.id);
  }
}

// The 48 ids that repeat id 1's entry, and id 0x04A (placement 3, two tracks)
// which plays only its first track, in slot 3.
TEST(SoundTable, HoldsTheEntriesOthersRely) {
  const uint8_t* table = rom_data + 0x18 * 0x4000 + (0x5439 - 0x4000);
  auto entry = [&](int id) { return std::vector<uint8_t>(table + 6 * id, table + 6 * id + 6); };
  struct Ids {
    int first, last;
  };
  for (const Ids& r : {Ids{0x3A, 0x3F}, {0x7D, 0x7F}, {0xB6, 0xBF}, {0xCE, 0xCF}, {0xDE, 0xDF}, {0xE7, 0xFF}}) {
    for (int id = r.first; id <= r.last; ++id) EXPECT_EQ(entry(id), entry(1)) << std::hex << id;
  }
  EXPECT_EQ(entry(0), std::vector<uint8_t>(6, 0));
  for (int id = 1; id < 0x100; ++id) {
    EXPECT_GE(entry(id)[3], 0xC8) << std::hex << id;
    EXPECT_LE(entry(id)[3], 0xFB) << std::hex << id;
  }
  EXPECT_EQ(entry(0x4A)[4], 3);
  EXPECT_EQ(entry(0x4A)[5], 2);
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext*) {}, {{sound_start_effect, 0x004A}});
  QVContext* c = ctx.get();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(memory(c, track_record(slot)), 0) << slot;
  EXPECT_EQ(memory(c, track_record(3)), kTrackPlaced);
  EXPECT_EQ(sound_id_of(c, track_record(3)), 0x004A);
}

// An effect takes its slot from one of lower or equal priority, not from a
// higher one.
TEST(SoundStarts, EffectsWinSlotsByPriority) {
  for (const uint8_t held : {0xDB, 0xDC, 0xDD}) {
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
      put(c, track_record(0), {kTrackPlaced, 0, 0, 0, 0x18, 0x33, 0x00, held});
    }, {{sound_start_effect, 0x0002}});
    EXPECT_EQ(sound_id_of(ctx.get(), track_record(0)), held > 0xDC ? 0x0033 : 0x0002) << std::hex << int(held);
  }
}

// Stop by id frees only the effect tracks that play it; the queries answer
// from the status of the last update (music) or the record itself (effects).
// Slots 1 and 2 are placed with the blip that ids 5 and 6 play.
TEST(SoundStops, StopByIdAndQueries) {
  const uint8_t list_low = uint8_t(effect_header + 2), list_high = uint8_t((effect_header + 2) >> 8);
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
    put(c, track_record(1), {kTrackPlaced, 0, list_low, list_high, 0x18, 0x05, 0x00, 0xDC});
    put(c, track_record(2), {kTrackPlaced, 0, list_low, list_high, 0x18, 0x06, 0x00, 0xDC});
    set_bc(c, 0x0105);
    call_routine(c, sound_start_music, Engine::interpreter);
    call_routine(c, sound_update, Engine::interpreter);
    call_routine(c, sound_pause_music, Engine::interpreter);
    c->a = 0;
    call_routine(c, sound_query, Engine::interpreter);
    EXPECT_EQ(bc(c), 0x0105) << "the status still shows music";
    c->a = 3;
    call_routine(c, sound_query, Engine::interpreter);
    EXPECT_EQ(bc(c), 0x0006);
  }, {{sound_stop_effects, 0x0006}, {sound_update}, {sound_query, 0xFFFF, 0}});
  QVContext* c = ctx.get();
  expect_bytes(c, {{track_record(1), 0xC0}, {track_record(2), 0}, {w_sound_status, 0x02}});
  EXPECT_EQ(bc(c), 0) << "no music after the update";
}

// Command 0 with D = 0x80, E = 0 sets the effect group's step from tempo
// 0x4A and scale B; the music group keeps its step.
TEST(SoundCommands, TempoScaleSetsTheStep) {
  struct Scale {
    uint8_t scale, step;
  };
  for (const Scale& t : {Scale{0x80, 0x94}, {0x00, 0x01}, {0xFF, 0xFF}}) {
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_MONOCHROME, [](QVContext*) {},
                                            {{sound_command, uint16_t(t.scale << 8), 0, 0x80, 0}});
    expect_bytes(ctx.get(), {{w_sound_tempo + 1, t.scale}, {w_sound_tempo + 2, t.step}, {w_sound_tempo + 7, 0x4A}});
  }
}

// The pause screen's command 2 (B = 0x10, E = 0x0F) reaches the active music
// tracks with their volume flag; paused tracks and effects keep theirs. A
// command of 7 or more does nothing.
TEST(SoundCommands, VolumeScaleReachesActiveMusicTracks) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    for (int n = 0; n < 8; ++n) put(c, track_record(n) + 0x15, {0x40});
    memory(c, track_record(0)) = 0xC0;
    memory(c, music_track(0)) = 0xC0;
    memory(c, music_track(1)) = 0x40;
  }, {{sound_command, 0x1000, 2, 0, 0x0F}, {sound_command, 0x2000, 7, 0xFF, 0xFF}});
  QVContext* c = ctx.get();
  expect_bytes(c, {{uint16_t(music_track(0) + 0x15), 0x10}, {music_track(0), 0xC2},
                   {uint16_t(music_track(1) + 0x15), 0x40}, {music_track(1), 0x40},
                   {uint16_t(track_record(0) + 0x15), 0x40}, {track_record(0), 0xC0}});
}

// Commands 5 and 6: B = 0x80 also sets the LFO phase to 0; the tail takes C
// and B without a change flag.
TEST(SoundCommands, LfoSpeedAndTail) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    memory(c, music_track(0)) = 0xC0;
    memory(c, music_track(1)) = 0xC0;
    put(c, music_track(0) + 0x1E, {0x17, 0x55});
    put(c, music_track(1) + 0x1E, {0x17, 0x55});
  }, {{sound_command, 0x8000, 5, 0, 0x01}, {sound_command, 0x8100, 5, 0, 0x02}, {sound_command, 0x0530, 6, 0, 0x01}});
  QVContext* c = ctx.get();
  expect_bytes(c, {{uint16_t(music_track(0) + 0x1E), 0x80}, {uint16_t(music_track(0) + 0x1F), 0x00},
                   {uint16_t(music_track(1) + 0x1E), 0x81}, {uint16_t(music_track(1) + 0x1F), 0x55},
                   {uint16_t(music_track(0) + 0x26), 0x30}, {uint16_t(music_track(0) + 0x27), 0x05},
                   {music_track(0), 0xC0}});
}

// A fade with A = 1 lowers the music's scale 16 times, then pauses the music.
TEST(SoundFade, LowersTheScaleThenPausesTheMusic) {
  auto fixture = [](QVContext* c) {
    for (int slot = 0; slot < 2; ++slot) memory(c, music_track(slot)) = 0xC0;
  };
  std::vector<DriverCall> calls = {{sound_fade_out, 0, 1}};
  for (const DriverCall& update : frame_updates(16)) calls.push_back(update);
  QVContextPtr sixteen = driver_calls_on_both(QV_TEST_COLOUR, fixture, calls);
  expect_bytes(sixteen.get(), {{uint16_t(music_track(1) + 0x15), 0}, {music_track(1), 0xC0},
                               {w_sound_fade, 1}, {w_sound_music_paused, 0}});
  calls.push_back({sound_update});
  QVContextPtr seventeen = driver_calls_on_both(QV_TEST_COLOUR, fixture, calls);
  expect_bytes(seventeen.get(), {{music_track(0), 0x40}, {w_sound_fade, 0}, {w_sound_music_paused, 0xFF}});
}

}  // namespace
