#pragma once
// A 64-bit digest of everything that makes up the emulated machine: CPU and control
// state, counters, devices, bank controller, clock, every memory area, the PPU and
// APU records. Two contexts that will behave alike from here on give the same
// digest. Host-side fields (pointers, callbacks, trace files, configuration) and the
// interpreter's own statistics are left out, so translated and interpreted runs of
// the same program can be compared. The counters that plain ticks leave behind
// are brought up to date first.

#include <cstdint>

#include "core/context.h"

uint64_t qv_machine_hash(QVContext* ctx);
