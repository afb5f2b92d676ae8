#pragma once
// The RAM executor's run of one instruction, inline so that the interpreter loop
// runs code in RAM without a call per instruction.

#include <cstdint>

#include "core/context.h"
#include "cpu/instruction_semantics.h"
#include "cpu/opcode_switch.h"
#include "memory/bus.h"

// Code in RAM reaches memory through the bus; its operands are read before the
// instruction, so jumps and calls take the constant-operand timing.
struct QVRamAccess {
  static uint8_t read(QVContext* ctx, uint16_t address) { return qv_read8(ctx, address); }
  static void write(QVContext* ctx, uint16_t address, uint8_t value) { qv_write8(ctx, address, value); }
  static constexpr bool kTimedJumpOperands = false;
};

// The opcode fetched from address, with pc still there. Operands come from the
// instruction's code bytes (qv_code_bytes_at) when there are any.
template <uint8_t Opcode>
[[gnu::always_inline]] inline QVFlow qv_run_ram_opcode(QVContext* ctx, uint16_t address, const uint8_t* code) {
  static_assert(Opcode != QV_OPCODE_CB_PREFIX, "the RAM executor runs no CB operation");
  constexpr uint8_t length = qv_opcodes[Opcode].length;
  QVOperands o{address, static_cast<uint16_t>(address + 1), static_cast<uint16_t>(address + length), 0, 0};
  const uint8_t* operand_bytes = code ? code + 1 : nullptr;
  if constexpr (length == 2) o.n8 = qv_read_code8(ctx, operand_bytes, o.operand);
  if constexpr (length == 3) o.n16 = qv_read_code16(ctx, operand_bytes, o.operand);
  return qv_execute<Opcode, QVRamAccess>(ctx, o);
}

// The instructions the RAM executor runs and the last address each may start
// at, so that its operand does not wrap past FFFF; 0 for the others.
constexpr uint16_t qv_ram_stub_last_address(uint8_t opcode) {
  switch (opcode) {
    case 0xEA: case 0xFA: case 0xC2: case 0xCA: case 0xD2: case 0xDA:
      return 0xFFFD;
    case 0xCD: case 0xC4: case 0xCC: case 0xD4: case 0xDC:
      return 0xFFFC;
    case 0x00: case 0x04: case 0x0C: case 0x14: case 0x1C: case 0x24: case 0x2C: case 0x3C:
    case 0x05: case 0x0D: case 0x15: case 0x1D: case 0x25: case 0x2D: case 0x3D:
    case 0x06: case 0x0E: case 0x16: case 0x1E: case 0x26: case 0x2E: case 0x3E:
    case 0xAF: case 0xE6: case 0xEE: case 0xF6: case 0xFE: case 0x40:
    case 0x22: case 0x2A: case 0x32: case 0x3A: case 0x77: case 0x7E:
    case 0xE0: case 0xF0: case 0xE2: case 0xF2: case 0xE8: case 0xF8:
    case 0x18: case 0x20: case 0x28: case 0x30: case 0x38: case 0xC3:
    case 0xC9: case 0xD9: case 0xC0: case 0xC8: case 0xD0: case 0xD8: case 0xE9:
      return 0xFFFF;
    default:
      return 0;
  }
}

// An opcode known only at run time, run as qv_run_ram_opcode runs it; the CB
// prefix does nothing here.
inline QVFlow qv_run_ram_instruction(QVContext* ctx, uint16_t address, uint8_t opcode, const uint8_t* code) {
  return qv_with_opcode(opcode, [&]<uint8_t Opcode>() __attribute__((always_inline)) {
    if constexpr (Opcode == QV_OPCODE_CB_PREFIX) {
      return QVFlow::next;
    } else {
      return qv_run_ram_opcode<Opcode>(ctx, address, code);
    }
  });
}
