/*
 * Turns the symbols of an assembly into the text of a C++ header. sort_symbols splits them into
 * globals and local labels grouped by routine; then each routine with locals gets a struct type,
 * and each global gets a constant that may use such a type. The first fault is kept in
 * Sorted::error while the work goes on, and it decides at the end whether the caller receives the
 * header or the error. Declarations follow the order of qv_ordered_symbols, which matters because
 * an alias refers to a constant declared before it.
 */
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "asm/assembler.h"
#include "asm/symbol_order.h"

namespace {

// Opens namespace cartridge, which qv_asm_symbol_header closes after the last declaration.
constexpr const char* kPreamble = R"(// The labels and RAM variables of a cartridge's source, written by qv_asm: each
// name stands for its address. Generated; change the source instead.
#pragma once

#include <cstdint>

namespace cartridge {

// A label: an address in ROM bank `bank` (bank 0: 0000-3FFF).
struct Label {
  int bank;
  uint16_t address;
  constexpr operator uint16_t() const { return address; }
};

// A RAM variable: an address in work RAM or cartridge RAM bank `bank` (-1 in
// HRAM) and the `size` bytes from it (0 where the source gives none).
struct RamVariable {
  int bank;
  uint16_t address;
  int size;
  constexpr operator uint16_t() const { return address; }
};

// A routine's local labels are members of its label: the source's "main.loop"
// is main.loop. A name that C++ or this header reserves takes a trailing "_".
)";

// C++ keywords and alternative tokens, and the names that the preamble gives.
const std::set<std::string_view> kReserved = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    "Label", "RamVariable", "routine", "bank", "address", "size"};

// Used for declarations and references alike, so both sides agree: "size" becomes "size_"
// everywhere.
std::string cxx_name(std::string_view name) {
  return kReserved.count(name) ? std::string(name) + "_" : std::string(name);
}

// "main.loop" as C++ writes it.
std::string cxx_reference(const std::string& name) {
  // Each part is escaped by itself, so "main.size" becomes main.size_ and "for.loop" becomes
  // for_.loop.
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return cxx_name(name);
  return cxx_name(std::string_view(name).substr(0, dot)) + "." + cxx_name(std::string_view(name).substr(dot + 1));
}

// Pads to at least `digits`: 0x150 with 4 gives "0x0150". The buffer has room for all 16 digits of
// a 64-bit value.
std::string hex(int64_t value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
  return text;
}

std::string label_value(const QVAsmSymbol& symbol) {
  return '{' + hex(symbol.bank, 2) + ", " + hex(symbol.value, 4) + "}";
}

// The bank is decimal because HRAM's is -1, which hex() would write as sixteen F digits.
std::string ram_value(const QVAsmSymbol& symbol) {
  return '{' + std::to_string(symbol.bank) + ", " + hex(symbol.value, 4) + ", " + std::to_string(symbol.size) + "}";
}

// `symbol` points into the QVAsmResult, which must outlive the sorted lists.
struct Local {
  std::string name;
  const QVAsmSymbol* symbol;
};

// The symbols that the header names, sorted out: labels with their locals,
// RAM variables, aliases.
struct Sorted {
  std::vector<QVAsmNamedSymbol> globals;
  std::map<std::string, std::vector<Local>> locals;  // by routine
  std::string error;
};

// Files a local label "routine.name" under its routine; false when the name
// has no such form.
bool file_local(const std::string& name, const QVAsmSymbol& symbol, const QVAsmResult& result, Sorted& sorted) {
  // Expects a name with a dot. The part before it must be a ROM label and no alias, since only
  // such a label gets a struct to hold members; a second dot is refused.
  const size_t dot = name.find('.');
  const std::string routine = name.substr(0, dot);
  const std::string local = name.substr(dot + 1);
  const auto owner = result.symbols.find(routine);
  if (local.find('.') != std::string::npos || owner == result.symbols.end() ||
      owner->second.area != QVAsmArea::rom || !owner->second.alias_of.empty()) {
    return false;
  }
  sorted.locals[routine].push_back({local, &symbol});
  return true;
}

// A routine's own name for a RAM variable ("routine.list equ w_list") stays
// out: the variable is there under its own name.
Sorted sort_symbols(const QVAsmResult& result) {
  Sorted sorted;
  for (const QVAsmNamedSymbol& entry : qv_ordered_symbols(result)) {
    const auto& [name, symbol] = entry;
    if (symbol->area == QVAsmArea::constant) continue;
    // In the second branch file_local runs before the error is tested, so local labels are still
    // filed after a first fault. The test then keeps a later fault from replacing the first.
    if (name->find('.') == std::string::npos) {
      sorted.globals.push_back(entry);
    } else if (symbol->area == QVAsmArea::rom && !file_local(*name, *symbol, result, sorted) &&
               sorted.error.empty()) {
      sorted.error = "'" + *name + "' cannot be written as a C++ name";
    }
  }
  return sorted;
}

// Writes the type of a routine with locals, such as "struct main : Label" with a member "Label
// loop{0x00, 0x0153};". The set catches locals that differ in the source but not once escaped:
// "size" and "size_" would both be the member size_.
std::string routine_type(const std::string& routine, const std::vector<Local>& locals, std::string& error) {
  std::string text = "struct " + cxx_name(routine) + " : Label {\n";
  std::set<std::string> members;
  for (const Local& local : locals) {
    const std::string member = cxx_name(local.name);
    if (!members.insert(member).second && error.empty()) {
      error = "'" + routine + "." + local.name + "' and another local label are both written " + member;
    }
    text += "  Label " + member + label_value(*local.symbol) + ";\n";
  }
  return text + "};\n";
}

std::string declaration(const std::string& name, const QVAsmSymbol& symbol, bool has_locals) {
  const std::string written = cxx_name(name);
  if (!symbol.alias_of.empty()) {
    // A reference, not a copy, so that an alias of a routine also offers the routine's local
    // labels.
    return "inline constexpr const auto& " + written + " = " + cxx_reference(symbol.alias_of) + ";\n";
  }
  if (symbol.area != QVAsmArea::rom) return "inline constexpr RamVariable " + written + ram_value(symbol) + ";\n";
  // The inner braces of main{{0x00, 0x0150}} fill the Label base, and the members keep the values
  // in their type. "routine::" is needed because the constant has the same name as its type.
  if (has_locals) return "inline constexpr routine::" + written + " " + written + "{" + label_value(symbol) + "};\n";
  return "inline constexpr Label " + written + label_value(symbol) + ";\n";
}

}  // namespace

bool qv_asm_symbol_header(const QVAsmResult& result, std::string* header, std::string* error) {
  Sorted sorted = sort_symbols(result);
  std::string text = kPreamble;
  text += "namespace routine {\n";
  // Types come first, as the constants below need them complete.
  for (const auto& [routine, locals] : sorted.locals) text += routine_type(routine, locals, sorted.error);
  text += "}  // namespace routine\n\n";
  for (const auto& [name, symbol] : sorted.globals) {
    text += declaration(*name, *symbol, symbol->alias_of.empty() && sorted.locals.count(*name));
  }
  text += "\n}  // namespace cartridge\n";
  // Tested only now, because routine_type may add an error after sorting. `header` is left
  // untouched on failure, and `error` on success.
  if (!sorted.error.empty()) {
    *error = sorted.error;
    return false;
  }
  *header = text;
  return true;
}
