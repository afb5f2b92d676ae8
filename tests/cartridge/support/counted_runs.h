#pragma once
// Routines run with a count: the dispatcher's passes by the entry trace (a jump
// that leaves a translated body is one more), or the instructions interpreted.

#include <cstdio>
#include <vector>

#include "cartridge_run.h"
#include "timing/time_base.h"

// Where the routine returns to: a HALT in RAM, which ends the dispatcher's loop.
constexpr uint16_t kTraceReturn = 0xCFFE;

struct DispatchedRun {
  int passes;                       // between the entry and the return, resumptions not counted
  std::vector<uint16_t> resumed_at;  // where the dispatcher was entered again after a frame
};

// Calls the routine at `address` through the dispatcher, not single-stepped,
// entering it again after every completed frame, as the run loop does.
inline DispatchedRun run_dispatched(QVContext* ctx, uint16_t address) {
  memory(ctx, kTraceReturn) = 0x76;
  qv_write8(ctx, 0xFFFF, 0x00);  // no interrupt ends the HALT
  ctx->ime = 0;
  ctx->halted = 0;
  push_word(ctx, kTraceReturn);
  FILE* trace = std::tmpfile();
  ctx->entry_trace_file = trace;
  ctx->entry_trace_active = 1;
  DispatchedRun run{0, {}};
  int entries = 0;
  ctx->pc = address;
  while (!ctx->halted) {
    if (ctx->pc != kTraceReturn && ++entries > 1) run.resumed_at.push_back(ctx->pc);
    qv_reset_frame(ctx);
    ctx->stopped = 0;
    qv_dispatch(ctx, ctx->pc);
  }
  vxrt_time_base_catch_up(ctx);
  ctx->entry_trace_active = 0;
  ctx->entry_trace_file = nullptr;
  EXPECT_EQ(ctx->pc, kTraceReturn + 1) << "the routine did not return";
  std::rewind(trace);
  char line[32];
  while (std::fgets(line, sizeof line, trace)) {
    unsigned bank = 0, pc = 0;
    if (std::sscanf(line, "%u:%x", &bank, &pc) == 2 && pc != kTraceReturn) ++run.passes;
  }
  std::fclose(trace);
  expect_rom_code_translated(ctx);
  run.passes -= entries;
  return run;
}

inline int dispatcher_passes(QVContext* ctx, uint16_t address) { return run_dispatched(ctx, address).passes; }

// Calls the routine at `address` in the interpreter and returns the
// instructions it runs up to its return (at most `most`).
inline int instructions_until_return(QVContext* ctx, uint16_t address, int most = 1000) {
  ctx->halted = 0;
  push_word(ctx, kReturnMarker);
  ctx->pc = address;
  int instructions = 0;
  while (ctx->pc != kReturnMarker && instructions < most) {
    qv_debug_step(ctx, 1);
    ++instructions;
  }
  return instructions;
}
