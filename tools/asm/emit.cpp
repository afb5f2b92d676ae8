/*
 * Runs on a program that layout has already placed, first evaluating every constant, then turning
 * the statements in order into bytes at the bank and address stored in each. One scratch buffer is
 * reused for all of them, and each non-empty result becomes one image write. The size and fill
 * statements change only the image's settings. A statement that fails has its error reported and
 * writes nothing, but the loop goes on, so one run can show many errors.
 */
#include "asm/emit.h"

#include "asm/encode.h"
#include "asm/eval.h"
#include "asm/layout.h"
#include "asm/ram_area.h"

namespace {

// '@' is the start address of the statement, so it has the same value for every operand of a long
// db or dw.
std::optional<int64_t> final_value(QVProgram& program, size_t statement, size_t arg) {
  const QVStatement& s = program.statements[statement];
  return qv_value_of(program, statement, s.args[arg], s.address, true);
}

// db and dw: every operand as a little-endian unit of `width` bytes.
bool emit_values(QVProgram& program, size_t statement, int width, std::vector<uint8_t>& out) {
  bool ok = true;
  // A bad operand does not stop the loop, so each one gets its own report. The false result then
  // makes qv_emit drop the whole statement.
  for (size_t arg = 0; arg < program.statements[statement].args.size(); ++arg) {
    const std::optional<int64_t> value = final_value(program, statement, arg);
    const bool fits =
        value && (width == 1 ? qv_check_range(program, statement, *value, -128, 255, "byte value")
                             : qv_check_range(program, statement, *value, -32768, 65535, "word value"));
    ok = ok && fits;
    if (!fits) continue;
    // The cast keeps the low 8 bits, so -1 and 255 both give $FF. As a word, $1234 gives $34, then
    // $12.
    out.push_back(static_cast<uint8_t>(*value));
    if (width == 2) out.push_back(static_cast<uint8_t>(*value >> 8));
  }
  return ok;
}

std::optional<uint8_t> fill_byte(QVProgram& program, size_t statement, size_t arg) {
  const std::optional<int64_t> value = final_value(program, statement, arg);
  if (!value || !qv_check_range(program, statement, *value, -128, 255, "fill byte")) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

// ds and align: without a fill byte the space is only reserved.
bool emit_space(QVProgram& program, size_t statement, std::vector<uint8_t>& out) {
  const QVStatement& s = program.statements[statement];
  // With no write recorded, the space takes the image's fill byte, and another statement may put
  // output there without counting as an overlap.
  if (s.args.size() < 2) return true;
  const std::optional<uint8_t> fill = fill_byte(program, statement, 1);
  // Uses the length layout computed, so the fill covers exactly the addresses that were skipped.
  // If layout rejected the count, the length is 0 and nothing is written.
  if (fill) out.assign(static_cast<size_t>(s.length), *fill);
  return fill.has_value();
}

// size and fill may each be given once.
bool first_setting(QVProgram& program, size_t statement, std::optional<size_t>& setter, const char* what) {
  if (setter) {
    qv_report(program, statement, std::string(what) + " already set at " + qv_where(program, *setter));
    return false;
  }
  setter = statement;
  return true;
}

void set_size(QVProgram& program, size_t statement, QVImage& image) {
  if (!first_setting(program, statement, image.size_statement, "image size")) return;
  const std::optional<int64_t> size = final_value(program, statement, 0);
  if (!size || !qv_check_range(program, statement, *size, 1, QV_ASM_MAX_IMAGE, "image size")) {
    // A rejected size must not count as set, or image_size would use image.size without a valid
    // value behind it.
    image.size_statement.reset();
    return;
  }
  image.size = *size;
}

void set_fill(QVProgram& program, size_t statement, QVImage& image) {
  if (!first_setting(program, statement, image.fill_statement, "fill byte")) return;
  if (const std::optional<uint8_t> fill = fill_byte(program, statement, 0)) image.fill = *fill;
}

bool emit_statement(QVProgram& program, size_t statement, QVImage& image, std::vector<uint8_t>& out) {
  const QVStatement& s = program.statements[statement];
  switch (s.kind) {
    case QVStatementKind::instruction:
      return qv_encode_instruction(program, statement, out);
    case QVStatementKind::db:
      return emit_values(program, statement, 1, out);
    case QVStatementKind::dw:
      return emit_values(program, statement, 2, out);
    case QVStatementKind::ds:
    case QVStatementKind::align:
      return emit_space(program, statement, out);
    case QVStatementKind::incbin:
      out = s.data;
      return true;
    case QVStatementKind::size:
      set_size(program, statement, image);
      return true;
    case QVStatementKind::fill:
      set_fill(program, statement, image);
      return true;
    // bank and org took effect in layout, and constants are dealt with by evaluate_constants, so
    // none of them leaves bytes here.
    default:
      return true;
  }
}

// Reports each failing constant and misplaced RAM variable at its definition, used or not.
void evaluate_constants(QVProgram& program) {
  for (size_t i = 0; i < program.statements.size(); ++i) {
    const QVStatement& s = program.statements[i];
    // A duplicate definition has the same name but is not the statement its symbol points to. It
    // is skipped so that the first comparison decides which statement speaks for the name.
    if (s.kind != QVStatementKind::constant || program.symbols.at(s.name).statement != i) continue;
    qv_constant_value(program, s.name, true);
    if (s.area != QVAsmArea::constant) qv_check_ram_variable(program, i);
  }
}

}  // namespace

void qv_emit(QVProgram& program, QVImage& image) {
  evaluate_constants(program);
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < program.statements.size(); ++i) {
    const QVStatement& s = program.statements[i];
    // These bytes would run beyond their bank's window and into the next bank's part of the image.
    // Layout has already reported the run they belong to.
    if (s.out_of_window) continue;
    bytes.clear();
    if (emit_statement(program, i, image, bytes) && !bytes.empty()) {
      qv_image_write(image, i, qv_image_offset(s.bank, s.address), bytes);
    }
  }
}
