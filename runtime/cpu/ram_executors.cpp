// Stand-in until this module is built.
#include "cpu/ram_executors.h"

bool vxrt_try_execute_hram_stub(QVContext*, uint16_t) { return false; }
bool vxrt_try_execute_highmem_stub(QVContext*, uint16_t) { return false; }
bool vxrt_try_execute_ram_stub(QVContext*, uint16_t) { return false; }
bool vxrt_match_hram_bytes(QVContext*, uint16_t, const uint8_t*, uint32_t) { return false; }
void vxrt_execute_oam_dma_wait_loop(QVContext*, uint16_t, bool, bool) {}
uint8_t vxrt_stub_final_read8(QVContext*, uint16_t, uint32_t) { return 0xFF; }
void vxrt_stub_final_write8(QVContext*, uint16_t, uint8_t, uint32_t) {}
bool vxrt_condition_true(QVContext*, unsigned) { return false; }
