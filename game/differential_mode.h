#pragma once
// --differential: two contexts prepared alike, the first running translated code,
// the second the interpreter, compared step by step. No host layer is involved.

#include "command_line.h"
#include "core/config.h"

int run_differential_mode(const QVConfig& config, const QVLauncherOptions& options);
