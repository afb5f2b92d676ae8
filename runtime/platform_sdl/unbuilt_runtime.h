#pragma once
// Runtime functions that other parts of the system are building now: the entry
// trace and performance counters. Until they land these stand-ins answer, each
// saying on standard error that its feature is not built yet.

struct QVContext;

void vxrt_set_trace_file(const char* path);
void vxrt_report_performance_counters(QVContext* ctx);
