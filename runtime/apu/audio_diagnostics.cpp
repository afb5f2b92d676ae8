// Stand-in until this module is built.
#include "apu/audio_diagnostics.h"

void qv_audio_set_debug(bool) {}
void qv_audio_set_debug_capture_seconds(uint32_t) {}
void qv_audio_set_debug_trace(bool) {}
void audio_debug_capture_reset() {}
void audio_debug_capture_flush() {}
void audio_debug_trace_log(const char*, ...) {}
void audio_debug_dump_state(const QVContext*, const QVApu*, const char*) {}
