// Manifests: what a region decodes, which function each dispatch row names,
// every error that stops the build, at its line, and the rows that an image the
// manifests do not fit sets aside.

#include <set>
#include <vector>

#include "tools/recompiler_support.h"

namespace {

// 0150-015B a small routine; 015C-015D table bytes that decode as LD A,$C9;
// 0160 a restart into a jump table; 01:4000 a jump to the next instruction.
constexpr const char* kImage = R"(
  org $0150
  ld a,$01        ; 0150
  cp $02          ; 0152
  jr z,$0158      ; 0154
  inc a           ; 0156
  nop             ; 0157
  call $0160      ; 0158
  ret             ; 015B
  db $3E, $C9     ; 015C
  org $0160
  rst $28         ; 0160
  db $00, $00
  org $3FFE
  db $C3          ; a JP whose operand would lie in the next bank
  bank 1
  org $4000
  jp $4003        ; 4000
  ret             ; 4003
)";

// Collects the address each instruction starts at, not the bytes it covers: LD A,$01 at 0150 is
// two bytes long, so 0150 is in the set and 0151 is not. A set compared whole catches both a
// missing instruction and one too many.
std::set<uint16_t> decoded(const QVRegion& region) {
  std::set<uint16_t> addresses;
  for (const auto& [address, instruction] : region.instructions) addresses.insert(address);
  return addresses;
}

// Holds the plan by value. The tests keep references to regions inside it, so the Planned object
// has to outlive them.
struct Planned {
  QVTranslationPlan plan;
  QVDiagnostics diagnostics;
};

// Plans against the whole of kImage with plan_manifest's default, under which a row the image
// cannot satisfy is an error. A manifest passed here must therefore fit the image completely.
Planned plan_text(const std::string& manifest) {
  Planned planned;
  planned.diagnostics = plan_manifest(manifest, assemble_image(kImage), &planned.plan);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot
  // stand in a function that returns one. The caller still gets a plan after a failure, so later
  // checks may fail as a consequence.
  EXPECT_TRUE(planned.diagnostics.empty()) << diagnostics_text(planned.diagnostics);
  return planned;
}

TEST(RecompilerManifest, RegionsDecodeFromTheirStartsAndEntriesWithinTheirCode) {
  const Planned p = plan_text(R"(
    banks 00 01
    body 00:0150       # the routine, and a second stream in its table bytes
      code 0150-015F
      entry 015C
    func 00:0160
      code 0160-016F
    noreturn 00:0028
    func 01:4000
      code 4000-4003
  )");
  // Stops the test here if the region is missing, since the lines below dereference the same
  // lookup.
  ASSERT_NE(find_region(p.plan, "body_0150"), nullptr);
  // Two streams meet in this set. The one from 0150 ends at the RET at 015B; the entry at 015C
  // begins the other, where LD A,$C9 takes two bytes and 015E and 015F follow as one-byte
  // instructions. The code span ends at 015F, and the decode with it.
  EXPECT_EQ(decoded(*find_region(p.plan, "body_0150")),
            (std::set<uint16_t>{0x0150, 0x0152, 0x0154, 0x0156, 0x0157, 0x0158, 0x015B, 0x015C, 0x015E, 0x015F}));
  // The code span runs to 016F, yet one instruction is decoded: RST $28 goes to 0028, which the
  // manifest marks noreturn, so the table bytes after it are not taken for code.
  EXPECT_EQ(decoded(*find_region(p.plan, "func_0160")), (std::set<uint16_t>{0x0160}));
  // The JP at 4000 leads to 4003, which is inside the span, so the RET there belongs to the region
  // as well.
  EXPECT_EQ(decoded(*find_region(p.plan, "func_01_4000")), (std::set<uint16_t>{0x4000, 0x4003}));
  EXPECT_EQ(row(p.plan, 0, 0x0150), "func_0150");
  EXPECT_EQ(row(p.plan, 0, 0x0157), "func_0150");  // the nearest entry below
  EXPECT_EQ(row(p.plan, 0, 0x015E), "func_015c");
  EXPECT_EQ(row(p.plan, 1, 0x4003), "func_01_4000");
  // An empty string is how row() reports that the plan has no row for the address. 0161 is the
  // first table byte after the restart.
  EXPECT_EQ(row(p.plan, 0, 0x0161), "");
  // No statement of this manifest mentions FF80, so the plan brings this region itself. FF84 lies
  // inside it and takes the name of its entry, as 0157 does above.
  EXPECT_EQ(row(p.plan, 0, 0xFF84), "func_ff80");  // the OAM-DMA routine
  const QVRegion& home = *find_region(p.plan, "body_0150");
  EXPECT_EQ(qv_fixed_transfer_function(p.plan, home, 0x0160), "func_0160");
  EXPECT_EQ(qv_fixed_transfer_function(p.plan, home, 0x4000), "");  // the bank is chosen at run time
  // The same kind of target as above, but seen from bank 01: the jump stays within the bank the
  // region runs in, so the function is known. 4003 is no entry, and the name is that of the
  // function whose region holds it.
  EXPECT_EQ(qv_fixed_transfer_function(p.plan, *find_region(p.plan, "func_01_4000"), 0x4003), "func_01_4000");
}

