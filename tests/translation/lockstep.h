#pragma once
// A lock-step comparison of translated code with the interpreter: one context
// runs through the dispatcher with a program's translations installed, the other
// purely in the interpreter, one instruction at a time; their registers and
// devices are compared after every step (the differential runner's comparison
// without memory) and the whole machine (qv_machine_hash) at every frame end,
// which keeps runs of millions of instructions quick. Every instruction goes
// back through the dispatcher, so chained transfers between translations never
// run here (see free_run.h).

#include "machine_comparison.h"

// The dispatch table is installed for the run and removed after it.
QVComparisonReport qv_run_lockstep(const QVComparisonRun& run);
