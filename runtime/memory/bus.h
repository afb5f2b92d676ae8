#pragma once
// The memory bus: address decoding, bank controllers, access rules and the
// I/O registers. Unmapped or disabled reads return FF; such writes are dropped.

#include <cstdint>

#include "core/context.h"
#include "core/write_record.h"
#include "memory/bank_controller.h"

// The bank numbers are masked, so that a stored bank out of range still maps
// inside its memory area.

// C000-DFFF: bank 0, then the bank that SVBK selects.
[[gnu::always_inline]] inline uint8_t* qv_wram_at(QVContext* ctx, uint16_t address) {
  if (address < 0xD000) return &ctx->wram[address - 0xC000u];
  return &ctx->wram[(ctx->wram_bank & (QV_WRAM_BANKS - 1)) * 0x1000u + (address - 0xD000u)];
}

// 8000-9FFF in the bank that VBK selects.
inline uint8_t* qv_vram_at(QVContext* ctx, uint16_t address) {
  return &ctx->vram[(ctx->vram_bank & (QV_VRAM_BANKS - 1)) * 0x2000u + (address - 0x8000u)];
}

// Whether an OAM DMA is starting or running, when the bus's access rules apply.
[[gnu::always_inline]] inline bool qv_oam_dma_busy(const QVContext* ctx) {
  return ctx->dma.active || ctx->dma.start_pending;
}

// Work RAM and high RAM while no OAM DMA is starting or running: the accesses
// that no access rule or side effect touches.
[[gnu::always_inline]] inline bool qv_plain_ram_access(const QVContext* ctx, uint16_t address) {
  if (qv_oam_dma_busy(ctx)) return false;
  return (address >= 0xC000 && address < 0xE000) || (address >= 0xFF80 && address != 0xFFFF);
}

[[gnu::always_inline]] inline uint8_t* qv_plain_ram_at(QVContext* ctx, uint16_t address) {
  return address < 0xE000 ? qv_wram_at(ctx, address) : &ctx->hram[address - 0xFF80];
}

// A store to work RAM at C000-DFFF, noted for a write record.
[[gnu::always_inline]] inline void qv_store_wram(QVContext* ctx, uint16_t address, uint8_t value) {
  uint8_t* byte = qv_wram_at(ctx, address);
  *byte = value;
  qv_note_write(ctx, QVRecordedArea::wram, static_cast<uint32_t>(byte - ctx->wram));
}

// A store where qv_plain_ram_access allows it.
[[gnu::always_inline]] inline void qv_store_plain_ram(QVContext* ctx, uint16_t address, uint8_t value) {
  if (address < 0xE000) {
    qv_store_wram(ctx, address, value);
  } else {
    ctx->hram[address - 0xFF80] = value;
  }
}

// qv_resolve_rom_bank of an address, as the mapped ROM areas keep it.
[[gnu::always_inline]] inline uint16_t qv_mapped_rom_bank(const QVContext* ctx, uint16_t address) {
  return address < 0x8000 ? ctx->rom_map_bank[address >> 14] : 0;
}

// The ROM byte at an address below 8000 in a mapped area that reads go to
// directly (rom_map), or null.
[[gnu::always_inline]] inline const uint8_t* qv_mapped_rom_at(const QVContext* ctx, uint16_t address) {
  const uint8_t* area = ctx->rom_map[address >> 14];
  return area ? area + (address & 0x3FFF) : nullptr;
}

// The byte that a read of an address gets without the bus's decoding: plain RAM
// (qv_plain_ram_access) or ROM in a mapped area; null for every other read.
[[gnu::always_inline]] inline const uint8_t* qv_directly_read_at(QVContext* ctx, uint16_t address) {
  if (qv_oam_dma_busy(ctx)) return nullptr;
  if (address < 0x8000) return qv_mapped_rom_at(ctx, address);
  if (address >= 0xC000 && address < 0xE000) return qv_wram_at(ctx, address);
  if (address >= 0xFF80 && address < 0xFFFF) return &ctx->hram[address - 0xFF80];
  return nullptr;
}

// Every access the inline path below does not take.
uint8_t vxrt_read8_decoded(QVContext* ctx, uint16_t address, bool oam_bug);
void vxrt_write8_decoded(QVContext* ctx, uint16_t address, uint8_t value, bool oam_bug);

