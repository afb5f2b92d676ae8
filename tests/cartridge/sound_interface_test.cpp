// The home bank's sound interface: the per-frame service, stop all sound and
// its resume, the guards that keep driver calls from nesting, and the exit.

#include "support/sound_driver.h"

namespace {

constexpr uint8_t kTrackPlaced = 0xA0, kTrackRunning = 0xC0;

struct ServiceCase {
  const char* what;
  uint8_t sfx_high, sfx_low, music_high, music_low;
  uint8_t stopped, fading;
  int effect_id;        // in effect slot 0 afterwards; -1: slot 0 free
  uint16_t music_id;    // w_sound_music_id afterwards
  bool served;          // the requests were read and the driver advanced
};

// Effect slot 0 holds effect 0x0007 before the frame.
TEST(SoundService, TurnsRequestsIntoDriverCalls) {
  const ServiceCase cases[] = {
      {"stop every effect", 0xFF, 0x33, 0, 0, 0, 0, -1, 0, true},
      {"effect 5, high byte ignored", 0x12, 0x05, 0, 0, 0, 0, 0x0005, 0, true},
      {"nothing requested", 0, 0, 0, 0, 0, 0, 0x0007, 0, true},
      {"effect and song in one frame", 0, 0x05, 0x01, 0x00, 0, 0, 0x0005, 0x0100, true},
      {"all sound stopped", 0, 0x05, 0x01, 0x00, 1, 0, 0x0007, 0, false},
      {"a fade runs", 0, 0x05, 0x01, 0x00, 0, 1, 0x0007, 0, false},
  };
  for (const ServiceCase& t : cases) {
    SCOPED_TRACE(t.what);
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
      put(c, h_sfx_request, {t.sfx_high, t.sfx_low});
      put(c, w_music_request, {t.music_high, t.music_low});
      memory(c, w_sound_stopped) = t.stopped;
      memory(c, w_fade_active) = t.fading;
      set_bc(c, 0x0007);
      call_routine(c, sound_start_effect, Engine::interpreter);
    }, {{sound_frame}});
    QVContext* c = ctx.get();
    const uint16_t slot = track_record(0);
    EXPECT_EQ(memory(c, slot), t.effect_id < 0 ? 0 : t.served ? kTrackRunning : kTrackPlaced) << "its first tick";
    if (t.effect_id >= 0) {
      EXPECT_EQ(sound_id_of(c, slot), t.effect_id);
    }
    EXPECT_EQ(current_song(c), t.music_id);
    EXPECT_EQ(memory(c, w_sound_env_cycle), t.served ? 0x0E : 0x00) << "one frame update since the start-up";
    EXPECT_EQ(memory(c, 0xFFAC) == 0 && memory(c, w_music_request + 1) == 0, t.served) << "requests consumed";
  }
}

// C69A = 0xFF pauses the music; asking for the same song again resumes it,
// another song starts from its beginning.
TEST(SoundService, SilencesAndResumesTheMusic) {
  for (const uint16_t again : {0x0100, 0x0101}) {
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [&](QVContext* c) {
      put(c, w_music_request, {0x01, 0x00});
      call_routine(c, sound_frame, Engine::interpreter);
      put(c, w_music_request, {0xFF, 0x00});
      call_routine(c, sound_frame, Engine::interpreter);
      EXPECT_EQ(memory(c, music_track(0)) & 0x80, 0) << "paused";
      EXPECT_EQ(memory(c, w_sound_music_paused), 0xFF);
      EXPECT_EQ(memory(c, w_music_request), 0);
      put(c, w_music_request, {uint8_t(again >> 8), uint8_t(again)});
    }, {{sound_frame}});
    QVContext* c = ctx.get();
    EXPECT_EQ(memory(c, music_track(0)), kTrackRunning) << std::hex << again;
    EXPECT_EQ(sound_id_of(c, music_track(0)), again);
    EXPECT_EQ(memory(c, w_sound_music_paused), 0);
  }
}

