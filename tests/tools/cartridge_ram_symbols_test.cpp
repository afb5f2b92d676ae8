// The cartridge's RAM symbol file: it assembles (so every address lies in its
// area and bank, and every alias names a declared variable), each (area, bank,
// address) has one name, every alias names that name, and each name's prefix
// matches its area.

#include <set>
#include <tuple>

#include "tools/asm_support.h"

namespace {

const std::string kRamSymbols = std::string(QV_FIXTURE_DIR) + "/../../cartridge/ram_symbols.inc";

QVAsmArea area_of_prefix(const std::string& name) {
  if (name.rfind("w_", 0) == 0) return QVAsmArea::wram;
  if (name.rfind("s_", 0) == 0) return QVAsmArea::sram;
  if (name.rfind("h_", 0) == 0) return QVAsmArea::hram;
  return QVAsmArea::constant;
}

TEST(CartridgeRamSymbols, OneNamePerAddressAndAliasesNameIt) {
  const QVAsmResult result = qv_assemble_file(kRamSymbols, {});
  ASSERT_TRUE(result.diagnostics.empty()) << diagnostics_text(result);
  std::set<std::tuple<QVAsmArea, int, int64_t>> addresses;
  for (const auto& [name, symbol] : result.symbols) {
    EXPECT_EQ(symbol.area, area_of_prefix(name)) << name;
    if (!symbol.alias_of.empty()) {
      const QVAsmSymbol& target = result.symbols.at(symbol.alias_of);
      EXPECT_TRUE(target.alias_of.empty() && target.area == symbol.area) << name << " = " << symbol.alias_of;
      continue;
    }
    EXPECT_TRUE(addresses.emplace(symbol.area, symbol.bank, symbol.value).second)
        << name << " shares its bank and address with another declaration";
  }
  EXPECT_FALSE(addresses.empty());
}

}  // namespace
