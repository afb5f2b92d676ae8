#pragma once
// Helpers for the recompiler tests: manifests read from text and planned
// against an image assembled from text.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "manifest_reader.h"
#include "tools/asm_support.h"
#include "translation_plan.h"

inline std::string diagnostics_text(const QVDiagnostics& diagnostics) {
  std::string text;
  for (const QVRecompileDiagnostic& diagnostic : diagnostics) text += qv_recompile_format(diagnostic) + "\n";
  return text;
}

inline QVCartridgeImage assemble_image(const std::string& source) {
  return QVCartridgeImage{assemble_clean(source).image};
}

// Reads the manifest text (as "t.manifest", subsystem "t") and plans it against
// the image; the diagnostics of both steps.
inline QVDiagnostics plan_manifest(const std::string& manifest, const QVCartridgeImage& image, QVTranslationPlan* plan,
                                   QVUnsatisfiedRows unsatisfied = QVUnsatisfiedRows::error) {
  QVManifestSet set;
  QVDiagnostics diagnostics;
  qv_read_manifest_text(manifest, "t.manifest", "t", &set, &diagnostics);
  if (diagnostics.empty()) qv_build_translation_plan(set, image, unsatisfied, plan, &diagnostics);
  return diagnostics;
}

// What translated code needs to run as the interpreter runs the image: every
// instruction of a region is the image's at its address; every dispatch row
// names a function (or a guard that goes on in the entry function there) whose
// region holds the row's address; every region holds the start that a pc it
// does not hold runs from, and every exit is a transfer it holds.
inline void expect_plan_runs_as_the_image(const QVTranslationPlan& plan, const QVCartridgeImage& image) {
  std::map<std::string, const QVRegion*> region_of;
  for (const QVRegion& region : plan.regions) {
    region_of[region.name] = &region;
    for (const QVEntryFunction& entry : region.entries) region_of[entry.name] = &region;
    EXPECT_TRUE(region.holds(region.start)) << region.name;
    for (uint16_t exit : region.exits) {
      EXPECT_TRUE(region.holds(exit) && region.instructions.at(exit).has_fixed_target()) << region.name;
    }
    if (region.view.base >= 0x8000) continue;  // the OAM-DMA routine, which is not the image's
    for (const auto& [address, instruction] : region.instructions) {
      QVInstruction in_image;
      ASSERT_TRUE(qv_decode(image.bank(region.bank), address, &in_image));
      EXPECT_TRUE(in_image.length == instruction.length && in_image.opcode == instruction.opcode &&
                  in_image.operand == instruction.operand)
          << region.name << " " << qv_format_cartridge_address(region.bank, address);
    }
  }
  for (const auto& [key, function] : plan.rows) {
    const uint16_t bank = qv_key_bank(key);
    const uint16_t address = qv_key_address(key);
    const auto guard = plan.guards.find(key);
    const bool guarded = guard != plan.guards.end() && guard->second == function;
    const auto region = region_of.find(guarded ? qv_entry_name(bank, address) : function);
    ASSERT_NE(region, region_of.end()) << function;
    EXPECT_TRUE(region->second->bank == bank && region->second->holds(address))
        << function << " at " << qv_format_cartridge_address(bank, address);
  }
}

inline const QVRegion* find_region(const QVTranslationPlan& plan, const std::string& name) {
  for (const QVRegion& region : plan.regions) {
    if (region.name == name) return &region;
  }
  return nullptr;
}

inline std::string row(const QVTranslationPlan& plan, uint16_t bank, uint16_t address) {
  const auto found = plan.rows.find(qv_code_key(bank, address));
  return found == plan.rows.end() ? std::string() : found->second;
}
