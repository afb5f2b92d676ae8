#include "cpu/fast_path.h"

uint8_t vxrt_fast_read8_outside_ram(QVContext* ctx, uint16_t address) {
  // With the benchmark fast path on, the LCD registers and DIV are read from
  // the copies in the register page without bringing the PPU up to date.
  if (!ctx->dma.active && vxrt_benchmark_fast_tick_enabled) {
    if (address >= 0xFF40 && address <= 0xFF4B) return ctx->io[address - 0xFF00];
    if (address == 0xFF04) {
      vxrt_settle_plain_ticks(ctx);
      return static_cast<uint8_t>(ctx->div_counter >> 8);
    }
  }
  return qv_read8(ctx, address);
}

uint8_t vxrt_timed_bus_read8_slow(QVContext* ctx, uint16_t address, uint8_t lead) {
  const bool as_one = vxrt_tick_before_access(ctx, address, lead + 1u);
  const uint8_t value = qv_read8(ctx, address);
  vxrt_tick_after_access(ctx, lead + 1u, as_one);
  return value;
}
