/*
 * Decodes the CPU accesses that the inline paths in the header pass on, and applies the rules that
 * depend on device state. Each access is first tested against a running or starting OAM DMA, then
 * sent by address to the cartridge, VRAM, work RAM or the high area, which splits further into
 * echo, OAM, I/O and high RAM. VRAM and OAM accesses bring the devices up to date before looking
 * at the PPU mode, since the answer depends on the exact moment. Blocked reads give FF, apart from
 * the monochrome DMA conflict, and blocked writes are dropped.
 */
#include "memory/bus.h"

#include "core/context.h"
#include "devices/oam_bug.h"
#include "devices/oam_dma.h"
#include "diagnostics/trace.h"
#include "memory/bank_controller.h"
#include "memory/io_registers.h"
#include "ppu/ppu.h"
#include "timing/time_base.h"

namespace {

constexpr uint8_t kStatModeMask = 0x03;

// Only a running or starting OAM DMA can block anything; testing that first
// keeps the check off the common path.
bool dma_blocks(QVContext* ctx, uint16_t address) {
  return (ctx->dma.active || ctx->dma.start_pending) && qv_oam_dma_blocks_cpu_addr(ctx, address);
}

// A read that an OAM DMA blocks. The monochrome model's shared bus hands the
// CPU the byte the DMA fetched last.
uint8_t dma_conflict_read(QVContext* ctx, uint16_t address) {
  if (qv_is_colour_model(ctx)) return 0xFF;
  if (!ctx->dma.active || ctx->dma.progress == 0 || address >= 0xFE00) return 0xFF;
  // progress counts the bytes fetched, so the last one lies at progress - 1: source page C1 with
  // progress 5 gives C104.
  auto source = static_cast<uint16_t>(ctx->dma.active_source_high << 8 | (ctx->dma.progress - 1));
  // Clearing bit 13 folds sources from E000 up onto work RAM, so FE00 becomes DE00.
  if (source >= 0xE000) source &= 0xDFFF;
  return qv_direct_read_dma_source(ctx, source);
}

uint8_t stat_mode(const QVContext* ctx) { return ctx->io[QV_IO_STAT] & kStatModeMask; }

bool vram_read_blocked(const QVContext* ctx) {
  // Without a PPU the mode bits stored in STAT stand in for its state.
  if (!ctx->ppu) return stat_mode(ctx) == QV_PPU_DRAWING;
  return ctx->ppu->mode == QV_PPU_DRAWING || ctx->ppu->visible_mode == QV_PPU_DRAWING;
}

bool oam_read_blocked(const QVContext* ctx) {
  // Bit 1 is set in mode 2 (OAM scan) and mode 3 (drawing), so one test covers both.
  if (!ctx->ppu) return (stat_mode(ctx) & 0x02) != 0;
  const uint8_t visible = ctx->ppu->visible_mode;
  return ctx->ppu->mode == QV_PPU_OAM_SCAN || visible == QV_PPU_OAM_SCAN || visible == QV_PPU_DRAWING;
}

uint8_t vram_read(QVContext* ctx, uint16_t address) {
  qv_sync(ctx);
  return vram_read_blocked(ctx) ? 0xFF : *qv_vram_at(ctx, address);
}

uint8_t oam_read(QVContext* ctx, uint16_t address, bool oam_bug) {
  qv_sync(ctx);
  // Runs before the range and mode tests, so a read that returns FF can still corrupt OAM.
  if (oam_bug) vxrt_trigger_oam_bug_read(ctx, address);
  if (address >= 0xFEA0 || oam_read_blocked(ctx)) return 0xFF;
  return ctx->oam[address - 0xFE00];
}

// E000-FDFF mirrors C000-DDFF; the DMA block applies to the mirrored address.
uint8_t echo_read(QVContext* ctx, uint16_t address) {
  const auto mirror = static_cast<uint16_t>(address - 0x2000);
  // The caller tested the echo address itself; this second test catches a DMA that blocks the work
  // RAM behind it. E123 is checked as C123.
  if (dma_blocks(ctx, mirror)) return dma_conflict_read(ctx, mirror);
  return *qv_wram_at(ctx, mirror);
}

uint8_t high_read(QVContext* ctx, uint16_t address, bool oam_bug) {
  if (address < 0xFE00) return echo_read(ctx, address);
  if (address < 0xFF00) return oam_read(ctx, address, oam_bug);
  // FFFF lies above high RAM but is a register, so it goes to the I/O read together with
  // FF00-FF7F.
  if (address >= 0xFF80 && address != 0xFFFF) return ctx->hram[address - 0xFF80];
  return vxrt_io_read(ctx, address);
}

void vram_write(QVContext* ctx, uint16_t address, uint8_t value) {
  // Must come before the mode test: STAT could otherwise still show the mode of an earlier moment.
  qv_sync(ctx);
  if (stat_mode(ctx) == QV_PPU_DRAWING) {
    vxrt_log_vram_write(ctx, address, value, false, "mode-blocked");
    return;
  }
  uint8_t* byte = qv_vram_at(ctx, address);
  *byte = value;
  // The offset counts from the start of VRAM across banks, so 8010 in bank 1 is noted as 2010.
  qv_note_write(ctx, QVRecordedArea::vram, static_cast<uint32_t>(byte - ctx->vram));
  vxrt_log_vram_write(ctx, address, value, true, "cpu");
}

void oam_write(QVContext* ctx, uint16_t address, uint8_t value, bool oam_bug) {
  qv_sync(ctx);
  if (oam_bug) vxrt_trigger_oam_bug_write(ctx, address);
  // FEA0-FEFF has no storage behind it; writes there end here, after the corruption check has run.
  if (address >= 0xFEA0) return;
  if (qv_ppu_blocks_cpu_oam_write(ctx)) {
    vxrt_log_oam_write(ctx, address, value, false, "mode-blocked");
    return;
  }
  ctx->oam[address - 0xFE00] = value;
  vxrt_log_oam_write(ctx, address, value, true, "cpu");
}

void echo_write(QVContext* ctx, uint16_t address, uint8_t value) {
  const auto mirror = static_cast<uint16_t>(address - 0x2000);
  if (!dma_blocks(ctx, mirror)) qv_store_wram(ctx, mirror, value);
}

void high_write(QVContext* ctx, uint16_t address, uint8_t value, bool oam_bug) {
  if (address < 0xFE00) {
    echo_write(ctx, address, value);
  } else if (address < 0xFF00) {
    oam_write(ctx, address, value, oam_bug);
  } else if (address >= 0xFF80 && address != 0xFFFF) {
    ctx->hram[address - 0xFF80] = value;
  } else {
    vxrt_io_write(ctx, address, value);
  }
}

}  // namespace

