// Stand-in until this module is built.
#include "apu/audio_stats.h"

void audio_stats_init() {}
void audio_stats_set_log_to_console(bool) {}
void audio_stats_tick(uint64_t) {}
void audio_stats_print() {}
void audio_stats_update_buffer(uint32_t, uint32_t, uint32_t) {}
const char* audio_stats_get_summary() { return nullptr; }

QVAudioStats g_audio_stats = {};
char g_stats_buffer[512] = {};
