#pragma once
// The effects and timing of every SM83 instruction, written once. The
// interpreter instantiates them with the full bus; translated code with its
// inline fast path (and constant operands, which the compiler folds in).
//
// Each instruction ticks exactly its cycle count, split around its memory
// access: a plain read or write happens one cycle before the instruction ends,
// so every access and every change of pc falls on the same cycle whichever
// executor runs the instruction.

#include <cstdint>
#include <cstdio>

#include "core/context.h"
#include "core/registers.h"
#include "core/switches.h"
#include "cpu/cpu_ops.h"
#include "cpu/fast_path.h"
#include "cpu/instruction_table.h"
#include "cpu/ticked_access.h"
#include "cpu/timed_flow.h"
#include "memory/bus.h"
#include "timing/time_base.h"

// The operands of one instruction: where it is, where the next one is, and its
// immediate byte or word.
struct QVOperands {
  uint16_t address;  // of the opcode
  uint16_t operand;  // of the first operand byte (the opcode's own after a halt bug)
  uint16_t next;     // of the following instruction
  uint8_t n8;
  uint16_t n16;  // not used for JP and CALL when the memory policy fetches them timed
};

// What an instruction did to the flow of control.
enum class QVFlow : uint8_t {
  next,     // fell through (conditional transfers not taken included)
  jump,     // JR, JP or JP HL taken; pc holds the target
  call,     // CALL taken
  restart,  // RST
  ret,      // RET, RET cc taken, RETI
  halt,
  stop,
};

// How the interpreter reaches memory: through the bus, with JP and CALL operands
// read at their own cycles.
struct QVBusAccess {
  static uint8_t read(QVContext* ctx, uint16_t address) { return qv_read8(ctx, address); }
  static void write(QVContext* ctx, uint16_t address, uint8_t value) { qv_write8(ctx, address, value); }
  static constexpr bool kTimedJumpOperands = true;
};

