// Stand-in until this module is built.
#include "memory/cartridge.h"

bool qv_context_load_rom(QVContext*, const uint8_t*, size_t) { return false; }
