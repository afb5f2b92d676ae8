// The routing of the generated dispatch tables for the player's control: the
// function that each listed cartridge address of a bank is dispatched to, read
// from the generated sources of the per-page dispatch functions.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The rows of one page: by bank, the functions named and the row (1 + index,
// 0 none) of each of the page's 256 addresses.
struct PageRows {
  std::map<int, std::vector<std::string>> functions;
  std::map<int, std::vector<int>> rows;
};

std::string hex2(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02x", value);
  return text;
}

// Parses the page's dispatch function in the generated unit of its 16 pages.
PageRows read_page(int page) {
  std::ifstream in(std::string(QV_TRANSLATIONS_DIR) + "/dispatch_" + hex2(page & 0xF0) + ".cpp");
  std::stringstream text;
  text << in.rdbuf();
  const std::string unit = text.str();
  PageRows result;
  const size_t start = unit.find("__dispatch_" + hex2(page) + "(QVContext*");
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
    const size_t at = body.find("{bank_" + hex2(bank) + ", {");
    if (at == std::string::npos) continue;
    std::istringstream numbers(body.substr(at + 12, body.find("}}", at) - at - 12));
    for (std::string number; std::getline(numbers, number, ',');) {
      if (number.find_first_of("0123456789") != std::string::npos) result.rows[bank].push_back(std::stoi(number));
    }
  }
  return result;
}

// The function that the dispatch tables name for (bank, address); "" for none.
std::string dispatched_function(int bank, int address) {
  static std::map<int, PageRows> pages;
  const int page = address >> 8;
  if (!pages.count(page)) pages[page] = read_page(page);
  const PageRows& rows = pages[page];
  if (!rows.rows.count(bank) || rows.rows.at(bank).size() != 256) return "";
  const int row = rows.rows.at(bank)[address & 0xFF];
  return row == 0 ? "" : rows.functions.at(bank).at(row - 1);
}

struct Routing {
  int bank;
  int first, last;  // the addresses, each dispatched to
  const char* function;
};

