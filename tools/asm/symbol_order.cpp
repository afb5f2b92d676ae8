/*
 * Lists a result's symbols by sorting pointers to them, so the result must outlive the list.
 */
#include "asm/symbol_order.h"

#include <algorithm>
#include <tuple>

namespace {

// Moves constants behind the other areas, which rank by their enum value.
int area_rank(QVAsmArea area) { return area == QVAsmArea::constant ? 5 : static_cast<int>(area); }

}  // namespace

std::vector<QVAsmNamedSymbol> qv_ordered_symbols(const QVAsmResult& result) {
  std::vector<QVAsmNamedSymbol> entries;
  for (const auto& [name, symbol] : result.symbols) entries.emplace_back(&name, &symbol);
  // Tuples compare from left to right; false sorts before true, which puts an alias last at its
  // address.
  const auto key = [](const QVAsmNamedSymbol& e) {
    return std::tuple<int, int, int64_t, bool, const std::string&>(
        area_rank(e.second->area), e.second->bank, e.second->value, !e.second->alias_of.empty(), *e.first);
  };
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const QVAsmNamedSymbol& a, const QVAsmNamedSymbol& b) { return key(a) < key(b); });
  return entries;
}
