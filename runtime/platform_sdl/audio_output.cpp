/*
 * Carries the APU's stereo frames to an SDL playback device. Frames enter through the sample or
 * block callback, are stored in the ring and published in batches, and SDL's callback takes them
 * out on its own thread. The device stays paused until the published fill reaches the start
 * threshold; a reset or close returns to that waiting state. Opening a device derives the
 * thresholds from what SDL reports, then resets the ring. The globals here describe the current
 * device and link these steps.
 */
#include "audio_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "apu/audio_stats.h"
#include "audio_ring.h"
#include "shortcut_actions.h"
#include "window.h"

SDL_AudioDeviceID g_audio_device = 0;
uint32_t g_audio_device_sample_rate = 44100;
uint32_t g_audio_device_buffer_samples = 0;
bool g_audio_output_enabled = true;
uint32_t g_audio_latency_ms = QV_DEFAULT_AUDIO_LATENCY_MS;
uint32_t g_audio_start_threshold = 0;
uint32_t g_audio_low_watermark = 0;
bool g_audio_started = false;
uint64_t g_audio_samples_written = 0;
uint64_t g_audio_write_publications = 0;
// The underrun count already passed to the statistics; just the growth since then is added next
// time.
uint64_t g_audio_reported_underruns = 0;
std::vector<std::string> g_audio_output_devices;
std::string g_audio_target_device_name;
std::string g_audio_active_device_name;

namespace {

constexpr int kSampleRate = 44100;
constexpr Uint16 kDeviceBufferFrames = 2048;
constexpr uint32_t kMaxStartThreshold = 8192;

bool audio_subsystem_up() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

// Some sound back ends print their own diagnostics straight to standard error
// (eight lines of them when there is no sound card). While SDL starts them,
// lists their devices or opens one, those lines go nowhere; ours says what failed.
struct SoundLibraryLinesSilenced {
  // Stays -1 when nothing was redirected, which tells the destructor to leave stderr alone.
  int saved_stderr = -1;
  SoundLibraryLinesSilenced() {
    // Lines buffered before this point still reach the real stderr.
    std::fflush(stderr);
    const int null_device = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_device < 0) return;
    saved_stderr = ::dup(STDERR_FILENO);
    if (saved_stderr >= 0) ::dup2(null_device, STDERR_FILENO);
    ::close(null_device);
  }
  ~SoundLibraryLinesSilenced() {
    if (saved_stderr < 0) return;
    // Text buffered during the silence must go to the null device before stderr is restored.
    std::fflush(stderr);
    ::dup2(saved_stderr, STDERR_FILENO);
    ::close(saved_stderr);
  }
  // A copy would restore and close the same descriptor a second time.
  SoundLibraryLinesSilenced(const SoundLibraryLinesSilenced&) = delete;
  SoundLibraryLinesSilenced& operator=(const SoundLibraryLinesSilenced&) = delete;
};

void report_no_sound(const char* reason) {
  std::fprintf(stderr, "[SDL] No sound device (%s): the game runs without sound\n", reason);
}

}  // namespace

void set_default_audio_settings() {
  g_audio_output_enabled = true;
  g_audio_muted.store(false);
  g_audio_latency_ms = QV_DEFAULT_AUDIO_LATENCY_MS;
  g_audio_volume_percent.store(QV_DEFAULT_AUDIO_VOLUME_PERCENT);
  g_audio_target_device_name.clear();
}

bool audio_output_should_run() {
  return g_audio_device != 0 && g_audio_output_enabled && !g_benchmark_mode && !g_app_suspended &&
         effective_speed_percent() == 100;
}

namespace {

// One frame into the ring, while sound may play.
void produce_sample(int16_t left, int16_t right) {
  // A full ring loses this frame, but the frames already pending are published so the callback can
  // reach them.
  if (!audio_ring_store(left, right)) {
    publish_audio_write_batch();
    if (g_audio_stats.enabled) {
      g_audio_stats.dropped++;
      g_audio_stats.total_dropped++;
    }
    return;
  }
  if (g_audio_pending_write_frames >= QV_AUDIO_PUBLISH_BATCH) publish_audio_write_batch();
}

}  // namespace

void on_audio_sample(QVContext*, int16_t left, int16_t right) {
  if (audio_output_should_run()) produce_sample(left, right);
}

void on_audio_block(QVContext*, const int16_t* frames, uint32_t count) {
  // Tested once for the whole block, not per frame.
  if (!audio_output_should_run()) return;
  for (uint32_t i = 0; i < count; ++i) produce_sample(frames[2 * i], frames[2 * i + 1]);
}

void publish_audio_write_batch() {
  const uint32_t published = audio_ring_publish();
  if (published == 0) return;
  g_audio_write_publications++;
  g_audio_samples_written += published;
  if (g_audio_stats.enabled) {
    g_audio_stats.queued += published;
    g_audio_stats.total_queued += published;
  }
  // Playback starts once enough frames are queued to cover the latency; later dips in the fill do
  // not pause the device again until a reset or close.
  if (!g_audio_started && audio_ring_fill() >= g_audio_start_threshold) {
    g_audio_started = true;
    refresh_audio_device_pause_state();
  }
}

void sdl_audio_callback(void*, Uint8* buffer, int length) {
  // A frame is two 16-bit samples, 4 bytes: a buffer of 8192 bytes asks for 2048 frames.
  audio_ring_consume(reinterpret_cast<int16_t*>(buffer), static_cast<uint32_t>(length) / 4);
}

void refresh_audio_device_pause_state() {
  if (g_audio_device == 0) return;
  SDL_PauseAudioDevice(g_audio_device, audio_output_should_run() && g_audio_started ? 0 : 1);
}