TEST(RecompilerManifest, RowsFollowEntriesThenDispatchStatementsThenReadingOrder) {
  const Planned p = plan_text(R"(
    banks 00
    body 00:0150
      code 0150-015B
    func 00:0156
      code 0156-015B
    dispatch 00:0158-015B func_0156
    guard 00:0150 guard_start
  )");
  // 0156 lies in body_0150 too, which is declared first. Being an entry outweighs the reading
  // order that decides 0157 below.
  EXPECT_EQ(row(p.plan, 0, 0x0156), "func_0156");  // its own entry
  // Both regions hold 0158 and neither has an entry there. Without the dispatch statement the row
  // would go to body_0150, the first region read.
  EXPECT_EQ(row(p.plan, 0, 0x0158), "func_0156");
  // The guard takes the place of func_0150 in the row. The entry function itself remains, for the
  // guard to go on in.
  EXPECT_EQ(row(p.plan, 0, 0x0150), "guard_start");
  EXPECT_EQ(row(p.plan, 0, 0x0157), "func_0150");  // the first region holding it
  // The guard is also kept under its address. expect_plan_runs_as_the_image relies on this to tell
  // a guard's name in a row from an entry function's, and then looks up the entry function there.
  EXPECT_EQ(p.plan.guards.at(qv_code_key(0, 0x0150)), "guard_start");
}

TEST(RecompilerManifest, DispatchStatementNamingAnEntryFunctionGivesTheRowThatFunction) {
  const Planned p = plan_text(R"(
    banks 00
    body 00:0150
      code 0150-015B
      entry 0154
    dispatch 00:0157 func_0150
  )");
  EXPECT_EQ(row(p.plan, 0, 0x0156), "func_0154");  // the nearest entry below
  // func_0150 and func_0154 are entries of one region, so the statement changes which function is
  // named, not which code holds the address.
  EXPECT_EQ(row(p.plan, 0, 0x0157), "func_0150");  // the one the statement names
}

TEST(RecompilerManifest, UntranslatedAddressesEndTheDecodeAndExitsAreKept) {
  const Planned p = plan_text(R"(
    banks 00
    extend body_0150   # read before the body it extends: statements meet by name
      exit 0154
    body 00:0150
      code 0150-015B
    untranslated 00:0156-0157
    jump-yield single_step 00 body_0150
  )");
  const QVRegion& region = *find_region(p.plan, "body_0150");
  // The fall-through from 0154 is cut at 0156, but 0158 and 015B stay: 0158 is the target of the
  // JR Z at 0154. 0156 and 0157 are absent although the code span covers them.
  EXPECT_EQ(decoded(region), (std::set<uint16_t>{0x0150, 0x0152, 0x0154, 0x0158, 0x015B}));
  // 0154 may be an exit because it holds a jump. An exit on an instruction such as the CP at 0152
  // is an error, as kErrorCases shows.
  EXPECT_EQ(region.exits, (std::set<uint16_t>{0x0154}));
  // One jump-yield statement mixes banks and regions: 00 is filed as a bank and body_0150 as a
  // region name.
  EXPECT_EQ(p.plan.single_step_jump_banks, (std::set<uint16_t>{0}));
  EXPECT_EQ(p.plan.single_step_jump_regions, (std::set<std::string>{"body_0150"}));
}

