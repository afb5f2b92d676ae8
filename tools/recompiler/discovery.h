#pragma once
// Discovery of code that no manifest covers: from the cartridge entry at 0100,
// the restart and interrupt vectors, further entry points given from outside,
// and the fixed targets that the manifests' regions leave untranslated, it
// follows fixed jumps and calls. Each function it finds (an entry point or a
// call target) becomes a func region holding the code it reaches by falling
// through and jumping, up to the starts of other functions.

#include <string>
#include <vector>

#include "cartridge_image.h"
#include "diagnostics.h"
#include "manifest.h"
#include "translation_plan.h"

// The subsystem of the regions that discovery finds, which has a unit in every
// bank of the image.
inline constexpr const char* QV_DISCOVERED_SUBSYSTEM = "discovered";

// The regions of the code found beyond the plan's, as the subsystem above.
QVManifestSet qv_discover_code(const QVTranslationPlan& plan, const QVCartridgeImage& image,
                               const std::vector<QVCodeKey>& extra_entries);

// Entry points that an interpreted run recorded: the "[INTERP] Fallback site"
// lines of its interpreter summary among the run's other output, or lines of
// the form BB:AAAA. A site line that does not parse is an error at its line.
void qv_read_fallback_sites(const std::string& path, std::vector<QVCodeKey>* sites, QVDiagnostics* diagnostics);

// Appends the subsystems and statements of `more`.
void qv_merge_manifests(QVManifestSet* into, const QVManifestSet& more);
