#pragma once
// The SM83 instruction set as data: the canonical mnemonic, length and cycle
// counts of every opcode. The interpreter, the assembler and the recompiler all
// take their encodings and timings from here.
//
// Mnemonics name their operand by a placeholder: n8 (immediate byte), n16
// (immediate word), a8 (FF00 + byte, LDH), a16 (address word), e8 (signed byte:
// JR targets, ADD SP,e8, LD HL,SP+e8). Conditional instructions cost `cycles`
// when not taken and `taken_cycles` when taken.

#include <cstdint>

struct QVInstructionInfo {
  const char* mnemonic;
  uint8_t length;  // bytes, opcode included (2 for every CB operation)
  uint8_t cycles;
  uint8_t taken_cycles;
};

enum class QVOperandKind : uint8_t { none, n8, e8, a8, n16, a16 };

extern const QVInstructionInfo qv_opcodes[256];
extern const QVInstructionInfo qv_cb_opcodes[256];

// The operand placeholder a mnemonic carries.
QVOperandKind qv_operand_kind(const char* mnemonic);

constexpr uint8_t QV_OPCODE_CB_PREFIX = 0xCB;
