#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

#include "asm/assembler.h"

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

// ROM, the RAM areas, then constants; an alias after what it names.
int area_rank(QVAsmArea area) { return area == QVAsmArea::constant ? 5 : static_cast<int>(area); }

std::string listing_line(const std::string& name, const QVAsmSymbol& symbol) {
  char bank[12] = "--";
  if (symbol.bank >= 0) std::snprintf(bank, sizeof bank, "%02X", static_cast<unsigned>(symbol.bank));
  const uint64_t magnitude = symbol.value < 0 ? 0 - static_cast<uint64_t>(symbol.value)
                                              : static_cast<uint64_t>(symbol.value);
  char line[64];
  std::snprintf(line, sizeof line, "%s %s %s%04llX ", area_word(symbol.area), bank, symbol.value < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude));
  std::string text = line + name;
  if (symbol.size > 0) text += " " + std::to_string(symbol.size);
  if (!symbol.alias_of.empty()) text += " = " + symbol.alias_of;
  return text + "\n";
}

}  // namespace

std::string qv_asm_symbol_listing(const QVAsmResult& result) {
  using Entry = std::pair<const std::string*, const QVAsmSymbol*>;
  std::vector<Entry> entries;
  for (const auto& [name, symbol] : result.symbols) entries.emplace_back(&name, &symbol);
  const auto key = [](const Entry& e) {
    return std::tuple<int, int, int64_t, bool, const std::string&>(
        area_rank(e.second->area), e.second->bank, e.second->value, !e.second->alias_of.empty(), *e.first);
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
  std::string listing;
  for (const auto& [name, symbol] : entries) listing += listing_line(*name, *symbol);
  return listing;
}
