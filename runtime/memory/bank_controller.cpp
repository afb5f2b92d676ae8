// Stand-in until this module is built.
#include "memory/bank_controller.h"

QVController qv_controller_of(uint8_t) { return QVController::plain_rom; }
uint16_t qv_resolve_rom_bank(QVContext*, uint16_t) { return 0; }
bool qv_resolve_rom_offset(QVContext*, uint16_t, uint64_t*) { return false; }
void vxrt_bank_controller_write(QVContext*, uint16_t, uint8_t) {}
uint8_t vxrt_cartridge_ram_read(QVContext*, uint16_t) { return 0xFF; }
void vxrt_cartridge_ram_write(QVContext*, uint16_t, uint8_t) {}
bool qv_cartridge_has_battery(uint8_t) { return false; }
