#pragma once
// The PXR3 cartridge clock's time keeping: it counts seconds of emulated time.

#include <cstdint>

#include "core/context.h"
#include "memory/cartridge_header.h"

// The cartridge types with a clock (header 0147): 0F and 10. The clock runs
// while it is active on such a cartridge.
inline bool qv_cartridge_has_clock(const QVContext* ctx) {
  if (ctx->rom_size <= QV_HEADER_CARTRIDGE_TYPE) return false;
  const uint8_t type = ctx->rom[QV_HEADER_CARTRIDGE_TYPE];
  return type == 0x0F || type == 0x10;
}

inline bool qv_rtc_counts(const QVContext* ctx) { return ctx->rtc.active == 1 && qv_cartridge_has_clock(ctx); }

// Adds time-base cycles and advances the clock by every whole second reached.
void qv_rtc_tick(QVContext* ctx, uint32_t cycles);
