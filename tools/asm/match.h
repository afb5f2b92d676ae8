#pragma once
// Finds the encoding of an instruction, accepting the alternative spellings:
// ldi/ldd, ldh (c), jp (hl), and ALU operations with or without "a,".

#include <string>
#include <vector>

#include "asm/encoding.h"

// Whether a lower-case word names an instruction, alternative spellings included.
bool qv_is_instruction(const std::string& mnemonic);

// `mnemonic` in lower case, operand patterns as from qv_parse_operand; null when none fits.
const QVEncoding* qv_match_instruction(std::string mnemonic, std::vector<std::string> patterns);
