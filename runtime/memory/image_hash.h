#pragma once
// The 64-bit digest that identifies a cartridge image: savestates record it, and
// translated code carries the digest of the image it was made from.

#include <cstddef>
#include <cstdint>

// FNV-1a over every byte, from the initial value 0x14650FB0739D0383.
uint64_t qv_image_hash(const uint8_t* bytes, size_t size);