void reset_audio_output_buffer(bool keep_counters) {
  // The lock keeps the callback from running while both ring positions are set back.
  if (g_audio_device != 0) SDL_LockAudioDevice(g_audio_device);
  audio_ring_clear();
  g_audio_started = false;
  // Underruns not yet reported reach the statistics here, before the counters below return to
  // zero.
  update_audio_stats_from_ring();
  if (g_audio_device != 0) {
    refresh_audio_device_pause_state();
    SDL_UnlockAudioDevice(g_audio_device);
  }
  if (keep_counters) return;
  g_audio_underruns.store(0);
  g_audio_reported_underruns = 0;
  g_audio_samples_written = 0;
  g_audio_write_publications = 0;
}

// Rounds the latency up to whole frames, raises it to at least one device buffer (512 when
// unknown), then caps it at 8192. At 80 ms, 44100 Hz and a buffer of 2048 this gives 3528 frames
// and a low watermark of 1764; 200 ms would give 8820 and is cut to 8192.
void compute_audio_thresholds(uint32_t latency_ms, uint32_t sample_rate, uint32_t buffer_samples,
                              uint32_t* start_threshold, uint32_t* low_watermark) {
  const uint64_t rate = sample_rate != 0 ? sample_rate : kSampleRate;
  uint64_t threshold = (uint64_t{latency_ms} * rate + 999) / 1000;
  threshold = std::max<uint64_t>(threshold, buffer_samples != 0 ? buffer_samples : 512);
  threshold = std::min<uint64_t>(threshold, kMaxStartThreshold);
  *start_threshold = static_cast<uint32_t>(threshold);
  *low_watermark = std::max<uint32_t>(*start_threshold / 2, 1);
}

void start_audio_output() {
  bool started = false;
  {
    // The inner block ends the silence before a failure is reported, or that line would be lost
    // too.
    const SoundLibraryLinesSilenced silenced;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  if (!started) {
    report_no_sound(SDL_GetError());
    return;
  }
  refresh_audio_output_devices();
  reopen_audio_output_device(false);
}

void refresh_audio_output_devices() {
  g_audio_output_devices.clear();
  if (!audio_subsystem_up()) return;
  const SoundLibraryLinesSilenced silenced;
  const int count = SDL_GetNumAudioDevices(0);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 0);
    if (name && name[0]) g_audio_output_devices.emplace_back(name);
  }
}

bool open_audio_output_device(const char* name, bool keep_counters) {
  SDL_AudioSpec desired = {};
  desired.freq = kSampleRate;
  desired.format = AUDIO_S16LSB;
  desired.channels = 2;
  desired.samples = kDeviceBufferFrames;
  desired.callback = sdl_audio_callback;
  SDL_AudioSpec obtained = {};
  {
    const SoundLibraryLinesSilenced silenced;
    // The final 0 allows no format changes, so SDL converts if needed and the callback can count
    // on 16-bit stereo.
    g_audio_device = SDL_OpenAudioDevice(name, 0, &desired, &obtained, 0);
  }
  if (g_audio_device == 0) return false;
  g_audio_device_sample_rate = static_cast<uint32_t>(obtained.freq);
  g_audio_device_buffer_samples = obtained.samples;
  g_audio_active_device_name = name && name[0] ? name : "System Default";
  compute_audio_thresholds(g_audio_latency_ms, g_audio_device_sample_rate, g_audio_device_buffer_samples,
                           &g_audio_start_threshold, &g_audio_low_watermark);
  reset_audio_output_buffer(keep_counters);
  std::fprintf(stderr,
               "[SDL] Audio initialized: %d Hz, %d channels, device '%s', buffer %d samples, target latency %u ms\n",
               obtained.freq, obtained.channels, g_audio_active_device_name.c_str(), obtained.samples,
               g_audio_latency_ms);
  return true;
}

void reopen_audio_output_device(bool keep_counters) {
  if (!audio_subsystem_up()) return;
  const std::string requested = g_audio_target_device_name;
  close_audio_output_device();
  if (!requested.empty()) {
    if (open_audio_output_device(requested.c_str(), keep_counters)) return;
    std::fprintf(stderr, "[SDL] Failed to open requested audio device '%s': %s. Falling back to default output.\n",
                 requested.c_str(), SDL_GetError());
  }
  // The target name is left as chosen even when the default opens instead, so a later reopen tries
  // it again.
  if (!open_audio_output_device(nullptr, keep_counters)) report_no_sound(SDL_GetError());
}

void close_audio_output_device() {
  if (g_audio_device != 0) SDL_CloseAudioDevice(g_audio_device);
  g_audio_device = 0;
  // The ring's contents stay; opening a device clears them.
  g_audio_started = false;
  g_audio_start_threshold = 0;
  g_audio_low_watermark = 0;
  g_audio_device_sample_rate = kSampleRate;
  g_audio_device_buffer_samples = 0;
  g_audio_active_device_name.clear();
}

void update_audio_stats_from_ring() {
  const uint64_t underruns = g_audio_underruns.load();
  if (underruns != g_audio_reported_underruns) {
    if (g_audio_stats.enabled) {
      // The counter is 64 bits wide and the amount added 32, so a larger growth is capped instead
      // of wrapping.
      const uint32_t added = static_cast<uint32_t>(std::min<uint64_t>(underruns - g_audio_reported_underruns, 0xFFFFFFFF));
      g_audio_stats.underruns += added;
      g_audio_stats.total_underruns += added;
    }
    g_audio_reported_underruns = underruns;
  }
  audio_stats_update_buffer(audio_ring_fill(), QV_AUDIO_RING_FRAMES, g_audio_device_sample_rate);
}
