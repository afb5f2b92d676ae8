#pragma once
// The names of the image's source, from the assembler's symbol listing
// (qv_asm --symbols): the generated units name them in their comments beside
// the addresses they stand for. The listing's ROM lines, "rom BB AAAA NAME",
// are labels; its RAM lines, "wram BB AAAA NAME SIZE" or "hram -- AAAA NAME
// SIZE" ("= OTHER" for an alias, "in SLOT" after the size for a view of a
// slot's bytes), and its operand lines, "operand BB AAAA NAME" (the variable
// that the instruction at BB:AAAA names), name the operands.

#include <map>
#include <string>

#include "diagnostics.h"
#include "translation_plan.h"

// Adds each label to `labels` by its cartridge address (several at one address
// joined by ", ") and the RAM names to `ram_names`; a malformed ROM, RAM or
// operand line is an error.
void qv_read_label_file(const std::string& path, std::map<QVCodeKey, std::string>* labels, QVRamNames* ram_names,
                        QVDiagnostics* diagnostics);
