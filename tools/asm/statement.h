#pragma once
// One parsed source line, and where the layout pass placed it.

#include <cstdint>
#include <string>
#include <vector>

#include "asm/assembler.h"
#include "asm/expr.h"

struct QVEncoding;

enum class QVStatementKind : uint8_t {
  empty,
  instruction,
  constant,
  bank,
  org,
  db,
  dw,
  ds,
  align,
  include,
  incbin,
  size,
  fill
};

struct QVStatement {
  QVStatementKind kind = QVStatementKind::empty;
  uint32_t file = 0;  // index into QVProgram::files
  uint32_t line = 0;
  std::string label;  // full name of the label defined here
  std::string name;   // constant: full name; include and incbin: the file as written
  QVAsmArea area = QVAsmArea::constant;  // constant: the RAM area of a RAM variable
  const QVEncoding* encoding = nullptr;
  std::vector<QVExpr> args;   // operand values; a db string is one number per byte;
                              // a RAM variable's address, then its bank and size (ram_area.h)
  std::vector<uint8_t> data;  // incbin contents

  int bank = 0;
  int64_t address = 0;
  int64_t length = 0;          // bytes it occupies
  bool out_of_window = false;  // did not fit its bank: nothing is written
};
