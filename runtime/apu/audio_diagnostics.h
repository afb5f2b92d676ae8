#pragma once
// Audio diagnostics: the raw capture "debug_audio.raw" and the text trace
// "debug_audio_trace.log", fed from inside the APU.

#include <cstdint>

struct QVContext;
struct QVApu;

void qv_audio_set_debug(bool on);
void qv_audio_set_debug_capture_seconds(uint32_t seconds);
void qv_audio_set_debug_trace(bool on);
void audio_debug_capture_reset();
void audio_debug_capture_flush();
void audio_debug_trace_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void audio_debug_dump_state(const QVContext* ctx, const QVApu* apu, const char* reason);
