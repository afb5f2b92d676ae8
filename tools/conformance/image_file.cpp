/*
 * Measures the file by seeking to its end, and refuses an empty or oversized one before the vector
 * is allocated.
 */
#include "image_file.h"

#include <cstdio>

#include "machine/cartridge.h"

bool qv_read_image_file(const char* path, std::vector<uint8_t>* image) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  bool ok = std::fseek(file, 0, SEEK_END) == 0;
  const long size = ok ? std::ftell(file) : -1;
  ok = ok && size > 0 && static_cast<unsigned long>(size) <= QV_MAX_ROM_SIZE && std::fseek(file, 0, SEEK_SET) == 0;
  if (ok) {
    image->resize(static_cast<size_t>(size));
    // A short read returns false with the vector already resized.
    ok = std::fread(image->data(), 1, image->size(), file) == image->size();
  }
  std::fclose(file);
  return ok;
}