uint8_t vxrt_read8_decoded(QVContext* ctx, uint16_t address, bool oam_bug) {
  // Comes before the decoding, so a blocked read touches neither cartridge nor devices.
  if (dma_blocks(ctx, address)) return dma_conflict_read(ctx, address);
  // The top three address bits number the 8 KiB blocks: 0-3 are ROM, 4 VRAM, 5 cartridge RAM, 6
  // work RAM, and 7 is everything from E000 up.
  switch (address >> 13) {
    case 0:
    case 1:
    case 2:
    case 3: return vxrt_rom_read(ctx, address);
    case 4: return vram_read(ctx, address);
    case 5: return vxrt_cartridge_ram_read(ctx, address);
    case 6: return *qv_wram_at(ctx, address);
    default: return high_read(ctx, address, oam_bug);
  }
}

void vxrt_write8_decoded(QVContext* ctx, uint16_t address, uint8_t value, bool oam_bug) {
  // A blocked write is lost altogether, so one aimed at the bank controller leaves the banks
  // unchanged.
  if (dma_blocks(ctx, address)) return;
  switch (address >> 13) {
    case 0:
    case 1:
    case 2:
    case 3: vxrt_bank_controller_write(ctx, address, value); break;
    case 4: vram_write(ctx, address, value); break;
    case 5: vxrt_cartridge_ram_write(ctx, address, value); break;
    case 6: qv_store_wram(ctx, address, value); break;
    default: high_write(ctx, address, value, oam_bug); break;
  }
}

// Two separate bus accesses, low byte first. The order counts where a read has side effects, and
// the cast makes the second byte of a read at FFFF come from 0000.
uint16_t qv_read16(QVContext* ctx, uint16_t address) {
  const uint8_t low = vxrt_read8_impl(ctx, address, true);
  const uint8_t high = vxrt_read8_impl(ctx, static_cast<uint16_t>(address + 1), true);
  return static_cast<uint16_t>(high << 8 | low);
}

// Low byte first as well: 1234 puts 34 at address and 12 at the next one, and each byte passes the
// access rules on its own.
void qv_write16(QVContext* ctx, uint16_t address, uint16_t value) {
  vxrt_write8_impl(ctx, address, static_cast<uint8_t>(value), true);
  vxrt_write8_impl(ctx, static_cast<uint16_t>(address + 1), static_cast<uint8_t>(value >> 8), true);
}
