#pragma once
// SM83 assembler: turns source text into a cartridge image. Tests build their
// fixtures with it and the stand-in cartridge is written for it.
//
// One statement per line, ';' starts a comment. Mnemonics, registers and
// directives ignore case; symbols do not.
//   label:  .local:  NAME equ EXPR  NAME = EXPR
//   bank N   org ADDR   db 1, "text\n"   dw WORD   ds COUNT [, FILL]
//   align N [, FILL]   include "FILE"   incbin "FILE"   size BYTES   fill BYTE
//   NAME wram BANK, ADDR [, SIZE]   NAME sram BANK, ADDR [, SIZE]   NAME hram ADDR [, SIZE]
//   NAME macro [PARAM, ...] ... endm, then NAME [ARG, ...]
// Bank 0 is 0000-3FFF, bank N >= 1 is 4000-7FFF at image offset N * 0x4000.
// ds and align without FILL only reserve space, which keeps the image's fill.
// Memory operands: (x) or [x]; also (hli)/(hld), ldi/ldd, ldh (c), jp (hl),
// ALU operations with or without "a,", ld hl,sp+e / sp-e.
// Expressions: C operators and precedence; 12 $0C 0x0C %1100 0b1100 'c';
// @ (this statement's address), high(x), low(x), bank(label).
// wram, sram and hram declare RAM variables: NAME stands for ADDR, checked to lie
// in work RAM bank BANK (0: C000-CFFF, 1-7: D000-DFFF), cartridge RAM bank BANK
// (0-15: A000-BFFF) or HRAM (FF80-FFFE), together with SIZE bytes when given.
// bank(x) takes a label or a banked RAM variable, or a constant that names one
// (an alias: "other equ x").
// A macro's use stands for its body, each parameter word replaced by the text of
// its argument; errors in it are reported at the use.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct QVAsmOptions {
  std::vector<std::string> include_dirs;  // searched after the including file's directory
};

struct QVAsmDiagnostic {
  std::string file;
  uint32_t line = 0;  // 0: the file as a whole
  std::string message;
};

enum class QVAsmArea : uint8_t { constant, rom, wram, sram, hram };

struct QVAsmSymbol {
  int64_t value = 0;
  int bank = -1;  // ROM bank of a label, RAM bank of a banked RAM variable; else -1
  QVAsmArea area = QVAsmArea::constant;  // an alias takes the area and bank of what it names
  int64_t size = 0;                      // RAM variables: bytes, 0 when not given
  std::string alias_of;                  // an alias: the label or RAM variable it names
  // A RAM variable declared at an address written with another's name
  // ("h_boss_room_left hram h_obj_work + 2, 1"): that one, whose bytes it
  // views under a name of its own.
  std::string view_of;
};

// A RAM variable that an instruction's operand names ("ldh a, (h_boss_room_left)"),
// with where the instruction lies.
struct QVAsmOperandName {
  int bank = 0;
  int64_t address = 0;
  std::string name;  // the RAM variable or its alias, as the source writes it
};

struct QVAsmResult {
  std::vector<uint8_t> image;  // empty whenever there are diagnostics
  std::vector<QVAsmDiagnostic> diagnostics;
  std::map<std::string, QVAsmSymbol> symbols;  // labels and constants by full name
  std::vector<QVAsmOperandName> operand_names;  // by bank, address and name
};

QVAsmResult qv_assemble_file(const std::string& path, const QVAsmOptions& options);
// `name` stands for the file in diagnostics; includes are looked up next to it.
QVAsmResult qv_assemble_text(const std::string& text, const std::string& name, const QVAsmOptions& options);

// "FILE:LINE: error: TEXT"
std::string qv_asm_format(const QVAsmDiagnostic& diagnostic);

// Every symbol, one line each ordered by area, bank, address and name:
// "rom 01 4000 name", "wram 01 D510 name 2" (a size, when given), "hram -- FFA4 name",
// "wram 01 D510 other = name" (an alias), "hram -- FF97 view 1 in slot" (a view),
// "equ -- 002A name" (a constant's value); then, by bank and address, a line for
// each RAM variable that an instruction's operand names: "operand 01 4000 name".
std::string qv_asm_symbol_listing(const QVAsmResult& result);

// The labels and RAM variables as a C++ header of constants in namespace
// `cartridge` (constants of the source stay out): `Label` {bank, address} and
// `RamVariable` {bank, address, size}, both standing for their address; an
// alias is a reference to what it names, a local label a member of its
// routine's label. False, with the reason, for a name that has no C++ form.
bool qv_asm_symbol_header(const QVAsmResult& result, std::string* header, std::string* error);
