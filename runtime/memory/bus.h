#pragma once
// The memory bus: address decoding, bank controllers, access rules and the
// I/O registers. Unmapped or disabled reads return FF; such writes are dropped.

#include <cstdint>

struct QVContext;

// Full accesses. With oam_bug set, an access to FE00-FEFF first runs the
// monochrome OAM corruption check.
uint8_t vxrt_read8_impl(QVContext* ctx, uint16_t address, bool oam_bug);
void vxrt_write8_impl(QVContext* ctx, uint16_t address, uint8_t value, bool oam_bug);

uint8_t qv_read8(QVContext* ctx, uint16_t address);
void qv_write8(QVContext* ctx, uint16_t address, uint8_t value);
uint16_t qv_read16(QVContext* ctx, uint16_t address);
void qv_write16(QVContext* ctx, uint16_t address, uint16_t value);

// A read without side effects or access rules (OAM DMA, HDMA, DMA conflicts).
uint8_t qv_direct_read_dma_source(QVContext* ctx, uint16_t address);
