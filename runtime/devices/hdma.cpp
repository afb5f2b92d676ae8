// The colour model's HDMA: 16-byte blocks from anywhere into VRAM, either all
// at once (general mode, the CPU waits) or one block per HBlank.
#include "devices/hdma.h"

#include "core/context.h"
#include "memory/bus.h"
#include "timing/time_base.h"

namespace {

constexpr uint16_t kBlockBytes = 0x10;
constexpr uint8_t kHblankMode = 0x80;
constexpr int kHdma2 = QV_IO_HDMA1 + 1;  // source low
constexpr int kHdma3 = QV_IO_HDMA1 + 2;  // destination high
constexpr int kHdma4 = QV_IO_HDMA1 + 3;  // destination low

// CPU time one block takes: the same real time at either speed.
uint32_t block_cycles(const QVContext* ctx) { return ctx->kqv_double_speed ? 64 : 32; }

void end_transfer(QVContext* ctx) {
  ctx->hdma.hblank_mode = 0;
  ctx->hdma.blocks_remaining = 0;
  ctx->hdma.active = 0;
}

void copy_bytes(QVContext* ctx) {
  for (uint16_t i = 0; i < kBlockBytes; ++i) {
    const auto dest = static_cast<uint16_t>(ctx->hdma.dest + i);
    if (dest < 0x8000 || dest >= 0xA000) continue;
    const auto source = static_cast<uint16_t>(ctx->hdma.source + i);
    uint8_t* byte = qv_vram_at(ctx, dest);
    *byte = qv_direct_read_dma_source(ctx, source);
    qv_note_write(ctx, QVRecordedArea::vram, static_cast<uint32_t>(byte - ctx->vram));
  }
}

void load_addresses(QVContext* ctx) {
  const uint8_t* io = ctx->io;
  ctx->hdma.source = static_cast<uint16_t>(io[QV_IO_HDMA1] << 8 | (io[kHdma2] & 0xF0));
  ctx->hdma.dest = static_cast<uint16_t>(0x8000 + ((io[kHdma3] & 0x1F) << 8) + (io[kHdma4] & 0xF0));
}

}  // namespace

void qv_hdma_write_register(QVContext* ctx, uint16_t address, uint8_t value) { ctx->io[address - 0xFF00] = value; }

void qv_hdma_start(QVContext* ctx, uint8_t value) {
  if (!qv_is_colour_native(ctx)) return;
  if (!(value & kHblankMode) && ctx->hdma.hblank_mode) {
    // Cancel: the blocks left stay readable in FF55.
    ctx->hdma.active = 0;
    ctx->hdma.hblank_mode = 0;
    qv_hdma_refresh_registers(ctx);
    return;
  }
  ctx->hdma.blocks_remaining = static_cast<uint8_t>((value & 0x7F) + 1);
  load_addresses(ctx);
  ctx->hdma.hblank_mode = (value & kHblankMode) ? 1 : 0;
  if (ctx->hdma.hblank_mode) {
    qv_audio_batch_end_at_next_sample(ctx);
    ctx->hdma.active = 0;  // waits for the first HBlank
  } else {
    // Runs to completion here; the CPU executes nothing meanwhile.
    ctx->hdma.active = 1;
    while (ctx->hdma.active || ctx->hdma.blocks_remaining) {
      vxrt_time_base_catch_up(ctx);  // the PPU drew from VRAM as it was until now
      qv_hdma_copy_block(ctx);
      qv_tick(ctx, block_cycles(ctx));
    }
  }
  qv_hdma_refresh_registers(ctx);
}

uint8_t qv_hdma_status_read(QVContext* ctx) {
  if (!qv_is_colour_native(ctx)) return 0xFF;
  const auto left = static_cast<uint8_t>((ctx->hdma.blocks_remaining - 1) & 0x7F);
  if (ctx->hdma.active || ctx->hdma.hblank_mode) return left;
  return ctx->hdma.blocks_remaining == 0 ? 0xFF : static_cast<uint8_t>(0x80 | left);
}

void qv_hdma_copy_block(QVContext* ctx) {
  if (!qv_is_colour_native(ctx) || ctx->hdma.blocks_remaining == 0) return;
  copy_bytes(ctx);
  ctx->hdma.source = static_cast<uint16_t>(ctx->hdma.source + kBlockBytes);
  ctx->hdma.dest = static_cast<uint16_t>(ctx->hdma.dest + kBlockBytes);
  --ctx->hdma.blocks_remaining;
  if (ctx->hdma.blocks_remaining == 0 || ctx->hdma.dest >= 0xA000) {
    end_transfer(ctx);
  } else if (ctx->hdma.hblank_mode) {
    ctx->hdma.active = 0;  // the next block waits for the next HBlank
  }
  qv_hdma_refresh_registers(ctx);
}

void qv_hdma_refresh_registers(QVContext* ctx) {
  uint8_t* io = ctx->io;
  io[QV_IO_HDMA1] = static_cast<uint8_t>(ctx->hdma.source >> 8);
  io[kHdma2] = static_cast<uint8_t>(ctx->hdma.source & 0xF0);
  io[kHdma3] = static_cast<uint8_t>((ctx->hdma.dest >> 8) & 0x1F);
  io[kHdma4] = static_cast<uint8_t>(ctx->hdma.dest & 0xF0);
  io[QV_IO_HDMA5] = qv_hdma_status_read(ctx);
}

void vxrt_hdma_hblank(QVContext* ctx) {
  if (!qv_is_colour_native(ctx) || !ctx->hdma.hblank_mode || ctx->hdma.active) return;
  if (ctx->halted || ctx->stop_mode_active) return;
  ctx->hdma.active = 1;
  qv_hdma_copy_block(ctx);
  ctx->stall_cycles = static_cast<uint16_t>(ctx->stall_cycles + block_cycles(ctx));
}
