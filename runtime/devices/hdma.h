#pragma once
// The colour model's HDMA: VRAM transfers at once or one 16-byte block per HBlank.

#include <cstdint>

struct QVContext;

void qv_hdma_write_register(QVContext* ctx, uint16_t address, uint8_t value);  // FF51-FF54
void qv_hdma_start(QVContext* ctx, uint8_t value);                              // FF55
uint8_t qv_hdma_status_read(QVContext* ctx);
void qv_hdma_copy_block(QVContext* ctx);
void qv_hdma_refresh_registers(QVContext* ctx);
void vxrt_hdma_hblank(QVContext* ctx);  // called by the PPU at the start of every HBlank
