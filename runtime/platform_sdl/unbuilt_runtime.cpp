// Stand-ins for runtime functions that are being built elsewhere; see the header.

#include "unbuilt_runtime.h"

#include <cstdio>

namespace {

bool not_built(const char* feature) {
  std::fprintf(stderr, "%s: not built yet\n", feature);
  return false;
}

}  // namespace

void vxrt_set_trace_file(const char* path) {
  if (path) not_built("The entry trace (--trace-entries)");
}
void vxrt_report_performance_counters(QVContext*) { not_built("Performance counters"); }
