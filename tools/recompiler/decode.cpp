/*
 * Turns the bytes of a bank view into an instruction record, and such a record back into listing
 * text. Lengths and mnemonics come from the shared opcode tables, while the kind of control flow
 * comes from a switch on the opcode here. Decoding fills in the flow before the target, because
 * the target's rule depends on it. The text functions read the finished record, so they expect one
 * that qv_decode has accepted.
 */
#include "decode.h"

#include <cstdio>

#include "cpu/instruction_table.h"

namespace {

QVFlowKind flow_of(uint8_t opcode) {
  switch (opcode) {
    case 0x18: case 0xC3: return QVFlowKind::jump;
    case 0x20: case 0x28: case 0x30: case 0x38:
    case 0xC2: case 0xCA: case 0xD2: case 0xDA: return QVFlowKind::conditional_jump;
    case 0xCD: return QVFlowKind::call;
    case 0xC4: case 0xCC: case 0xD4: case 0xDC: return QVFlowKind::conditional_call;
    case 0xC7: case 0xCF: case 0xD7: case 0xDF:
    case 0xE7: case 0xEF: case 0xF7: case 0xFF: return QVFlowKind::restart;
    case 0xC9: case 0xD9: return QVFlowKind::ret;
    case 0xC0: case 0xC8: case 0xD0: case 0xD8: return QVFlowKind::conditional_ret;
    case 0xE9: return QVFlowKind::jump_hl;
    case 0x76: return QVFlowKind::halt;
    case 0x10: return QVFlowKind::stop;
    default: return QVFlowKind::plain;
  }
}

const char* placeholder_text(QVOperandKind kind) {
  for (const QVOperandPlaceholder& placeholder : qv_operand_placeholders) {
    if (placeholder.kind == kind) return placeholder.text;
  }
  return "";
}

// The mask clears bits 3 and 4, which select the condition, so 20, 28, 30 and 38 all compare equal
// to 20.
bool is_relative_jump(uint8_t opcode) { return opcode == 0x18 || (opcode & 0xE7) == 0x20; }

std::string hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof(text), "$%0*X", digits, value);
  return text;
}

// The operand as the listing writes it, for the mnemonic's placeholder.
std::string operand_text(const QVInstruction& instruction, QVOperandKind kind) {
  switch (kind) {
    case QVOperandKind::n8:
    case QVOperandKind::a8: return hex(instruction.operand, 2);
    case QVOperandKind::n16:
    case QVOperandKind::a16: return hex(instruction.operand, 4);
    case QVOperandKind::e8: {
      // A relative jump shows where it lands; other signed operands show the offset itself.
      if (is_relative_jump(instruction.opcode)) return hex(instruction.target, 4);
      const auto offset = static_cast<int8_t>(instruction.operand);
      // The negation is done in int, so the byte 80 gives -128 and then "-$80" without overflow.
      return (offset < 0 ? "-" : "") + hex(static_cast<unsigned>(offset < 0 ? -offset : offset), 2);
    }
    case QVOperandKind::none: break;
  }
  return {};
}

}  // namespace

bool QVInstruction::has_fixed_target() const {
  return flow == QVFlowKind::jump || flow == QVFlowKind::conditional_jump || flow == QVFlowKind::call ||
         flow == QVFlowKind::conditional_call || flow == QVFlowKind::restart;
}

// Calls and restarts count as falling through, since the callee normally returns to the next
// instruction. Callees that never return are not considered here.
bool QVInstruction::falls_through() const {
  return flow != QVFlowKind::jump && flow != QVFlowKind::ret && flow != QVFlowKind::jump_hl;
}

// Writes to out only on success, so a caller's record is untouched when the bytes run past the
// view.
bool qv_decode(const QVCodeView& code, uint16_t address, QVInstruction* out) {
  if (!code.holds(address, 1)) return false;
  QVInstruction instruction;
  instruction.address = address;
  instruction.opcode = code.at(address);
  const QVInstructionInfo& info = qv_opcodes[instruction.opcode];
  instruction.length = info.length;
  // The prefix always takes one more byte, the second opcode, whatever length the table gives for
  // it.
  if (instruction.opcode == QV_OPCODE_CB_PREFIX) instruction.length = 2;
  // The first check covered only the opcode; the full length is known now, and the reads below
  // rely on it.
  if (!code.holds(address, instruction.length)) return false;
  if (instruction.opcode == QV_OPCODE_CB_PREFIX) {
    instruction.cb_opcode = code.at(static_cast<uint16_t>(address + 1));
  } else if (instruction.length == 2) {
    instruction.operand = code.at(static_cast<uint16_t>(address + 1));
  } else if (instruction.length == 3) {
    instruction.operand = static_cast<uint16_t>(code.at(static_cast<uint16_t>(address + 1)) |
                                                code.at(static_cast<uint16_t>(address + 2)) << 8);
  }
  instruction.flow = flow_of(instruction.opcode);
  if (is_relative_jump(instruction.opcode)) {
    // The offset counts from the following instruction: 20 0C at 4002 has next 4004 and target
    // 4010. The signed cast makes FE mean -2, a jump to itself.
    instruction.target = static_cast<uint16_t>(instruction.next() + static_cast<int8_t>(instruction.operand));
  } else if (instruction.flow == QVFlowKind::restart) {
    // Bits 3 to 5 of the opcode are the address itself: EF & 38 gives 0028.
    instruction.target = instruction.opcode & 0x38;
  } else if (instruction.has_fixed_target()) {
    instruction.target = instruction.operand;
  }
  *out = instruction;
  return true;
}

std::string qv_instruction_text(const QVInstruction& instruction) {
  // Prefixed instructions have no operand to fill in, so the mnemonic is the whole text.
  if (instruction.opcode == QV_OPCODE_CB_PREFIX) return qv_cb_opcodes[instruction.cb_opcode].mnemonic;
  std::string text = qv_opcodes[instruction.opcode].mnemonic;
  const QVOperandKind kind = qv_operand_kind(text.c_str());
  if (kind == QVOperandKind::none) return text;
  const std::string placeholder = placeholder_text(kind);
  size_t at = text.find(placeholder);
  size_t length = placeholder.size();
  const std::string value = operand_text(instruction, kind);
  // SP+e8 with a negative offset reads SP-$01.
  if (value[0] == '-' && at > 0 && text[at - 1] == '+') {
    --at;
    ++length;
  }
  return text.replace(at, length, value);
}

std::string qv_instruction_bytes(const QVCodeView& code, const QVInstruction& instruction) {
  std::string text;
  for (uint16_t i = 0; i < instruction.length; ++i) {
    char byte[4];
    std::snprintf(byte, sizeof(byte), "%02X", code.at(static_cast<uint16_t>(instruction.address + i)));
    if (!text.empty()) text += ' ';
    text += byte;
  }
  return text;
}
