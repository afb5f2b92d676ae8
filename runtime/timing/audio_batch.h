#pragma once
// Lazy stepping of the APU: CPU time is collected in a batch and handed to the
// APU in one span when its next output sample falls due.

#include <cstdint>

struct QVContext;

// Accounts one tick of `cpu_cycles` (`cycles` time-base cycles) that started
// at `divider` with odd-cycle bit `half`. Needs an APU and cpu_cycles > 0.
void qv_audio_batch_tick(QVContext* ctx, uint16_t divider, uint32_t cpu_cycles, uint32_t cycles, uint8_t half);

// Time-base cycles until the tick that will hand the batch to the APU (its next
// sample falls due there); QV_AUDIO_NO_SAMPLE when ticks of any length give the
// same result: no APU, eager audio, or an APU that emits nothing.
uint32_t qv_audio_batch_cycles_to_flush(const QVContext* ctx);
