// The emitted form of a region: a large one is divided into chunks that each
// hold at most QV_MAX_CASES_PER_FUNCTION cases and together every instruction
// once, behind the region's own function. (The translation tests run them.)

#include <map>
#include <regex>
#include <sstream>

#include "emit_region.h"
#include "tools/recompiler_support.h"

namespace {

TEST(RecompilerEmit, ALargeRegionIsWrittenAsChunksOfEveryInstructionOnce) {
  QVTranslationPlan plan;
  const QVDiagnostics diagnostics =
      plan_manifest("banks 00\nfunc 00:0150\n  code 0150-0B1F\n",
                    assemble_image("  org $0150\n  ds 2509, $00\n  jp $0150\n"), &plan);
  ASSERT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  std::set<std::string> referenced;
  const std::string text = qv_emit_region(plan, *find_region(plan, "func_0150"), &referenced);

  std::map<std::string, size_t> cases_of;  // by function
  std::set<std::string> cases;
  std::string function;
  const std::regex definition("^QVTransfer (\\w+)\\(QVContext\\* ctx\\) \\{");
  const std::regex case_label("^    case (0x[0-9A-F]{4}):");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, definition)) function = match[1];
    if (std::regex_search(line, match, case_label)) {
      ++cases_of[function];
      EXPECT_TRUE(cases.insert(match[1]).second) << match[1];
    }
  }
  EXPECT_EQ(cases.size(), 2510u);
  ASSERT_EQ(cases_of.size(), 3u);
  for (const auto& [name, count] : cases_of) {
    EXPECT_LE(count, QV_MAX_CASES_PER_FUNCTION) << name;
    EXPECT_EQ(name.rfind("func_0150_chunk_", 0), 0u) << name;
  }
  EXPECT_NE(text.find("QVTransfer func_0150(QVContext* ctx) {\n  if (ctx->pc < 0x"), std::string::npos);
  EXPECT_TRUE(referenced.empty());  // chunks are the unit's own
}

}  // namespace
