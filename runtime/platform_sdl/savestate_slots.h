#pragma once
// The ten savestate slots (0-9, shown and named as 1-10) and the status text of
// the last slot operation.

#include <string>

struct QVContext;

extern int g_savestate_slot;
extern std::string g_savestate_status;

void save_savestate_slot(QVContext* ctx, int slot);
void load_savestate_slot(QVContext* ctx, int slot);
// Removes the slot's file; the status says whether there was one.
void delete_savestate_slot(QVContext* ctx, int slot);
void set_savestate_status(const char* operation, int slot, bool success, const std::string& detail);
