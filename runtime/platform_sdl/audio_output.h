#pragma once
// The SDL playback device: choosing, opening and closing it, when sound may play,
// the producer's entry from the APU and the audio thread's callback.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct QVContext;

extern SDL_AudioDeviceID g_audio_device;  // 0: none open
extern uint32_t g_audio_device_sample_rate;
extern uint32_t g_audio_device_buffer_samples;
extern bool g_audio_output_enabled;
extern uint32_t g_audio_latency_ms;
constexpr uint32_t QV_DEFAULT_AUDIO_LATENCY_MS = 80;
extern uint32_t g_audio_start_threshold;  // fill at which playback starts
extern uint32_t g_audio_low_watermark;    // fill below which pacing does not wait
extern bool g_audio_started;
extern uint64_t g_audio_samples_written;
extern uint64_t g_audio_write_publications;
extern uint64_t g_audio_reported_underruns;
extern std::vector<std::string> g_audio_output_devices;
extern std::string g_audio_target_device_name;  // empty: the system default
extern std::string g_audio_active_device_name;

// The APU's sample callback (the producer).
void on_audio_sample(QVContext* ctx, int16_t left, int16_t right);
// The same for `count` frames at once, left then right: the ring receives what
// as many calls of on_audio_sample would give it.
void on_audio_block(QVContext* ctx, const int16_t* frames, uint32_t count);
void publish_audio_write_batch();
// SDL's audio callback (the consumer, on the audio thread).
void sdl_audio_callback(void* user_data, Uint8* buffer, int length);

// Sound plays only with a device open, output enabled, a window in the
// foreground and exactly 100 % effective speed.
bool audio_output_should_run();
void refresh_audio_device_pause_state();
void reset_audio_output_buffer(bool keep_counters);
// The sound settings of a first start and of "Reset Audio": output on, not
// muted, the default latency and volume, the system's default device.
void set_default_audio_settings();
// The start threshold and low watermark for the latency, sample rate and device buffer.
void compute_audio_thresholds(uint32_t latency_ms, uint32_t sample_rate, uint32_t buffer_samples,
                              uint32_t* start_threshold, uint32_t* low_watermark);

// The start of the windowed host: SDL's audio subsystem, the list of devices and
// the chosen one opened. Without any sound device one line says so and the game
// runs silent.
void start_audio_output();
void refresh_audio_output_devices();
bool open_audio_output_device(const char* name, bool keep_counters);
void reopen_audio_output_device(bool keep_counters);
void close_audio_output_device();
void update_audio_stats_from_ring();
