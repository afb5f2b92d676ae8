#pragma once
// The cartridge image built into the program: the stand-in assembled from
// cartridge/, or a player's own image given with TOLVERMOOR_ROM at configure time.

#include <cstddef>
#include <cstdint>

extern const uint8_t rom_data[];
extern const size_t rom_size;
