#pragma once
// The dispatcher: turns a saved program counter into execution through the
// executors for code in RAM, the per-page dispatch table of translated code, or
// the interpreter.

#include <cstdint>

#include "core/statistics.h"

struct QVContext;

// One per 256-byte page with translations: runs the translation at (address, bank)
// or falls back to the interpreter with reason 1 or 2.
using QVPageDispatchFunction = void (*)(QVContext* ctx, uint16_t address, uint16_t bank);

// The per-page dispatch functions of the translated game: slots 00-7F for the ROM
// pages and FF for the OAM-DMA routine in HRAM. The game installs its table at
// start-up; without one (or with an empty slot) every address is interpreted.
struct QVDispatchTable {
  QVPageDispatchFunction rom_pages[0x80];
  QVPageDispatchFunction hram_page;
};
void vxrt_install_dispatch_table(const QVDispatchTable* table);

// The entries of the fallback inventory in use; a stored count beyond the
// capacity reads as a full inventory.
int vxrt_fallback_sites_in_use(const QVContext* ctx);

void qv_dispatch(QVContext* ctx, uint16_t address);
void vxrt_execute_dispatch_fallback(QVContext* ctx, uint16_t bank, uint16_t address, uint32_t reason, uint16_t detail);
const char* vxrt_dispatch_fallback_reason_name(uint32_t reason);
