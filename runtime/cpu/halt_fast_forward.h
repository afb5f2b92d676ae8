#pragma once
// How far the run loop advances a halted CPU in one tick: on the monochrome
// model, with nothing but the PPU able to wake it, straight to the PPU's next
// mode change (in benchmark mode, with only VBlank enabled, to the next VBlank);
// otherwise 4 cycles. A bounded run clamps the step to the budget left.

#include <cstdint>

struct QVContext;

// budget and start are those of the running qv_run_cycles call (budget 0 or
// FFFFFFFF: unbounded).
uint32_t vxrt_halted_step(const QVContext* ctx, uint32_t budget, uint32_t start);