struct ErrorCase {
  const char* manifest;
  // Counted from 1, with each \n in the manifest text starting a new line. For statements that
  // clash this is the later one, and the message may name the earlier.
  uint32_t line;
  const char* message;  // the start of the expected message
  size_t image_size = 0;  // 0: the whole assembled image
};

// Each manifest is meant to fail first on the row shown, so a new case needs everything before its
// error to be valid. The cut to 0x6000 bytes leaves bank 01 with 4000-5FFF, since that bank begins
// at offset 0x4000; a span up to 7FFF then passes the end.
const ErrorCase kErrorCases[] = {
    // Form.
    {"frobnicate 00:0150", 1, "unknown statement \"frobnicate\""},
    {"banks 00\nbody 0150", 2, "\"0150\" is not a cartridge address (BB:AAAA)"},
    {"banks 00\nbody 00:015G", 2, "\"015G\" is not an address or span"},
    {"banks 00\nbody 00:4000", 2, "00:4000 lies outside bank 00 (0000-3FFF)"},
    {"banks 01\nbody 01:3FFF", 2, "01:3FFF lies outside bank 01 (4000-7FFF)"},
    {"banks 00\nbody 00:0150\n  code 0160-0150", 3, "the span 0160-0150 ends before it begins"},
    {"banks 00\nbody 00:0150\n  entry 0150-0152", 3, "entry takes addresses, not spans"},
    {"banks 00\nbody 00:0150\n  start 0150 0152", 3, "start takes one address"},
    {"entry 0150", 1, "entry belongs to a body, func or extend statement"},
    {"banks 00\nfunc 00:0150\n  entry 0152", 3, "func_0150 is a func: its only entry is itself"},
    {"banks 00\nbanks 01", 2, "banks is given twice (first on line 1)"},
    {"banks 01\nbody 00:0150\n  code 0150-015B", 2, "body_0150 lies in bank 00, which the banks statement"},
    {"extend func_0150", 1, "\"func_0150\" is not the name of a body"},
    {"extend abc", 1, "\"abc\" is not the name of a body"},
    {"banks 00\nbody 00:0150\n  start 0150\n  code 0150-015B\n  start 0152", 5, "start is given twice (first on line 3)"},
    {"guard 00:0150-0152 g", 1, "a guard stands at one address"},
    {"guard 00:0150 9g", 1, "\"9g\" is not a function name"},
    {"guard 00:0150 int", 1, "\"int\" is not a function name"},
    {"jump-yield both 0A", 1, "jump-yield takes single_step and the banks and regions it applies to"},
    {"jump-yield single_step 0A a-b", 1, "\"a-b\" is neither a bank nor a region"},
    // Against the image.
    {"banks 02\nfunc 02:4000\n  code 4000-4003", 2, "bank 02 is not in the image, which has 2 banks"},
    {"banks 01\nfunc 01:4000\n  code 4000-7FFF", 3, "01:4000-7FFF lies beyond the end of the image", 0x6000},
    {"banks 00\nfunc 00:3FFE\n  code 3FFE-3FFF", 2, "the instruction at 00:3FFE of func_3ffe runs past the end of its bank"},
    {"untranslated 05:4000", 1, "bank 05 is not in the image"},
    // Against one another.
    {"banks 00\nfunc 00:0150\n  code 0150-015B\nfunc 00:0150\n  code 0150-015B", 4,
     "func_0150 is declared twice (also at t.manifest:2)"},
    {"banks 00\nbody 00:0150\n  code 0150-015B\n  entry 0158\nbody 00:0158\n  code 0158-015B", 5,
     "00:0158 is an entry of both body_0150 (line 4) and body_0158"},
    {"banks 00\nbody 00:0150\n  code 0150-015B\n  entry 0170", 4, "the entry 00:0170 of body_0150 lies outside its code"},
    {"banks 00\nbody 00:0150\n  code 0150-015B\n  start 0170", 4, "the start 00:0170 of body_0150 lies outside its code"},
    {"banks 00\nbody 00:0150\n  code 0150-015B\n  exit 0152", 4, "00:0152 is no jump, call or restart of body_0150"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\ndispatch 00:0160 func_0150", 4, "func_0150 translates nothing of 00:0160"},
    {"dispatch 00:0150 body_0999", 1, "dispatch names body_0999, which no manifest declares"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\nfunc 00:0156\n  code 0156-015B\ndispatch 00:0156 func_0150", 6,
     "00:0156 is the entry func_0156, whose row cannot name func_0150"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\nfunc 00:0154\n  code 0154-015B\ndispatch 00:0156 func_0150\n"
     "dispatch 00:0156 func_0154", 7, "00:0156 already has its row from line 6"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\nguard 00:0152 g", 4, "the guard g stands at 00:0152, where no entry"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\nguard 00:0150 g\nguard 00:0150 h", 5, "00:0150 is guarded twice"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\nuntranslated 00:0150", 2,
     "the entry 00:0150 of func_0150 is untranslated (line 4)"},
    {"banks 00\nextend body_0150\n  entry 0152", 2, "extend names body_0150, which no manifest declares"},
    {"banks 00\nfunc 00:0150\n  code 0150-015B\njump-yield single_step func_0152", 4,
     "jump-yield names func_0152, which no manifest declares as a region"},
};

// The image cut to `size` bytes (0: whole).
QVCartridgeImage image_of_size(size_t size) {
  QVCartridgeImage image = assemble_image(kImage);
  if (size != 0) image.bytes.resize(size);
  return image;
}

TEST(RecompilerManifest, BadInputStopsTheBuildAtItsLine) {
  for (const ErrorCase& c : kErrorCases) {
    QVTranslationPlan plan;
    // plan_manifest goes on to planning only when reading gave no diagnostics, so an error of form
    // hides whatever the image would have shown.
    const QVDiagnostics diagnostics = plan_manifest(c.manifest, image_of_size(c.image_size), &plan);
    // Must end the test when nothing was reported, because the checks below index the first
    // diagnostic.
    ASSERT_FALSE(diagnostics.empty()) << c.manifest;
    EXPECT_EQ(diagnostics[0].where.file, "t.manifest");
    EXPECT_EQ(diagnostics[0].where.line, c.line) << c.manifest << "\n" << diagnostics_text(diagnostics);
    // rfind with position 0 can match only at the start, so this is a prefix test: 0 if the
    // message begins with the expected text, npos otherwise. The table can thus leave out the tail
    // of a long message.
    EXPECT_EQ(diagnostics[0].message.rfind(c.message, 0), 0u) << c.manifest << "\n" << diagnostics_text(diagnostics);
  }
}

struct SetAside {
  uint32_t line;
  // Names a single address even where the statement lists several: of "exit 0152 0154" the row for
  // 0152 is set aside, and 0154, a jump, is kept.
  const char* row;
  const char* reason;
};

struct SetAsideCase {
  const char* manifest;
  // Compared index by index with plan.set_aside, so the order counts as well as the content.
  std::vector<SetAside> rows;  // by line
  size_t image_size = 0;       // 0: the whole assembled image
};

// Several manifests also stand in kErrorCases, where the same fault stops the build. Here the
// reasons must be complete, because the test compares whole strings.
const SetAsideCase kSetAsideCases[] = {
    {"banks 00\nfunc 00:0150\n  code 0150-015B\ndispatch 00:0160 func_0150",
     {{4, "dispatch 00:0160 func_0150", "func_0150 translates nothing of 00:0160"}}},
    {"banks 00\nbody 00:0150\n  code 0150-015B\n  exit 0152 0154",
     {{4, "exit 00:0152 of body_0150", "00:0152 is no jump, call or restart of body_0150"}}},
    // What names an entry set aside goes with it; a guard there leaves the cartridge's code as it is.
    {"banks 00\nbody 00:0150\n  code 0150-015B\n  entry 0170\ndispatch 00:0170 func_0170\nguard 00:0170 g",
     {{4, "entry 00:0170 of body_0150", "the entry 00:0170 of body_0150 lies outside its code"},
      {5, "dispatch 00:0170 func_0170", "func_0170 is set aside"},
      {6, "guard 00:0170 g",
       "the guard g stands at 00:0170, where no entry function is: the fault it mends stays there as the cartridge "
       "has it"}}},
    // What adds to or names a region set aside goes with it.
    {"banks 02\nbody 02:4000\n  code 4000-4003\nextend body_02_4000\n  entry 4002\ndispatch 02:4001 body_02_4000\n"
     "jump-yield single_step body_02_4000",
     {{2, "body 02:4000", "bank 02 is not in the image, which has 2 banks"},
      {4, "extend body_02_4000", "body_02_4000 is set aside"},
      {6, "dispatch 02:4001 body_02_4000", "body_02_4000 is set aside"},
      {7, "jump-yield single_step body_02_4000", "body_02_4000 is set aside"}}},
    // A region whose own address loses its code is set aside.
    {"banks 01\nfunc 01:4000\n  code 4000-7FFF",
     {{2, "func 01:4000", "the entry 01:4000 of func_01_4000 lies outside its code"},
      {3, "code 01:4000-7FFF of func_01_4000", "01:4000-7FFF lies beyond the end of the image"}},
     0x6000},
    // A start that cannot begin a decode gives way to the address in the name.
    {"banks 00\nbody 00:0150\n  start 3FFE\n  code 0150-015B 3FFE-3FFF",
     {{3, "start 00:3FFE of body_0150", "the instruction at 00:3FFE of body_0150 runs past the end of its bank"}}},
    // An instruction that runs past the end of its bank ends the decode before it.
    {"banks 00\nfunc 00:3FFC\n  code 3FFC-3FFF",
     {{2, "func 00:3FFC", "the instruction at 00:3FFE of func_3ffc runs past the end of its bank"}}},
    {"untranslated 05:4000", {{1, "untranslated 05:4000", "bank 05 is not in the image, which has 2 banks"}}},
};

TEST(RecompilerManifest, RowsTheImageCannotSatisfyAreSetAsideAndTheRestRunsAsTheImage) {
  for (const SetAsideCase& c : kSetAsideCases) {
    const QVCartridgeImage image = image_of_size(c.image_size);
    QVTranslationPlan plan;
    const QVDiagnostics diagnostics = plan_manifest(c.manifest, image, &plan, QVUnsatisfiedRows::set_aside);
    // Under set_aside, rows that do not fit go into the plan rather than the diagnostics, so a
    // diagnostic here means the manifest failed for another reason.
    EXPECT_TRUE(diagnostics.empty()) << c.manifest << "\n" << diagnostics_text(diagnostics);
    // Sizes must agree before the loop, which indexes both lists together.
    ASSERT_EQ(plan.set_aside.size(), c.rows.size()) << c.manifest;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const SetAside& expected = c.rows[i];
      EXPECT_EQ(qv_set_aside_format(plan.set_aside[i]), "t.manifest:" + std::to_string(expected.line) +
                                                            ": set aside: " + expected.row + ": " + expected.reason)
          << c.manifest;
    }
    // Checks what is left after the rows are gone: instructions equal to the image's, and dispatch
    // rows, starts and exits that lie in their regions.
    expect_plan_runs_as_the_image(plan, image);
  }
}

