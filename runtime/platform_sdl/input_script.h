#pragma once
// Scripted input: comma-separated entries that press joypad lines at chosen host
// frames or emulated cycles. One entry, with optional blanks around each part:
//
//   [anchor] start [ "-" end "/" period ] ":" buttons ":" duration
//
// anchor C: cycles (total_cycles); F or none: host frames; P: periodic, in
// cycles, with end and period (a pulse of `duration` every `period` cycles from
// start, the last starting at end). Buttons: R L U D A B, T Select, S Start.
// "C1000:RA:500" holds Right and A while 1000 <= total_cycles < 1500.

#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t QV_MAX_INPUT_SCRIPT_ENTRIES = 2048;

enum QVInputScriptAnchor : uint32_t { QV_SCRIPT_FRAMES = 0, QV_SCRIPT_CYCLES = 1 };

struct QVInputScriptEntry {
  QVInputScriptAnchor anchor;
  uint64_t start;
  uint64_t end;     // the last time a periodic pulse may start; start otherwise
  uint64_t period;  // 0: a single press
  uint64_t duration;
  uint8_t dpad_mask;  // active low: the lines the entry presses are 0
  uint8_t button_mask;
};

// The bytes the script presses, active low; replaced at every evaluation.
extern uint8_t g_script_joypad_dpad;
extern uint8_t g_script_joypad_buttons;

// Parses a whole script; on an error returns false with the message to print.
bool parse_input_script(const char* text, std::vector<QVInputScriptEntry>* entries, std::string* error);

struct QVScriptJoypadBytes {
  uint8_t dpad = 0xFF;
  uint8_t buttons = 0xFF;
};

// What the entries press at a time: every active entry's lines.
QVScriptJoypadBytes input_script_bytes_at(const std::vector<QVInputScriptEntry>& entries, uint64_t cycles,
                                          uint32_t frame_number);
// Sets the scripted bytes from the installed script.
void evaluate_input_script(uint64_t cycles, uint32_t frame_number);
