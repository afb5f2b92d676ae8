#pragma once
// The dispatcher's entry trace of a run: one "bank:address" line per entry of
// a translated function ("36:4000" for 24:4000), as the program makes them.

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cartridge_run.h"

// The entries the dispatcher records while `run` runs.
inline std::vector<std::string> traced_entries(QVContext* ctx, const std::function<void()>& run) {
  FILE* trace = std::tmpfile();
  ctx->entry_trace_file = trace;
  ctx->entry_trace_active = 1;
  run();
  ctx->entry_trace_active = 0;
  ctx->entry_trace_file = nullptr;
  std::rewind(trace);
  std::vector<std::string> entries;
  char line[32];
  while (std::fgets(line, sizeof line, trace)) entries.emplace_back(line, std::strcspn(line, "\n"));
  std::fclose(trace);
  return entries;
}

// Calls `address` through the dispatcher, not single-stepped, as the program
// runs it, until it returns to a HALT in RAM (interrupts off).
inline void dispatch_call(QVContext* ctx, uint16_t address) {
  constexpr uint16_t kReturn = 0xCFFE;
  memory(ctx, kReturn) = 0x76;
  qv_write8(ctx, 0xFFFF, 0x00);
  ctx->ime = 0;
  ctx->halted = 0;
  push_word(ctx, kReturn);
  ctx->pc = address;
  while (!ctx->halted) {
    qv_reset_frame(ctx);
    ctx->stopped = 0;
    qv_dispatch(ctx, ctx->pc);
  }
}

// The bank and address of an entry line.
inline bool parse_entry(const std::string& entry, unsigned* bank, unsigned* address) {
  return std::sscanf(entry.c_str(), "%u:%x", bank, address) == 2;
}
