#pragma once
// The inline memory fast path of translated code: work RAM and high RAM are read
// and written directly unless an OAM DMA runs; everything else goes through the
// bus. Every unit that includes this header gets its own inlined copy.

#include <cstdint>

#include "core/context.h"
#include "core/switches.h"
#include "cpu/ticked_access.h"
#include "memory/bus.h"
#include "timing/time_base.h"

static inline uint8_t vxrt_fast_read8(QVContext* ctx, uint16_t address) {
  if (!ctx->dma.active) {
    if (address < 0x8000) return qv_read8(ctx, address);
    if (address >= 0xC000 && address < 0xE000) return *qv_wram_at(ctx, address);
    if (address >= 0xFF80 && address < 0xFFFF) return ctx->hram[address - 0xFF80];
    // With the benchmark fast path on, the LCD registers and DIV are read from
    // the copies in the register page without bringing the PPU up to date.
    if (vxrt_benchmark_fast_tick_enabled) {
      if (address >= 0xFF40 && address <= 0xFF4B) return ctx->io[address - 0xFF00];
      if (address == 0xFF04) {
        vxrt_settle_plain_ticks(ctx);
        return static_cast<uint8_t>(ctx->div_counter >> 8);
      }
    }
  }
  return qv_read8(ctx, address);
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
  qv_write8(ctx, address, value);
}

// A bus read ticked around its access: lead cycles, the read, one more cycle.
static inline uint8_t vxrt_timed_bus_read8(QVContext* ctx, uint16_t address, uint8_t lead) {
  const bool as_one = vxrt_tick_before_access(ctx, address, lead + 1u);
  const uint8_t value = qv_read8(ctx, address);
  vxrt_tick_after_access(ctx, lead + 1u, as_one);
  return value;
}

// How translated code reaches memory in the shared instruction semantics.
struct QVFastAccess {
  static uint8_t read(QVContext* ctx, uint16_t address) { return vxrt_fast_read8(ctx, address); }
  static void write(QVContext* ctx, uint16_t address, uint8_t value) { vxrt_fast_write8(ctx, address, value); }
  static constexpr bool kTimedJumpOperands = false;  // operands are constants of the translation
};
