/*
 * Picks a palette id from a cartridge header and copies that id's colours into palette RAM.
 * compat_palette_id yields the id, and compat_load_palettes turns it into three word offsets, one
 * per palette. Both work on whichever tables the caller passes.
 */
#include "ppu/compat_colourisation.h"

#include <algorithm>

#include "memory/cartridge_header.h"
#include "ppu/ppu.h"

namespace {

constexpr uint8_t compat_palette_combo_offsets[] = {0, 0, 0};
constexpr uint16_t compat_palette_words[] = {0x67DC, 0x32EE, 0x2A66, 0x0841};

bool entry_matches(const QVCompatTables* tables, size_t entry, uint8_t checksum, uint8_t fourth_letter) {
  if (tables->title_checksums[entry] != checksum) return false;
  if (entry < QV_COMPAT_DUP_FIRST) return true;
  const size_t dup = entry - QV_COMPAT_DUP_FIRST;
  // Entry 67 needs the letter at index 2; a letter table too short for it means no match.
  return dup < tables->dup_fourth_letters.size() && tables->dup_fourth_letters[dup] == fourth_letter;
}

void load_palette(uint8_t* ram, std::span<const uint16_t> words, size_t offset) {
  for (size_t c = 0; c < 4; ++c) {
    // Low byte first, the order in which ppu_resolve_colour reads them back.
    ram[c * 2] = static_cast<uint8_t>(words[offset + c]);
    ram[c * 2 + 1] = static_cast<uint8_t>(words[offset + c] >> 8);
  }
}

}  // namespace

const QVCompatTables compat_system_tables = {
    {}, {}, {}, compat_palette_combo_offsets, compat_palette_words,
};

uint8_t compat_palette_id(const QVCompatTables* tables, const uint8_t* rom, uint64_t rom_size) {
  uint8_t checksum = 0;
  if (!qv_header_title_checksum(rom, rom_size, &checksum)) return 0;
  const size_t entries = std::min(tables->title_checksums.size(), tables->palette_per_checksum.size());
  for (size_t entry = 0; entry < entries; ++entry) {
    if (entry_matches(tables, entry, checksum, rom[QV_HEADER_TITLE_FOURTH_LETTER])) {
      // Bit 7 is dropped: 0x83 gives id 3.
      return tables->palette_per_checksum[entry] & 0x7F;
    }
  }
  return 0;
}

void compat_load_palettes(QVPpu* ppu, const QVCompatTables* tables, uint8_t id) {
  // With three offsets in the table, id 0 passes (3 <= 3) and id 1 falls back to 0 (6 > 3). The
  // table must hold at least one combination.
  const size_t combo = 3u * id + 3 <= tables->palette_combo_offsets.size() ? 3u * id : 0;
  const std::span<const uint8_t> offsets = tables->palette_combo_offsets.subspan(combo, 3);
  load_palette(&ppu->obj_palette_ram[0], tables->palette_words, offsets[0]);
  load_palette(&ppu->obj_palette_ram[8], tables->palette_words, offsets[1]);
  load_palette(&ppu->bg_palette_ram[0], tables->palette_words, offsets[2]);
}
