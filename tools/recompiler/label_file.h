#pragma once
// The labels of the image's source, from the assembler's symbol listing
// (qv_asm --symbols): the generated units name them in their comments beside
// the addresses they stand for. Only the listing's ROM lines count,
// "rom BB AAAA NAME".

#include <map>
#include <string>

#include "diagnostics.h"
#include "translation_plan.h"

// Adds each label to `labels` by its cartridge address (several at one address
// joined by ", "); a malformed ROM line is an error.
void qv_read_label_file(const std::string& path, std::map<QVCodeKey, std::string>* labels,
                        QVDiagnostics* diagnostics);
