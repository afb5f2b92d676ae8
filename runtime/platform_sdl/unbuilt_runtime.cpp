// Stand-ins for runtime functions that are being built elsewhere; see the header.

#include "unbuilt_runtime.h"

#include <cstdio>
#include <cstring>

#include "core/context.h"

namespace {

bool not_built(const char* feature) {
  std::fprintf(stderr, "%s: not built yet\n", feature);
  return false;
}

}  // namespace

bool qv_context_save_state_file(QVContext*, const char*) { return not_built("Savestate files"); }
bool qv_context_load_state_file(QVContext*, const char*) { return not_built("Savestate files"); }
bool qv_context_write_state_json(QVContext*, const char*) { return not_built("The JSON state dump"); }

int vxrt_data_mod_load_file(QVContext*, const char*) {
  not_built("Data mods");
  return 1;
}
size_t vxrt_data_mod_entry_count(const QVContext*) { return 0; }
const char* vxrt_data_mod_status_string(int) { return "not built yet"; }

bool qv_run_differential(QVContext*, QVContext*, const QVDifferentialOptions*, QVDifferentialResult*) {
  return not_built("The differential runner");
}

void vxrt_set_trace_file(const char* path) {
  if (path) not_built("The entry trace (--trace-entries)");
}
void vxrt_report_performance_counters(QVContext*) { not_built("Performance counters"); }

void qv_context_get_rom_title(const QVContext* ctx, char title[QV_ROM_TITLE_SIZE]) {
  std::memset(title, 0, QV_ROM_TITLE_SIZE);
  if (ctx && ctx->rom && ctx->rom_size >= 0x144) {
    for (int i = 0; i < 16 && ctx->rom[0x134 + i] >= 0x20 && ctx->rom[0x134 + i] <= 0x7E; ++i) {
      title[i] = static_cast<char>(ctx->rom[0x134 + i]);
    }
  }
  if (title[0] == '\0') std::strcpy(title, "UNKNOWN_GAME");
}
