#pragma once
// What the comparisons of translated code with the interpreter share: the two
// machines and how long they run, the report, and what happens between frames:
// at the end of each the whole machines are compared, then the next one starts
// with the scripted input applied to both.

#include <cstdint>
#include <functional>
#include <string>

#include "core/context.h"
#include "cpu/dispatcher.h"
#include "differential/input_script.h"

struct QVComparisonRun {
  QVContext* translated;  // runs with `table` installed
  QVContext* interpreted;  // runs wholly in the interpreter
  const QVDispatchTable* table;
  uint64_t max_frames;
  std::function<bool()> finished = nullptr;  // asked at every frame end; null: never
  // Buttons held by script, in the differential runner's syntax ("F10:S:2"):
  // applied to both machines at the start of every frame, as the program's
  // frame loop applies its script. Null: no buttons.
  const char* input_script = nullptr;
};

struct QVComparisonReport {
  std::string difference;  // empty when none was found
  uint64_t frames = 0;
  uint64_t instructions = 0;  // counted by lock-step runs: all, and those run in translated code
  uint64_t translated = 0;
};

// The frames of one run. Both machines start in the same state; the script
// takes over their joypads until the run ends.
class QVComparedFrames {
 public:
  QVComparedFrames(const QVComparisonRun& run, QVComparisonReport* report);
  ~QVComparedFrames();
  QVComparedFrames(const QVComparedFrames&) = delete;
  QVComparedFrames& operator=(const QVComparedFrames&) = delete;

  // False once a difference (or a bad script) is reported, the frame limit
  // is reached or the run has finished.
  bool running() const;
  // Both machines have ended a frame: the audio batches are brought up to date
  // (they are bookkeeping, handed to the sound unit at different moments by the
  // two sides), the machines are compared whole, and the next frame starts.
  // A difference is reported after `where`.
  void end_frame(const std::string& where);

 private:
  void apply_input();

  const QVComparisonRun& run_;
  QVComparisonReport* report_;
  QVDiffInputScript script_;
  QVDiffJoypadState translated_joypad_;
  QVDiffJoypadState interpreted_joypad_;
  uint8_t* translated_joypad_before_;
  uint8_t* interpreted_joypad_before_;
  bool finished_ = false;
};