namespace qv_sem {

// Register by operand index: 0 B, 1 C, 2 D, 3 E, 4 H, 5 L, 7 A (6 is (HL)).
template <int Index>
inline uint8_t& reg(QVContext* ctx) {
  static_assert(Index >= 0 && Index <= 7 && Index != 6);
  if constexpr (Index == 0) return ctx->b;
  if constexpr (Index == 1) return ctx->c;
  if constexpr (Index == 2) return ctx->d;
  if constexpr (Index == 3) return ctx->e;
  if constexpr (Index == 4) return ctx->h;
  if constexpr (Index == 5) return ctx->l;
  if constexpr (Index == 7) return ctx->a;
}

// Register pair by the opcode's bits 4-5; Stack selects AF instead of SP.
template <int Index, bool Stack = false>
constexpr QVPair pair() {
  if constexpr (Index == 0) return QVPair::bc;
  if constexpr (Index == 1) return QVPair::de;
  if constexpr (Index == 2) return QVPair::hl;
  if constexpr (Index == 3) return Stack ? QVPair::af : QVPair::sp;
}

template <int Condition>
inline bool condition(const QVContext* ctx) {
  if constexpr (Condition == 0) return !ctx->f_z;
  if constexpr (Condition == 1) return ctx->f_z;
  if constexpr (Condition == 2) return !ctx->f_c;
  if constexpr (Condition == 3) return ctx->f_c;
}

// Effect, pc = next, then the whole count: instructions without a memory access.
[[gnu::always_inline]] inline void finish(QVContext* ctx, const QVOperands& o, uint32_t cycles) {
  ctx->pc = o.next;
  qv_tick(ctx, cycles);
}

// Instructions whose last cycle reads or writes memory.
template <class Memory>
[[gnu::always_inline]] inline uint8_t final_read(QVContext* ctx, const QVOperands& o, uint16_t address,
                                                 uint32_t cycles) {
  const uint8_t value = vxrt_ticked_read<Memory>(ctx, address, cycles);
  ctx->pc = o.next;
  return value;
}

template <class Memory>
[[gnu::always_inline]] inline void final_write(QVContext* ctx, const QVOperands& o, uint16_t address, uint8_t value,
                                               uint32_t cycles) {
  vxrt_ticked_write<Memory>(ctx, address, value, cycles);
  ctx->pc = o.next;
}

template <int Operation>
inline void alu(QVContext* ctx, uint8_t value) {
  if constexpr (Operation == 0) qv_add8(ctx, value);
  if constexpr (Operation == 1) qv_adc8(ctx, value);
  if constexpr (Operation == 2) qv_sub8(ctx, value);
  if constexpr (Operation == 3) qv_sbc8(ctx, value);
  if constexpr (Operation == 4) qv_and8(ctx, value);
  if constexpr (Operation == 5) qv_xor8(ctx, value);
  if constexpr (Operation == 6) qv_or8(ctx, value);
  if constexpr (Operation == 7) qv_cp8(ctx, value);
}

template <int Operation>
inline uint8_t shift(QVContext* ctx, uint8_t value) {
  if constexpr (Operation == 0) return qv_rlc(ctx, value);
  if constexpr (Operation == 1) return qv_rrc(ctx, value);
  if constexpr (Operation == 2) return qv_rl(ctx, value);
  if constexpr (Operation == 3) return qv_rr(ctx, value);
  if constexpr (Operation == 4) return qv_sla(ctx, value);
  if constexpr (Operation == 5) return qv_sra(ctx, value);
  if constexpr (Operation == 6) return qv_swap(ctx, value);
  if constexpr (Operation == 7) return qv_srl(ctx, value);
}

// Tick 7; low byte at pc; tick 1; tick 3; high byte; tick 1: the 12 cycles in
// which the interpreter fetches a JP or CALL operand.
inline uint16_t read_imm16_timed(QVContext* ctx) {
  if (vxrt_accesses_tick_as_one(ctx, ctx->pc, static_cast<uint16_t>(ctx->pc + 1), 12)) {
    const uint8_t low = qv_read8(ctx, ctx->pc++);
    const uint8_t high = qv_read8(ctx, ctx->pc++);
    vxrt_plain_tick(ctx, 12);
    return static_cast<uint16_t>(high << 8 | low);
  }
  qv_tick(ctx, 7);
  const uint8_t low = qv_read8(ctx, ctx->pc++);
  qv_tick(ctx, 1);
  qv_tick(ctx, 3);
  const uint8_t high = qv_read8(ctx, ctx->pc++);
  qv_tick(ctx, 1);
  return static_cast<uint16_t>(high << 8 | low);
}

// JP and CALL, conditional (Condition 0-3) or not (-1). Not taken, both cost 12.
template <class Memory, int Condition, bool Call>
[[gnu::always_inline]] inline QVFlow absolute_transfer(QVContext* ctx, const QVOperands& o) {
  const bool taken = Condition < 0 || condition<(Condition < 0 ? 0 : Condition)>(ctx);
  uint16_t target = o.n16;
  if constexpr (Memory::kTimedJumpOperands) {
    target = read_imm16_timed(ctx);
    if (!taken) return QVFlow::next;
  } else if (!taken) {
    vxrt_timed_jump(ctx, o.next, 12);
    return QVFlow::next;
  }
  if constexpr (Call) {
    if constexpr (Memory::kTimedJumpOperands) {
      vxrt_timed_call_after_imm16(ctx, target, ctx->pc);
    } else {
      vxrt_timed_call(ctx, target, o.next);
    }
    return QVFlow::call;
  } else {
    vxrt_timed_jump(ctx, target, Memory::kTimedJumpOperands ? 4 : 16);
    return QVFlow::jump;
  }
}

template <int Condition>
[[gnu::always_inline]] inline QVFlow jr(QVContext* ctx, const QVOperands& o) {
  if (Condition >= 0 && !condition<(Condition < 0 ? 0 : Condition)>(ctx)) {
    vxrt_timed_jump(ctx, o.next, 8);
    return QVFlow::next;
  }
  vxrt_timed_jump(ctx, static_cast<uint16_t>(o.next + static_cast<int8_t>(o.n8)), 12);
  return QVFlow::jump;
}

inline QVFlow undefined_opcode(QVContext* ctx, const QVOperands& o, uint8_t opcode) {
  std::fprintf(stderr, "[QV] Interpreter (0x%04X): Executed unused opcode 0x%02X\n", o.address, opcode);
  finish(ctx, o, 4);
  return QVFlow::next;
}

// Opcodes 00-3F.
template <uint8_t Op, class Memory>
[[gnu::always_inline]] inline QVFlow block0(QVContext* ctx, const QVOperands& o) {
  constexpr int y = (Op >> 3) & 7, z = Op & 7, p = y >> 1;
  constexpr uint32_t cycles = qv_opcodes[Op].cycles;
  if constexpr (Op == 0x00) {
    finish(ctx, o, cycles);
  } else if constexpr (Op == 0x08) {
    qv_write16(ctx, o.n16, ctx->sp);
    finish(ctx, o, cycles);
  } else if constexpr (Op == 0x10) {
    ctx->pc = o.next;  // the byte after STOP is skipped
    qv_stop(ctx);
    qv_tick(ctx, 4);
    return QVFlow::stop;
  } else if constexpr (z == 0) {
    return jr<Op == 0x18 ? -1 : y - 4>(ctx, o);
  } else if constexpr (z == 1 && (y & 1) == 0) {
    qv_pair_set(ctx, pair<p>(), o.n16);
    finish(ctx, o, cycles);
  } else if constexpr (z == 1) {
    qv_add16(ctx, qv_pair_get(ctx, pair<p>()));
    finish(ctx, o, cycles);
  } else if constexpr (z == 2 && p < 2) {
    const uint16_t address = qv_pair_get(ctx, pair<p>());
    if constexpr ((y & 1) == 0) {
      final_write<Memory>(ctx, o, address, ctx->a, cycles);
    } else {
      ctx->a = final_read<Memory>(ctx, o, address, cycles);
    }
  } else if constexpr (z == 2) {
    constexpr int8_t delta = p == 2 ? 1 : -1;
    if constexpr ((y & 1) == 0) {
      vxrt_timed_hl_write_auto(ctx, ctx->a, delta);
    } else {
      ctx->a = vxrt_timed_hl_read_auto(ctx, delta);
    }
    ctx->pc = o.next;
  } else if constexpr (z == 3) {
    if constexpr ((y & 1) == 0) {
      vxrt_timed_inc16(ctx, pair<p>());
    } else {
      vxrt_timed_dec16(ctx, pair<p>());
    }
    ctx->pc = o.next;
  } else if constexpr ((z == 4 || z == 5) && y == 6) {
    const uint16_t address = qv_hl(ctx);
    const uint8_t value = vxrt_timed_bus_read8(ctx, address, 7);
    qv_write8(ctx, address, z == 4 ? qv_inc8(ctx, value) : qv_dec8(ctx, value));
    ctx->pc = o.next;
    qv_tick(ctx, 4);
  } else if constexpr (z == 4 || z == 5) {
    uint8_t& r = reg<y>(ctx);
    r = z == 4 ? qv_inc8(ctx, r) : qv_dec8(ctx, r);
    finish(ctx, o, cycles);
  } else if constexpr (z == 6 && y == 6) {
    final_write<Memory>(ctx, o, qv_hl(ctx), o.n8, cycles);
  } else if constexpr (z == 6) {
    reg<y>(ctx) = o.n8;
    finish(ctx, o, cycles);
  } else {
    if constexpr (y == 0) qv_rlca(ctx);
    if constexpr (y == 1) qv_rrca(ctx);
    if constexpr (y == 2) qv_rla(ctx);
    if constexpr (y == 3) qv_rra(ctx);
    if constexpr (y == 4) qv_daa(ctx);
    if constexpr (y == 5) {
      ctx->a = static_cast<uint8_t>(~ctx->a);
      ctx->f_n = ctx->f_h = 1;
    }
    if constexpr (y == 6) {
      ctx->f_n = ctx->f_h = 0;
      ctx->f_c = 1;
    }
    if constexpr (y == 7) {
      ctx->f_n = ctx->f_h = 0;
      ctx->f_c = ctx->f_c ? 0 : 1;
    }
    finish(ctx, o, cycles);
  }
  return QVFlow::next;
}

// Opcodes 40-7F: LD r,r' and HALT.
template <uint8_t Op, class Memory>
[[gnu::always_inline]] inline QVFlow block1(QVContext* ctx, const QVOperands& o) {
  constexpr int y = (Op >> 3) & 7, z = Op & 7;
  constexpr uint32_t cycles = qv_opcodes[Op].cycles;
  if constexpr (Op == 0x76) {
    vxrt_execute_halt(ctx, o.next, 4);
    return QVFlow::halt;
  } else if constexpr (Op == 0x40) {
    // LD B,B doubles as the test breakpoint.
    finish(ctx, o, cycles);
    if (vxrt_test_breakpoint_enabled == 1) ctx->stopped = 1;
  } else if constexpr (z == 6) {
    reg<y>(ctx) = final_read<Memory>(ctx, o, qv_hl(ctx), cycles);
  } else if constexpr (y == 6) {
    final_write<Memory>(ctx, o, qv_hl(ctx), reg<z>(ctx), cycles);
  } else {
    reg<y>(ctx) = reg<z>(ctx);
    finish(ctx, o, cycles);
  }
  return QVFlow::next;
}

// Opcodes 80-BF: ALU A,r and ALU A,(HL).
template <uint8_t Op, class Memory>
[[gnu::always_inline]] inline QVFlow block2(QVContext* ctx, const QVOperands& o) {
  constexpr int y = (Op >> 3) & 7, z = Op & 7;
  constexpr uint32_t cycles = qv_opcodes[Op].cycles;
  if constexpr (z == 6) {
    alu<y>(ctx, final_read<Memory>(ctx, o, qv_hl(ctx), cycles));
  } else {
    alu<y>(ctx, reg<z>(ctx));
    finish(ctx, o, cycles);
  }
  return QVFlow::next;
}

// Opcodes C0-FF.
template <uint8_t Op, class Memory>
[[gnu::always_inline]] inline QVFlow block3(QVContext* ctx, const QVOperands& o) {
  constexpr int y = (Op >> 3) & 7, z = Op & 7, p = y >> 1;
  constexpr uint32_t cycles = qv_opcodes[Op].cycles;
  if constexpr (qv_opcodes[Op].mnemonic[0] == 'U') {
    return undefined_opcode(ctx, o, Op);
  } else if constexpr (z == 0 && y < 4) {
    if (!condition<y>(ctx)) {
      vxrt_timed_jump(ctx, o.next, 8);
      return QVFlow::next;
    }
    vxrt_timed_ret_cc(ctx);
    return QVFlow::ret;
  } else if constexpr (Op == 0xE0 || Op == 0xE2) {
    const uint16_t address = 0xFF00 | (Op == 0xE0 ? o.n8 : ctx->c);
    final_write<Memory>(ctx, o, address, ctx->a, cycles);
  } else if constexpr (Op == 0xF0 || Op == 0xF2) {
    const uint16_t address = 0xFF00 | (Op == 0xF0 ? o.n8 : ctx->c);
    ctx->a = final_read<Memory>(ctx, o, address, cycles);
  } else if constexpr (Op == 0xE8) {
    vxrt_timed_add_sp(ctx, o.operand);
    ctx->pc = o.next;
  } else if constexpr (Op == 0xF8) {
    vxrt_timed_ld_hl_sp_n(ctx, o.operand);
    ctx->pc = o.next;
  } else if constexpr (z == 1 && (y & 1) == 0) {
    const uint16_t value = vxrt_timed_pop16(ctx);
    if constexpr (p == 3) {
      qv_unpack_af(ctx, value);
    } else {
      qv_pair_set(ctx, pair<p>(), value);
    }
    ctx->pc = o.next;
  } else if constexpr (Op == 0xC9 || Op == 0xD9) {
    if constexpr (Op == 0xC9) vxrt_timed_ret(ctx);
    if constexpr (Op == 0xD9) vxrt_timed_reti(ctx);
    return QVFlow::ret;
  } else if constexpr (Op == 0xE9) {
    vxrt_timed_jump(ctx, qv_hl(ctx), 4);
    return QVFlow::jump;
  } else if constexpr (Op == 0xF9) {
    ctx->sp = qv_hl(ctx);
    finish(ctx, o, cycles);
  } else if constexpr (Op == 0xC3 || (z == 2 && y < 4)) {
    return absolute_transfer<Memory, Op == 0xC3 ? -1 : y, false>(ctx, o);
  } else if constexpr (Op == 0xEA) {
    final_write<Memory>(ctx, o, o.n16, ctx->a, cycles);
  } else if constexpr (Op == 0xFA) {
    ctx->a = final_read<Memory>(ctx, o, o.n16, cycles);
  } else if constexpr (Op == 0xF3) {
    ctx->ime = 0;
    ctx->ime_pending = 0;
    finish(ctx, o, cycles);
  } else if constexpr (Op == 0xFB) {
    ctx->ime_pending = 1;
    vxrt_time_base_plain_ticks_changed(ctx);
    finish(ctx, o, cycles);
  } else if constexpr (Op == 0xCD || (z == 4 && y < 4)) {
    return absolute_transfer<Memory, Op == 0xCD ? -1 : y, true>(ctx, o);
  } else if constexpr (z == 5) {
    if constexpr (p == 3) qv_pack_flags(ctx);
    const uint16_t value = qv_pair_get(ctx, pair<p, true>());
    vxrt_timed_push16(ctx, p == 3 ? static_cast<uint16_t>(value & 0xFFF0) : value);
    ctx->pc = o.next;
  } else if constexpr (z == 6) {
    alu<y>(ctx, o.n8);
    finish(ctx, o, cycles);
  } else if constexpr (z == 7) {
    vxrt_timed_rst(ctx, static_cast<uint8_t>(y * 8), o.next);
    return QVFlow::restart;
  }
  return QVFlow::next;
}

}  // namespace qv_sem

