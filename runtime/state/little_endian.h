/*
 * Assembles and splits 32- and 64-bit values one byte at a time, lowest byte first, so neither the
 * host's byte order nor the buffer's alignment matters.
 */
#pragma once
// Little-endian integers in byte buffers, for file formats.

#include <cstdint>

inline uint32_t qv_get_u32le(const uint8_t* in) {
  // Each byte is widened before its shift: as a plain int, 0x80 moved up by 24 would reach the
  // sign bit.
  return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 | static_cast<uint32_t>(in[2]) << 16 |
         static_cast<uint32_t>(in[3]) << 24;
}

inline uint64_t qv_get_u64le(const uint8_t* in) {
  return static_cast<uint64_t>(qv_get_u32le(in)) | static_cast<uint64_t>(qv_get_u32le(in + 4)) << 32;
}

inline void qv_put_u32le(uint8_t* out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void qv_put_u64le(uint8_t* out, uint64_t value) {
  qv_put_u32le(out, static_cast<uint32_t>(value));
  qv_put_u32le(out + 4, static_cast<uint32_t>(value >> 32));
}
