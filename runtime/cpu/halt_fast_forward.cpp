#include "cpu/halt_fast_forward.h"

#include "core/context.h"
#include "core/switches.h"
#include "ppu/ppu.h"

namespace {

constexpr uint32_t kVBlankStartDot = QV_FIRST_VBLANK_LINE * QV_DOTS_PER_LINE;
constexpr uint32_t kNextVBlankStartDot = kVBlankStartDot + QV_DOTS_PER_FRAME;

uint32_t round_down_to_4(uint32_t value) { return value & ~3u; }

// A halted CPU that nothing but the PPU can wake skips to the PPU's next event.
bool halted_cpu_may_skip(const QVContext* ctx) {
  return ctx->ppu && (ctx->io[QV_IO_LCDC] & 0x80) && ctx->config.model == 0 && !(ctx->io[QV_IO_TAC] & 0x04) &&
         ctx->tima_reload_delay == 0 && !ctx->dma.start_pending && !ctx->dma.active && !ctx->serial_active;
}

// In benchmark mode with VBlank the only enabled interrupt: the dots to the
// next start of VBlank, or 0 when the rule does not apply.
uint32_t dots_to_vblank(const QVContext* ctx) {
  const QVPpu* ppu = ctx->ppu;
  if (vxrt_benchmark_fast_tick_enabled != 1 || (ctx->io[QV_IO_IE] & QV_IF_ALL) != QV_IF_VBLANK ||
      (ctx->io[QV_IO_IF] & QV_IF_VBLANK)) {
    return 0;
  }
  uint32_t dot = ppu->mode_cycles;
  if (ppu->mode == QV_PPU_HBLANK) dot += ppu->mode3_dots + QV_OAM_SCAN_DOTS;
  if (ppu->mode == QV_PPU_DRAWING) dot += QV_OAM_SCAN_DOTS;
  if (dot > QV_DOTS_PER_LINE - 1 || ppu->line > QV_LAST_LINE) return 0;
  const uint32_t position = ppu->line * QV_DOTS_PER_LINE + dot;
  const uint32_t target = position < kVBlankStartDot ? kVBlankStartDot : kNextVBlankStartDot;
  const uint32_t step = round_down_to_4(target - position);
  return step ? step : 4;
}

// The dots to the end of the PPU's current mode; mode 3 is crossed 4 at a time.
uint32_t dots_to_mode_end(const QVPpu* ppu) {
  uint32_t end = 0;
  switch (ppu->mode) {
    case QV_PPU_HBLANK: end = ppu->hblank_dots; break;
    case QV_PPU_VBLANK: end = (ppu->line == QV_LAST_LINE && ppu->mode_cycles < 4) ? 4 : QV_DOTS_PER_LINE; break;
    case QV_PPU_OAM_SCAN: end = QV_OAM_SCAN_DOTS; break;
    default: end = ppu->mode_cycles + 4; break;
  }
  if (end <= ppu->mode_cycles) return 4;
  const uint32_t step = round_down_to_4(end - ppu->mode_cycles);
  return step ? step : 4;
}

uint32_t clamp_to_budget(const QVContext* ctx, uint32_t step, uint32_t budget, uint32_t start) {
  if (budget == 0 || budget == 0xFFFFFFFF) return step;
  const uint32_t used = ctx->cycles - start;
  if (budget <= used) return 4;
  const uint32_t remaining = budget - used;
  if (step <= remaining) return step;
  return remaining < 4 ? remaining : round_down_to_4(remaining);
}

}  // namespace

uint32_t vxrt_halted_step(const QVContext* ctx, uint32_t budget, uint32_t start) {
  if (!halted_cpu_may_skip(ctx)) return 4;
  uint32_t step = dots_to_vblank(ctx);
  if (step == 0) step = dots_to_mode_end(ctx->ppu);
  return clamp_to_budget(ctx, step, budget, start);
}
