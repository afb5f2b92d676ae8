#pragma once
// Timed control-flow and stack routines shared by translated code, the
// interpreter and the RAM executors. Every access and every change of sp or pc
// happens at a fixed cycle within the instruction.

#include <cstdint>

#include "core/registers.h"

// Cores of every push and pop.
void vxrt_timed_stack_write16(QVContext* ctx, uint16_t value, uint8_t lead, bool set_pc, uint16_t target);
uint16_t vxrt_timed_stack_read16(QVContext* ctx, uint8_t lead, bool set_pc);

void vxrt_timed_push16(QVContext* ctx, uint16_t value);                                 // 16 cycles
uint16_t vxrt_timed_pop16(QVContext* ctx);                                              // 12 cycles
void vxrt_timed_call(QVContext* ctx, uint16_t target, uint16_t return_address);         // 24 cycles
void vxrt_timed_call_after_imm16(QVContext* ctx, uint16_t target, uint16_t return_address);  // 12 cycles
void vxrt_timed_rst(QVContext* ctx, uint8_t vector, uint16_t return_address);           // 16 cycles
void vxrt_timed_ret(QVContext* ctx);                                                    // 16 cycles
void vxrt_timed_ret_cc(QVContext* ctx);                                                 // 20 cycles
void vxrt_timed_reti(QVContext* ctx);                                                   // 16 cycles
void vxrt_timed_jump(QVContext* ctx, uint16_t target, uint8_t cycles);
void vxrt_timed_inc16(QVContext* ctx, QVPair pair);  // 8 cycles
void vxrt_timed_dec16(QVContext* ctx, QVPair pair);  // 8 cycles
uint8_t vxrt_timed_hl_read_auto(QVContext* ctx, int8_t delta);                 // 8 cycles
void vxrt_timed_hl_write_auto(QVContext* ctx, uint8_t value, int8_t delta);    // 8 cycles
uint16_t vxrt_timed_add_sp(QVContext* ctx, uint16_t operand_address);          // 16 cycles
uint16_t vxrt_timed_ld_hl_sp_n(QVContext* ctx, uint16_t operand_address);      // 12 cycles
void vxrt_execute_halt(QVContext* ctx, uint16_t next, uint32_t cycles);
void qv_stop(QVContext* ctx);  // ticks nothing; the caller ticks 4
