/*
 * Runs the CPU's arithmetic, logic, rotate, shift, bit and decimal-adjust routines on a bare
 * context and compares the result and the flags with expected values. A test writes the
 * accumulator and the separate flag fields, calls the routine, then packs those fields into F so
 * that one byte can be compared. A table of chosen cases drives the 8-bit routines through one
 * function type, while the add, subtract, compare and decimal-adjust routines also run over their
 * whole input space against formulas written here. Cases within a test share a context, so the
 * inputs that matter must be set again before a call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/context.h"
#include "cpu/cpu_ops.h"

namespace {

// Flag bits of F.
constexpr uint8_t Z = 0x80, N = 0x40, H = 0x20, C = 0x10;

std::unique_ptr<QVContext> make_context() { return std::make_unique<QVContext>(); }

// Writes the separate 0-or-1 fields and leaves ctx->f alone, so F is stale until it is packed. For
// example, 0x90 sets f_z and f_c to 1 and the other two to 0.
void set_flags(QVContext* ctx, uint8_t flags) {
  ctx->f_z = (flags & Z) ? 1 : 0;
  ctx->f_n = (flags & N) ? 1 : 0;
  ctx->f_h = (flags & H) ? 1 : 0;
  ctx->f_c = (flags & C) ? 1 : 0;
}

// Packing has to come first because set_flags never touches ctx->f. The call overwrites ctx->f as
// a side effect.
uint8_t flags_of(QVContext* ctx) {
  qv_pack_flags(ctx);
  return ctx->f;
}

// Every 8-bit routine as one shape: operand in, result byte out (a for the
// accumulator routines, the returned byte for the others).
using Op = uint8_t (*)(QVContext*, uint8_t);

// For routines that return their byte, v is the operand and a is just a filler; for those that
// work on the accumulator alone, v is ignored.
struct OpCase {
  const char* name;
  Op op;
  uint8_t a, v, flags_in, result, flags_out;
};

// The routine is a template argument, so each instance is a plain function that fits Op. For
// qv_cp8 the returned byte is the unchanged accumulator, which is how the table checks that a
// compare stores nothing.
template <void (*F)(QVContext*, uint8_t)>
uint8_t on_a(QVContext* ctx, uint8_t v) {
  F(ctx, v);
  return ctx->a;
}
template <void (*F)(QVContext*)>
uint8_t on_a_alone(QVContext* ctx, uint8_t) {
  F(ctx);
  return ctx->a;
}
// Op has no room for a bit number, so it is fixed at compile time. The test's outcome shows in the
// flags alone; returning a lets the table check that 0x33 survives.
template <unsigned B>
uint8_t bit(QVContext* ctx, uint8_t v) {
  qv_bit(ctx, B, v);
  return ctx->a;
}

// Rows often start with flags set that must end clear, or the reverse, so that a routine which
// merely leaves a flag alone is caught. In the cp8 names, "greater" and "less" describe v relative
// to a. Zero rotated by rlca ends with Z clear, but by rlc with Z set. In "daa 45+38" the
// accumulator holds the binary sum 7D; its low digit D is above 9, so 06 is added to give 83
// without a carry.
const OpCase kCases[] = {
    // Edge cases.
    {"add8 3A+C6", on_a<qv_add8>, 0x3A, 0xC6, 0, 0x00, Z | H | C},
    {"sbc8 00-00-1", on_a<qv_sbc8>, 0x00, 0x00, C, 0xFF, N | H | C},
    {"cp8 equal", on_a<qv_cp8>, 0x42, 0x42, 0, 0x42, Z | N},
    {"cp8 greater", on_a<qv_cp8>, 0x42, 0x43, 0, 0x42, N | H | C},
    {"cp8 less", on_a<qv_cp8>, 0x42, 0x41, Z | C, 0x42, N},
    {"inc8 FF, C kept", qv_inc8, 0, 0xFF, C, 0x00, Z | H | C},
    {"inc8 FF, no C", qv_inc8, 0, 0xFF, 0, 0x00, Z | H},
    {"dec8 10", qv_dec8, 0, 0x10, 0, 0x0F, N | H},
    {"rlca 00", on_a_alone<qv_rlca>, 0x00, 0, Z, 0x00, 0},
    {"rlc 00", qv_rlc, 0, 0x00, 0, 0x00, Z},
    {"rl 80", qv_rl, 0, 0x80, 0, 0x00, Z | C},
    {"sra 81", qv_sra, 0, 0x81, 0, 0xC0, C},
    {"daa 45+38", on_a_alone<qv_daa>, 0x7D, 0, 0, 0x83, 0},
    {"daa 99+01", on_a_alone<qv_daa>, 0x9A, 0, 0, 0x00, Z | C},
    {"daa 10-01", on_a_alone<qv_daa>, 0x0F, 0, N | H, 0x09, N},

    // Each flag of each routine, set and cleared.
    {"add8 half", on_a<qv_add8>, 0x0F, 0x01, N | C, 0x10, H},
    {"add8 carry", on_a<qv_add8>, 0x80, 0x80, 0, 0x00, Z | C},
    {"add8 plain", on_a<qv_add8>, 0x12, 0x34, Z | N | H | C, 0x46, 0},
    {"adc8 half from carry", on_a<qv_adc8>, 0x0F, 0x00, C, 0x10, H},
    {"adc8 carry from carry", on_a<qv_adc8>, 0xFF, 0x00, C, 0x00, Z | H | C},
    {"adc8 no carry in", on_a<qv_adc8>, 0x0F, 0x00, N, 0x0F, 0},
    {"sub8 half", on_a<qv_sub8>, 0x10, 0x01, 0, 0x0F, N | H},
    {"sub8 borrow", on_a<qv_sub8>, 0x01, 0x02, 0, 0xFF, N | H | C},
    {"sub8 zero", on_a<qv_sub8>, 0x05, 0x05, C, 0x00, Z | N},
    {"sbc8 half from carry", on_a<qv_sbc8>, 0x10, 0x00, C, 0x0F, N | H},
    {"sbc8 zero", on_a<qv_sbc8>, 0x05, 0x04, C, 0x00, Z | N},
    {"sbc8 borrow from carry", on_a<qv_sbc8>, 0x05, 0x05, C, 0xFF, N | H | C},
    {"and8 zero", on_a<qv_and8>, 0xF0, 0x0F, C, 0x00, Z | H},
    {"and8", on_a<qv_and8>, 0xFF, 0x81, N, 0x81, H},
    {"or8 zero", on_a<qv_or8>, 0x00, 0x00, N | H | C, 0x00, Z},
    {"or8", on_a<qv_or8>, 0x80, 0x01, Z, 0x81, 0},
    {"xor8 zero", on_a<qv_xor8>, 0x5A, 0x5A, H | C, 0x00, Z},
    {"xor8", on_a<qv_xor8>, 0x5A, 0xFF, 0, 0xA5, 0},
    {"inc8 half", qv_inc8, 0, 0x0F, N, 0x10, H},
    {"inc8 plain", qv_inc8, 0, 0x41, Z | H, 0x42, 0},
    {"dec8 zero", qv_dec8, 0, 0x01, C, 0x00, Z | N | C},
    {"dec8 wrap", qv_dec8, 0, 0x00, 0, 0xFF, N | H},
    {"rlc", qv_rlc, 0, 0x85, 0, 0x0B, C},
    {"rrc", qv_rrc, 0, 0x01, 0, 0x80, C},
    {"rrc 00", qv_rrc, 0, 0x00, N | H | C, 0x00, Z},
    {"rl carry in", qv_rl, 0, 0x01, C, 0x03, 0},
    {"rr", qv_rr, 0, 0x01, 0, 0x00, Z | C},
    {"rr carry in", qv_rr, 0, 0x00, C, 0x80, 0},
    {"sla", qv_sla, 0, 0x80, 0, 0x00, Z | C},
    {"sla plain", qv_sla, 0, 0x41, C, 0x82, 0},
    {"sra 01", qv_sra, 0, 0x01, 0, 0x00, Z | C},
    {"srl", qv_srl, 0, 0x81, 0, 0x40, C},
    {"srl 01", qv_srl, 0, 0x01, 0, 0x00, Z | C},
    {"swap", qv_swap, 0, 0xF1, C, 0x1F, 0},
    {"swap 00", qv_swap, 0, 0x00, 0, 0x00, Z},
    {"bit 7 clear, C kept", bit<7>, 0x33, 0x7F, C | N, 0x33, Z | H | C},
    {"bit 0 set", bit<0>, 0x33, 0x01, Z, 0x33, H},
    {"rlca", on_a_alone<qv_rlca>, 0x80, 0, 0, 0x01, C},
    {"rrca", on_a_alone<qv_rrca>, 0x01, 0, Z, 0x80, C},
    {"rla", on_a_alone<qv_rla>, 0x80, 0, 0, 0x00, C},
    {"rla carry in", on_a_alone<qv_rla>, 0x00, 0, C, 0x01, 0},
    {"rra", on_a_alone<qv_rra>, 0x01, 0, 0, 0x00, C},
    {"rra carry in", on_a_alone<qv_rra>, 0x00, 0, C | H, 0x80, 0},
};

TEST(CpuOps, ResultsAndFlags) {
  auto ctx = make_context();
  for (const OpCase& c : kCases) {
    ctx->a = c.a;
    set_flags(ctx.get(), c.flags_in);
    const uint8_t result = c.op(ctx.get(), c.v);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(flags_of(ctx.get()), c.flags_out) << c.name;
  }
}

// 0x5C equals none of the bytes these routines can make from 0x81, with or without a carry in, so
// a stray store to a would show.
TEST(CpuOps, ValueRoutinesLeaveTheAccumulator) {
  const Op ops[] = {qv_inc8, qv_dec8, qv_rlc, qv_rrc, qv_rl, qv_rr, qv_sla, qv_sra, qv_srl, qv_swap};
  auto ctx = make_context();
  for (Op op : ops) {
    ctx->a = 0x5C;
    op(ctx.get(), 0x81);
    EXPECT_EQ(ctx->a, 0x5C);
  }
}

// The 8-bit arithmetic against a formulation that reads the carries out of the
// result: bit 4 (bit 8) of a ^ v ^ result is the carry into that bit.
TEST(CpuOps, ArithmeticAgreesWithCarryBitsOfTheResult) {
  // uses_carry says whether the incoming carry enters the expected sum; stores is false where a
  // must keep its old value.
  struct Arith {
    const char* name;
    void (*op)(QVContext*, uint8_t);
    bool subtract, uses_carry, stores;
  };
  const Arith ops[] = {
      {"add8", qv_add8, false, false, true}, {"adc8", qv_adc8, false, true, true},
      {"sub8", qv_sub8, true, false, true},  {"sbc8", qv_sbc8, true, true, true},
      {"cp8", qv_cp8, true, false, false},
  };
  auto ctx = make_context();
  int failures = 0;
  for (const Arith& op : ops) {
    for (int a = 0; a < 256; ++a) {
      for (int v = 0; v < 256; ++v) {
        for (int carry = 0; carry < 2; ++carry) {
          // Kept as an int so that bit 8 survives and a borrow goes negative. For 0x10 - 0x01,
          // full is 0x0F and carries is 0x1E: bit 4 gives H, bit 8 gives no C. For 1 - 2, full is
          // -1 and both bits are set.
          const int full = op.subtract ? a - v - (op.uses_carry ? carry : 0) : a + v + (op.uses_carry ? carry : 0);
          const int carries = a ^ v ^ full;
          const auto expected_a = static_cast<uint8_t>(op.stores ? full : a);
          // Z looks at the low byte alone: 0x80 + 0x80 is 0x100, which counts as zero with C set.
          const auto expected_f = static_cast<uint8_t>(((full & 0xFF) == 0 ? Z : 0) | (op.subtract ? N : 0) |
                                                       ((carries & 0x10) ? H : 0) | ((carries & 0x100) ? C : 0));
          ctx->a = static_cast<uint8_t>(a);
          // The carry is set for the routines that ignore it too, which proves that they do.
          set_flags(ctx.get(), carry ? C : 0);
          op.op(ctx.get(), static_cast<uint8_t>(v));
          // The counter moves on a mismatch only, and the first five are reported in detail, so a
          // broken routine cannot flood the log with thousands of lines.
          if ((ctx->a != expected_a || flags_of(ctx.get()) != expected_f) && ++failures <= 5) {
            ADD_FAILURE() << op.name << " a=" << a << " v=" << v << " carry=" << carry;
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// H is the carry out of bit 11 and C the carry out of bit 15: 0x0FFF + 1 sets H alone, 0x8000 +
// 0x8000 sets C alone.
TEST(CpuOps, Add16KeepsZ) {
  struct Case {
    uint16_t hl, value;
    uint8_t flags_in;
    uint16_t result;
    uint8_t flags_out;
  };
  const Case cases[] = {
      {0xFFFF, 0x0001, Z, 0x0000, Z | H | C},  // Z as before
      {0xFFFF, 0x0001, 0, 0x0000, H | C},      // not set by a zero result
      {0x0FFF, 0x0001, N, 0x1000, H},
      {0x8000, 0x8000, 0, 0x0000, C},
      {0x1234, 0x1111, N | H | C, 0x2345, 0},
  };
  auto ctx = make_context();
  for (const Case& c : cases) {
    qv_set_hl(ctx.get(), c.hl);
    set_flags(ctx.get(), c.flags_in);
    qv_add16(ctx.get(), c.value);
    EXPECT_EQ(qv_hl(ctx.get()), c.result) << std::hex << c.hl << "+" << c.value;
    EXPECT_EQ(flags_of(ctx.get()), c.flags_out) << std::hex << c.hl << "+" << c.value;
  }
}

// The classic formulation of the decimal adjust.
struct Daa {
  uint8_t a;
  bool z, c;
};

// After an addition both corrections are decided from the original a, not from the running result.
// For 0x9A, 0x60 and 0x06 are both added, giving 0x100, so the byte is 0 with carry set. After a
// subtraction the digits are not examined: 0x0F with h becomes 0x09. A carry that came in is never
// cleared.
Daa daa_oracle(uint8_t a, bool n, bool h, bool c) {
  int result = a;
  bool carry = c;
  if (!n) {
    if (c || a > 0x99) {
      result += 0x60;
      carry = true;
    }
    if (h || (a & 0x0F) > 0x09) result += 0x06;
  } else {
    if (c) result -= 0x60;
    if (h) result -= 0x06;
  }
  const auto value = static_cast<uint8_t>(result);
  return {value, value == 0, carry};
}

TEST(CpuOps, DaaAgreesWithTheClassicFormulationForAllInputs) {
  auto ctx = make_context();
  int failures = 0;
  for (int a = 0; a < 256; ++a) {
    // The three low bits number the flag combinations and are not their positions in F.
    for (int flags = 0; flags < 8; ++flags) {
      const bool n = flags & 4, h = flags & 2, c = flags & 1;
      const Daa expected = daa_oracle(static_cast<uint8_t>(a), n, h, c);
      ctx->a = static_cast<uint8_t>(a);
      set_flags(ctx.get(), static_cast<uint8_t>((n ? N : 0) | (h ? H : 0) | (c ? C : 0)));
      qv_daa(ctx.get());
      // H is absent because the adjustment must clear it, whatever it was before; N must come
      // through unchanged.
      const uint8_t expected_f = static_cast<uint8_t>((expected.z ? Z : 0) | (n ? N : 0) | (expected.c ? C : 0));
      if ((ctx->a != expected.a || flags_of(ctx.get()) != expected_f) && ++failures <= 5) {
        ADD_FAILURE() << "a=" << a << " n=" << n << " h=" << h << " c=" << c << ": got a=" << int(ctx->a)
                      << " f=" << int(ctx->f) << ", expected a=" << int(expected.a) << " f=" << int(expected_f);
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(CpuOps, PackAndUnpackFlags) {
  auto ctx = make_context();
  ctx->f_z = 1;
  ctx->f_n = 0;
  ctx->f_h = 1;
  ctx->f_c = 1;
  // Junk in the low nibble shows that packing replaces the whole byte: Z, H and C give 0x80 + 0x20
  // + 0x10 = 0xB0.
  ctx->f = 0x0F;
  qv_pack_flags(ctx.get());
  EXPECT_EQ(ctx->f, 0xB0);

  qv_unpack_af(ctx.get(), 0x125F);  // POP AF drops the low nibble of F
  EXPECT_EQ(ctx->a, 0x12);
  EXPECT_EQ(ctx->f, 0x50);
  EXPECT_EQ(ctx->f_z, 0);
  EXPECT_EQ(ctx->f_n, 1);
  EXPECT_EQ(ctx->f_h, 0);
  EXPECT_EQ(ctx->f_c, 1);
}

}  // namespace
