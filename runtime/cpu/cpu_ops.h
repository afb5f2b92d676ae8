#pragma once
// The SM83 arithmetic, logic, rotate, shift and bit operations. Translated code,
// the interpreter and the RAM executors all call these, so the flag rules live in
// one place. None of them ticks time or touches memory: the caller does both.

#include <cstdint>

#include "core/context.h"

namespace qv_detail {
inline uint8_t flag(bool value) { return value ? 1 : 0; }
inline unsigned carry(const QVContext* ctx) { return ctx->f_c ? 1u : 0u; }
inline void set_znhc(QVContext* ctx, bool z, bool n, bool h, bool c) {
  ctx->f_z = flag(z);
  ctx->f_n = flag(n);
  ctx->f_h = flag(h);
  ctx->f_c = flag(c);
}
}  // namespace qv_detail

// --- Accumulator operations: the result goes to a. ---

inline void qv_add8(QVContext* ctx, uint8_t v) {
  const unsigned sum = ctx->a + v;
  qv_detail::set_znhc(ctx, (sum & 0xFF) == 0, false, (ctx->a & 0x0F) + (v & 0x0F) >= 0x10, sum >= 0x100);
  ctx->a = static_cast<uint8_t>(sum);
}

inline void qv_adc8(QVContext* ctx, uint8_t v) {
  const unsigned carry = qv_detail::carry(ctx);
  const unsigned sum = ctx->a + v + carry;
  qv_detail::set_znhc(ctx, (sum & 0xFF) == 0, false, (ctx->a & 0x0F) + (v & 0x0F) + carry >= 0x10,
                      sum >= 0x100);
  ctx->a = static_cast<uint8_t>(sum);
}

inline void qv_sub8(QVContext* ctx, uint8_t v) {
  const uint8_t result = static_cast<uint8_t>(ctx->a - v);
  qv_detail::set_znhc(ctx, result == 0, true, (v & 0x0F) > (ctx->a & 0x0F), v > ctx->a);
  ctx->a = result;
}

inline void qv_sbc8(QVContext* ctx, uint8_t v) {
  const int carry = static_cast<int>(qv_detail::carry(ctx));
  const int difference = ctx->a - v - carry;
  qv_detail::set_znhc(ctx, (difference & 0xFF) == 0, true, (v & 0x0F) + carry > (ctx->a & 0x0F), difference < 0);
  ctx->a = static_cast<uint8_t>(difference);
}

inline void qv_and8(QVContext* ctx, uint8_t v) {
  ctx->a &= v;
  qv_detail::set_znhc(ctx, ctx->a == 0, false, true, false);
}

inline void qv_or8(QVContext* ctx, uint8_t v) {
  ctx->a |= v;
  qv_detail::set_znhc(ctx, ctx->a == 0, false, false, false);
}

inline void qv_xor8(QVContext* ctx, uint8_t v) {
  ctx->a ^= v;
  qv_detail::set_znhc(ctx, ctx->a == 0, false, false, false);
}

inline void qv_cp8(QVContext* ctx, uint8_t v) {
  qv_detail::set_znhc(ctx, ctx->a == v, true, (v & 0x0F) > (ctx->a & 0x0F), v > ctx->a);
}

// --- Operations on a value: the result is returned for the caller to store. ---

inline uint8_t qv_inc8(QVContext* ctx, uint8_t v) {
  const uint8_t result = static_cast<uint8_t>(v + 1);
  ctx->f_z = qv_detail::flag(result == 0);
  ctx->f_n = 0;
  ctx->f_h = qv_detail::flag((v & 0x0F) == 0x0F);
  return result;
}

inline uint8_t qv_dec8(QVContext* ctx, uint8_t v) {
  const uint8_t result = static_cast<uint8_t>(v - 1);
  ctx->f_z = qv_detail::flag(result == 0);
  ctx->f_n = 1;
  ctx->f_h = qv_detail::flag((v & 0x0F) == 0);
  return result;
}

namespace qv_detail {
// Z from the result, N and H clear, C as given: the rotate and shift rule.
inline uint8_t shifted(QVContext* ctx, unsigned result, bool carry_out) {
  const uint8_t value = static_cast<uint8_t>(result);
  set_znhc(ctx, value == 0, false, false, carry_out);
  return value;
}
}  // namespace qv_detail

