#pragma once
// Errors of the recompiler, each tied to the manifest line (or input file) that
// caused it, and the manifest rows it sets aside.

#include <cstdint>
#include <string>
#include <vector>

struct QVSourceLocation {
  std::string file;
  uint32_t line = 0;  // 0: the file as a whole
};

struct QVRecompileDiagnostic {
  QVSourceLocation where;
  std::string message;
};

using QVDiagnostics = std::vector<QVRecompileDiagnostic>;

// A manifest row that the image's bytes cannot satisfy, set aside so that the
// rest translates: the code it describes runs as code outside the manifests does.
struct QVSetAsideRow {
  QVSourceLocation where;
  std::string row;     // as the manifest says it: "dispatch 30:702B func_30_702a", "entry 21:78BE of body_21_7873"
  std::string reason;  // what an error would say
  // The row in the manifest set the plan was made from, which a second plan
  // leaves out; null when nothing is left out (an instruction that runs past
  // the end of its bank ends its region's decode).
  const void* manifest_row = nullptr;
};

inline void qv_report(QVDiagnostics* diagnostics, const QVSourceLocation& where, std::string message) {
  diagnostics->push_back({where, std::move(message)});
}

// "FILE:LINE: error: TEXT" (without the line when it is 0), its control bytes
// escaped.
std::string qv_recompile_format(const QVRecompileDiagnostic& diagnostic);

// "FILE:LINE: set aside: ROW: REASON", its control bytes escaped.
std::string qv_set_aside_format(const QVSetAsideRow& row);

// The text with each control byte written as \xNN, so that what an input file
// holds cannot act on the terminal that shows a message.
std::string qv_escape_control_bytes(const std::string& text);

// "05:409B": a cartridge address as manifests and messages write it; "05": a
// bank; "409B": an address.
std::string qv_format_cartridge_address(uint16_t bank, uint16_t address);
std::string qv_format_bank(uint16_t bank);
std::string qv_format_address(uint16_t address);
