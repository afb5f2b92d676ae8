#pragma once
// Data mods: checked patch files that replace bytes of the cartridge image.

#include <cstdint>

struct QVContext;

// The image byte at an offset, or the data mod's replacement where an applied
// data mod covers it (raw: the image byte itself).
uint8_t vxrt_data_mod_read_rom(const QVContext* ctx, uint64_t offset, bool raw);
void vxrt_data_mod_unload(QVContext* ctx);
