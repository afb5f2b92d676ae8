/*
 * Turns the banks and regions of a QVManifestSet into manifest text and writes it to a file. The
 * text follows what the manifest reader accepts; subsystem names and the set's other statements
 * are not written.
 */
#include "manifest_writer.h"

#include <fstream>

namespace {

// Eight spans give a code line of six and one of two; the reader joins them again, since each code
// line adds to its region.
constexpr size_t kSpansPerLine = 6;

std::string span_text(const QVSpan& span) {
  const std::string first = qv_format_address(span.first);
  return span.first == span.last ? first : first + "-" + qv_format_address(span.last);
}

std::string region_text(const QVRegionStatement& region) {
  std::string text = std::string(region.kind == QVRegionKind::body ? "body " : "func ") +
                     qv_format_cartridge_address(region.bank, region.address) + "\n";
  if (region.start) text += "  start " + qv_format_address(region.start->value) + "\n";
  for (size_t i = 0; i < region.code.size(); ++i) {
    text += (i % kSpansPerLine == 0 ? "  code " : " ") + span_text(region.code[i].value);
    // Ends the line after the sixth span or the last, so no empty line follows a full one.
    if (i % kSpansPerLine == kSpansPerLine - 1 || i + 1 == region.code.size()) text += "\n";
  }
  for (const QVLocated<uint16_t>& entry : region.entries) text += "  entry " + qv_format_address(entry.value) + "\n";
  for (const QVLocated<uint16_t>& exit : region.exits) text += "  exit " + qv_format_address(exit.value) + "\n";
  return text;
}

}  // namespace

std::string qv_manifest_text(const QVManifestSet& set) {
  // The banks of all subsystems go on one line, because the reader refuses a second banks
  // statement.
  std::string text = "# Code found by qv_recompile from the cartridge's entry points.\n\nbanks";
  for (const QVManifestSet::Subsystem& subsystem : set.subsystems) {
    for (uint16_t bank : subsystem.banks) text += " " + qv_format_bank(bank);
  }
  text += "\n";
  for (const QVRegionStatement& region : set.regions) text += "\n" + region_text(region);
  return text;
}

bool qv_write_manifest(const std::string& path, const QVManifestSet& set, QVDiagnostics* diagnostics) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << qv_manifest_text(set);
  // Also false when the file did not open.
  if (out.flush()) return true;
  qv_report(diagnostics, {path, 0}, "cannot write the manifest");
  return false;
}
