#include "label_file.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "input_file.h"

namespace {

// A hexadecimal number of at least `digits` digits, as the listing writes it.
bool parse_hex(const std::string& text, size_t digits, uint16_t* value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *value, 16);
  return text.size() >= digits && error == std::errc() && stop == end;
}

void add_name(std::string* names, const std::string& name) { *names += (names->empty() ? "" : ", ") + name; }

// RAM whose names hold whatever bank is mapped: high RAM, work RAM's fixed bank
// and its first switchable one (the only one of the monochrome model). Names in
// other work RAM banks and in cartridge RAM would guess at the bank.
bool names_fixed_ram(const std::string& area, const std::string& bank) {
  return area == "hram" || (area == "wram" && (bank == "00" || bank == "01"));
}

// A decimal count, as the listing writes a size.
bool parse_count(const std::string& text, uint16_t* value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *value);
  return error == std::errc() && stop == end;
}

// The RAM lines' names: each at its address, and the bytes of a sized one after
// its first as NAME+N where no name of their own stands.
struct RamNames {
  struct Sized {
    uint16_t first;
    std::string name;
    uint16_t size;
  };
  std::map<uint16_t, std::string>* names;
  std::vector<Sized> sized;

  std::string read(std::istringstream& words, const std::string& line) {
    std::string address_text, name, size_text;
    words >> address_text >> name >> size_text;
    uint16_t address = 0;
    uint16_t size = 1;  // a line without a size names one byte
    const bool sized_line = !size_text.empty() && size_text != "=";
    if (!parse_hex(address_text, 4, &address) || name.empty() || (sized_line && !parse_count(size_text, &size))) {
      return "\"" + line + "\" is no RAM line (AREA BB AAAA NAME SIZE, or NAME = OTHER)";
    }
    add_name(&(*names)[address], name);
    if (size > 1) sized.push_back({address, name, size});
    return {};
  }

  void name_inner_bytes() {
    std::map<uint16_t, std::string> inner;
    for (const Sized& s : sized) {
      for (uint32_t offset = 1; offset < s.size && s.first + offset <= 0xFFFF; ++offset) {
        const auto address = static_cast<uint16_t>(s.first + offset);
        if (names->count(address) == 0) inner.emplace(address, s.name + "+" + std::to_string(offset));
      }
    }
    names->merge(inner);
  }
};

// One line of the listing; an error's text, or "" for a name or another area's line.
std::string read_line(const std::string& line, std::map<QVCodeKey, std::string>* labels, RamNames* ram) {
  std::istringstream words(line);
  std::string area, bank_text;
  words >> area >> bank_text;
  if (area != "rom") return names_fixed_ram(area, bank_text) ? ram->read(words, line) : std::string();
  std::string address_text, name;
  words >> address_text >> name;
  uint16_t bank = 0;
  uint16_t address = 0;
  if (!parse_hex(bank_text, 2, &bank) || !parse_hex(address_text, 4, &address) || name.empty()) {
    return "\"" + line + "\" is no label line (rom BB AAAA NAME)";
  }
  add_name(&(*labels)[qv_code_key(bank, address)], name);
  return {};
}

}  // namespace

void qv_read_label_file(const std::string& path, std::map<QVCodeKey, std::string>* labels,
                        std::map<uint16_t, std::string>* ram_names, QVDiagnostics* diagnostics) {
  RamNames ram{ram_names, {}};
  qv_read_input_lines(path, "labels", diagnostics,
                      [&](const std::string& line) { return read_line(line, labels, &ram); });
  ram.name_inner_bytes();
}
