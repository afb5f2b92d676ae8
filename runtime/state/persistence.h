#pragma once
// Battery RAM and clock persistence through the host callbacks.

struct QVContext;

bool qv_context_try_load_battery_ram(QVContext* ctx);
bool qv_context_try_load_rtc(QVContext* ctx);
// Saves battery RAM and, for cartridges with a clock, the clock record.
bool qv_context_save_ram(QVContext* ctx);
