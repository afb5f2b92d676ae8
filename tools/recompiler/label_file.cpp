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

bool is_ram_area(const std::string& area) { return area == "wram" || area == "sram" || area == "hram"; }

// RAM whose names hold whatever bank is mapped: high RAM, work RAM's fixed bank
// and its first switchable one (the only one of the monochrome model). Names in
// other work RAM banks and in cartridge RAM would guess at the bank: they stand
// only where an instruction's source writes them.
bool names_fixed_ram(const std::string& area, const std::string& bank) {
  return area == "hram" || (area == "wram" && (bank == "00" || bank == "01"));
}

// A decimal count, as the listing writes a size.
bool parse_count(const std::string& text, uint16_t* value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, *value);
  return error == std::errc() && stop == end;
}

// The words of a line after those already read.
std::vector<std::string> rest_of(std::istringstream& words) {
  std::vector<std::string> rest;
  for (std::string word; words >> word;) rest.push_back(word);
  return rest;
}

// The RAM lines' variables by name, with the operand lines that name them, and
// from both the names of fixed RAM (QVRamNames).
struct RamNames {
  using Variable = QVRamNames::Variable;
  QVRamNames* names;
  std::map<std::string, Variable> by_name;
  std::vector<Variable> declared;  // in fixed RAM, neither alias nor view, in the listing's order

  // "AREA BB AAAA NAME [SIZE] [in SLOT]", or "AREA BB AAAA NAME = OTHER" for an
  // alias, which spans the bytes of what it names.
  std::string read(const std::string& area, const std::string& bank, std::istringstream& words,
                   const std::string& line) {
    std::string address_text, name;
    words >> address_text >> name;
    const std::vector<std::string> rest = rest_of(words);
    Variable variable{name, 0, 1};  // a line without a size names one byte
    const bool alias = rest.size() == 2 && rest[0] == "=";
    const bool sized = !rest.empty() && !alias && rest[0] != "in";
    const size_t view_at = sized ? 1 : 0;
    const bool view = rest.size() == view_at + 2 && rest[view_at] == "in";
    if (!parse_hex(address_text, 4, &variable.first) || name.empty() ||
        (sized && !parse_count(rest[0], &variable.size)) || !(alias || view || rest.size() == view_at)) {
      return "\"" + line + "\" is no RAM line (AREA BB AAAA NAME [SIZE] [in SLOT], or NAME = OTHER)";
    }
    if (alias) {
      const auto target = by_name.find(rest[1]);
      if (target != by_name.end()) variable.size = target->second.size;
    } else if (!view && names_fixed_ram(area, bank)) {
      declared.push_back(variable);
    }
    by_name[name] = variable;
    return {};
  }

  // "operand BB AAAA NAME": the instruction at BB:AAAA names NAME, a variable
  // listed before it, in its operand.
  std::string read_operand(std::istringstream& words, const std::string& line) {
    std::string bank_text, address_text, name;
    words >> bank_text >> address_text >> name;
    uint16_t bank = 0;
    uint16_t address = 0;
    const auto variable = by_name.find(name);
    if (!parse_hex(bank_text, 2, &bank) || !parse_hex(address_text, 4, &address) || variable == by_name.end() ||
        !rest_of(words).empty()) {
      return "\"" + line + "\" is no operand line (operand BB AAAA NAME, of a RAM variable listed before it)";
    }
    names->operands[qv_code_key(bank, address)].push_back(variable->second);
    return {};
  }

  // Each declared variable at its first byte (the first listed where several
  // start together), and its other bytes as NAME+N where none starts, after
  // the innermost variable that holds them.
  void name_fixed_ram() {
    std::map<uint16_t, const Variable*> inner;
    for (const Variable& variable : declared) {
      names->at.emplace(variable.first, variable.name);
      for (uint32_t offset = 1; offset < variable.size && variable.first + offset <= 0xFFFF; ++offset) {
        const Variable*& holder = inner[static_cast<uint16_t>(variable.first + offset)];
        if (holder == nullptr || holder->first < variable.first) holder = &variable;
      }
    }
    for (const auto& [address, holder] : inner) {
      names->at.emplace(address, holder->name + "+" + std::to_string(address - holder->first));
    }
  }
};

// One line of the listing; an error's text, or "" for a name or a constant's line.
std::string read_line(const std::string& line, std::map<QVCodeKey, std::string>* labels, RamNames* ram) {
  std::istringstream words(line);
  std::string area;
  words >> area;
  if (area == "operand") return ram->read_operand(words, line);
  std::string bank_text;
  words >> bank_text;
  if (is_ram_area(area)) return ram->read(area, bank_text, words, line);
  if (area != "rom") return {};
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

void qv_read_label_file(const std::string& path, std::map<QVCodeKey, std::string>* labels, QVRamNames* ram_names,
                        QVDiagnostics* diagnostics) {
  RamNames ram{ram_names, {}, {}};
  qv_read_input_lines(path, "labels", diagnostics,
                      [&](const std::string& line) { return read_line(line, labels, &ram); });
  ram.name_fixed_ram();
}