// One instruction (not the CB prefix, whose operations are qv_execute_cb).
template <uint8_t Op, class Memory>
[[gnu::always_inline]] inline QVFlow qv_execute(QVContext* ctx, const QVOperands& o) {
  static_assert(Op != QV_OPCODE_CB_PREFIX, "CB operations run through qv_execute_cb");
  if constexpr (Op < 0x40) return qv_sem::block0<Op, Memory>(ctx, o);
  if constexpr (Op >= 0x40 && Op < 0x80) return qv_sem::block1<Op, Memory>(ctx, o);
  if constexpr (Op >= 0x80 && Op < 0xC0) return qv_sem::block2<Op, Memory>(ctx, o);
  if constexpr (Op >= 0xC0) return qv_sem::block3<Op, Memory>(ctx, o);
}

// One CB operation: rotates, shifts, SWAP, BIT, RES and SET. Register operands
// take 8 cycles; (HL) is read after 11 and, unless the operation is BIT, written
// back at once and followed by 4 more cycles.
template <uint8_t Cb>
[[gnu::always_inline]] inline QVFlow qv_execute_cb(QVContext* ctx, const QVOperands& o) {
  constexpr int x = Cb >> 6, y = (Cb >> 3) & 7, z = Cb & 7;
  if constexpr (z == 6) {
    const uint16_t address = qv_hl(ctx);
    const uint8_t value = vxrt_timed_bus_read8(ctx, address, 11);
    if constexpr (x == 1) {
      qv_bit(ctx, y, value);
      ctx->pc = o.next;
      return QVFlow::next;
    }
    uint8_t result = 0;
    if constexpr (x == 0) result = qv_sem::shift<y>(ctx, value);
    if constexpr (x == 2) result = static_cast<uint8_t>(value & ~(1u << y));
    if constexpr (x == 3) result = static_cast<uint8_t>(value | (1u << y));
    qv_write8(ctx, address, result);
    ctx->pc = o.next;
    qv_tick(ctx, 4);
  } else {
    uint8_t& r = qv_sem::reg<z>(ctx);
    if constexpr (x == 0) r = qv_sem::shift<y>(ctx, r);
    if constexpr (x == 1) qv_bit(ctx, y, r);
    if constexpr (x == 2) r = static_cast<uint8_t>(r & ~(1u << y));
    if constexpr (x == 3) r = static_cast<uint8_t>(r | (1u << y));
    qv_sem::finish(ctx, o, qv_cb_opcodes[Cb].cycles);
  }
  return QVFlow::next;
}

// JP and CALL (conditional or not): the instructions whose 16-bit operand the
// interpreter fetches at its own cycles instead of before the instruction.
constexpr bool qv_has_timed_jump_operand(uint8_t opcode) {
  return opcode == 0xC3 || opcode == 0xCD || ((opcode & 0xE7) == 0xC2) || ((opcode & 0xE7) == 0xC4);
}
