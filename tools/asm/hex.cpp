/*
 * Formats a number as signed hex, negating as unsigned so the smallest int64_t also has a valid
 * magnitude.
 */
#include "asm/hex.h"

#include <cstdio>

std::string qv_hex(int64_t value, int digits) {
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  char text[24];
  std::snprintf(text, sizeof text, "%s$%0*llX", value < 0 ? "-" : "", digits,
                static_cast<unsigned long long>(magnitude));
  return text;
}
