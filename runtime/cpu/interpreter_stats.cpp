// Stand-in until this module is built.
#include "cpu/interpreter_stats.h"

void vxrt_note_interpreter_session(QVContext*, uint16_t, uint16_t, uint32_t, uint32_t) {}
int vxrt_compare_hotspots_desc(const QVInterpreterHotspot*, const QVInterpreterHotspot*) { return 0; }
void vxrt_flush_interpreter_summary() {}
