#pragma once
// A free-running comparison of translated code with the interpreter: the
// translated context runs as the program runs it, a frame's budget at a time
// through the run loop, its translations chained by their fixed transfers, tail
// transfers and fall-through from one instruction to the next; the other runs
// the same frames wholly in the interpreter. The whole machines are compared
// after every frame. What translated code assumes beyond the dispatcher's view
// (the bank it was translated for, the real instructions under a bus that an
// OAM DMA blocks) shows here and not in lock step.

#include "machine_comparison.h"

// The dispatch table is installed for the translated context's frames only.
QVComparisonReport qv_run_free(const QVComparisonRun& run);
