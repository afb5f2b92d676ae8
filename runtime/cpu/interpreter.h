#pragma once
// The interpreter: runs SM83 code without a translation, with the same timing
// and effects as translated code.

#include <cstdint>

struct QVContext;

// Runs from address until a taken control transfer, a halt, a yield or the end
// of a single step; leaves pc at the next instruction to run.
void qv_interpret(QVContext* ctx, uint16_t address);
