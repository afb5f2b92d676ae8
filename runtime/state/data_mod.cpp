// Stand-in until this module is built.
#include "state/data_mod.h"

uint8_t vxrt_data_mod_read_rom(const QVContext*, uint64_t, bool) { return 0xFF; }
void vxrt_data_mod_unload(QVContext*) {}
