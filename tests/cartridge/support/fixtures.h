#pragma once
// Small helpers for routine fixtures: bytes and words into memory.

#include <initializer_list>

#include "cartridge_run.h"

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
  return memory(ctx, 0xFFAB) == 0 ? memory(ctx, 0xFFAC) : -1;
}
