#pragma once
// The performance-counter report. Nothing counts into the counters, so the
// line says "available=0" and every value is 0.

struct QVContext;

// Hands pending audio time to the APU, then writes "[PERF-COUNTERS]" on
// standard error.
void vxrt_report_performance_counters(QVContext* ctx);
