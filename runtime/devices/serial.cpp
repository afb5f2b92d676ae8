// Stand-in until this module is built.
#include "devices/serial.h"

void qv_serial_write_control(QVContext*, uint8_t) {}
void qv_serial_tick(QVContext*, uint32_t) {}
