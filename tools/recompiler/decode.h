#pragma once
// Decoding SM83 instructions from the bytes of one bank, with the encodings of
// the runtime's instruction table.

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of one bank as the CPU sees them, from `base` on.
struct QVCodeView {
  const uint8_t* bytes = nullptr;
  uint16_t base = 0;
  size_t size = 0;
  bool holds(uint32_t address, uint32_t length) const {
    return address >= base && address + length <= base + size;
  }
  uint8_t at(uint16_t address) const { return bytes[address - base]; }
};

// What an instruction can do to the flow of control.
enum class QVFlowKind : uint8_t {
  plain,             // goes on with the next instruction
  jump,              // JP nn, JR e
  conditional_jump,  // JP cc,nn, JR cc,e
  call,
  conditional_call,
  restart,           // RST
  ret,               // RET, RETI
  conditional_ret,
  jump_hl,
  halt,
  stop,
};

struct QVInstruction {
  uint16_t address = 0;
  uint8_t opcode = 0;
  uint8_t cb_opcode = 0;  // after the CB prefix
  uint8_t length = 1;
  uint16_t operand = 0;  // the byte or little-endian word after the opcode
  QVFlowKind flow = QVFlowKind::plain;
  uint16_t target = 0;  // of jumps (not JP HL), calls and restarts

  uint16_t next() const { return static_cast<uint16_t>(address + length); }
  bool transfers() const { return flow != QVFlowKind::plain && flow != QVFlowKind::halt && flow != QVFlowKind::stop; }
  bool has_fixed_target() const;
  bool falls_through() const;  // reaches the next instruction (when not taken, for conditionals)
};

// False when the instruction's bytes do not all lie in the view.
bool qv_decode(const QVCodeView& code, uint16_t address, QVInstruction* out);

// The instruction as a listing shows it: "JR NZ,$4010", "LDH ($46),A".
std::string qv_instruction_text(const QVInstruction& instruction);
// Its bytes in hexadecimal: "20 0C".
std::string qv_instruction_bytes(const QVCodeView& code, const QVInstruction& instruction);
