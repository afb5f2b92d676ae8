// The emitted form of large regions and units: a region is divided into chunks
// that each hold at most QV_MAX_CASES_PER_FUNCTION cases and together every
// instruction once, behind the region's own function; a unit is continued in
// slices that the build compiles apart; discovered code calls the steps that
// the manifests' regions inline; the source's labels and RAM names show in the
// comments only. (The translation tests run them.)

#include <algorithm>
#include <map>
#include <sstream>

#include "discovery.h"
#include "emit_program.h"
#include "emit_region.h"
#include "label_file.h"
#include "tools/recompiler_support.h"
#include "tools/source_literals.h"

namespace {

// `nops` NOPs and a jump back to their start at 0150.
QVCartridgeImage nop_image(int nops) {
  return assemble_image("  org $0150\n  ds " + std::to_string(nops) + ", $00\n  jp $0150\n");
}

// That code as one home-bank func (the plan refers to the image's bytes).
QVTranslationPlan large_region_plan(const QVCartridgeImage& image) {
  QVTranslationPlan plan;
  const QVDiagnostics diagnostics = plan_manifest("banks 00\nfunc 00:0150\n  code 0150-3FFF\n", image, &plan);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  return plan;
}

// The cases of a text, by address.
std::vector<std::string> case_addresses(const std::string& text) {
  const std::string label = "\n    case 0x";
  std::vector<std::string> addresses;
  for (size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
    addresses.push_back(text.substr(at + label.size(), 4));
  }
  return addresses;
}

// The names of the functions that a text defines.
std::vector<std::string> definitions(const std::string& text) {
  const std::string head = "QVTransfer ";
  const std::string tail = "(QVContext* ctx) {";
  std::vector<std::string> names;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(head, 0) == 0 && line.size() > head.size() + tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
      names.push_back(line.substr(head.size(), line.size() - head.size() - tail.size()));
    }
  }
  return names;
}

size_t chunks_of(size_t instructions) {
  return (instructions + QV_MAX_CASES_PER_FUNCTION - 1) / QV_MAX_CASES_PER_FUNCTION;
}

TEST(RecompilerEmit, ALargeRegionIsWrittenAsChunksOfEveryInstructionOnce) {
  const QVCartridgeImage image = nop_image(2509);
  const QVTranslationPlan plan = large_region_plan(image);
  const std::vector<QVEmittedFunction> functions = qv_emit_region(plan, *find_region(plan, "func_0150"));
  const size_t chunks = chunks_of(2510);
  ASSERT_EQ(functions.size(), 1 + chunks);  // the region's function and its chunks
  EXPECT_EQ(functions[0].cases, 0u);
  EXPECT_NE(functions[0].text.find("QVTransfer func_0150(QVContext* ctx) {\n"
                                   "  static constexpr QVRegionChunk chunks[] = {\n"
                                   "      {0x0150, func_0150_chunk_0},\n"),
            std::string::npos);
  EXPECT_NE(functions[0].text.find("return vxrt_enter_chunk(ctx, chunks, " + std::to_string(chunks) + ");"),
            std::string::npos);
  std::set<std::string> chunk_names;
  for (size_t k = 0; k < chunks; ++k) chunk_names.insert("func_0150_chunk_" + std::to_string(k));
  EXPECT_EQ(functions[0].referenced, chunk_names);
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
  const QVCartridgeImage image = nop_image(9000);
  const QVTranslationPlan plan = large_region_plan(image);
  std::map<std::string, std::string> files;
  for (QVGeneratedFile& file : qv_emit_program(plan, {"p", "", "image", 0, 0})) files[file.name] = file.text;
  std::set<std::string> defined;
  size_t cases = 0;
  for (const char* name : {"bank_00_t.cpp", "bank_00.2_t.cpp", "bank_00.3_t.cpp", "bank_00.4_t.cpp",
                           "bank_00.5_t.cpp"}) {
    const std::string& text = files.at(name);
    cases += case_addresses(text).size();
    EXPECT_LE(case_addresses(text).size(), 2048u) << name;
    const std::vector<std::string> own = definitions(text);
    for (const std::string& function : own) EXPECT_TRUE(defined.insert(function).second) << function;
    for (size_t chunk = 0; chunk < chunks_of(9001); ++chunk) {  // every chunk it names, it defines or declares
      const std::string function = "func_0150_chunk_" + std::to_string(chunk);
      const bool named = names_word(text, function);
      const bool known = std::find(own.begin(), own.end(), function) != own.end() ||
                         text.find("\nQVTransfer " + function + "(QVContext* ctx);\n") != std::string::npos;
      EXPECT_TRUE(!named || known) << name << " names " << function << " undeclared";
    }
  }
  EXPECT_EQ(cases, 9001u);
  EXPECT_EQ(defined.size(), 1 + chunks_of(9001));  // the region's function and its chunks
  for (const char* name : {"bank_00.6_t.cpp", "bank_00.7_t.cpp", "bank_00.8_t.cpp"}) {
    EXPECT_EQ(files.at(name).find("QVTransfer"), std::string::npos) << name;
  }
}

