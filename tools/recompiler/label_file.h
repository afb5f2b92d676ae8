#pragma once
// The names of the image's source, from the assembler's symbol listing
// (qv_asm --symbols): the generated units name them in their comments beside
// the addresses they stand for. The listing's ROM lines, "rom BB AAAA NAME",
// are labels; its RAM lines, "wram BB AAAA NAME SIZE" or "hram -- AAAA NAME
// SIZE" (or "= OTHER" for a second name of the same bytes), name the operands.

#include <map>
#include <string>

#include "diagnostics.h"
#include "translation_plan.h"

// Adds each label to `labels` by its cartridge address and each RAM address to
// `ram_names` (several names at one address joined by ", "); a malformed ROM or
// RAM line is an error.
void qv_read_label_file(const std::string& path, std::map<QVCodeKey, std::string>* labels,
                        std::map<uint16_t, std::string>* ram_names, QVDiagnostics* diagnostics);
