// Stand-in until this module is built.
#include "devices/oam_dma.h"

void qv_dma_start(QVContext*, uint8_t) {}
void qv_dma_tick(QVContext*, uint32_t) {}
void qv_dma_advance_active(QVContext*, uint32_t) {}
bool qv_oam_dma_blocks_cpu_addr(QVContext*, uint16_t) { return false; }
