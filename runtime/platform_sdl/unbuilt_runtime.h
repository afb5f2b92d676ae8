#pragma once
// Runtime functions that other parts of the system are building now: savestate
// files, the JSON state dump, data mods, the differential runner and the entry
// trace and performance counters. Until they land these stand-ins answer, each
// saying on standard error that its feature is not built yet.

#include <cstddef>
#include <cstdint>

struct QVContext;

bool qv_context_save_state_file(QVContext* ctx, const char* path);
bool qv_context_load_state_file(QVContext* ctx, const char* path);
bool qv_context_write_state_json(QVContext* ctx, const char* path);

int vxrt_data_mod_load_file(QVContext* ctx, const char* path);
size_t vxrt_data_mod_entry_count(const QVContext* ctx);
const char* vxrt_data_mod_status_string(int status);

struct QVDifferentialOptions {
  uint64_t max_steps;
  uint64_t max_frames;
  uint64_t log_interval;
  uint8_t compare_memory;
  uint8_t log_fallbacks;
  uint8_t fail_on_fallback;
  uint64_t inject_step;
  const char* input_script;
};
struct QVDifferentialResult {
  uint8_t matched;
  uint64_t steps;
  uint64_t frames;
  uint64_t failing_step;
  uint16_t pc;
  uint16_t bank;
  char message[256];
};
bool qv_run_differential(QVContext* generated, QVContext* interpreted, const QVDifferentialOptions* options,
                         QVDifferentialResult* result);

// The header title (16 bytes at 0134, cut at the first byte outside 20-7E), or
// "UNKNOWN_GAME"; a working copy until the header-title functions land.
constexpr size_t QV_ROM_TITLE_SIZE = 17;
void qv_context_get_rom_title(const QVContext* ctx, char title[QV_ROM_TITLE_SIZE]);

void vxrt_set_trace_file(const char* path);
void vxrt_report_performance_counters(QVContext* ctx);
