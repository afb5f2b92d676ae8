#pragma once
// Reads manifests into a QVManifestSet. Errors of form (a malformed address, a
// statement out of place) are reported here; whether the statements fit the
// image and one another is the translation plan's to check.

#include <string>

#include "diagnostics.h"
#include "manifest.h"

// One manifest's text; `file` stands for it in diagnostics and its subsystem is
// `subsystem`.
void qv_read_manifest_text(const std::string& text, const std::string& file, const std::string& subsystem,
                           QVManifestSet* set, QVDiagnostics* diagnostics);

// BB:AAAA as manifests write it: the error, or "" with the bank and address.
std::string qv_parse_cartridge_address(const std::string& text, uint16_t* bank, uint16_t* address);

// A manifest file, its subsystem named after the file's stem.
void qv_read_manifest_file(const std::string& path, QVManifestSet* set, QVDiagnostics* diagnostics);
