// Stand-in until the traces are built: every writer does nothing, and no LCD-off
// span is accounted.
#include "diagnostics/trace.h"

void vxrt_log_trace(QVContext*, uint16_t, uint16_t) {}
void vxrt_log_ppu_scanline(QVContext*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                           uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {}
void vxrt_log_ppu_register_write(QVContext*, uint16_t, uint8_t, uint8_t, uint8_t, uint8_t) {}
void vxrt_log_oam_snapshot(QVContext*, const char*) {}
void vxrt_log_stat_irq_check(QVContext*, const char*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                             uint8_t) {}
void vxrt_log_stat_irq_request(QVContext*, const char*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {}
void vxrt_log_interrupt_service(QVContext*, const char*, uint16_t, uint8_t, uint8_t, uint8_t, uint16_t, uint16_t) {}
void vxrt_log_vram_write(QVContext*, uint16_t, uint8_t, bool, const char*) {}
void vxrt_log_oam_write(QVContext*, uint16_t, uint8_t, bool, const char*) {}
void vxrt_log_dma_start(QVContext*, uint8_t) {}
void vxrt_note_lcd_transition(QVContext*, bool, uint8_t, uint8_t, uint8_t, uint32_t) {}