TEST(RecompilerManifest, WhatIsSetAsideLeavesTheRestOfItsRegion) {
  QVTranslationPlan plan;
  // Each of start, entry and exit has one address that cannot be satisfied: 3FFE holds a JP cut
  // off by the end of the bank, 0170 is outside the code, and 0152 is a CP. The addresses beside
  // them on the same lines are good.
  plan_manifest("banks 00\nbody 00:0150\n  start 3FFE\n  code 0150-015B 3FFE-3FFF\n  entry 0158 0170\n  exit 0152 0158",
                assemble_image(kImage), &plan, QVUnsatisfiedRows::set_aside);
  const QVRegion& region = *find_region(plan, "body_0150");
  // With 3FFE refused, the start falls back to 0150, the address body_0150 is declared at.
  EXPECT_EQ(region.start, 0x0150);
  EXPECT_EQ(region.exits, (std::set<uint16_t>{0x0158}));  // the CALL
  EXPECT_EQ(row(plan, 0, 0x0158), "func_0158");
  // The refused entry leaves no row behind, while 0158 from the same statement has its own
  // function.
  EXPECT_EQ(row(plan, 0, 0x0170), "");
  // 3FFE is missing although the code statement still covers it, and 0150-015B decodes as if the
  // bad start had not been written.
  EXPECT_EQ(decoded(region), (std::set<uint16_t>{0x0150, 0x0152, 0x0154, 0x0156, 0x0157, 0x0158, 0x015B}));
}

}  // namespace
