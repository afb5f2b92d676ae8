#pragma once
// The sound driver's records and calls for routine fixtures: a driver entry
// called through its stub with BC, A, D and E, on both engines.

#include "fixtures.h"

constexpr uint16_t kTrackRecordSize = 0x3C;
constexpr uint16_t kChannelRecordSize = 0x18;

// Track record `n`: effect slots 0-3, then music slots 0-3.
inline uint16_t track_record(int n) { return uint16_t(w_sound_tracks + n * kTrackRecordSize); }
inline uint16_t music_track(int slot) { return track_record(4 + slot); }
inline uint16_t channel_record(int n) { return uint16_t(w_sound_channels + n * kChannelRecordSize); }

inline uint16_t sound_id_of(QVContext* c, uint16_t record) {
  return uint16_t(memory(c, record + 5) | memory(c, record + 6) << 8);
}

// w_sound_music_id, low byte first.
inline uint16_t current_song(QVContext* c) {
  return uint16_t(memory(c, w_sound_music_id) | memory(c, w_sound_music_id + 1) << 8);
}

inline void set_bc(QVContext* c, uint16_t word) {
  c->b = uint8_t(word >> 8);
  c->c = uint8_t(word);
}

struct DriverCall {
  uint16_t stub;
  uint16_t bc = 0;
  uint8_t a = 0, d = 0, e = 0;
};

inline void set_driver_arguments(QVContext* c, const DriverCall& call) {
  set_bc(c, call.bc);
  c->a = call.a;
  c->d = call.d;
  c->e = call.e;
}

// The fixture, then the calls one after another, each from its own return,
// with the sound unit on.
inline QVContextPtr driver_calls_on_both(int model, const std::function<void(QVContext*)>& fixture,
                                         const std::vector<DriverCall>& calls) {
  auto run = [&](Engine engine) {
    QVContextPtr ctx = started_cartridge(model, 1);
    fixture(ctx.get());
    for (const DriverCall& call : calls) {
      set_driver_arguments(ctx.get(), call);
      call_routine(ctx.get(), call.stub, engine);
    }
    return ctx;
  };
  QVContextPtr interpreted = run(Engine::interpreter);
  QVContextPtr dispatched = run(Engine::dispatcher);
  EXPECT_TRUE(same_machine(interpreted.get(), dispatched.get())) << "translated and interpreted runs differ";
  return dispatched;
}

// `count` frame updates of the driver.
inline std::vector<DriverCall> frame_updates(int count) { return std::vector<DriverCall>(count, {sound_update}); }
