// Stand-in until data mods are built: no data mod is ever applied.
#include "state/data_mod.h"

#include "core/context.h"

uint8_t vxrt_data_mod_read_rom(const QVContext* ctx, uint64_t offset, bool) { return ctx->rom[offset]; }

void vxrt_data_mod_unload(QVContext*) {}
