/*
 * Turns an instruction statement into machine code with the encoding form attached to it. The
 * operand is evaluated once and then selects an opcode among the form's choices, supplies the
 * bytes after the opcode, or both are skipped when there is none. A failed check is reported at
 * the statement and returns false, and the caller then discards any bytes already pushed.
 */
#include "asm/encode.h"

#include "asm/encoding.h"
#include "asm/eval.h"
#include "asm/hex.h"

namespace {

void push_le(std::vector<uint8_t>& out, int64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// LDH reaches FF00-FFFF; it takes the address or just its low byte.
bool check_high_page(QVProgram& program, size_t statement, int64_t value) {
  // Only the low byte is pushed later, so $44 and $FF44 encode the same.
  if ((value >= 0 && value <= 0xFF) || (value >= 0xFF00 && value <= 0xFFFF)) return true;
  qv_report(program, statement, "ldh address " + qv_hex(value, 4) + " is outside $00-$FF and $FF00-$FFFF");
  return false;
}

bool push_operand(QVProgram& program, size_t statement, const QVEncoding& form, int64_t value,
                  std::vector<uint8_t>& out) {
  switch (form.operand) {
    case QVOperandKind::none:
      return true;
    case QVOperandKind::n8:
      if (!qv_check_range(program, statement, value, -128, 255, "byte value")) return false;
      break;
    case QVOperandKind::a8:
      if (!check_high_page(program, statement, value)) return false;
      break;
    case QVOperandKind::e8:
      // The distance counts from the next instruction: a two-byte jr at $0150 to $0140 gives $0140
      // - $0152 = -18, stored as $EE.
      if (form.relative) value -= program.statements[statement].address + form.length;
      if (!qv_check_range(program, statement, value, -128, 127, form.relative ? "jr distance" : "offset")) {
        return false;
      }
      break;
    case QVOperandKind::n16:
    case QVOperandKind::a16:
      if (!qv_check_range(program, statement, value, -32768, 65535, "word value")) return false;
      push_le(out, value, 2);
      return true;
  }
  push_le(out, value, 1);
  return true;
}

std::optional<uint8_t> choose_opcode(QVProgram& program, size_t statement, const QVEncoding& form,
                                     int64_t value) {
  for (const QVChoice& choice : form.choices) {
    if (choice.value == value) return choice.opcode;
  }
  // The value is shown in the same base as the table's own literals, so it can be compared with
  // the list.
  const std::string shown = form.allowed[0] == '$' ? qv_hex(value) : std::to_string(value);
  qv_report(program, statement, form.mnemonic + " operand " + shown + " is not one of " + form.allowed);
  return std::nullopt;
}

}  // namespace

bool qv_encode_instruction(QVProgram& program, size_t statement, std::vector<uint8_t>& out) {
  const QVStatement& s = program.statements[statement];
  const QVEncoding& form = *s.encoding;
  int64_t value = 0;
  if (!s.args.empty()) {
    const std::optional<int64_t> operand = qv_value_of(program, statement, s.args[0], s.address, true);
    if (!operand) return false;
    value = *operand;
  }
  std::optional<uint8_t> opcode = form.opcode;
  // When a form merges several table rows, form.opcode is just the last row's, so the choice must
  // replace it.
  if (!form.choices.empty()) opcode = choose_opcode(program, statement, form, value);
  if (!opcode) return false;
  if (form.cb) out.push_back(QV_OPCODE_CB_PREFIX);
  out.push_back(*opcode);
  if (!push_operand(program, statement, form, value, out)) return false;
  // Layout reserved form.length bytes, so the output must have that size. The resize covers the
  // whole vector, which is why it has to be empty on entry.
  out.resize(form.length, 0);  // STOP's second byte
  return true;
}
