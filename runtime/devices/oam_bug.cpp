// Stand-in until this module is built.
#include "devices/oam_bug.h"

bool vxrt_nqv_accessed_oam_row(QVContext*, uint32_t*) { return false; }
void vxrt_trigger_oam_bug_read(QVContext*, uint16_t) {}
void vxrt_trigger_oam_bug_write(QVContext*, uint16_t) {}
bool qv_ppu_blocks_cpu_oam_write(QVContext*) { return false; }
