#pragma once
// The JSON state dump: a readable summary of the machine (registers, counters,
// LY and the PPU mode, the clock, HRAM, WRAM banks 0 and 1, the start of
// cartridge RAM, the host-configuration and transaction records, the
// dispatch-fallback count) in a fixed key order. Every text is escaped, so the
// file is valid JSON whatever bytes the context holds.

struct QVContext;

// Writes the dump through the staged writer: true when the whole file is in
// place; after a failure the previous file (or none) stays, and `error`, when
// given, holds the errno of the step that failed. Prints nothing.
bool qv_context_write_state_json(QVContext* ctx, const char* path, int* error = nullptr);
