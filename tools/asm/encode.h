#pragma once
// Machine code of an instruction statement, its operand range-checked.

#include <cstdint>
#include <vector>

#include "asm/program.h"

// Appends the bytes; reports and returns false when the operand does not fit.
bool qv_encode_instruction(QVProgram& program, size_t statement, std::vector<uint8_t>& out);
