// The emitted form of large regions and units: a region is divided into chunks
// that each hold at most QV_MAX_CASES_PER_FUNCTION cases and together every
// instruction once, behind the region's own function; a unit is continued in
// slices that the build compiles apart. (The translation tests run them.)

#include <map>
#include <regex>

#include "emit_program.h"
#include "emit_region.h"
#include "tools/recompiler_support.h"

namespace {

// A home-bank func of `nops` NOPs and a jump back to its start.
QVTranslationPlan large_region_plan(int nops) {
  QVTranslationPlan plan;
  char manifest[64];
  std::snprintf(manifest, sizeof(manifest), "banks 00\nfunc 00:0150\n  code 0150-%04X\n", 0x0150 + nops + 2);
  const QVDiagnostics diagnostics = plan_manifest(
      manifest, assemble_image("  org $0150\n  ds " + std::to_string(nops) + ", $00\n  jp $0150\n"), &plan);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  return plan;
}

// The cases of a text, by address.
std::vector<std::string> case_addresses(const std::string& text) {
  static const std::regex case_label("\n    case (0x[0-9A-F]{4}):");
  std::vector<std::string> addresses;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), case_label); it != std::sregex_iterator(); ++it) {
    addresses.push_back((*it)[1]);
  }
  return addresses;
}

TEST(RecompilerEmit, ALargeRegionIsWrittenAsChunksOfEveryInstructionOnce) {
  const QVTranslationPlan plan = large_region_plan(2509);
  const std::vector<QVEmittedFunction> functions = qv_emit_region(plan, *find_region(plan, "func_0150"));
  ASSERT_EQ(functions.size(), 4u);  // the region's function and three chunks
  EXPECT_EQ(functions[0].cases, 0u);
  EXPECT_NE(functions[0].text.find("QVTransfer func_0150(QVContext* ctx) {\n  if (ctx->pc < 0x"), std::string::npos);
  EXPECT_EQ(functions[0].referenced,
            (std::set<std::string>{"func_0150_chunk_0", "func_0150_chunk_1", "func_0150_chunk_2"}));
  std::set<std::string> cases;
  for (size_t i = 1; i < functions.size(); ++i) {
    const std::vector<std::string> addresses = case_addresses(functions[i].text);
    EXPECT_EQ(addresses.size(), functions[i].cases);
    EXPECT_LE(functions[i].cases, QV_MAX_CASES_PER_FUNCTION);
    for (const std::string& address : addresses) EXPECT_TRUE(cases.insert(address).second) << address;
  }
  EXPECT_EQ(cases.size(), 2510u);
}

TEST(RecompilerEmit, ALargeUnitIsContinuedInSlicesThatDeclareWhatTheyUse) {
  const QVTranslationPlan plan = large_region_plan(9000);
  std::map<std::string, std::string> files;
  for (QVGeneratedFile& file : qv_emit_program(plan, {"p", "", "image", 0, 0})) files[file.name] = file.text;
  const std::regex definition("\n(\\[\\[gnu::noinline\\]\\] )?QVTransfer (\\w+)\\(QVContext\\* ctx\\) \\{");
  std::set<std::string> defined;
  size_t cases = 0;
  for (const char* name : {"bank_00_t.cpp", "bank_00.2_t.cpp", "bank_00.3_t.cpp"}) {
    const std::string& text = files.at(name);
    cases += case_addresses(text).size();
    EXPECT_LE(case_addresses(text).size(), 4096u) << name;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it) {
      EXPECT_TRUE(defined.insert((*it)[2]).second) << (*it)[2];
    }
    const std::regex use("func_0150_chunk_[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it) {
      const bool defined_here = text.compare(it->position() + it->length(), 19, "(QVContext* ctx) {\n") == 0;
      EXPECT_TRUE(defined_here || text.find("\nQVTransfer " + it->str() + "(QVContext* ctx);\n") != std::string::npos)
          << name << " uses " << it->str() << " undeclared";
    }
  }
  EXPECT_EQ(cases, 9001u);
  EXPECT_EQ(defined.size(), 11u);  // the region's function and ten chunks
  EXPECT_EQ(files.at("bank_00.4_t.cpp").find("QVTransfer"), std::string::npos);
}

}  // namespace
