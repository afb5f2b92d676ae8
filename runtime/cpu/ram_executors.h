#pragma once
// Executors for code in RAM: the OAM-DMA wait routine in HRAM in closed form,
// control flow at FF00-FF7F, and a chosen set of instructions in WRAM, echo RAM
// and HRAM. Each runs one instruction (or one recognised routine) per call and
// returns whether it executed. The instructions themselves run through the
// shared instruction semantics, whose final read and write and condition test
// are the ones every executor uses.

#include <cstdint>

#include "core/context.h"

// LDH (FF46),A; LD A,28; DEC A; JR NZ,-3; RET: the standard OAM-DMA routine.
// The executor also recognises its last six bytes (the delay) and last four (the
// loop) on their own.
inline constexpr uint8_t QV_OAM_DMA_ROUTINE[8] = {0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};

bool vxrt_try_execute_hram_stub(QVContext* ctx, uint16_t address);
bool vxrt_try_execute_highmem_stub(QVContext* ctx, uint16_t address);
bool vxrt_try_execute_ram_stub(QVContext* ctx, uint16_t address);
// The RAM executor in its two steps, for a caller that reads the opcode itself:
// whether it takes code at the address at all, then whether it runs the opcode,
// with the code bytes there (qv_code_bytes_at) or null.
inline bool vxrt_ram_stub_covers(const QVContext* ctx, uint16_t address) {
  const bool work_ram = address >= 0xC000 && address <= 0xFDFF;
  const bool high_ram = address >= 0xFF80 && address <= 0xFFFE;
  return (work_ram && !ctx->dma.active) || high_ram;
}
bool vxrt_try_execute_ram_stub_opcode(QVContext* ctx, uint16_t address, uint8_t opcode, const uint8_t* code);

bool vxrt_match_hram_bytes(QVContext* ctx, uint16_t address, const uint8_t* pattern, uint32_t length);
void vxrt_execute_oam_dma_wait_loop(QVContext* ctx, uint16_t address, bool with_write, bool with_load);
