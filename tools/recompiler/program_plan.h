#pragma once
// The plan of a whole program: the regions of the manifests and, with
// discovery, the code found beyond them. A row that the first plan sets aside
// stays out of the second, so that its code is discovery's or the
// interpreter's, as any code outside the manifests is.

#include <vector>

#include "cartridge_image.h"
#include "diagnostics.h"
#include "manifest.h"
#include "translation_plan.h"

struct QVProgramPlanOptions {
  QVUnsatisfiedRows unsatisfied = QVUnsatisfiedRows::set_aside;
  bool discover = false;
  std::vector<QVCodeKey> extra_entries;  // further starts of discovery: fallback sites
};

// False, with the reasons, when the manifests do not fit the image or one
// another; `discovered` receives the regions discovery adds.
bool qv_plan_program(const QVManifestSet& manifests, const QVCartridgeImage& image, const QVProgramPlanOptions& options,
                     QVTranslationPlan* plan, QVManifestSet* discovered, QVDiagnostics* diagnostics);
