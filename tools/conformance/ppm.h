#pragma once
// Writes a frame of ARGB pixels as a binary PPM file.

#include <cstdint>

bool qv_write_ppm(const char* path, const uint32_t* pixels, int width, int height);
