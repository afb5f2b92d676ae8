#pragma once
// Helpers for the recompiler tests: manifests read from text and planned
// against an image assembled from text.

#include <gtest/gtest.h>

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
inline QVDiagnostics plan_manifest(const std::string& manifest, const QVCartridgeImage& image,
                                   QVTranslationPlan* plan) {
  QVManifestSet set;
  QVDiagnostics diagnostics;
  qv_read_manifest_text(manifest, "t.manifest", "t", &set, &diagnostics);
  if (diagnostics.empty()) qv_build_translation_plan(set, image, plan, &diagnostics);
  return diagnostics;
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
