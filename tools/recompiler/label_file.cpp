#include "label_file.h"

#include <charconv>
#include <sstream>

#include "input_file.h"

namespace {

// A hexadecimal number of at least `digits` digits, as the listing writes it.
bool parse_hex(const std::string& text, size_t digits, uint16_t* value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *value, 16);
  return text.size() >= digits && error == std::errc() && stop == end;
}

// One line of the listing; an error's text, or "" for a label or another area's line.
std::string read_label_line(const std::string& line, std::map<QVCodeKey, std::string>* labels) {
  std::istringstream words(line);
  std::string area, bank_text, address_text, name;
  words >> area >> bank_text >> address_text >> name;
  if (area != "rom") return {};
  uint16_t bank = 0;
  uint16_t address = 0;
  if (!parse_hex(bank_text, 2, &bank) || !parse_hex(address_text, 4, &address) || name.empty()) {
    return "\"" + line + "\" is no label line (rom BB AAAA NAME)";
  }
  std::string& text = (*labels)[qv_code_key(bank, address)];
  text += (text.empty() ? "" : ", ") + name;
  return {};
}

}  // namespace

void qv_read_label_file(const std::string& path, std::map<QVCodeKey, std::string>* labels,
                        QVDiagnostics* diagnostics) {
  qv_read_input_lines(path, "labels", diagnostics, [&](const std::string& line) { return read_label_line(line, labels); });
}
