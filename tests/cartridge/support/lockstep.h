#pragma once
// Two machines prepared alike run frames of the main loop in lock-step through
// the differential runner: translated and interpreted, compared after every
// instruction, memory included.

#include <string>

#include "cartridge_run.h"
#include "differential/differential_runner.h"

// Runs `frames` frames with the input script `input` (or none); both must
// match throughout.
inline void expect_lockstep_frames(QVContext* translated, QVContext* interpreted, uint64_t frames,
                                   const char* input) {
  QVDifferentialOptions options;
  options.max_steps = 0;
  options.max_frames = frames;
  options.log_interval = 0;
  options.input_script = input;
  QVDifferentialResult result{};
  testing::internal::CaptureStderr();
  const bool matched = qv_run_differential(translated, interpreted, &options, &result);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(matched) << result.message << " at step " << result.failing_step << ", " << std::hex << result.bank
                       << ":" << result.pc << "\n"
                       << report;
  EXPECT_EQ(result.frames, frames);
}