// Discovered code calls each step's shared definition where a manifest's
// region inlines it, and is otherwise written alike.
TEST(RecompilerEmit, DiscoveredRegionsCallTheSharedSteps) {
  const QVCartridgeImage image =
      assemble_image("  org $0150\n  ld a, $12\n  swap a\n  jp nz, $0150\n  ld ($C000), a\n  ret\n");
  auto region_text = [&](const std::string& subsystem) {
    QVManifestSet set;
    QVDiagnostics diagnostics;
    qv_read_manifest_text("banks 00\nfunc 00:0150\n  code 0150-015A\n", "t.manifest", subsystem, &set, &diagnostics);
    QVTranslationPlan plan;
    qv_build_translation_plan(set, image, QVUnsatisfiedRows::error, &plan, &diagnostics);
    EXPECT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
    const QVRegion* region = find_region(plan, "func_0150");
    return region ? qv_emit_region(plan, *region).at(0).text : std::string();
  };
  const std::string inlined = region_text("t");
  std::string called = region_text(QV_DISCOVERED_SUBSYSTEM);
  for (const char* call : {"vxrt_called_step<0x3E>(ctx, 0x0150, 0x12)", "vxrt_called_cb_step<0x37>(ctx, 0x0152)",
                           "vxrt_called_step<0xC2>(ctx, 0x0154, 0x0150)", "vxrt_called_step<0xEA>(ctx, 0x0157, 0xC000)",
                           "vxrt_called_step<0xC9>(ctx, 0x015A)"}) {
    EXPECT_NE(called.find(call), std::string::npos) << call << " in\n" << called;
  }
  for (const auto& [from, to] : {std::pair{"vxrt_called_step<", "step<"}, {"vxrt_called_cb_step<", "step_cb<"}}) {
    for (size_t at = called.find(from); at != std::string::npos; at = called.find(from, at)) {
      called.replace(at, std::string(from).size(), to);
    }
  }
  EXPECT_EQ(called, inlined);
}

// With the source's labels, each labelled instruction and entry function names
// them in its comment, and nothing but the comments changes.
TEST(RecompilerEmit, LabelsShowInTheCommentsOnly) {
  const QVCartridgeImage image = assemble_image("  org $0150\n  inc a\n  jr nz, $0150\n  ret\n");
  QVTranslationPlan plan;
  const QVDiagnostics diagnostics =
      plan_manifest("banks 00\nbody 00:0150\n  code 0150-0153\n  entry 0153\n", image, &plan);
  ASSERT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  auto unit = [&] {
    for (QVGeneratedFile& file : qv_emit_program(plan, {"p", "", "image", 0, 0})) {
      if (file.name == "bank_00_t.cpp") return file.text;
    }
    return std::string();
  };
  const std::string plain = unit();
  plan.labels = {{qv_code_key(0, 0x0150), "start"}, {qv_code_key(0, 0x0153), "start.done, other"}};
  const std::string labelled = unit();
  for (const char* line : {"QVTransfer func_0150(QVContext* ctx) { return body_0150(ctx); }  // start\n",
                           "QVTransfer func_0153(QVContext* ctx) { return body_0150(ctx); }  // start.done, other\n",
                           "// start\n// 00:0150-0153: 3 instructions", "  // 0150  start:  3C  INC A\n",
                           "  // 0153  start.done, other:  C9  RET\n"}) {
    EXPECT_NE(labelled.find(line), std::string::npos) << line << "in\n" << labelled;
  }
  auto without_comments = [](const std::string& text) {
    std::string code;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const std::string kept = line.substr(0, line.find("//"));
      if (kept.find_first_not_of(' ') != std::string::npos) code += kept.substr(0, kept.find_last_not_of(' ') + 1) + "\n";
    }
    return code;
  };
  EXPECT_NE(labelled, plain);
  EXPECT_EQ(without_comments(labelled), without_comments(plain));
}

