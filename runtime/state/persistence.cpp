// Stand-in until this module is built.
#include "state/persistence.h"

bool qv_context_try_load_battery_ram(QVContext*) { return false; }
bool qv_context_try_load_rtc(QVContext*) { return false; }
bool qv_context_save_ram(QVContext*) { return false; }
