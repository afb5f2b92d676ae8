#pragma once
// Machines for the translation tests: a cartridge image started on a model, its
// serial output watched for the conformance verdict.

#include <cstdint>
#include <vector>

#include "support/test_context.h"
#include "verdict.h"

struct QVWatchedMachine {
  QVContextPtr ctx;
  QVVerdictState verdict;
};

// Started from the image's post-boot state, with a sound unit when `audio` is
// set (as the program runs); the serial port feeds `verdict`. The machine must
// stay where it is while it runs.
void qv_start_watched_machine(QVWatchedMachine* machine, const std::vector<uint8_t>& image, int model,
                              bool audio = false);

// Frames (a frame's time or up to a finished frame) until the verdict is in.
void qv_run_until_verdict(QVWatchedMachine* machine, int max_frames);
