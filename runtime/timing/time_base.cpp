// Stand-in until this module is built.
#include "timing/time_base.h"

uint32_t qv_tick(QVContext*, uint32_t) { return 0; }
void qv_add_cycles(QVContext*, uint32_t) {}
void qv_sync(QVContext*) {}
void vxrt_audio_sync(QVContext*) {}
