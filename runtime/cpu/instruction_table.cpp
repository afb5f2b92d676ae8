/*
 * Finds a mnemonic's operand kind by substring search.
 */
#include "cpu/instruction_table.h"

#include <cstring>

QVOperandKind qv_operand_kind(const char* mnemonic) {
  for (const QVOperandPlaceholder& placeholder : qv_operand_placeholders) {
    // The first match in table order wins.
    if (std::strstr(mnemonic, placeholder.text)) return placeholder.kind;
  }
  return QVOperandKind::none;
}