// Stop all sound pauses the song and frees the effects; the resume goes on
// with the level's song where it stood, or starts another one.
TEST(SoundService, StopAllSoundAndResume) {
  for (const uint16_t level_song : {0x0100, 0x0116}) {
    QVContextPtr ctx = driver_calls_on_both(QV_TEST_MONOCHROME, [&](QVContext* c) {
      set_bc(c, 0x0100);
      call_routine(c, sound_play_music, Engine::interpreter);
      set_bc(c, 0x0003);
      call_routine(c, sound_start_effect, Engine::interpreter);
      call_routine(c, sound_update, Engine::interpreter);
      put(c, h_sfx_request, {0, 0x05});
      call_routine(c, stop_all_sound, Engine::interpreter);
      expect_bytes(c, {{w_sound_stopped, 1}, {track_record(0), 0}, {music_track(0), 0x40}, {0xFFAC, 0}});
      EXPECT_EQ(memory(c, w_sound_status), 0) << "the stop's frame update";
      put(c, h_sfx_request, {0, 0x05});
      put(c, w_level_music, {uint8_t(level_song >> 8), uint8_t(level_song)});
    }, {{restart_level_song}, {restart_level_song}});
    QVContext* c = ctx.get();
    expect_bytes(c, {{w_sound_stopped, 0}, {w_song_start_mark, 0}, {0xFFAC, 0}, {track_record(0), 0}});
    EXPECT_EQ(memory(c, music_track(0)), level_song == 0x0100 ? kTrackRunning : kTrackPlaced) << "resumed or new";
    EXPECT_EQ(sound_id_of(c, music_track(0)), level_song);
  }
}

// While a driver call runs, a guarded call is refused and changes nothing;
// one frame update waits for the call's exit, a second one is dropped.
TEST(SoundGuards, RefuseCallsAndDeferOneUpdate) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_COLOUR, [](QVContext* c) {
    map_rom_bank(c, 0x18);  // as the running call has it
    memory(c, w_sound_flags) = 0x80;
    memory(c, w_sound_caller_bank) = 0x05;
    set_bc(c, 0x0005);
    const std::vector<uint8_t> before = memory_bytes(c, w_sound_caller_bank, 0xCF80);
    call_routine(c, sound_start_effect, Engine::interpreter);
    EXPECT_EQ(c->a, 0xFF);
    EXPECT_EQ(memory_bytes(c, w_sound_caller_bank, 0xCF80), before);
    call_routine(c, sound_update, Engine::interpreter);
    EXPECT_EQ(c->a, 0);
    expect_bytes(c, {{w_sound_flags, 0xC0}, {w_sound_deferred_ret, 0x09}, {w_sound_deferred_ret + 1, 0x3F}});
    call_routine(c, sound_update, Engine::interpreter);
    EXPECT_EQ(c->a, 0xFF);
    EXPECT_EQ(memory(c, w_sound_env_cycle), 0);
  }, {{sound_exit, 0x1234, 0, 0x56, 0x78}});
  QVContext* c = ctx.get();
  EXPECT_EQ(c->a, 0);
  EXPECT_EQ(bc(c), 0x1234);
  EXPECT_EQ(de(c), 0x5678);
  expect_bytes(c, {{w_sound_flags, 0}, {w_sound_env_cycle, 0x0E}, {h_rom_bank, 0x05}});
  EXPECT_EQ(c->rom_bank, 5) << "the running call's caller's bank";
}

// Every driver call maps the caller's bank again before it returns.
TEST(SoundGuards, DriverCallsReturnToTheCallersBank) {
  QVContextPtr ctx = driver_calls_on_both(QV_TEST_MONOCHROME, [](QVContext* c) { map_rom_bank(c, 0x27); },
                                          {{sound_command, 0x1000, 2, 0, 0x0F}, {sound_update}});
  EXPECT_EQ(ctx->a, 0);
  EXPECT_EQ(memory(ctx.get(), h_rom_bank), 0x27);
  EXPECT_EQ(ctx->rom_bank, 0x27);
}

}  // namespace
