#pragma once
// The final pass: evaluates every constant and operand, with forward
// references, and writes each statement's output into the image.

#include "asm/image.h"
#include "asm/program.h"

void qv_emit(QVProgram& program, QVImage& image);
