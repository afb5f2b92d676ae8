// Stand-in until this module is built.
#include "memory/bus.h"

uint8_t qv_direct_read_dma_source(QVContext*, uint16_t) { return 0xFF; }
