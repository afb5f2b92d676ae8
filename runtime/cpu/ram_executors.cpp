/*
 * Tries to run the code at an address in RAM and reports whether it did. The HRAM path compares
 * bytes with the DMA wait routine and applies the effect of the whole loop in one tick, while the
 * other two paths fetch one opcode, filter it and hand it to the shared RAM instruction runner.
 */
#include "cpu/ram_executors.h"

#include "core/context.h"
#include "cpu/instruction_semantics.h"
#include "cpu/ram_instruction.h"
#include "cpu/timed_flow.h"
#include "memory/bus.h"
#include "timing/time_base.h"

namespace {

// One copy of the instruction run for the executors' entry points below.
QVFlow run(QVContext* ctx, uint16_t address, uint8_t opcode, const uint8_t* code) {
  return qv_run_ram_instruction(ctx, address, opcode, code);
}

// Control flow the executor at FF00-FF7F runs.
bool is_highmem_control_flow(uint8_t opcode) {
  switch (opcode) {
    case 0x00: case 0x18: case 0x20: case 0x28: case 0x30: case 0x38:
    case 0xC3: case 0xC2: case 0xCA: case 0xD2: case 0xDA:
    case 0xCD: case 0xC4: case 0xCC: case 0xD4: case 0xDC:
    case 0xC9: case 0xD9: case 0xC0: case 0xC8: case 0xD0: case 0xD8:
    case 0xC7: case 0xCF: case 0xD7: case 0xDF: case 0xE7: case 0xEF: case 0xF7: case 0xFF:
    case 0xE9:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool vxrt_match_hram_bytes(QVContext* ctx, uint16_t address, const uint8_t* pattern, uint32_t length) {
  // The sum is 32 bits wide and cannot wrap at FFFF: eight bytes may start at FFF7 at the latest,
  // as FFF7 + 7 = FFFE.
  if (!pattern || address < 0xFF80 || address + length - 1 > 0xFFFE) return false;
  for (uint32_t i = 0; i < length; ++i) {
    if (vxrt_read8_impl(ctx, static_cast<uint16_t>(address + i), true) != pattern[i]) return false;
  }
  return true;
}

void vxrt_execute_oam_dma_wait_loop(QVContext* ctx, uint16_t address, bool with_write, bool with_load) {
  ctx->pc = address;
  uint32_t extra = 0;
  uint16_t end = address;
  if (with_write) {
    // The write must come before A is cleared below, because A holds the DMA source page.
    vxrt_write8_impl(ctx, 0xFF46, ctx->a, true);
    extra = 12;
    end = static_cast<uint16_t>(end + 2);
  }
  uint32_t loop;
  if (with_load) {
    extra += 8;
    end = static_cast<uint16_t>(end + 2);
    // 28 hex is 40 iterations, and the 39 that jump back take 39 * 16 = 624 cycles.
    loop = 624;  // the loop starts with A = 28
  } else {
    loop = ((ctx->a - 1u) & 0xFF) * 16;  // A = 0 counts 256 iterations
  }
  // What DEC A leaves when it goes from 1 to 0; it does not touch carry, so f_c keeps its value.
  ctx->a = 0;
  ctx->f_z = 1;
  ctx->f_n = 1;
  ctx->f_h = 0;
  // Past DEC A and JR, at the RET: for the full routine that is address + 2 + 2 + 3, its eighth
  // byte.
  ctx->pc = static_cast<uint16_t>(end + 3);
  // Every iteration but the last costs 16 cycles; the last DEC A and JR 12.
  qv_tick(ctx, extra + loop + 12);
  if (ctx->stopped) return;  // a later dispatch runs the RET
  vxrt_timed_ret(ctx);
}

bool vxrt_try_execute_hram_stub(QVContext* ctx, uint16_t address) {
  if (!ctx) return false;
  // The three patterns start with different bytes (E0, 3E, 3D), so at most one matches, and a jump
  // into the middle of the routine runs just what is left of it.
  if (vxrt_match_hram_bytes(ctx, address, QV_OAM_DMA_ROUTINE, 8)) {
    vxrt_execute_oam_dma_wait_loop(ctx, address, true, true);
  } else if (vxrt_match_hram_bytes(ctx, address, QV_OAM_DMA_ROUTINE + 2, 6)) {
    vxrt_execute_oam_dma_wait_loop(ctx, address, false, true);
  } else if (vxrt_match_hram_bytes(ctx, address, QV_OAM_DMA_ROUTINE + 4, 4)) {
    vxrt_execute_oam_dma_wait_loop(ctx, address, false, false);
  } else {
    return false;
  }
  return true;
}

bool vxrt_try_execute_highmem_stub(QVContext* ctx, uint16_t address) {
  if (!ctx || address < 0xFF00 || address > 0xFF7F || ctx->dma.active) return false;
  const uint8_t opcode = vxrt_read8_impl(ctx, address, true);
  if (opcode == 0xF3 || opcode == 0xFB) {
    // Here DI leaves a pending EI alone and EI takes effect at once.
    ctx->ime = opcode == 0xFB;
    vxrt_time_base_plain_ticks_changed(ctx);
    ctx->pc = static_cast<uint16_t>(address + 1);
    qv_tick(ctx, 4);
    return true;
  }
  if (!is_highmem_control_flow(opcode)) return false;
  run(ctx, address, opcode, nullptr);
  return true;
}

bool vxrt_try_execute_ram_stub(QVContext* ctx, uint16_t address) {
  if (!ctx || !vxrt_ram_stub_covers(ctx, address)) return false;
  const uint8_t opcode = vxrt_read8_impl(ctx, address, true);
  // Opcodes the executor does not run have the limit 0, so every covered address lies past it and
  // is declined here. A CALL at FFFD is declined too, since its limit is FFFC.
  if (address > qv_ram_stub_last_address(opcode)) return false;
  run(ctx, address, opcode, nullptr);
  return true;
}
