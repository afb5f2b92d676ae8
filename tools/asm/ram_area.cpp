/*
 * Answers which area a RAM variable lives in, and checks its declaration against that area's
 * address range. The kAreas table gives each area its word, title and highest bank; area_of looks
 * entries up, and window_of turns an area and bank into a range. qv_check_ram_variable settles
 * address, bank and size in that order, stopping at the first fault, and touches the symbol table
 * only when all of them hold.
 */
#include "asm/ram_area.h"

#include "asm/eval.h"
#include "asm/hex.h"

namespace {

struct Area {
  QVAsmArea area;
  std::string_view word;
  const char* title;
  int max_bank;  // -1: no banks
};

constexpr Area kAreas[] = {
    {QVAsmArea::wram, "wram", "work RAM", 7},
    {QVAsmArea::sram, "sram", "cartridge RAM", 15},
    {QVAsmArea::hram, "hram", "HRAM", -1},
};

// Falls back to the work RAM entry for an area outside the table, such as `constant`, so a caller
// that may hold a plain constant has to test for it first.
const Area& area_of(QVAsmArea area) {
  for (const Area& entry : kAreas) {
    if (entry.area == area) return entry;
  }
  return kAreas[0];
}

struct Window {
  int64_t first;
  int64_t last;
};

// Work RAM bank 0 is fixed at C000-CFFF; banks 1-7 share D000-DFFF.
Window window_of(QVAsmArea area, int64_t bank) {
  // `bank` matters for work RAM alone; HRAM comes here with -1.
  switch (area) {
    case QVAsmArea::wram:
      return bank == 0 ? Window{0xC000, 0xCFFF} : Window{0xD000, 0xDFFF};
    case QVAsmArea::sram:
      return {0xA000, 0xBFFF};
    default:
      return {0xFF80, 0xFFFE};
  }
}

std::string window_text(QVAsmArea area, int64_t bank) {
  const Window window = window_of(area, bank);
  const std::string bank_text = qv_ram_area_banked(area) ? " bank " + std::to_string(bank) : "";
  return area_of(area).title + bank_text + " (" + qv_hex(window.first, 4) + "-" + qv_hex(window.last, 4) + ")";
}

// '@' in the operand takes the place recorded for the constant itself. The symbol must exist
// already, since at() throws otherwise.
std::optional<int64_t> operand(QVProgram& program, size_t statement, const QVExpr* expr) {
  const QVStatement& s = program.statements[statement];
  return qv_value_of(program, statement, *expr, program.symbols.at(s.name).at, true);
}

}  // namespace

std::optional<QVAsmArea> qv_ram_area(std::string_view lower_word) {
  for (const Area& entry : kAreas) {
    if (entry.word == lower_word) return entry.area;
  }
  return std::nullopt;
}

bool qv_ram_area_banked(QVAsmArea area) { return area_of(area).max_bank >= 0; }

const QVExpr* qv_ram_bank_expr(const QVStatement& statement) {
  // Without the first test a plain constant would get work RAM's entry from area_of, count as
  // banked and have args[1] read.
  if (statement.area == QVAsmArea::constant || !qv_ram_area_banked(statement.area)) return nullptr;
  return &statement.args[1];
}

const QVExpr* qv_ram_size_expr(const QVStatement& statement) {
  if (statement.area == QVAsmArea::constant) return nullptr;
  // args[0] is the address, so the size sits at 2 behind a bank and at 1 in HRAM.
  const size_t index = qv_ram_area_banked(statement.area) ? 2 : 1;
  return statement.args.size() > index ? &statement.args[index] : nullptr;
}

void qv_check_ram_variable(QVProgram& program, size_t statement) {
  const QVStatement& s = program.statements[statement];
  const Area& area = area_of(s.area);
  const QVValue address = qv_constant_value(program, s.name, true);
  if (!address.ok) return;
  int64_t bank = -1;
  if (const QVExpr* bank_expr = qv_ram_bank_expr(s)) {
    const std::optional<int64_t> value = operand(program, statement, bank_expr);
    const std::string what = std::string(area.word) + " bank";
    if (!value || !qv_check_range(program, statement, *value, 0, area.max_bank, what.c_str())) return;
    bank = *value;
  }
  const Window window = window_of(s.area, bank);
  int64_t size = 0;
  if (const QVExpr* size_expr = qv_ram_size_expr(s)) {
    const std::optional<int64_t> value = operand(program, statement, size_expr);
    // The largest size is the whole window: D000-DFFF allows 1 to 4096 bytes.
    if (!value || !qv_check_range(program, statement, *value, 1, window.last - window.first + 1, "size")) return;
    size = *value;
  }
  if (address.value < window.first || address.value > window.last) {
    return qv_report(program, statement,
                     "address " + qv_hex(address.value, 4) + " is outside " + window_text(s.area, bank));
  }
  // Inclusive end: from DFFF one byte fits, while two give E000 and are reported. An omitted size
  // is 0 and cannot fail here.
  if (address.value + size - 1 > window.last) {
    return qv_report(program, statement,
                     std::to_string(size) + " bytes from " + qv_hex(address.value, 4) + " run past the end of " +
                         window_text(s.area, bank));
  }
  QVSymbol& symbol = program.symbols.at(s.name);
  symbol.bank = static_cast<int>(bank);
  symbol.size = size;
}
