// Stand-in until this module is built.
#include "devices/hdma.h"

void qv_hdma_write_register(QVContext*, uint16_t, uint8_t) {}
void qv_hdma_start(QVContext*, uint8_t) {}
uint8_t qv_hdma_status_read(QVContext*) { return 0xFF; }
void qv_hdma_copy_block(QVContext*) {}
void qv_hdma_refresh_registers(QVContext*) {}
void vxrt_hdma_hblank(QVContext*) {}
