#pragma once
// Interpreter statistics: totals, per-frame figures, the hotspot table and the
// summary printed at exit.

#include <cstdint>

#include "core/statistics.h"

struct QVContext;

void vxrt_note_interpreter_session(QVContext* ctx, uint16_t bank, uint16_t address, uint32_t instructions,
                                   uint32_t cycles);
int vxrt_compare_hotspots_desc(const QVInterpreterHotspot* a, const QVInterpreterHotspot* b);
void vxrt_flush_interpreter_summary();
