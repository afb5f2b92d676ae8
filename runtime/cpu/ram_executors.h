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
// Whether the RAM executor takes code at the address at all, for a caller that
// reads the opcode itself and then offers it (cpu/ram_instruction.h).
inline bool vxrt_ram_stub_covers(const QVContext* ctx, uint16_t address) {
  const bool work_ram = address >= 0xC000 && address <= 0xFDFF;
  const bool high_ram = address >= 0xFF80 && address <= 0xFFFE;
  return (work_ram && !ctx->dma.active) || high_ram;
}

bool vxrt_match_hram_bytes(QVContext* ctx, uint16_t address, const uint8_t* pattern, uint32_t length);
void vxrt_execute_oam_dma_wait_loop(QVContext* ctx, uint16_t address, bool with_write, bool with_load);
