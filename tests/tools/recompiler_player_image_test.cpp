// The game's manifests over images that differ from the stand-in as a player's
// may: what such an image cannot satisfy is set aside, the rest translates as
// the image runs, and the stand-in's build, which takes such rows as errors,
// stops at the same rows.

#include <algorithm>
#include <filesystem>
#include <random>

#include "program_plan.h"
#include "tools/recompiler_support.h"

namespace {

QVCartridgeImage stand_in() {
  QVCartridgeImage image;
  QVDiagnostics diagnostics;
  EXPECT_TRUE(qv_read_cartridge_image(TOLVERMOOR_STANDIN_IMAGE, &image, &diagnostics)) << diagnostics_text(diagnostics);
  return image;
}

// Read as the build reads them: every manifest, by file name.
QVManifestSet game_manifests() {
  std::vector<std::string> paths;
  for (const auto& file : std::filesystem::directory_iterator(TOLVERMOOR_MANIFEST_DIR)) {
    if (file.path().extension() == ".manifest") paths.push_back(file.path().string());
  }
  std::sort(paths.begin(), paths.end());
  QVManifestSet manifests;
  QVDiagnostics diagnostics;
  for (const std::string& path : paths) qv_read_manifest_file(path, &manifests, &diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << diagnostics_text(diagnostics);
  return manifests;
}

uint8_t* bank_bytes(QVCartridgeImage& image, uint16_t bank) { return image.bytes.data() + bank * QV_ROM_BANK_SIZE; }

// The second half of the bank moved up by three bytes, as code laid out
// otherwise between the addresses the manifests fix.
QVCartridgeImage moved_code(QVCartridgeImage image, uint16_t bank) {
  uint8_t* half = bank_bytes(image, bank) + QV_ROM_BANK_SIZE / 2;
  std::copy_backward(half, half + QV_ROM_BANK_SIZE / 2 - 3, half + QV_ROM_BANK_SIZE / 2);
  std::fill(half, half + 3, 0x00);
  return image;
}

// A bank of other bytes altogether.
QVCartridgeImage other_bytes(QVCartridgeImage image, uint16_t bank) {
  std::mt19937 bytes(bank);
  std::generate(bank_bytes(image, bank), bank_bytes(image, bank) + QV_ROM_BANK_SIZE, [&] { return uint8_t(bytes()); });
  return image;
}

struct OperandEntry {
  QVCodeKey entry = 0;
  std::string region;
};

// An entry of a body that the one-byte instruction before it falls through to.
OperandEntry entry_after_one_byte(const QVTranslationPlan& plan) {
  for (const QVRegion& region : plan.regions) {
    for (const QVEntryFunction& entry : region.entries) {
      const auto before = region.instructions.find(static_cast<uint16_t>(entry.address - 1));
      if (entry.address != region.start && before != region.instructions.end() && before->second.length == 1 &&
          before->second.flow == QVFlowKind::plain) {
        return {qv_code_key(region.bank, entry.address), region.name};
      }
    }
  }
  ADD_FAILURE() << "no entry follows a one-byte instruction";
  return {};
}

// That entry made the operand byte of an LD A,n in place of the instruction.
QVCartridgeImage entry_as_operand(QVCartridgeImage image, const OperandEntry& at) {
  const uint16_t address = qv_key_address(at.entry) - 1;
  bank_bytes(image, qv_key_bank(at.entry))[address - (address < 0x4000 ? 0 : 0x4000)] = 0x3E;
  return image;
}

QVTranslationPlan plan_program(const QVManifestSet& manifests, const QVCartridgeImage& image) {
  QVProgramPlanOptions options;
  options.discover = true;
  QVTranslationPlan plan;
  QVManifestSet discovered;
  QVDiagnostics diagnostics;
  EXPECT_TRUE(qv_plan_program(manifests, image, options, &plan, &discovered, &diagnostics))
      << diagnostics_text(diagnostics);
  return plan;
}

bool goes_with_another(const QVSetAsideRow& row) {
  const std::string tail = " is set aside";
  return row.reason.size() > tail.size() && row.reason.compare(row.reason.size() - tail.size(), tail.size(), tail) == 0;
}

// The rows an image cannot satisfy are the errors the stand-in's build reports
// for it, line by line: each error's text begins its row's reason.
void expect_errors_at_the_rows(const QVManifestSet& manifests, const QVCartridgeImage& image,
                               const std::vector<QVSetAsideRow>& rows) {
  QVTranslationPlan plan;
  QVDiagnostics errors;
  EXPECT_EQ(qv_build_translation_plan(manifests, image, QVUnsatisfiedRows::error, &plan, &errors), rows.empty());
  std::vector<const QVSetAsideRow*> own;
  for (const QVSetAsideRow& row : rows) {
    if (!goes_with_another(row)) own.push_back(&row);
  }
  ASSERT_EQ(errors.size(), own.size()) << diagnostics_text(errors);
  std::stable_sort(errors.begin(), errors.end(), [](const auto& x, const auto& y) {
    return std::tie(x.where.file, x.where.line) < std::tie(y.where.file, y.where.line);
  });
  for (size_t i = 0; i < own.size(); ++i) {
    EXPECT_EQ(errors[i].where.file, own[i]->where.file);
    EXPECT_EQ(errors[i].where.line, own[i]->where.line);
    EXPECT_EQ(own[i]->reason.rfind(errors[i].message, 0), 0u) << qv_set_aside_format(*own[i]);
  }
}

// The stand-in, the game's manifests and an entry of the stand-in's plan, read once.
class RecompilerPlayerImage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manifests_ = game_manifests();
    stand_in_ = stand_in();
    QVTranslationPlan plan;
    QVDiagnostics diagnostics;
    EXPECT_TRUE(qv_build_translation_plan(manifests_, stand_in_, QVUnsatisfiedRows::error, &plan, &diagnostics))
        << diagnostics_text(diagnostics);
    operand_entry_ = entry_after_one_byte(plan);
  }
  static inline QVManifestSet manifests_;
  static inline QVCartridgeImage stand_in_;
  static inline OperandEntry operand_entry_;
};

