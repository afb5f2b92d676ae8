#pragma once
// The order in which the symbol listing and the symbol header name an
// assembly's symbols: ROM labels, then work RAM, cartridge RAM and HRAM, then
// constants; within each by bank, address and name, an alias after what it names.

#include <string>
#include <utility>
#include <vector>

#include "asm/assembler.h"

using QVAsmNamedSymbol = std::pair<const std::string*, const QVAsmSymbol*>;

std::vector<QVAsmNamedSymbol> qv_ordered_symbols(const QVAsmResult& result);
