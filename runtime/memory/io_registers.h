#pragma once
// The I/O register page: FF00-FF7F and IE (FFFF), the only addresses these take.

#include <cstdint>

struct QVContext;

uint8_t vxrt_io_read(QVContext* ctx, uint16_t address);
void vxrt_io_write(QVContext* ctx, uint16_t address, uint8_t value);
