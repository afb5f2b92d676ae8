#pragma once
// Writes a subsystem's banks and regions in the manifest format, so that
// discovered code can be read and reused like a hand-written manifest.

#include <string>

#include "diagnostics.h"
#include "manifest.h"

std::string qv_manifest_text(const QVManifestSet& set);
bool qv_write_manifest(const std::string& path, const QVManifestSet& set, QVDiagnostics* diagnostics);
