#pragma once
// The time base: advances everything that lives in emulated time.

#include <cstdint>

struct QVContext;

// Called after every instruction with its CPU cycle count (4 for a NOP);
// returns the time-base cycles.
uint32_t qv_tick(QVContext* ctx, uint32_t cycles);
// Counters and run budget only.
void qv_add_cycles(QVContext* ctx, uint32_t cycles);
// Brings the PPU up to the present, ticking pending stall cycles.
void qv_sync(QVContext* ctx);

// The full time base leaves the PPU behind between its events (the benchmark
// paths let it lag by their own rules). What looks at the PPU's state or changes
// what the PPU reads without qv_sync calls this first: it brings the PPU up to
// the present wherever the full time base deferred it, and nowhere else.
void vxrt_time_base_catch_up(QVContext* ctx);
// Makes the next full tick bring the PPU up to date and work out anew when its
// next event falls and what else it must look at. Needed after anything that
// may bring the PPU's next event closer (an LCD register write, a speed switch,
// a reset), and after a savestate was loaded.
void qv_refresh_time_base_deadline(QVContext* ctx);
// Makes the next full tick work out anew what it must look at besides the PPU:
// after an OAM DMA start, a change of the run budget or of the cartridge.
void vxrt_recheck_time_base_deadline(QVContext* ctx);
// Makes the next ticks look at the devices that run on every tick: after a
// serial transfer or the timer was started or stopped, and after the audio
// batch was handed to the APU.
void vxrt_time_base_devices_changed(QVContext* ctx);
// Runs the APU over the batched audio cycles.
void vxrt_audio_sync(QVContext* ctx);
