#pragma once
// The guard that the translation tests' manifest puts at 00:02F1.

#include "cpu/translated_code.h"

namespace translation_cases {

extern int guard_entries;
QVTransfer guard_count(QVContext* ctx);

}  // namespace translation_cases
