/*
 * Formats the result of an assembly as text, one line per symbol in the order given by
 * qv_ordered_symbols, followed by one line per named operand. Each line has fixed leading columns
 * built in a small buffer, to which the name is appended as a string, so the length of a name is
 * not limited by the buffer.
 */
#include <cstdio>

#include "asm/assembler.h"
#include "asm/symbol_order.h"

namespace {

const char* area_word(QVAsmArea area) {
  switch (area) {
    case QVAsmArea::rom:
      return "rom";
    case QVAsmArea::wram:
      return "wram";
    case QVAsmArea::sram:
      return "sram";
    case QVAsmArea::hram:
      return "hram";
    default:
      return "equ";
  }
}

std::string listing_line(const std::string& name, const QVAsmSymbol& symbol) {
  char bank[12] = "--";
  // A negative bank leaves "--" in the column. Two digits are the minimum width: bank 511 prints
  // as "1FF".
  if (symbol.bank >= 0) std::snprintf(bank, sizeof bank, "%02X", static_cast<unsigned>(symbol.bank));
  // Negates as unsigned, because negating the lowest int64_t would overflow. The sign is printed
  // separately, so -2 becomes "-0002".
  const uint64_t magnitude = symbol.value < 0 ? 0 - static_cast<uint64_t>(symbol.value)
                                              : static_cast<uint64_t>(symbol.value);
  char line[64];
  std::snprintf(line, sizeof line, "%s %s %s%04llX ", area_word(symbol.area), bank, symbol.value < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude));
  std::string text = line + name;
  if (symbol.size > 0) text += ' ' + std::to_string(symbol.size);
  if (!symbol.alias_of.empty()) text += " = " + symbol.alias_of;
  if (!symbol.view_of.empty()) text += " in " + symbol.view_of;
  return text + "\n";
}

std::string operand_line(const QVAsmOperandName& operand) {
  char line[48];
  std::snprintf(line, sizeof line, "operand %02X %04llX ", static_cast<unsigned>(operand.bank),
                static_cast<unsigned long long>(operand.address));
  return line + operand.name + "\n";
}

}  // namespace

std::string qv_asm_symbol_listing(const QVAsmResult& result) {
  std::string listing;
  for (const auto& [name, symbol] : qv_ordered_symbols(result)) listing += listing_line(*name, *symbol);
  for (const QVAsmOperandName& operand : result.operand_names) listing += operand_line(operand);
  return listing;
}
