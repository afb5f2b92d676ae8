// Stand-in until this module is built.
#include "memory/io_registers.h"

uint8_t vxrt_io_read(QVContext*, uint16_t) { return 0xFF; }
void vxrt_io_write(QVContext*, uint16_t, uint8_t) {}
