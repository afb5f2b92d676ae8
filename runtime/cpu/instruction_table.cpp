#include "cpu/instruction_table.h"

#include <cstring>

QVOperandKind qv_operand_kind(const char* mnemonic) {
  struct Placeholder {
    const char* text;
    QVOperandKind kind;
  };
  static constexpr Placeholder kPlaceholders[] = {
      {"n16", QVOperandKind::n16}, {"a16", QVOperandKind::a16}, {"n8", QVOperandKind::n8},
      {"a8", QVOperandKind::a8},   {"e8", QVOperandKind::e8},
  };
  for (const Placeholder& placeholder : kPlaceholders) {
    if (std::strstr(mnemonic, placeholder.text)) return placeholder.kind;
  }
  return QVOperandKind::none;
}
