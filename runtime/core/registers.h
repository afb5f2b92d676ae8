/*
 * Lets code pick a register pair by value: reading joins the high and low bytes, writing splits
 * them, so B = 12 and C = 34 hex read as 1234.
 */
#pragma once
// 16-bit views of the register pairs, which the context keeps as byte pairs.

#include <cstdint>

#include "core/context.h"

enum class QVPair : uint8_t { bc, de, hl, sp, af };

inline uint16_t qv_pair_get(const QVContext* ctx, QVPair pair) {
  switch (pair) {
    case QVPair::bc: return static_cast<uint16_t>(ctx->b << 8 | ctx->c);
    case QVPair::de: return static_cast<uint16_t>(ctx->d << 8 | ctx->e);
    case QVPair::hl: return static_cast<uint16_t>(ctx->h << 8 | ctx->l);
    case QVPair::sp: return ctx->sp;
    case QVPair::af: return static_cast<uint16_t>(ctx->a << 8 | ctx->f);
  }
  // Reached only with a value outside the five enumerators.
  return 0;
}

inline void qv_pair_set(QVContext* ctx, QVPair pair, uint16_t value) {
  const auto high = static_cast<uint8_t>(value >> 8);
  const auto low = static_cast<uint8_t>(value);
  switch (pair) {
    case QVPair::bc: ctx->b = high; ctx->c = low; return;
    case QVPair::de: ctx->d = high; ctx->e = low; return;
    case QVPair::hl: ctx->h = high; ctx->l = low; return;
    case QVPair::sp: ctx->sp = value; return;
    // F takes the low byte unmasked, and f_z, f_n, f_h and f_c stay as they are.
    case QVPair::af: ctx->a = high; ctx->f = low; return;
  }
}
