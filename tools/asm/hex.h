#pragma once
// Numbers in messages: "$3FFF", "-$80"; at least `digits` digits.

#include <cstdint>
#include <string>

std::string qv_hex(int64_t value, int digits = 2);
