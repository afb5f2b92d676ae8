#pragma once
// The serial port (SB, SC). No partner ever answers: a finished transfer reads FF.

#include <cstdint>

struct QVContext;

void qv_serial_write_control(QVContext* ctx, uint8_t value);
void qv_serial_tick(QVContext* ctx, uint32_t cycles);
