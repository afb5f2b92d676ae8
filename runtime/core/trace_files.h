#pragma once
// The trace files a context opens when it is created and closes when destroyed.

struct QVContext;

// The entry trace that every context created afterwards opens (--trace-entries);
// keeps a copy of the path, null clears it.
void vxrt_set_trace_file(const char* path);
// Reads VXRT_PPU_TRACE and VXRT_PPU_TRACE_FRAMES, once per process.
void vxrt_load_ppu_trace_config();
void vxrt_open_trace_files(QVContext* ctx);
void vxrt_close_trace_files(QVContext* ctx);
