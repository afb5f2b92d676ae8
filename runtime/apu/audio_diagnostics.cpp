// The audio debug switches and the reset that closes both debug files.

#include "apu/audio_diagnostics.h"

#include <algorithm>

#include "apu/apu.h"
#include "apu/apu_internal.h"

// While either switch is on, audio_output_settled returns false, so silent samples also pass one
// by one through audio_emit_sample and reach the hooks.
bool g_audio_debug_enabled = false;
bool g_audio_debug_trace_enabled = false;
int32_t g_debug_capture_limit_samples = QV_DEBUG_CAPTURE_DEFAULT_SAMPLES;

namespace {

// A change starts both diagnostics afresh; switching on is announced.
void set_debug_switch(bool* debug_switch, bool on, const char* announcement) {
  // Setting the same value again must not cut short a running capture or trace.
  if (on == *debug_switch) return;
  audio_debug_capture_reset();
  *debug_switch = on;
  if (on) std::printf("%s\n", announcement);
}

}  // namespace

void qv_audio_set_debug(bool on) {
  set_debug_switch(&g_audio_debug_enabled, on, "[AUDIO] Debug audio capture enabled");
}

void qv_audio_set_debug_trace(bool on) {
  set_debug_switch(&g_audio_debug_trace_enabled, on, "[AUDIO] Debug audio trace enabled");
}

void qv_audio_set_debug_capture_seconds(uint32_t seconds) {
  if (seconds == 0) {
    g_debug_capture_limit_samples = QV_DEBUG_CAPTURE_DEFAULT_SAMPLES;
    return;
  }
  // The product needs 64 bits: at 44100 samples a second, 48696 seconds already exceed INT32_MAX
  // and are held to it.
  const uint64_t samples = uint64_t{seconds} * QV_AUDIO_SAMPLE_RATE;
  g_debug_capture_limit_samples = static_cast<int32_t>(std::min<uint64_t>(samples, INT32_MAX));
}

// The switches keep their values, so an enabled capture begins again with the next sample.
void audio_debug_capture_reset() {
  audio_debug_capture_close();
  audio_debug_trace_close();
}
