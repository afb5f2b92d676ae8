#pragma once
// RAM variables: constants that stand for an address in work RAM, cartridge RAM
// or HRAM, declared with the bank they live in and checked against it. Their
// statement holds the address first (the constant's value), then the bank when
// the area has banks, then the size when one was given.

#include <optional>
#include <string_view>

#include "asm/program.h"

// The area that a declaration word ("wram", "sram", "hram") names.
std::optional<QVAsmArea> qv_ram_area(std::string_view lower_word);
bool qv_ram_area_banked(QVAsmArea area);

// The bank and size operands of a RAM variable; nullptr where it has none.
const QVExpr* qv_ram_bank_expr(const QVStatement& statement);
const QVExpr* qv_ram_size_expr(const QVStatement& statement);

// Final pass: checks the bank, address and size of the RAM variable that
// `statement` declares and records its bank and size in its symbol.
void qv_check_ram_variable(QVProgram& program, size_t statement);
