/*
 * Goes through the statements once with a cursor of bank and address, storing each statement's
 * bank, address and length and giving labels their values. The operands of bank, org, ds and align
 * are needed at once because they move everything after them, so they cannot depend on a label
 * further down. The final pass encodes against these stored results, so the lengths counted here
 * must match the bytes it produces.
 */
#include "asm/layout.h"

#include "asm/encoding.h"
#include "asm/eval.h"
#include "asm/hex.h"

namespace {

// The location is an address within the bank's window, not an image offset. It equals the window's
// end when the bank is exactly full.
struct Cursor {
  int bank = 0;
  int64_t location = 0;
  bool overflow_reported = false;  // once per run past a window's end
};

// A value the layout needs now: only what is defined above may be used.
std::optional<int64_t> value_now(QVProgram& program, size_t statement, const Cursor& cursor, size_t arg) {
  return qv_value_of(program, statement, program.statements[statement].args[arg], cursor.location, false);
}

std::string window_text(int bank) {
  const int64_t start = qv_window_start(bank);
  return "bank " + std::to_string(bank) + " (" + qv_hex(start, 4) + "-" +
         qv_hex(start + QV_ASM_BANK_SIZE - 1, 4) + ")";
}

void select_bank(QVProgram& program, size_t statement, Cursor& cursor) {
  const std::optional<int64_t> bank = value_now(program, statement, cursor, 0);
  if (!bank || !qv_check_range(program, statement, *bank, 0, QV_ASM_MAX_BANK, "bank number")) return;
  // Selecting a bank starts at its window's beginning, even if the bank was used before. A
  // rejected number leaves the cursor as it was.
  cursor = {static_cast<int>(*bank), qv_window_start(static_cast<int>(*bank)), false};
}

void set_origin(QVProgram& program, size_t statement, Cursor& cursor) {
  const std::optional<int64_t> origin = value_now(program, statement, cursor, 0);
  if (!origin) return;
  const int64_t start = qv_window_start(cursor.bank);
  if (*origin < start || *origin >= start + QV_ASM_BANK_SIZE) {
    return qv_report(program, statement,
                     "org " + qv_hex(*origin, 4) + " is outside " + window_text(cursor.bank));
  }
  cursor.location = *origin;
  // A new origin starts a new run, so another overflow deserves its own report.
  cursor.overflow_reported = false;
}

void place_symbol(QVProgram& program, size_t statement, const std::string& name, const Cursor& cursor) {
  const auto it = program.symbols.find(name);
  if (it == program.symbols.end() || it->second.statement != statement) return;  // a duplicate
  QVSymbol& symbol = it->second;
  if (!symbol.is_label) {
    // Set before evaluating, so '@' in the definition has a value. A failure is ignored here
    // because the final pass evaluates the constant again.
    symbol.at = cursor.location;
    // Evaluated where defined when possible, so long chains resolve one step at a time.
    qv_constant_value(program, name, false);
    return;
  }
  symbol.state = QVSymbolState::done;
  symbol.value = cursor.location;
  symbol.bank = cursor.bank;
}

int64_t length_of(QVProgram& program, size_t statement, const Cursor& cursor) {
  const QVStatement& s = program.statements[statement];
  switch (s.kind) {
    case QVStatementKind::instruction:
      // The form alone fixes the length, so instruction operands may refer to labels not placed
      // yet.
      return s.encoding->length;
    case QVStatementKind::db:
      return static_cast<int64_t>(s.args.size());
    case QVStatementKind::dw:
      return 2 * static_cast<int64_t>(s.args.size());
    case QVStatementKind::incbin:
      return static_cast<int64_t>(s.data.size());
    case QVStatementKind::ds: {
      const std::optional<int64_t> count = value_now(program, statement, cursor, 0);
      // A failed count takes no space, so the pass can continue and find further errors.
      if (!count || !qv_check_range(program, statement, *count, 0, QV_ASM_BANK_SIZE, "ds count")) return 0;
      return *count;
    }
    case QVStatementKind::align: {
      const std::optional<int64_t> step = value_now(program, statement, cursor, 0);
      if (!step || !qv_check_range(program, statement, *step, 1, QV_ASM_BANK_SIZE, "alignment")) return 0;
      // With step 16 at $0103 the remainder is 3 and the padding 13, reaching $0110. At $0110 the
      // inner result is 16, and the outer remainder turns it into 0 instead of a full step.
      return (*step - cursor.location % *step) % *step;
    }
    default:
      return 0;
  }
}

void advance(QVProgram& program, size_t statement, Cursor& cursor, int64_t length) {
  const int64_t end = qv_window_start(cursor.bank) + QV_ASM_BANK_SIZE;
  // Output may end exactly at the window's end. The next statement with a length above 0 then
  // overflows.
  if (cursor.location + length <= end) {
    cursor.location += length;
    return;
  }
  program.statements[statement].out_of_window = true;
  if (!cursor.overflow_reported) {
    qv_report(program, statement, "output past the end of " + window_text(cursor.bank));
  }
  cursor.overflow_reported = true;
  // Staying at the end makes later output in the same run overflow too, without another report,
  // until a bank or org moves the cursor.
  cursor.location = end;
}

}  // namespace

// Bank 0 has its own window at address 0, and all other banks share the one after it.
int64_t qv_window_start(int bank) { return bank == 0 ? 0 : QV_ASM_BANK_SIZE; }

int64_t qv_image_offset(int bank, int64_t address) {
  // Banks lie one after another in the image: bank 3 at its window's start gives 3 *
  // QV_ASM_BANK_SIZE.
  return bank == 0 ? address : bank * QV_ASM_BANK_SIZE + address - QV_ASM_BANK_SIZE;
}

void qv_layout(QVProgram& program) {
  Cursor cursor;
  for (size_t i = 0; i < program.statements.size(); ++i) {
    const QVStatementKind kind = program.statements[i].kind;
    if (kind == QVStatementKind::bank) select_bank(program, i, cursor);
    if (kind == QVStatementKind::org) set_origin(program, i, cursor);
    // A label on a bank or org line names the new location.
    if (!program.statements[i].label.empty()) place_symbol(program, i, program.statements[i].label, cursor);
    if (kind == QVStatementKind::constant) place_symbol(program, i, program.statements[i].name, cursor);
    const int64_t length = length_of(program, i, cursor);
    QVStatement& s = program.statements[i];
    s.bank = cursor.bank;
    // Stored before advancing, so the address is the statement's first byte, the same value its
    // label received.
    s.address = cursor.location;
    s.length = length;
    advance(program, i, cursor, length);
  }
}
