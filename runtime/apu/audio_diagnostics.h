#pragma once
// Audio diagnostics: the raw capture "debug_audio.raw" and the text trace
// "debug_audio_trace.log", fed from inside the APU.

#include <cstdint>
#include <cstdio>

struct QVContext;
struct QVApu;

constexpr int32_t QV_DEBUG_CAPTURE_DEFAULT_SAMPLES = 441000;  // ten seconds
constexpr int32_t QV_DEBUG_AUDIO_BUFFER_FRAMES = 2048;

// Process-wide switches and capture state; everything runs on the emulation thread.
extern bool g_audio_debug_enabled;
extern bool g_audio_debug_trace_enabled;
extern int32_t g_debug_capture_limit_samples;
extern FILE* g_debug_audio_file;
extern int16_t g_debug_audio_buffer[QV_DEBUG_AUDIO_BUFFER_FRAMES][2];
extern int32_t g_debug_audio_buffer_count;
extern int32_t g_debug_sample_count;
extern FILE* g_debug_audio_trace_file;
extern uint64_t g_debug_trace_total_samples;
extern uint32_t g_debug_trace_window_samples;
extern uint32_t g_debug_trace_window_nonzero;
extern uint32_t g_debug_trace_window_channel_nonzero[4];
extern int32_t g_debug_trace_window_peak;
extern bool g_debug_trace_first_nonzero_logged;

void qv_audio_set_debug(bool on);
void qv_audio_set_debug_capture_seconds(uint32_t seconds);
void qv_audio_set_debug_trace(bool on);
void audio_debug_capture_reset();
void audio_debug_capture_flush();
void audio_debug_trace_log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void audio_debug_dump_state(const QVContext* ctx, const QVApu* apu, const char* reason);
