// The STAT register's mode and coincidence bits, and the STAT interrupt line.

#include "diagnostics/trace.h"
#include "ppu/ppu_internal.h"
#include "timing/time_base.h"

namespace {

uint8_t refreshed_stat(const QVPpu* ppu) {
  const uint8_t coincidence = ppu->ly == ppu->lyc ? QV_STAT_COINCIDENCE : 0;
  return static_cast<uint8_t>((ppu->stat & 0xF8) | (ppu->visible_mode & 3) | coincidence);
}

// Bit 0 HBlank, bit 1 VBlank, bit 2 OAM scan, bit 3 coincidence: the layout of
// the enables in STAT bits 3-6.
uint8_t stat_sources(const QVPpu* ppu) {
  uint8_t sources = 0;
  if (ppu->irq_mode == QV_PPU_HBLANK) sources |= 1;
  if (ppu->irq_mode == QV_PPU_VBLANK) sources |= 2;
  if (ppu->irq_mode == QV_PPU_OAM_SCAN || ppu->vblank_oam_source) sources |= 4;
  if (ppu->stat & QV_STAT_COINCIDENCE) sources |= 8;
  return sources;
}

}  // namespace

void ppu_store_stat(const QVPpu* ppu, QVContext* ctx) {
  if (!ctx) return;
  ctx->io[QV_IO_STAT] = ppu->stat;
  ctx->io[QV_IO_LY] = ppu->ly;
}

void ppu_stat_refresh(QVPpu* ppu, QVContext* ctx) {
  ppu->stat = refreshed_stat(ppu);
  ppu_store_stat(ppu, ctx);
}

// A coincidence that newly rises here shows only at the next plain refresh.
void update_stat_deferring_lyc_rise(QVPpu* ppu, QVContext* ctx) {
  const bool was_shown = ppu->stat & QV_STAT_COINCIDENCE;
  ppu->stat = refreshed_stat(ppu);
  if (!was_shown) ppu->stat &= static_cast<uint8_t>(~QV_STAT_COINCIDENCE);
  ppu_store_stat(ppu, ctx);
}

void ppu_request_interrupt(QVContext* ctx, uint8_t bits) {
  if (ctx) vxrt_request_interrupt(ctx, bits);
}

namespace {

// The interrupt is requested only on a rising edge of the combined line.
// With the PPU trace open the check is logged; it lies out of line so that
// the untraced check, run at every mode change, saves no registers for it.
[[gnu::noinline]] void check_stat_interrupt_traced(QVPpu* ppu, QVContext* ctx, const char* reason) {
  const uint8_t sources = stat_sources(ppu);
  const uint8_t enables = ppu_stat_enables(ppu);
  const uint8_t active = sources & enables;
  const uint8_t level = active ? 1 : 0;
  const auto mode = static_cast<uint8_t>(ppu->mode);
  vxrt_log_stat_irq_check(ctx, reason, ppu->ly, mode, ppu->stat, sources, enables, active, ppu->stat_irq_state, level);
  if (level && !ppu->stat_irq_state) {
    const uint8_t before = ctx->io[QV_IO_IF];
    ppu_request_interrupt(ctx, QV_IF_STAT);
    vxrt_log_stat_irq_request(ctx, reason, ppu->ly, mode, ppu->stat, active, before, ctx->io[QV_IO_IF]);
  }
  ppu->stat_irq_state = level;
}

}  // namespace

void check_stat_interrupt(QVPpu* ppu, QVContext* ctx, const char* reason) {
  if (vxrt_ppu_trace_open(ctx)) [[unlikely]] {
    check_stat_interrupt_traced(ppu, ctx, reason);
    return;
  }
  const uint8_t level = (stat_sources(ppu) & ppu_stat_enables(ppu)) ? 1 : 0;
  if (level && !ppu->stat_irq_state && ctx) ppu_request_interrupt(ctx, QV_IF_STAT);
  ppu->stat_irq_state = level;
}
