#pragma once
// Small helpers for routine fixtures: bytes and words into memory.

#include <initializer_list>
#include <vector>

#include "cartridge_run.h"

// The end of the screens' work area, D000-D3FF of work RAM bank 1, which the
// screens' set-ups clear.
constexpr uint16_t kScreenWorkEnd = 0xD000 + 0x400;

inline void put(QVContext* ctx, uint16_t address, std::initializer_list<uint8_t> bytes) {
  for (uint8_t byte : bytes) memory(ctx, address++) = byte;
}

inline void put_word(QVContext* ctx, uint16_t address, uint16_t word) {
  put(ctx, address, {uint8_t(word & 0xFF), uint8_t(word >> 8)});
}

inline uint16_t bc(const QVContext* ctx) { return uint16_t(ctx->b << 8 | ctx->c); }
inline uint16_t de(const QVContext* ctx) { return uint16_t(ctx->d << 8 | ctx->e); }

// The sound effect last requested (FFAB must read 0).
inline int requested_sound_effect(QVContext* ctx) {
  return memory(ctx, h_sfx_request) == 0 ? memory(ctx, 0xFFAC) : -1;
}

// ROM bank `bank` mapped as the far calls map it: named in h_rom_bank, then
// selected.
inline void map_rom_bank(QVContext* ctx, uint8_t bank) {
  memory(ctx, h_rom_bank) = bank;
  qv_write8(ctx, 0x2100, bank);
}

// A byte of D000-DFFF in WRAM bank `bank`, whichever bank SVBK selects.
inline uint8_t& wram_byte(QVContext* ctx, int bank, uint16_t address) {
  return ctx->wram[bank * 0x1000 + (address - 0xD000)];
}

// A byte of VRAM bank `bank`, whichever bank VBK selects.
inline uint8_t& vram_bank_byte(QVContext* ctx, int bank, uint16_t address) {
  return ctx->vram[bank * 0x2000 + (address - 0x8000)];
}

inline uint8_t& cartridge_ram(QVContext* ctx, int bank, uint16_t address) {
  return ctx->eram[bank * 0x2000 + (address - 0xA000)];
}

// A byte of memory as a routine should leave it.
struct ByteAt {
  uint16_t address;
  uint8_t value;
};

inline void expect_bytes(QVContext* ctx, const std::vector<ByteAt>& bytes) {
  for (const ByteAt& byte : bytes) {
    EXPECT_EQ(memory(ctx, byte.address), byte.value) << "at " << std::hex << byte.address;
  }
}

// The bytes of memory from `from` up to `to` (not included).
inline std::vector<uint8_t> memory_bytes(QVContext* ctx, uint16_t from, uint16_t to) {
  std::vector<uint8_t> out;
  for (uint16_t a = from; a < to; ++a) out.push_back(memory(ctx, a));
  return out;
}

// The bytes `before`, read from `from` on, with the listed ones changed.
inline std::vector<uint8_t> bytes_but(std::vector<uint8_t> before, uint16_t from, const std::vector<ByteAt>& changed) {
  for (const ByteAt& b : changed) before[b.address - from] = b.value;
  return before;
}

// Sets every byte the routine should write to a value it never writes, so that
// a missing write shows.
inline void preset_bytes(QVContext* ctx, const std::vector<ByteAt>& bytes, uint8_t value = 0x5A) {
  for (const ByteAt& byte : bytes) memory(ctx, byte.address) = value;
}

// The flags as a byte (Z N H C in bits 7-4).
inline uint8_t flags(const QVContext* ctx) {
  return uint8_t(ctx->f_z << 7 | ctx->f_n << 6 | ctx->f_h << 5 | ctx->f_c << 4);
}

inline void set_flags(QVContext* ctx, uint8_t f) {
  ctx->f_z = f >> 7 & 1;
  ctx->f_n = f >> 6 & 1;
  ctx->f_h = f >> 5 & 1;
  ctx->f_c = f >> 4 & 1;
}