// Full accesses. With oam_bug set, an access to FE00-FEFF first runs the
// monochrome OAM corruption check. ROM in a mapped area is read directly too.
[[gnu::always_inline]] inline uint8_t vxrt_read8_impl(QVContext* ctx, uint16_t address, bool oam_bug) {
  if (qv_plain_ram_access(ctx, address)) return *qv_plain_ram_at(ctx, address);
  if (address < 0x8000 && !qv_oam_dma_busy(ctx)) {
    if (const uint8_t* rom = qv_mapped_rom_at(ctx, address)) return *rom;
  }
  return vxrt_read8_decoded(ctx, address, oam_bug);
}

[[gnu::always_inline]] inline void vxrt_write8_impl(QVContext* ctx, uint16_t address, uint8_t value, bool oam_bug) {
  if (qv_plain_ram_access(ctx, address)) {
    qv_store_plain_ram(ctx, address, value);
    return;
  }
  vxrt_write8_decoded(ctx, address, value, oam_bug);
}

// Memory whose reads and writes in a plain span of ticks (timing/time_base.h) do
// not depend on when in the span they happen: ROM and the bank controller, cartridge
// RAM, work RAM and its echo, high RAM. VRAM and OAM depend on the PPU's mode, the
// I/O page and IE on the devices.
[[gnu::always_inline]] inline bool qv_is_timeless_address(uint16_t address) {
  return address < 0x8000 || (address >= 0xA000 && address < 0xFE00) || (address >= 0xFF80 && address < 0xFFFF);
}

// Addresses first to last, not wrapping past FFFF, timeless throughout: the
// timeless regions lie more than a byte apart, so for the few bytes of an
// instruction's accesses both ends tell it.
[[gnu::always_inline]] inline bool qv_is_timeless_span(uint16_t first, uint16_t last) {
  return first <= last && qv_is_timeless_address(first) && qv_is_timeless_address(last);
}

[[gnu::always_inline]] inline uint8_t qv_read8(QVContext* ctx, uint16_t address) {
  return vxrt_read8_impl(ctx, address, true);
}
[[gnu::always_inline]] inline void qv_write8(QVContext* ctx, uint16_t address, uint8_t value) {
  vxrt_write8_impl(ctx, address, value, true);
}
uint16_t qv_read16(QVContext* ctx, uint16_t address);
void qv_write16(QVContext* ctx, uint16_t address, uint16_t value);

// The bytes of the instruction at an address, when the bus would read the
// opcode and the two bytes after it straight from one bank of ROM, work RAM or
// high RAM (no OAM DMA starts or runs): one decode then serves the opcode and
// its operands. Null elsewhere, where each byte goes through the bus.
[[gnu::always_inline]] inline const uint8_t* qv_code_bytes_at(QVContext* ctx, uint16_t address) {
  if (qv_oam_dma_busy(ctx)) return nullptr;
  if (address < 0x8000) return (address & 0x3FFF) <= 0x3FFD ? qv_mapped_rom_at(ctx, address) : nullptr;
  if (address >= 0xC000 && address < 0xE000 && (address & 0x0FFF) <= 0x0FFD) return qv_wram_at(ctx, address);
  if (address >= 0xFF80 && address <= 0xFFFC) return &ctx->hram[address - 0xFF80];
  return nullptr;
}

// A byte or word of code at address: from `bytes`, the code bytes found there,
// when there are any, else through the bus.
[[gnu::always_inline]] inline uint8_t qv_read_code8(QVContext* ctx, const uint8_t* bytes, uint16_t address) {
  return bytes ? bytes[0] : qv_read8(ctx, address);
}

[[gnu::always_inline]] inline uint16_t qv_read_code16(QVContext* ctx, const uint8_t* bytes, uint16_t address) {
  return bytes ? static_cast<uint16_t>(bytes[1] << 8 | bytes[0]) : qv_read16(ctx, address);
}

// A read without side effects or access rules (OAM DMA, HDMA, DMA conflicts).
uint8_t qv_direct_read_dma_source(QVContext* ctx, uint16_t address);
// The byte held at any address as the banks map it now, for reports: no access
// rule, no side effect (the OAM bug, a catch-up of the devices), the I/O page's
// stored bytes.
uint8_t qv_peek8(QVContext* ctx, uint16_t address);
