#pragma once
// The monochrome model's OAM corruption when the CPU touches FE00-FEFF while the
// PPU scans OAM.

#include <cstdint>

struct QVContext;

bool vxrt_nqv_accessed_oam_row(QVContext* ctx, uint32_t* out_row);
void vxrt_trigger_oam_bug_read(QVContext* ctx, uint16_t address);
void vxrt_trigger_oam_bug_write(QVContext* ctx, uint16_t address);
bool qv_ppu_blocks_cpu_oam_write(QVContext* ctx);
