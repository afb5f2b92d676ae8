#pragma once
// Fields of the cartridge header that the console itself reads.

#include <cstddef>
#include <cstdint>

struct QVContext;

// Where the header's fields lie in an image.
constexpr uint16_t QV_HEADER_LOGO = 0x104;           // 48 bytes, the same in every cartridge
constexpr uint16_t QV_HEADER_LOGO_SIZE = 48;
constexpr uint16_t QV_HEADER_TITLE = 0x134;          // 16 bytes
constexpr uint16_t QV_HEADER_TITLE_END = 0x144;      // an image this long holds the whole title
constexpr uint16_t QV_HEADER_COLOUR_FLAG = 0x143;    // the title's last byte: bit 7 marks colour support
constexpr uint16_t QV_HEADER_NEW_LICENSEE = 0x144;   // two letters
constexpr uint16_t QV_HEADER_CARTRIDGE_TYPE = 0x147;
constexpr uint16_t QV_HEADER_RAM_SIZE = 0x149;       // the code of the cartridge RAM's size
constexpr uint16_t QV_HEADER_OLD_LICENSEE = 0x14B;
// An image this long holds every field that loading it reads (through the RAM size code).
constexpr uint64_t QV_HEADER_LOADED_END = 0x14A;
constexpr uint16_t QV_HEADER_CHECKSUM = 0x14D;       // over 0134-014C

// Whether the header checksum at 014D matches: 0 minus each byte of 0134-014C,
// minus 1 for each, modulo 256, as the console verifies it at power-on. False
// for an image too short to hold it.
bool qv_header_checksum_matches(const uint8_t* rom, uint64_t rom_size);

// The sum of the 16 title bytes 0134-0143, for the console maker's own
// cartridges (old licensee code 01, or 33 with the new licensee code "01").
// False for any other header or an image too short to hold it through 014B.
bool qv_header_title_checksum(const uint8_t* rom, uint64_t rom_size, uint8_t* checksum);

constexpr uint16_t QV_HEADER_TITLE_FOURTH_LETTER = QV_HEADER_TITLE + 3;

// The header title: the 16 bytes 0134-0143 up to the first byte outside 20-7E,
// NUL-terminated; "UNKNOWN_GAME" when there is no image, the image is shorter
// than 0144 bytes or the title is empty.
constexpr size_t QV_ROM_TITLE_SIZE = 17;
void qv_context_get_rom_title(const QVContext* ctx, char title[QV_ROM_TITLE_SIZE]);
// True when the text differs from the header title, byte for byte.
bool qv_save_id_differs_from_legacy_title(const QVContext* ctx, const char* save_id);
