// Stand-in until this module is built.
#include "cpu/dispatcher.h"

void vxrt_install_dispatch_table(const QVDispatchTable*) {}
void qv_dispatch(QVContext*, uint16_t) {}
void vxrt_execute_dispatch_fallback(QVContext*, uint16_t, uint16_t, uint32_t, uint16_t) {}
const char* vxrt_dispatch_fallback_reason_name(uint32_t) { return nullptr; }