inline uint8_t qv_rlc(QVContext* ctx, uint8_t v) { return qv_detail::shifted(ctx, (v << 1) | (v >> 7), v & 0x80); }
inline uint8_t qv_rrc(QVContext* ctx, uint8_t v) { return qv_detail::shifted(ctx, (v >> 1) | (v << 7), v & 0x01); }
inline uint8_t qv_rl(QVContext* ctx, uint8_t v) {
  return qv_detail::shifted(ctx, (v << 1) | qv_detail::carry(ctx), v & 0x80);
}
inline uint8_t qv_rr(QVContext* ctx, uint8_t v) {
  return qv_detail::shifted(ctx, (v >> 1) | (qv_detail::carry(ctx) << 7), v & 0x01);
}
inline uint8_t qv_sla(QVContext* ctx, uint8_t v) { return qv_detail::shifted(ctx, v << 1, v & 0x80); }
inline uint8_t qv_sra(QVContext* ctx, uint8_t v) { return qv_detail::shifted(ctx, (v >> 1) | (v & 0x80), v & 0x01); }
inline uint8_t qv_srl(QVContext* ctx, uint8_t v) { return qv_detail::shifted(ctx, v >> 1, v & 0x01); }
inline uint8_t qv_swap(QVContext* ctx, uint8_t v) { return qv_detail::shifted(ctx, (v << 4) | (v >> 4), false); }

inline void qv_bit(QVContext* ctx, unsigned bit, uint8_t v) {
  ctx->f_z = qv_detail::flag(((v >> (bit & 7)) & 1) == 0);
  ctx->f_n = 0;
  ctx->f_h = 1;
}

// --- Accumulator rotates: Z, N and H are always cleared. ---

inline void qv_rlca(QVContext* ctx) {
  const uint8_t a = ctx->a;
  ctx->a = static_cast<uint8_t>((a << 1) | (a >> 7));
  qv_detail::set_znhc(ctx, false, false, false, a & 0x80);
}
inline void qv_rrca(QVContext* ctx) {
  const uint8_t a = ctx->a;
  ctx->a = static_cast<uint8_t>((a >> 1) | (a << 7));
  qv_detail::set_znhc(ctx, false, false, false, a & 0x01);
}
inline void qv_rla(QVContext* ctx) {
  const uint8_t a = ctx->a;
  ctx->a = static_cast<uint8_t>((a << 1) | qv_detail::carry(ctx));
  qv_detail::set_znhc(ctx, false, false, false, a & 0x80);
}
inline void qv_rra(QVContext* ctx) {
  const uint8_t a = ctx->a;
  ctx->a = static_cast<uint8_t>((a >> 1) | (qv_detail::carry(ctx) << 7));
  qv_detail::set_znhc(ctx, false, false, false, a & 0x01);
}

// HL = HL + value; Z unchanged.
inline void qv_add16(QVContext* ctx, uint16_t value) {
  const unsigned hl = qv_hl(ctx);
  const unsigned sum = hl + value;
  ctx->f_n = 0;
  ctx->f_h = qv_detail::flag((hl & 0x0FFF) + (value & 0x0FFF) >= 0x1000);
  ctx->f_c = qv_detail::flag(sum >= 0x10000);
  qv_set_hl(ctx, static_cast<uint16_t>(sum));
}

// Decimal adjust of a after a BCD addition (N clear) or subtraction (N set).
inline void qv_daa(QVContext* ctx) {
  int t = ctx->a;
  if (ctx->f_n) {
    if (ctx->f_h) t = (t - 6) & 0xFF;
    if (ctx->f_c) t -= 0x60;
  } else {
    if (ctx->f_h || (ctx->a & 0x0F) > 9) t += 6;
    if (t >= 0xA0 || ctx->f_c) t += 0x60;
  }
  ctx->f_h = 0;
  if (t & 0x100) ctx->f_c = 1;
  ctx->f_z = qv_detail::flag((t & 0xFF) == 0);
  ctx->a = static_cast<uint8_t>(t);
}

// The F register as the four flag bytes make it up (the stored f may lag behind).
inline uint8_t qv_flags_byte(const QVContext* ctx) {
  return static_cast<uint8_t>((ctx->f_z ? 0x80 : 0) | (ctx->f_n ? 0x40 : 0) | (ctx->f_h ? 0x20 : 0) |
                              (ctx->f_c ? 0x10 : 0));
}

// Packs the four flag bytes into f (before PUSH AF).
inline void qv_pack_flags(QVContext* ctx) { ctx->f = qv_flags_byte(ctx); }

// POP AF: keeps value & FFF0 and sets the flag bytes from bits 7-4.
inline void qv_unpack_af(QVContext* ctx, uint16_t value) {
  ctx->a = static_cast<uint8_t>(value >> 8);
  ctx->f = static_cast<uint8_t>(value & 0xF0);
  ctx->f_z = qv_detail::flag(value & 0x80);
  ctx->f_n = qv_detail::flag(value & 0x40);
  ctx->f_h = qv_detail::flag(value & 0x20);
  ctx->f_c = qv_detail::flag(value & 0x10);
}
