/*
 * Builds the text of messages and addresses. Both message formats pass the finished line through
 * the escaping, so file names and row text are covered along with the message.
 */
#include "diagnostics.h"

#include <cstdio>

namespace {

// "FILE:LINE", or "FILE" for the file as a whole.
std::string location_text(const QVSourceLocation& where) {
  return where.line == 0 ? where.file : where.file + ":" + std::to_string(where.line);
}

}  // namespace

std::string qv_recompile_format(const QVRecompileDiagnostic& diagnostic) {
  return qv_escape_control_bytes(location_text(diagnostic.where) + ": error: " + diagnostic.message);
}

std::string qv_set_aside_format(const QVSetAsideRow& row) {
  return qv_escape_control_bytes(location_text(row.where) + ": set aside: " + row.row + ": " + row.reason);
}

std::string qv_escape_control_bytes(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    // Where char is signed, bytes from 80 up would compare as negative and be escaped; as unsigned
    // they pass through, which keeps UTF-8 text readable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      escaped += c;
      continue;
    }
    // Newlines and tabs are escaped too, so a message stays on one line.
    char code[8];
    std::snprintf(code, sizeof(code), "\\x%02X", byte);
    escaped += code;
  }
  return escaped;
}

std::string qv_format_cartridge_address(uint16_t bank, uint16_t address) {
  char text[16];
  // Two digits are a minimum: bank 5 gives "05", bank 123 hexadecimal gives "123".
  std::snprintf(text, sizeof(text), "%02X:%04X", bank, address);
  return text;
}

std::string qv_format_bank(uint16_t bank) {
  char text[8];
  std::snprintf(text, sizeof(text), "%02X", bank);
  return text;
}

std::string qv_format_address(uint16_t address) {
  char text[8];
  std::snprintf(text, sizeof(text), "%04X", address);
  return text;
}
