#pragma once
// The generated program: the prelude every unit includes, one unit per
// subsystem and bank, the OAM-DMA routine's unit, and the per-page dispatch
// functions with the dispatch table.

#include <cstdint>
#include <string>
#include <vector>

#include "translation_plan.h"

struct QVProgramNames {
  std::string prefix;      // of the dispatch functions and the fast path: "Tolvermoor__USA__Rodevu_"
  std::string name_space;  // empty: the global namespace
  std::string image_name;  // for the units' heading
  uint64_t image_hash = 0;
  uint64_t image_size = 0;
};

struct QVGeneratedFile {
  std::string name;
  std::string text;
};

// Every file, in a fixed order; qv_program_file_names lists the same names.
std::vector<QVGeneratedFile> qv_emit_program(const QVTranslationPlan& plan, const QVProgramNames& names);

// The generated file names for these subsystems: what the build compiles.
std::vector<std::string> qv_program_file_names(const std::vector<QVManifestSet::Subsystem>& subsystems);
