#pragma once
// The differential runner: two machines prepared alike advance in lock-step,
// one instruction at a time, the first through the dispatcher (translated code)
// and the second in the interpreter, and are compared after every step. The run
// stops at the first difference with a report, at a step or frame limit, or,
// when asked, at the translated side's first fallback to the interpreter.
// Everything it prints goes to standard error, tagged "[DIFF]".
//
// A step's comparison costs what the step changed: the large memory areas are
// compared where the machines' write records say the step wrote, and whole at
// each frame's end and at the run's end. After any difference the frame is run
// again from copies of both machines taken at its start, comparing everything
// after every step, so the report is the one an exhaustive comparison gives.

#include <cstdint>

#include "differential/diff_report.h"
#include "differential/input_script.h"
#include "differential/machine_compare.h"

struct QVContext;

struct QVDifferentialOptions {
  uint64_t max_steps = 10000;  // 0 with a frame limit: no step limit; both 0: 10000
  uint64_t max_frames = 0;     // 0: no frame limit
  uint64_t log_interval = 1000;  // a progress line every this many steps; 0: none
  uint8_t compare_memory = 1;  // memory and the PPU's buffers and palettes too
  uint8_t log_fallbacks = 0;   // report each new fallback of the translated side
  uint8_t fail_on_fallback = 0;  // fail at its first fallback
  uint64_t inject_step = 0;    // flip bit 0 of the interpreter side's A at this step; 0: never
  uint8_t exhaustive_compare = 0;  // compare every byte after every step (slow; what the quick comparison agrees with)
  const char* input_script = nullptr;
};

struct QVDifferentialResult {
  uint8_t matched;
  uint64_t steps;         // steps that matched
  uint64_t frames;        // frames completed
  uint64_t failing_step;  // 0 on success
  uint16_t pc;            // the translated side's (before the failing step), or the fallback's address
  uint16_t bank;
  char message[QV_DIFF_MESSAGE_SIZE];  // "matched", the difference or the failure
};

// Runs both machines until they differ or a limit is reached; true when they
// matched. Options null: the defaults; result null: not reported. Asking for
// fallback reports or a failure on fallback switches fallback tracking on for
// the run. The instruction limit, the tracking switch and both machines'
// joypad pointers are restored on return; the machines keep their final state.
bool qv_run_differential(QVContext* translated, QVContext* interpreted, const QVDifferentialOptions* options,
                         QVDifferentialResult* result);
