// Stand-in until this module is built.
#include "core/context.h"

QVContext* qv_context_create(const QVConfig*) { return nullptr; }
void qv_context_destroy(QVContext*) {}
void qv_context_reset(QVContext*, bool) {}
void qv_set_platform_callbacks(QVContext*, const QVPlatformCallbacks*) {}
void qv_context_set_save_id(QVContext*, const char*) {}
void qv_audio_callback(QVContext*, int16_t, int16_t) {}
const uint32_t* qv_get_framebuffer(QVContext*) { return nullptr; }
