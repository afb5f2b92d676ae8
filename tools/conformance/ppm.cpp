/*
 * Converts the whole frame to packed RGB in memory before the file is opened, then writes a text
 * header and the raw bytes.
 */
#include "ppm.h"

#include <cstdio>
#include <vector>

bool qv_write_ppm(const char* path, const uint32_t* pixels, int width, int height) {
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // 0xFF102030 gives the bytes 10 20 30; the top byte is dropped.
    rgb[i * 3 + 0] = static_cast<unsigned char>(pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<unsigned char>(pixels[i]);
  }
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fprintf(file, "P6\n%d %d\n255\n", width, height) > 0 &&
                       std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
  // Closing flushes buffered bytes, so a write error may surface only here.
  const bool closed = std::fclose(file) == 0;
  if (!(written && closed)) std::remove(path);
  return written && closed;
}