const Routing kRoutings[] = {
    // Movement and services of bank 05. The band change up: the routine's
    // entry and RET, and the addresses past its operand byte 4266.
    {0x05, 0x4264, 0x4264, "func_05_4264"},
    {0x05, 0x426B, 0x427C, "func_05_4266"},
    {0x05, 0x427F, 0x427F, "func_05_427f"},
    // The turn-and-step routines; their copy of the left step stays with the
    // state region.
    {0x05, 0x624A, 0x624A, "func_05_624a"},
    {0x05, 0x6A2E, 0x6A2E, "func_05_6a2e"},
    {0x05, 0x6A47, 0x6A47, "func_05_6a47"},
    {0x05, 0x6A48, 0x6A4D, "func_05_6a48"},
    {0x05, 0x6A4E, 0x6A6A, "func_05_6a4e"},
    {0x05, 0x6A6B, 0x6A6B, "func_05_6a6b"},
    {0x05, 0x6A6C, 0x6A6C, "func_05_6a6c"},
    {0x05, 0x6255, 0x6255, "func_05_6255"},
    {0x05, 0x57A1, 0x57A1, "func_05_57a1"},
    {0x05, 0x57AE, 0x57AE, "func_05_57ae"},
    {0x05, 0x57B7, 0x57B7, "func_05_57b7"},
    // The sounds, the footstep's body decoding from 6F8A.
    {0x05, 0x6F8F, 0x6F8F, "func_05_6f8f"},
    {0x05, 0x6FAD, 0x6FAD, "func_05_6fad"},
    {0x05, 0x6FB6, 0x6FB6, "func_05_6fb6"},
    {0x05, 0x6FDC, 0x6FDC, "func_05_6fdc"},
    {0x05, 0x6FEA, 0x6FEA, "func_05_6fea"},
    // The position steps: the second translations from operand bytes, and
    // where they meet the real instructions, the bodies.
    {0x05, 0x75ED, 0x75ED, "func_05_75ed"},
    {0x05, 0x75F4, 0x75F4, "func_05_75f4"},
    {0x05, 0x7621, 0x7621, "func_05_7621"},
    {0x05, 0x7622, 0x7622, "func_05_7622"},
    {0x05, 0x7625, 0x7625, "func_05_7622"},
    {0x05, 0x7638, 0x7638, "func_05_7638"},
    {0x05, 0x7639, 0x7639, "func_05_7639"},
    {0x05, 0x763C, 0x763C, "func_05_7639"},
    {0x05, 0x7649, 0x7649, "func_05_7649"},
    {0x05, 0x7671, 0x7671, "func_05_7671"},
    // The band of the player's Y, the shake with its state 0x22 and the
    // flashing, whose body begins on the displacement at 78AF.
    {0x05, 0x77CA, 0x77CA, "func_05_77ca"},
    {0x05, 0x77D2, 0x77D2, "func_05_77d2"},
    {0x05, 0x77ED, 0x77ED, "func_05_77ed"},
    {0x05, 0x7842, 0x7842, "func_05_7842"},
    {0x05, 0x7843, 0x7843, "func_05_7841"},
    {0x05, 0x7847, 0x7847, "func_05_7841"},
    {0x05, 0x78AF, 0x78AF, "func_05_78af"},
    {0x05, 0x78B0, 0x78B0, "func_05_78b0"},
    // The step tables' bytes decoded as instructions.
    {0x05, 0x7AEA, 0x7AEA, "func_05_7aea"},
    {0x05, 0x7B01, 0x7B01, "func_05_7b01"},
    {0x05, 0x7B12, 0x7B12, "func_05_7b12"},
    {0x05, 0x7B13, 0x7B13, "func_05_7b13"},
    // The animation steps: a body named on a table or operand byte holds its
    // routine's entry, the address past the name runs the body's decode.
    {0x05, 0x7049, 0x7049, "func_05_7049"},
    {0x05, 0x70C1, 0x70C1, "func_05_70c0"},
    {0x05, 0x70C8, 0x70C8, "func_05_70c8"},
    {0x05, 0x7309, 0x7309, "func_05_7308"},
    {0x05, 0x733C, 0x733C, "func_05_733c"},
    {0x05, 0x7368, 0x7368, "func_05_7368"},
    {0x05, 0x7394, 0x7394, "func_05_7393"},
    {0x05, 0x739B, 0x739B, "func_05_739b"},
    {0x05, 0x7527, 0x7527, "func_05_7526"},
    {0x05, 0x755F, 0x755F, "func_05_755e"},
    {0x05, 0x7563, 0x7563, "func_05_7563"},
    // Bank 20's level collision: the probes' entries, the clear-and-return that
    // nothing reaches, the mode entries, the dispatch, the wall queries' region
    // from the jump's last byte, the level set-up, the result tails after the
    // unreached jump's operands; the table blocks' two instructions have no
    // row (the interpreter runs them).
    {0x20, 0x4000, 0x4000, "func_20_4000"},
    {0x20, 0x4011, 0x4011, "func_20_4011"},
    {0x20, 0x4087, 0x4088, "func_20_4087"},
    {0x20, 0x4089, 0x4089, "func_20_4089"},
    {0x20, 0x4186, 0x4186, "func_20_4186"},
    {0x20, 0x454E, 0x454E, "func_20_454e"},
    {0x20, 0x457A, 0x457A, "func_20_457a"},
    {0x20, 0x459B, 0x459B, "func_20_459b"},
    {0x20, 0x460E, 0x460E, "func_20_460e"},
    {0x20, 0x4698, 0x4698, "func_20_4698"},
    {0x20, 0x46C6, 0x46C6, "func_20_46c6"},
    {0x20, 0x46D9, 0x46D9, "func_20_46d9"},
    {0x20, 0x46EB, 0x46EB, "func_20_46eb"},
    {0x20, 0x46F9, 0x46F9, "func_20_46f9"},
    {0x20, 0x470B, 0x470B, "func_20_470b"},
    {0x20, 0x4719, 0x4719, "func_20_4719"},
    {0x20, 0x4727, 0x4727, "func_20_4727"},
    {0x20, 0x4731, 0x4731, "func_20_4731"},
    {0x20, 0x473A, 0x473A, "func_20_473a"},
    {0x20, 0x473B, 0x473B, "func_20_473b"},
    {0x20, 0x474B, 0x474B, "func_20_474b"},
    {0x20, 0x4763, 0x4763, "func_20_4763"},
    {0x20, 0x4778, 0x4778, "func_20_4778"},
    {0x20, 0x4794, 0x4794, "func_20_4794"},
    {0x20, 0x47A8, 0x47A8, ""},
    {0x20, 0x47A9, 0x47AA, "func_20_47a9"},
    {0x20, 0x47AB, 0x47AB, "func_20_47ab"},
    {0x20, 0x47BC, 0x47BC, "func_20_47bc"},
    {0x20, 0x47ED, 0x47ED, "func_20_47ed"},
    {0x20, 0x5766, 0x5767, ""},
    {0x20, 0x6D92, 0x6D93, ""},
};

TEST(PlayerDispatchRouting, AddressesGoToTheFunctionsThatHoldThem) {
  for (const Routing& routing : kRoutings) {
    for (int address = routing.first; address <= routing.last; ++address) {
      const std::string function = dispatched_function(routing.bank, address);
      // An address inside an instruction has no row of its own.
      if (function.empty() && address != routing.first) continue;
      EXPECT_EQ(function, routing.function) << std::hex << routing.bank << ":" << address;
    }
  }
}

}  // namespace
