#pragma once
// How far the run loop advances a halted CPU in one tick: on the monochrome
// model, with nothing but the PPU able to wake it, to the PPU's next event (in
// benchmark mode, with only VBlank enabled, to the next VBlank); otherwise 4
// cycles, followed by one plain tick of the 4-cycle steps after it that would
// each be plain (up to the time base's plain-tick limit). On the full time base
// the CPU wakes on exactly the cycle, and in exactly the state, that stepping it
// 4 cycles at a time gives: every step is a whole number of 4-cycle steps that
// ends with the one in which the PPU's next event or the audio batch's hand-over
// falls, or a bounded run's budget is reached, whichever comes first.

#include <cstdint>

struct QVContext;

// budget and start are those of the running qv_run_cycles call (budget 0 or
// FFFFFFFF: unbounded). Brings the PPU up to date to see where it stands.
uint32_t vxrt_halted_step(QVContext* ctx, uint32_t budget, uint32_t start);
// Ticks that step, and the plain steps after a step of 4.
void vxrt_tick_halted_cpu(QVContext* ctx, uint32_t budget, uint32_t start);
