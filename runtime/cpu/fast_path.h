#pragma once
// The inline memory fast path of translated code: work RAM and high RAM are read
// and written directly unless an OAM DMA runs; everything else goes through the
// bus. Every unit that includes this header gets its own inlined copy of the
// direct accesses.

#include <cstdint>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/ticked_access.h"
#include "memory/bus.h"
#include "timing/time_base.h"

// The reads that the inline path below leaves to the bus: the benchmark fast
// path's registers, and everything but ROM, work RAM and high RAM without an
// OAM DMA (fast_path.cpp).
uint8_t vxrt_fast_read8_outside_ram(QVContext* ctx, uint16_t address);

static inline uint8_t vxrt_fast_read8(QVContext* ctx, uint16_t address) {
  if (!ctx->dma.active) {
    if (address < 0x8000) return qv_read8(ctx, address);
    if (address >= 0xC000 && address < 0xE000) return *qv_wram_at(ctx, address);
    if (address >= 0xFF80 && address < 0xFFFF) return ctx->hram[address - 0xFF80];
  }
  return vxrt_fast_read8_outside_ram(ctx, address);
}

static inline void vxrt_fast_write8(QVContext* ctx, uint16_t address, uint8_t value) {
  if (address >= 0x8000 && !ctx->dma.active) {
    if (address >= 0xC000 && address < 0xE000) {
      qv_store_wram(ctx, address, value);
      return;
    }
    if (address >= 0xFF80 && address < 0xFFFF) {
      ctx->hram[address - 0xFF80] = value;
      return;
    }
  }
  // Neither work RAM nor high RAM, or an OAM DMA runs: the bus decodes it.
  vxrt_write8_decoded(ctx, address, value, true);
}

// A bus read ticked around its access: lead cycles, the read, one more cycle;
// inline where the bus reads the byte directly in a plain span.
uint8_t vxrt_timed_bus_read8_slow(QVContext* ctx, uint16_t address, uint8_t lead);
static inline uint8_t vxrt_timed_bus_read8(QVContext* ctx, uint16_t address, uint8_t lead) {
  const uint8_t* byte = qv_directly_read_at(ctx, address);
  if (!byte || !vxrt_tick_is_plain(ctx, lead + 1u)) [[unlikely]] return vxrt_timed_bus_read8_slow(ctx, address, lead);
  const uint8_t value = *byte;
  vxrt_plain_tick(ctx, lead + 1u);
  return value;
}

// How translated code reaches memory in the shared instruction semantics.
struct QVFastAccess {
  static uint8_t read(QVContext* ctx, uint16_t address) { return vxrt_fast_read8(ctx, address); }
  static void write(QVContext* ctx, uint16_t address, uint8_t value) { vxrt_fast_write8(ctx, address, value); }
  static constexpr bool kTimedJumpOperands = false;  // operands are constants of the translation
};
