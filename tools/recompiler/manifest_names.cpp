/*
 * Builds the names that translated functions get in the generated C++ and tests whether a text can
 * serve as such a name. A func region takes its name from qv_entry_name, so a func and an entry at
 * one address share one name, with the fixed bank-00 names taking precedence. Nothing is stored: a
 * name follows from kind, bank and address alone.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "manifest.h"

namespace {

// Words such as final and override are absent because C++ allows them as identifiers.
constexpr std::string_view kKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr", "constinit",
    "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete", "do", "double",
    "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return", "short",
    "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual",
    "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};

// Hex digits are lower case and the bank has at least two: bank 1F, address 4000 gives
// func_1f_4000, and bank 0, address 0150 gives func_0150. parse_extend in the manifest reader
// takes this form apart again.
std::string address_name(const char* prefix, uint16_t bank, uint16_t address) {
  char text[32];
  if (bank == 0) {
    std::snprintf(text, sizeof(text), "%s_%04x", prefix, address);
  } else {
    std::snprintf(text, sizeof(text), "%s_%02x_%04x", prefix, bank, address);
  }
  return text;
}

// The bank-00 vectors and the cartridge entry have names of their own.
const char* fixed_name(uint16_t address) {
  // Looks at the address alone, so the caller must make sure that the bank is 0. nullptr means
  // that the address has no fixed name.
  switch (address) {
    case 0x0000: return "rst_00";
    case 0x0008: return "rst_08";
    case 0x0010: return "rst_10";
    case 0x0018: return "rst_18";
    case 0x0020: return "rst_20";
    case 0x0028: return "rst_28";
    case 0x0030: return "rst_30";
    case 0x0038: return "rst_38";
    case 0x0040: return "int_vblank";
    case 0x0048: return "int_lcd_stat";
    case 0x0050: return "int_timer";
    case 0x0058: return "int_serial";
    case 0x0060: return "int_joypad";
    case 0x0100: return "qv_main";
    default: return nullptr;
  }
}

}  // namespace

std::string qv_entry_name(uint16_t bank, uint16_t address) {
  if (bank == 0) {
    if (const char* name = fixed_name(address)) return name;
  }
  return address_name("func", bank, address);
}

std::string qv_region_name(QVRegionKind kind, uint16_t bank, uint16_t address) {
  // At 00:0040 a func is int_vblank, while a body is body_0040.
  if (kind == QVRegionKind::func) return qv_entry_name(bank, address);
  return address_name("body", bank, address);
}

bool qv_is_identifier(const std::string& text) {
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text) {
    // The cast matters: isalnum is undefined for a negative char.
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return std::find(std::begin(kKeywords), std::end(kKeywords), text) == std::end(kKeywords);
}
