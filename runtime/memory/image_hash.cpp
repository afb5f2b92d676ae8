/*
 * Folds an image into 64 bits; empty input returns the initial value.
 */
#include "memory/image_hash.h"

uint64_t qv_image_hash(const uint8_t* bytes, size_t size) {
  uint64_t hash = 0x14650FB0739D0383ull;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}
