#pragma once
// The differential runner's input script: comma-separated entries, each an
// optional C (CPU cycles) or F (frames, the default), a start, a colon, the held
// buttons as upper-case letters (U D L R A B, T select, S start; anything else is
// ignored), a colon and a length: "F0:R:10,C1000:A:500" holds Right for frames
// 0-9 of the run and A while total_cycles is 1000-1499.

#include <cstdint>
#include <string>
#include <vector>

struct QVContext;

constexpr uint32_t QV_DIFF_MAX_INPUT_ENTRIES = 2048;

enum class QVDiffInputKind : uint8_t { frames = 0, cycles = 1 };

struct QVDiffInputEntry {
  QVDiffInputKind kind;
  uint64_t start;
  uint64_t length;
  uint8_t direction_mask;  // bit 0 right, 1 left, 2 up, 3 down; 0 = held
  uint8_t button_mask;     // bit 0 A, 1 B, 2 select, 3 start; 0 = held
};

struct QVDiffInputScript {
  std::vector<QVDiffInputEntry> entries;
  uint64_t frame_counter = 0;  // frames completed since the run began
};

// The joypad bytes one side reads while a script runs: directions, then
// buttons, active low (both FF when nothing is held).
struct QVDiffJoypadState {
  uint8_t bytes[2] = {0xFF, 0xFF};
};

// Parses a script; on an error returns false with the message ("invalid input
// script token: F0", "input script exceeds 2048 entries").
bool qv_diff_parse_input_script(const char* text, QVDiffInputScript* script, std::string* error);

// Computes the buttons held at the context's present time and stores them in the
// state word. With a context, a button newly pressed in a group that P1 selects
// requests the joypad interrupt (and wakes a halted CPU), and last_joypad takes
// the new lines. Without one only the state word changes (cycle entries need a
// context's time and are skipped).
void qv_diff_apply_input_state(const QVDiffInputScript* script, QVContext* ctx, QVDiffJoypadState* state);
