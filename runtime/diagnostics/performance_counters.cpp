/*
 * Joins the context's counters into a single line of name=value pairs and writes it with one call,
 * in the order of the name table.
 */
#include "diagnostics/performance_counters.h"

#include <cstdio>
#include <string>

#include "core/context.h"
#include "timing/time_base.h"

namespace {

// Entry i labels perf_counters[i], so the order must follow the counter indices. A list that is
// too short still compiles and leaves null pointers, which the string built below cannot take.
constexpr const char* kCounterNames[QV_PERF_COUNTER_COUNT] = {
    "tick_commits",       "tick_cycles",         "generated_safepoints", "direct_transitions",
    "indirect_dispatches", "generic_reads",      "specialized_reads",    "generic_writes",
    "specialized_writes", "interpreter_fallbacks", "ppu_tick_calls",     "ppu_dots",
    "ppu_draw_dots",      "ppu_rendered_pixels", "ppu_stable_spans",     "ppu_stable_span_dots",
    "audio_samples",
};

}  // namespace

void vxrt_report_performance_counters(QVContext* ctx) {
  if (!ctx) return;
  vxrt_audio_sync(ctx);
  std::string line = "[PERF-COUNTERS] available=0";
  for (int i = 0; i < QV_PERF_COUNTER_COUNT; ++i) {
    line += std::string(" ") + kCounterNames[i] + "=" + std::to_string(ctx->perf_counters[i]);
  }
  line += "\n";
  std::fputs(line.c_str(), stderr);
}
