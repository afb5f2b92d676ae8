#pragma once
// What the generated translation units hold: the entry functions of a bank,
// those that only forward to one region, and the function each dispatch row
// names. Read from the sources in QV_TRANSLATIONS_DIR.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

inline std::string generated_hex2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x", value);
  return text;
}

// The name of a generated function of a switchable bank: KIND ("func",
// "body") with the bank and the address ("func_34_57cd").
inline std::string generated_function_name(const char* kind, int bank, uint16_t address) {
  char name[16];
  std::snprintf(name, sizeof name, "%s_%02x_%04x", kind, bank, address);
  return name;
}

inline std::string generated_unit_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The addresses of the functions "QVTransfer func_BB_XXXX(QVContext* ctx)<tail>"
// in the units of `bank` (" {" for the definitions).
inline std::set<uint16_t> generated_functions_of_bank(int bank, const std::string& tail) {
  const std::string head = "QVTransfer func_" + generated_hex2(bank) + "_", signature = "(QVContext* ctx)";
  std::set<uint16_t> addresses;
  for (const auto& file : std::filesystem::directory_iterator(QV_TRANSLATIONS_DIR)) {
    if (file.path().filename().string().rfind("bank_" + generated_hex2(bank), 0) != 0) continue;
    const std::string unit = generated_unit_text(file.path());
    for (size_t at = unit.find(head); at != std::string::npos; at = unit.find(head, at + 1)) {
      const size_t digits = at + head.size();
      if (unit.compare(digits + 4, signature.size(), signature) != 0) continue;
      if (unit.compare(digits + 4 + signature.size(), tail.size(), tail) != 0) continue;
      const std::string address = unit.substr(digits, 4);
      if (address.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
      addresses.insert(uint16_t(std::stoi(address, nullptr, 16)));
    }
  }
  return addresses;
}

// The entry functions of `bank` that hand the context to the region `body`
// ("body_05_409b"): "QVTransfer func_05_XXXX(QVContext* ctx) { return body_05_409b(ctx); }".
inline std::set<uint16_t> forwarders_of_region(int bank, const std::string& body) {
  return generated_functions_of_bank(bank, " { return " + body + "(ctx); }");
}

// The rows of one page of the dispatch tables: by bank, the functions named
// and the row (1 + index, 0 none) of each of the page's 256 addresses.
struct DispatchPageRows {
  std::map<int, std::vector<std::string>> functions;
  std::map<int, std::vector<int>> rows;
};

// Parses the page's dispatch function in the generated unit of its 16 pages.
inline DispatchPageRows read_dispatch_page(int page) {
  const std::string unit =
      generated_unit_text(std::string(QV_TRANSLATIONS_DIR) + "/dispatch_" + generated_hex2(page & 0xF0) + ".cpp");
  DispatchPageRows result;
  const size_t start = unit.find("__dispatch_" + generated_hex2(page) + "(QVContext*");
  if (start == std::string::npos) return result;
  const std::string body = unit.substr(start, unit.find("\n}\n", start) - start);
  for (size_t at = body.find("QVTranslatedFunction bank_"); at != std::string::npos;
       at = body.find("QVTranslatedFunction bank_", at + 1)) {
    const int bank = std::stoi(body.substr(at + 26, 2), nullptr, 16);
    std::istringstream names(body.substr(body.find('{', at) + 1, body.find("};", at) - body.find('{', at) - 1));
    for (std::string name; names >> name;) {
      if (name.back() == ',') name.pop_back();
      result.functions[bank].push_back(name);
    }
  }
  for (const auto& [bank, names] : result.functions) {
    const size_t at = body.find("{bank_" + generated_hex2(bank) + ", {");
    if (at == std::string::npos) continue;
    std::istringstream numbers(body.substr(at + 12, body.find("}}", at) - at - 12));
    for (std::string number; std::getline(numbers, number, ',');) {
      if (number.find_first_of("0123456789") != std::string::npos) result.rows[bank].push_back(std::stoi(number));
    }
  }
  return result;
}

// The function that the dispatch tables name for (bank, address); "" for none.
inline std::string dispatched_function(int bank, int address) {
  static std::map<int, DispatchPageRows> pages;
  const int page = address >> 8;
  if (!pages.count(page)) pages[page] = read_dispatch_page(page);
  const DispatchPageRows& rows = pages[page];
  if (!rows.rows.count(bank) || rows.rows.at(bank).size() != 256) return "";
  const int row = rows.rows.at(bank)[address & 0xFF];
  return row == 0 ? "" : rows.functions.at(bank).at(row - 1);
}
