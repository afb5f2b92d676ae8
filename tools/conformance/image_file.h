#pragma once
// Reading a cartridge image file of 1 byte to 32 MiB.

#include <cstdint>
#include <vector>

bool qv_read_image_file(const char* path, std::vector<uint8_t>* image);
