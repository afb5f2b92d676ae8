#pragma once
// The PXR3 cartridge clock's time keeping: it counts seconds of emulated time.

#include <cstdint>

#include "core/context.h"

// True when the clock runs: it is active and the cartridge type (header 0147)
// is one of the two with a clock, 0F and 10.
inline bool qv_rtc_counts(const QVContext* ctx) {
  if (ctx->rtc.active != 1 || ctx->rom_size < 0x148) return false;
  const uint8_t type = ctx->rom[0x147];
  return type == 0x0F || type == 0x10;
}

// Adds time-base cycles and advances the clock by every whole second reached.
void qv_rtc_tick(QVContext* ctx, uint32_t cycles);
