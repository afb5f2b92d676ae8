// OAM DMA: after an 8-cycle start delay, one byte every 4 CPU cycles for 160
// bytes. While it runs the CPU is locked out of the source's bus.
#include "devices/oam_dma.h"

#include "core/context.h"
#include "diagnostics/trace.h"
#include "memory/bus.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

constexpr uint8_t kBlockingDelay = 5;  // the last four cycles of the delay block

enum class Bus : uint8_t { external, video, work_ram };

Bus bus_of_page(uint8_t page) {
  if (page >= 0x80 && page < 0xA0) return Bus::video;
  if (page >= 0xC0) return Bus::work_ram;
  return Bus::external;
}

void begin_transfer(QVContext* ctx) {
  ctx->dma.active_source_high = ctx->dma.source_high;
  ctx->dma.progress = 0;
  ctx->dma.cycles_remaining = QV_OAM_DMA_CYCLES;
}

uint8_t fetch_source_byte(QVContext* ctx) {
  const auto address = static_cast<uint16_t>(ctx->dma.active_source_high << 8 | ctx->dma.progress);
  if (ctx->dma.active_source_high < 0xE0) return qv_direct_read_dma_source(ctx, address);
  // Pages E0 and above: the colour model reads open bus, the monochrome model
  // sees work RAM through the echo.
  return qv_is_colour_model(ctx) ? 0xFF : qv_direct_read_dma_source(ctx, address & 0xDFFF);
}

bool blocks_below_oam_monochrome(Bus source, uint16_t address) {
  const bool is_vram = bus_of_page(static_cast<uint8_t>(address >> 8)) == Bus::video;
  // External and work RAM share one bus on the monochrome model.
  return source == Bus::video ? is_vram : !is_vram;
}

}  // namespace

void qv_dma_start(QVContext* ctx, uint8_t value) {
  qv_sync(ctx);
  if (ctx->ppu) ctx->ppu->dma = value;
  ctx->io[QV_IO_DMA] = value;
  vxrt_log_dma_start(ctx, value);
  ctx->dma.source_high = value;
  // A running transfer goes on copying from its old source during the delay.
  if (!ctx->dma.active) begin_transfer(ctx);
  ctx->dma.start_delay = QV_OAM_DMA_START_DELAY;
  ctx->dma.start_pending = 1;
  vxrt_recheck_time_base_deadline(ctx);  // the PPU keeps step with the transfer
}

void qv_dma_tick(QVContext* ctx, uint32_t cycles) {
  if (ctx->dma.start_pending && ctx->dma.start_delay != 0) {
    const uint32_t step = cycles < ctx->dma.start_delay ? cycles : ctx->dma.start_delay;
    if (ctx->dma.active) qv_dma_advance_active(ctx, step);
    ctx->dma.start_delay = static_cast<uint8_t>(ctx->dma.start_delay - step);
    if (ctx->dma.start_delay != 0) return;
    ctx->dma.active = 1;
    ctx->dma.start_pending = 0;
    begin_transfer(ctx);
    cycles -= step;
  }
  if (cycles != 0 && ctx->dma.active) qv_dma_advance_active(ctx, cycles);
}

void qv_dma_advance_active(QVContext* ctx, uint32_t cycles) {
  while (cycles != 0 && ctx->dma.active) {
    uint32_t step = ctx->dma.cycles_remaining & 3;
    if (step == 0) step = 4;
    if (step > cycles) step = cycles;
    ctx->dma.cycles_remaining = static_cast<uint16_t>(ctx->dma.cycles_remaining - step);
    if (ctx->dma.progress < QV_OAM_DMA_BYTES && (ctx->dma.cycles_remaining & 3) == 0) {
      ctx->oam[ctx->dma.progress] = fetch_source_byte(ctx);
      ++ctx->dma.progress;
    }
    if (ctx->dma.progress >= QV_OAM_DMA_BYTES || ctx->dma.cycles_remaining == 0) ctx->dma.active = 0;
    cycles -= step;
  }
}

bool qv_oam_dma_blocks_cpu_addr(QVContext* ctx, uint16_t address) {
  if (address == 0xFF46 || (address >= 0xFF80 && address <= 0xFFFE)) return false;
  const bool blocking_start = ctx->dma.start_pending && ctx->dma.start_delay < kBlockingDelay;
  if (!ctx->dma.active && !blocking_start) return false;
  const uint8_t page = ctx->dma.active ? ctx->dma.active_source_high : ctx->dma.source_high;
  const Bus source = bus_of_page(page);
  if (qv_is_colour_model(ctx)) {
    return address < 0xFE00 && bus_of_page(static_cast<uint8_t>(address >> 8)) == source;
  }
  return address >= 0xFE00 || blocks_below_oam_monochrome(source, address);
}
