// Stand-in until this module is built.
#include "ppu/ppu.h"

// Does no PPU work: the record stays untouched, registers read as 0xFF and the frame buffer
// pointer is null.
void ppu_init(QVPpu*) {}
void ppu_reset(QVPpu*, QVContext*) {}
void ppu_tick(QVPpu*, QVContext*, uint32_t) {}
uint8_t ppu_read_register(const QVPpu*, uint16_t) { return 0xFF; }
void ppu_write_register(QVPpu*, QVContext*, uint16_t, uint8_t) {}
void ppu_clear_frame_ready(QVPpu*) {}
const uint32_t* ppu_get_framebuffer(const QVPpu*) { return nullptr; }
