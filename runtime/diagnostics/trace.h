#pragma once
// The entry trace (one line per dispatched entry) and the PPU and interrupt
// trace (register writes, STAT line evaluations and requests, interrupt
// services, VRAM and OAM writes, OAM DMA starts, OAM snapshots; the PPU writes
// its own line records, ppu/ppu_trace.h). A writer does nothing without a
// context or while its file is closed; PPU trace lines are written only for
// frames inside the configured window.

#include <cstdint>
#include <cstdio>

#include "core/context.h"

void vxrt_log_trace(QVContext* ctx, uint16_t bank, uint16_t address);
void vxrt_log_ppu_register_write(QVContext* ctx, uint16_t address, uint8_t old_value, uint8_t new_value, uint8_t ly,
                                 uint8_t mode);
void vxrt_log_oam_snapshot(QVContext* ctx, const char* reason);
void vxrt_log_stat_irq_check(QVContext* ctx, const char* reason, uint8_t ly, uint8_t mode, uint8_t stat,
                             uint8_t sources, uint8_t enables, uint8_t active, uint8_t previous, uint8_t level);
void vxrt_log_stat_irq_request(QVContext* ctx, const char* reason, uint8_t ly, uint8_t mode, uint8_t stat,
                               uint8_t active, uint8_t if_before, uint8_t if_after);
void vxrt_log_interrupt_service(QVContext* ctx, const char* name, uint16_t vector, uint8_t if_before, uint8_t ie,
                                uint8_t bit, uint16_t pc, uint16_t sp);
void vxrt_log_vram_write(QVContext* ctx, uint16_t address, uint8_t value, bool accepted, const char* reason);
void vxrt_log_oam_write(QVContext* ctx, uint16_t address, uint8_t value, bool accepted, const char* reason);
void vxrt_log_dma_start(QVContext* ctx, uint8_t source_page);

// The frame that a trace line names: the one in progress, counted from 1.
unsigned long long vxrt_trace_frame_number(const QVContext* ctx);
// The PPU trace file when a line may be written now, else null; its lines give
// the frame's cycles as they stand after the plain ticks before them.
FILE* vxrt_ppu_trace_line_file(QVContext* ctx);

// True while the PPU trace file of the context is open; the PPU calls its
// scanline and snapshot writers (and gives up its span path) only then.
inline bool vxrt_ppu_trace_open(const QVContext* ctx) { return ctx && ctx->ppu_trace_file; }