// One RAM name stands beside each operand that holds a RAM address (a constant
// address, a high-RAM one, a pointer a register pair takes): the variable that
// the instruction's source names there, NAME+N inside its bytes, even in
// banked RAM; else the address's own name, the variable declared there or
// NAME+N inside the innermost declared one that holds it. The kinds' views of
// a shared work byte and the aliases are no address's name; banked RAM, whose
// mapped bank the translation cannot know, has none.
TEST(RecompilerEmit, RamNamesShowBesideTheirOperands) {
  const QVCartridgeImage image = assemble_image(
      "  org $0150\n  ld a, ($C74C)\n  ldh ($97), a\n  ldh a, ($97)\n  ldh a, ($98)\n  ldh ($81), a\n"
      "  ld hl, $C752\n  ld ($D000), a\n  ld a, ($A000)\n  ld de, $C74C\n  ld hl, $C74F\n  ret\n");
  QVTranslationPlan plan;
  const QVDiagnostics planned = plan_manifest("banks 00\nfunc 00:0150\n  code 0150-016A\n", image, &plan);
  ASSERT_TRUE(planned.empty()) << diagnostics_text(planned);
  const ScratchDir dir;
  QVDiagnostics read;
  qv_read_label_file(dir.write("game.sym",
                               "rom 00 0150 start\nwram 00 C74C w_anim 1\nwram 00 C74C w_anim_alias = w_anim\n"
                               "wram 00 C750 w_table 4\nwram 03 D000 w_banked 2\nsram 00 A000 s_save 21\n"
                               "hram -- FF80 h_obj 32\nhram -- FF80 h_obj_flags = h_obj\nhram -- FF95 h_obj_work 5\n"
                               "hram -- FF97 h_boss_room_left 1 in h_obj_work\n"
                               "hram -- FF97 h_leaper_high 1 in h_obj_work\nhram -- FF97 h_pacer_phase 1 in h_obj_work\n"
                               "equ -- 0010 SOME_COUNT\n"
                               "operand 00 0153 h_boss_room_left\noperand 00 0157 h_obj_work\n"
                               "operand 00 015E w_banked\noperand 00 0164 w_anim_alias\noperand 00 0167 w_table\n"),
                     &plan.labels, &plan.ram_names, &read);
  ASSERT_TRUE(read.empty()) << diagnostics_text(read);
  std::string unit;
  for (QVGeneratedFile& file : qv_emit_program(plan, {"p", "", "image", 0, 0})) {
    if (file.name == "bank_00_t.cpp") unit = file.text;
  }
  for (const char* line : {"  LD A,($C74C)  w_anim\n", "  LDH ($97),A  h_boss_room_left\n",
                           "  LDH A,($97)  h_obj_work+2\n", "  LDH A,($98)  h_obj_work+3\n",
                           "  LDH ($81),A  h_obj+1\n", "  LD HL,$C752  w_table+2\n", "  LD ($D000),A  w_banked\n",
                           "  LD A,($A000)\n", "  LD DE,$C74C  w_anim_alias\n", "  LD HL,$C74F\n"}) {
    EXPECT_NE(unit.find(line), std::string::npos) << line << "in\n" << unit;
  }
}

// A region's heading names its code spans on lines of at most 100 characters,
// broken after a span.
TEST(RecompilerEmit, LongHeadingsBreakAfterASpan) {
  std::string source = "  org $0150\n";
  std::string spans;
  for (int k = 0; k < 20; ++k) {
    source += "  jr @ + 3\n  db 0\n";
    spans += ' ' + qv_format_address(static_cast<uint16_t>(0x0150 + 3 * k)) + "-" +
             qv_format_address(static_cast<uint16_t>(0x0151 + 3 * k));
  }
  const QVCartridgeImage image = assemble_image(source + "  ret\n");
  QVTranslationPlan plan;
  const QVDiagnostics planned = plan_manifest("banks 00\nfunc 00:0150\n  code" + spans + " 018C\n", image, &plan);
  ASSERT_TRUE(planned.empty()) << diagnostics_text(planned);
  const std::string text = qv_emit_region(plan, plan.regions.front()).front().text;
  std::string heading;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line) && line.rfind("// ", 0) == 0;) {
    EXPECT_LE(line.size(), 100u) << line;
    heading += line.substr(2);
  }
  EXPECT_EQ(heading, " 00:0150-0151, 0153-0154, 0156-0157, 0159-015A, 015C-015D, 015F-0160, 0162-0163, 0165-0166,"
                     " 0168-0169, 016B-016C, 016E-016F, 0171-0172, 0174-0175, 0177-0178, 017A-017B, 017D-017E,"
                     " 0180-0181, 0183-0184, 0186-0187, 0189-018A, 018C: 21 instructions; any other pc runs from 0150.");
}

}  // namespace
