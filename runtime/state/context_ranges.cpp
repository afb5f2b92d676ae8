// The ranges of a stored context's counts and banks, as the runtime keeps its own.

#include "ppu/ppu.h"
#include "state/core_state.h"

namespace {

// The full time base leaves the PPU behind until its next VBlank at the latest,
// so a record whose PPU is further behind would make the next tick draw
// thousands of frames at once.
constexpr uint32_t kLongestPpuLag = 2 * QV_DOTS_PER_FRAME;

bool oam_dma_in_range(const QVOamDma& dma) {
  return dma.progress <= QV_OAM_DMA_BYTES && dma.cycles_remaining <= QV_OAM_DMA_CYCLES &&
         dma.start_delay <= QV_OAM_DMA_START_DELAY;
}

bool banks_in_range(const QVContext* ctx) {
  return ctx->wram_bank >= 1 && ctx->wram_bank < QV_WRAM_BANKS && ctx->vram_bank < QV_VRAM_BANKS;
}

}  // namespace

bool qv_context_in_range(const QVContext* ctx) {
  return oam_dma_in_range(ctx->dma) && ctx->hdma.blocks_remaining <= QV_HDMA_MAX_BLOCKS && banks_in_range(ctx) &&
         ctx->fallback_site_count <= QV_FALLBACK_SITE_CAPACITY &&
         ctx->cycles - ctx->last_sync_cycles <= kLongestPpuLag;
}