TEST_F(RecompilerPlayerImage, WhatTheImageCannotSatisfyIsSetAsideAndTheRestRunsAsTheImage) {
  const struct {
    const char* what;
    QVCartridgeImage image;
    uint16_t bank;    // the bank that differs
    bool sets_aside;  // an entry starts a decode stream of its own wherever it lies
  } cases[] = {
      {"bank 30's code moved", moved_code(stand_in_, 0x30), 0x30, true},
      {"bank 33 of other bytes", other_bytes(stand_in_, 0x33), 0x33, true},
      {"an entry on an operand byte", entry_as_operand(stand_in_, operand_entry_), qv_key_bank(operand_entry_.entry),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QVTranslationPlan plan = plan_program(manifests_, c.image);
    EXPECT_EQ(!plan.set_aside.empty(), c.sets_aside);
    const std::string bank = qv_format_bank(c.bank) + ":";
    for (const QVSetAsideRow& row : plan.set_aside) {
      EXPECT_NE((row.row + row.reason).find(bank), std::string::npos) << qv_set_aside_format(row);
    }
    expect_plan_runs_as_the_image(plan, c.image);
    expect_errors_at_the_rows(manifests_, c.image, plan.set_aside);
  }
}

TEST_F(RecompilerPlayerImage, AnEntryOnAnOperandByteKeepsItsRowBesideTheInstructionAcrossIt) {
  const QVTranslationPlan plan = plan_program(manifests_, entry_as_operand(stand_in_, operand_entry_));
  const uint16_t bank = qv_key_bank(operand_entry_.entry);
  const uint16_t address = qv_key_address(operand_entry_.entry);
  EXPECT_EQ(row(plan, bank, address), qv_entry_name(bank, address));
  const QVRegion& region = *find_region(plan, operand_entry_.region);
  ASSERT_TRUE(region.holds(address - 1));
  EXPECT_EQ(region.instructions.at(address - 1).length, 2);  // LD A,n across the entry
}

}  // namespace
