#pragma once
// The time base: advances everything that lives in emulated time.

#include <cstdint>

struct QVContext;

// Called after every instruction with its CPU cycle count (4 for a NOP).
uint32_t qv_tick(QVContext* ctx, uint32_t cycles);
// Counters and run budget only.
void qv_add_cycles(QVContext* ctx, uint32_t cycles);
// Brings the PPU up to the present, ticking pending stall cycles.
void qv_sync(QVContext* ctx);
// Runs the APU over the batched audio cycles.
void vxrt_audio_sync(QVContext* ctx);
