// Stand-in until this module is built.
#include "memory/bus.h"

uint8_t vxrt_read8_impl(QVContext*, uint16_t, bool) { return 0xFF; }
void vxrt_write8_impl(QVContext*, uint16_t, uint8_t, bool) {}
uint8_t qv_read8(QVContext*, uint16_t) { return 0xFF; }
void qv_write8(QVContext*, uint16_t, uint8_t) {}
uint16_t qv_read16(QVContext*, uint16_t) { return 0; }
void qv_write16(QVContext*, uint16_t, uint16_t) {}
