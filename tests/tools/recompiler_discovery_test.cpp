// Discovery: the code reached from the entry points by fixed jumps and calls,
// cut into a function per entry point and call target, around what the
// manifests already translate or leave untranslated.

#include <fstream>

#include "discovery.h"
#include "manifest_writer.h"
#include "program_plan.h"
#include "tools/recompiler_support.h"

namespace {

// Checks which functions discovery finds in a small two-bank image, how they combine with
// manifests, and how extra entry points are read from a log. Most tests assemble this image, build
// a plan from a manifest and let qv_discover_code, directly or through qv_plan_program, return its
// finds as a manifest set. The helpers below look up a region in that set and print its spans as
// text to compare. The last two tests need no image: they feed text files to
// qv_read_fallback_sites.
constexpr const char* kImage = R"(
  org $0100
  nop
  jp main
  org $0150
main:
  call helper       ; 0150
  call $4000        ; 0153: the only bank a two-bank image maps there
  call $0170        ; 0156: untranslated
  jr .tail          ; 0159
  org $0160
.tail:
  call covered      ; 0160
  jp helper         ; 0163: a tail jump into another function
helper:
  inc a             ; 0166
  ret
  org $0170
  ret
  org $0180
covered:
  ret
  org $0190
from_a_run:
  ret
  bank 1
  org $4000
  ld a, 1
  ret
  org $4010
  ret
)";

// Joins the spans in their stored order, with the bank on the first address only: substr(3) drops
// the "00:" of the last one, so 0100 to 0103 in bank 0 reads 00:0100-0103.
std::string spans(const QVRegionStatement& region) {
  std::string text;
  for (const QVLocated<QVSpan>& span : region.code) {
    if (!text.empty()) text += ' ';
    text += qv_format_cartridge_address(region.bank, span.value.first) + "-" +
            qv_format_cartridge_address(region.bank, span.value.last).substr(3);
  }
  return text;
}

// The pointer leads into the set's own regions, so the set must outlive it and stay unchanged. A
// name that is not there gives nullptr, which the tests use to show that something was not
// discovered.
const QVRegionStatement* discovered_region(const QVManifestSet& set, const std::string& name) {
  for (const QVRegionStatement& region : set.regions) {
    if (region.name == name) return &region;
  }
  return nullptr;
}

