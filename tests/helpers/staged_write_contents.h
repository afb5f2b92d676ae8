#pragma once
// The two contents that the staged-writer kill test alternates: of different
// sizes and fills, so that any mix or truncation of them is recognisable.

#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> staged_write_content(int which) {
  const size_t size = which == 0 ? 256 * 1024 : 192 * 1024 + 7;
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(which == 0 ? i * 7 : 0xFF - i * 13);
  return bytes;
}
