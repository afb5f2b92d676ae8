#pragma once
// A lock-step comparison of translated code with the interpreter: one context
// runs through the dispatcher with a program's translations installed, the other
// purely in the interpreter, one instruction at a time; their registers and
// devices are compared after every step (the differential runner's comparison
// without memory) and the whole machine (qv_machine_hash) at every frame end,
// which keeps runs of millions of instructions quick.

#include <cstdint>
#include <functional>
#include <string>

#include "core/context.h"
#include "cpu/dispatcher.h"

struct QVLockstepReport {
  std::string difference;  // empty when none was found
  uint64_t instructions = 0;
  uint64_t translated = 0;  // instructions the translated context ran in translated code
  uint64_t frames = 0;
};

struct QVLockstepRun {
  QVContext* translated;  // stepped through the dispatcher
  QVContext* interpreted;
  const QVDispatchTable* table;
  uint64_t max_frames;
  std::function<bool()> finished;  // asked at every frame end
};

// Both contexts start in the same state; the dispatch table is installed for
// the run and removed after it.
QVLockstepReport qv_run_lockstep(const QVLockstepRun& run);