TEST(RecompilerDiscovery, FollowsFixedTransfersAroundTheManifests) {
  QVTranslationPlan plan;
  const QVCartridgeImage image = assemble_image(kImage);
  // The image calls both 0180 and 0170. The manifest translates the first and marks the second
  // untranslated, so discovery has a reason to leave out each of them.
  const QVDiagnostics diagnostics =
      plan_manifest("banks 00\nfunc 00:0180\n  code 0180\nuntranslated 00:0170-017F\n", image, &plan);
  ASSERT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  // Nothing in the image jumps to or calls 0190 or 01:4010; they can be found only because they
  // are passed in here.
  const QVManifestSet found = qv_discover_code(plan, image, {qv_code_key(0, 0x0190), qv_code_key(1, 0x4010)});

  ASSERT_EQ(found.subsystems.size(), 1u);
  EXPECT_EQ(found.subsystems[0].name, "discovered");
  EXPECT_EQ(found.subsystems[0].banks, (std::vector<uint16_t>{0, 1}));
  // The region begins at the entry point 0100, not at the label main. The jp at 0101 leads to
  // 0150, the calls there fall through to the jr at 0159, and that leads to 0160. It ends at 0165
  // although helper follows directly, because 0166 is a call target and so a function of its own.
  const QVRegionStatement* main = discovered_region(found, "qv_main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(spans(*main), "00:0100-0103 00:0150-015A 00:0160-0165");  // the jump's target, not the tail call's
  ASSERT_NE(discovered_region(found, "func_0166"), nullptr);
  EXPECT_EQ(spans(*discovered_region(found, "func_0166")), "00:0166-0167");
  EXPECT_NE(discovered_region(found, "func_01_4000"), nullptr);
  EXPECT_NE(discovered_region(found, "func_0190"), nullptr);     // given from outside
  EXPECT_NE(discovered_region(found, "func_01_4010"), nullptr);
  EXPECT_EQ(discovered_region(found, "func_0170"), nullptr);     // untranslated
  EXPECT_EQ(discovered_region(found, "func_0180"), nullptr);     // the manifest's
}

TEST(RecompilerDiscovery, RowsSetAsideStayOutWhereDiscoveryFindsTheirCode) {
  QVManifestSet manifests;
  QVDiagnostics diagnostics;
  // The entry 0166 lies outside the body's code 0150-015B, so it cannot be satisfied. The guard
  // and the dispatch row depend on it and fall with it.
  qv_read_manifest_text("banks 00\nbody 00:0150\n  code 0150-015B\n  entry 0166\nguard 00:0166 g\n"
                        "dispatch 00:0167 func_0166\n",
                        "t.manifest", "t", &manifests, &diagnostics);
  const QVCartridgeImage image = assemble_image(kImage);
  // Only discovery is switched on. The treatment of unsatisfied rows stays at its default, which
  // sets them aside instead of failing the plan.
  QVProgramPlanOptions options;
  options.discover = true;
  QVTranslationPlan plan;
  QVManifestSet found;
  // Planning fills both results: plan holds the manifest's code together with the discovered code,
  // found only what discovery added.
  ASSERT_TRUE(qv_plan_program(manifests, image, options, &plan, &found, &diagnostics)) << diagnostics_text(diagnostics);
  EXPECT_EQ(plan.set_aside.size(), 3u);  // the entry outside the body's code, and what names it
  EXPECT_NE(discovered_region(found, "func_0166"), nullptr);  // the call's target
  EXPECT_EQ(row(plan, 0, 0x0166), "func_0166");
  EXPECT_TRUE(plan.guards.empty());  // the guard stays set aside beside the code found there
  expect_plan_runs_as_the_image(plan, image);
}

TEST(RecompilerDiscovery, WritesWhatItFoundAsAManifestThatReadsBack) {
  QVTranslationPlan plan;
  const QVCartridgeImage image = assemble_image(kImage);
  // With an empty manifest nothing is covered or left untranslated, so discovery also takes the
  // functions at 0170 and 0180.
  ASSERT_TRUE(plan_manifest("", image, &plan).empty());
  const QVManifestSet found = qv_discover_code(plan, image, {});
  QVManifestSet read;
  QVDiagnostics diagnostics;
  qv_read_manifest_text(qv_manifest_text(found), "discovered.manifest", "discovered", &read, &diagnostics);
  ASSERT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  EXPECT_EQ(read.subsystems[0].banks, found.subsystems[0].banks);
  // The sizes must agree before the loop, which indexes both lists by the same position. Names,
  // banks and spans are compared, in order; other parts of a region are not.
  ASSERT_EQ(read.regions.size(), found.regions.size());
  for (size_t i = 0; i < found.regions.size(); ++i) {
    EXPECT_EQ(read.regions[i].name, found.regions[i].name);
    EXPECT_EQ(spans(read.regions[i]), spans(found.regions[i]));
  }
}

TEST(RecompilerDiscovery, ReadsTheFallbackSitesOfAnInterpreterSummary) {
  const ScratchDir dir;
  const std::string path = dir.write("run.log",
                                     "[INTERP] Fallback inventory: sites=3 dropped=0 complete=yes\n"
                                     "[INTERP] Fallback site #1 001:4000 reason=address_not_compiled entries=5\n"
                                     "[INTERP] Fallback site #2 000:C800 reason=page_not_compiled entries=2\n"
                                     "[INTERP] Fallback site #3 021:60B0 reason=bank_not_compiled entries=1\n"
                                     "05:7000\n"
                                     "ALSA lib pcm.c:2664: other output of the run\n");
  std::vector<QVCodeKey> sites;
  QVDiagnostics diagnostics;
  qv_read_fallback_sites(path, &sites, &diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  // Three sites remain of the six lines. 000:C800 is no cartridge address and is passed over
  // without an error, as are the inventory line and the unrelated output. Banks are hexadecimal,
  // so 021 is 0x21, and a bare BANK:ADDRESS line counts like a logged one.
  EXPECT_EQ(sites, (std::vector<QVCodeKey>{qv_code_key(1, 0x4000), qv_code_key(0x21, 0x60B0), qv_code_key(5, 0x7000)}));
  // The diagnostics are still empty at this point, so the single one expected next comes from the
  // missing file.
  qv_read_fallback_sites((dir.path / "missing.log").string(), &sites, &diagnostics);
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_EQ(diagnostics[0].message, "cannot read the fallback sites (No such file or directory)");
}

TEST(RecompilerDiscovery, AFallbackSiteLineThatDoesNotParseIsAnErrorAtItsLine) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"[INTERP] Fallback site #4 01:4000 reason=address_not_compiled", "a fallback site line without its BANK:ADDRESS"},
      {"[INTERP] Fallback site #4", "a fallback site line without its BANK:ADDRESS"},
      {"05:70G0", "\"70G0\" is not an address or span"},
      {"05:7000 05:7001", "\"05:7000 05:7001\" is not one cartridge address (BB:AAAA)"},
      {"00:C800", "00:C800 lies outside bank 00 (0000-3FFF)"},
      {"805:4000", "\"805\" is not a bank number"},
  };
  const ScratchDir dir;
  // Fresh lists for each case keep the errors of one from counting in the next. 00:C800 is an
  // error here because it stands as a bare line; the same address in a logged site line is
  // skipped.
  for (const auto& c : cases) {
    std::vector<QVCodeKey> sites;
    QVDiagnostics diagnostics;
    qv_read_fallback_sites(dir.write("sites.txt", std::string("01:4000\n") + c.line + "\n"), &sites, &diagnostics);
    ASSERT_EQ(diagnostics.size(), 1u) << c.line;
    EXPECT_EQ(diagnostics[0].where.line, 2u) << c.line;
    EXPECT_EQ(diagnostics[0].message, c.message) << c.line;
  }
}

}  // namespace
