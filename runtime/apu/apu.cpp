// Stand-in until this module is built.
#include "apu/apu.h"

// Creates nothing: the result is null, and no function below dereferences its pointers.
QVApu* qv_audio_create() { return nullptr; }
void qv_audio_destroy(QVApu*) {}
void qv_audio_reset(QVApu*) {}
// Reads give 0xFF at every address, whatever was written before.
uint8_t qv_audio_read(QVContext*, uint16_t) { return 0xFF; }
void qv_audio_write(QVContext*, uint16_t, uint8_t) {}
uint8_t qv_audio_read_pcm12(const QVApu*) { return 0xFF; }
uint8_t qv_audio_read_pcm34(const QVApu*) { return 0xFF; }
void qv_audio_step_timed(QVContext*, uint16_t, uint32_t, bool, uint8_t) {}
void qv_audio_div_reset(QVApu*, uint16_t, bool) {}
uint32_t qv_audio_cycles_until_sample(const QVApu*) { return 0; }
// Leaves both outputs unwritten, so callers must initialise them first.
void qv_audio_get_samples(const QVApu*, int16_t*, int16_t*) {}
size_t qv_audio_state_size() { return 0; }
// Saving and loading always report failure and touch no buffer.
bool qv_audio_save_state(const QVApu*, void*, size_t) { return false; }
bool qv_audio_load_state(QVApu*, const void*, size_t) { return false; }
