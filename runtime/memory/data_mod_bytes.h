#pragma once
// A loaded data mod as the machine's ROM reads see it: byte ranges of the
// cartridge image replaced without touching the image. Its files are read in
// state/data_mod.h.

#include <cstdint>
#include <vector>

struct QVContext;

struct QVDataModEntry {
  uint64_t offset;
  uint64_t length;
  std::vector<uint8_t> replacement;
};

struct QVDataMod {
  uint8_t reserved[32];                 // kept with the mod, not interpreted
  std::vector<QVDataModEntry> entries;  // ascending, apart
};

// The byte the machine sees at an image offset: the data mod's replacement where
// one covers it, else the image byte (raw: always the image byte); FF beyond
// the image.
uint8_t vxrt_data_mod_read_rom(const QVContext* ctx, uint64_t offset, bool raw);
