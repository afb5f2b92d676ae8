#pragma once
// SHA-256 (FIPS 180-4). The data is hashed in place, block by block, so the
// digest never depends on an allocation.

#include <cstddef>
#include <cstdint>

constexpr size_t QV_SHA256_SIZE = 32;

// Writes the digest of `length` bytes. A null output, or null data with a
// non-zero length, writes nothing and returns false.
bool vxrt_sha256(const uint8_t* data, size_t length, uint8_t out[QV_SHA256_SIZE]);
