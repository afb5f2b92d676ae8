#pragma once
// Colourisation of monochrome cartridges in compatibility mode: the cartridge
// header's title checksum picks the palette combination that the colour model's
// start-up program would load into background palette 0 and sprite palettes 0-1.

#include <cstdint>
#include <span>

struct QVPpu;

// The lookup tables. Entry i of title_checksums has its palette id in
// palette_per_checksum[i]; entries from QV_COMPAT_DUP_FIRST on must also match
// the title's fourth letter in dup_fourth_letters[i - QV_COMPAT_DUP_FIRST].
// Each id has three word offsets (sprite 0, sprite 1, background 0), each the
// first of four words in palette_words.
struct QVCompatTables {
  std::span<const uint8_t> title_checksums;
  std::span<const uint8_t> dup_fourth_letters;
  std::span<const uint8_t> palette_per_checksum;
  std::span<const uint8_t> palette_combo_offsets;
  std::span<const uint16_t> palette_words;
};

constexpr size_t QV_COMPAT_DUP_FIRST = 65;

// The tables this system ships: no title entries and one combination whose
// palettes are the monochrome shades, so every cartridge looks monochrome.
extern const QVCompatTables compat_system_tables;

// Palette id for a cartridge image; 0 when the header is not the console maker's
// own, too short, or its checksum has no entry.
uint8_t compat_palette_id(const QVCompatTables* tables, const uint8_t* rom, uint64_t rom_size);

// Loads the combination of an id (combination 0 when the id has none) into the
// palette RAM; the other palette bytes are left as they are.
void compat_load_palettes(QVPpu* ppu, const QVCompatTables* tables, uint8_t id);
