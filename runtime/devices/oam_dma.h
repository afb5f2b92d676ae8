#pragma once
// OAM DMA: a write to FF46 copies 160 bytes into OAM while the CPU is locked out
// of the source's bus.

#include <cstdint>

struct QVContext;

void qv_dma_start(QVContext* ctx, uint8_t value);  // a write to FF46
void qv_dma_tick(QVContext* ctx, uint32_t cycles);
void qv_dma_advance_active(QVContext* ctx, uint32_t cycles);
bool qv_oam_dma_blocks_cpu_addr(QVContext* ctx, uint16_t address);
