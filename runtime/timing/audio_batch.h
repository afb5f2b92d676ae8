#pragma once
// Lazy stepping of the APU: CPU time is collected in a batch and handed to the
// APU in one span when its next output sample falls due.

#include <cstdint>

struct QVContext;

// Accounts one tick of `cpu_cycles` (`cycles` time-base cycles) that started
// at `divider` with odd-cycle bit `half`. Needs an APU and cpu_cycles > 0.
void qv_audio_batch_tick(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles, uint32_t cycles, uint8_t half);
