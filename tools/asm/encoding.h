#pragma once
// Instruction forms taken from the shared instruction table, keyed by the
// mnemonic and its operand patterns: "ld a,(imm)", "bit imm,b", "ld hl,sp+imm".
// Every immediate placeholder becomes "imm"; registers, conditions and
// register memory operands stay as written ("(hl+)", "nz").

#include <cstdint>
#include <string>
#include <vector>

#include "cpu/instruction_table.h"

struct QVChoice {
  int64_t value;
  uint8_t opcode;
};

struct QVEncoding {
  std::string mnemonic;  // lower case
  bool cb = false;
  uint8_t opcode = 0;
  uint8_t length = 1;
  QVOperandKind operand = QVOperandKind::none;
  bool relative = false;          // JR: the operand is the target address
  std::vector<QVChoice> choices;  // RST vectors and bit numbers select the opcode
  std::string allowed;            // the choices as the table writes them, for messages
};

const QVEncoding* qv_find_encoding(const std::string& key);
bool qv_is_mnemonic(const std::string& lower);
bool qv_is_register_word(const std::string& lower);  // register or condition name
