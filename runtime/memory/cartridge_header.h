#pragma once
// Fields of the cartridge header that the console itself reads.

#include <cstdint>

// The sum of the 16 title bytes 0134-0143, for the console maker's own
// cartridges (old licensee code 01, or 33 with the new licensee code "01").
// False for any other header or an image too short to hold it through 014B.
bool qv_header_title_checksum(const uint8_t* rom, uint64_t rom_size, uint8_t* checksum);

constexpr uint16_t QV_HEADER_TITLE_FOURTH_LETTER = 0x137;
