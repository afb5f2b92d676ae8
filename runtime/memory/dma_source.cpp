// Reads for OAM DMA, HDMA, the monochrome DMA conflict and reports: no side
// effects and no access rules, only the current bank mapping.
#include "core/context.h"
#include "memory/bank_controller.h"
#include "memory/bus.h"

namespace {

uint8_t read_cartridge_ram(const QVContext* ctx, uint16_t address) {
  const uint64_t offset = ctx->ram_bank * 0x2000u + (address - 0xA000u);
  if (!ctx->eram || !ctx->ram_enabled || offset >= ctx->eram_size) return 0xFF;
  return ctx->eram[offset];
}

}  // namespace

uint8_t qv_direct_read_dma_source(QVContext* ctx, uint16_t address) {
  if (address < 0x8000) return vxrt_rom_read(ctx, address);
  if (address < 0xA000) return ctx->vram ? *qv_vram_at(ctx, address) : 0xFF;
  if (address < 0xC000) return read_cartridge_ram(ctx, address);
  if (address < 0xE000) return *qv_wram_at(ctx, address);
  if (address < 0xFE00) return *qv_wram_at(ctx, static_cast<uint16_t>(address - 0x2000));
  return 0xFF;
}

uint8_t qv_peek8(QVContext* ctx, uint16_t address) {
  if (address < 0xFE00) return qv_direct_read_dma_source(ctx, address);
  if (address < 0xFEA0) return ctx->oam[address - 0xFE00];
  if (address < 0xFF00) return 0xFF;
  if (address >= 0xFF80 && address != 0xFFFF) return ctx->hram[address - 0xFF80];
  return ctx->io[address == 0xFFFF ? QV_IO_IE : address - 0xFF00];
}
