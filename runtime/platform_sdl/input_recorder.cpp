/*
 * Follows the manual joypad bytes and writes each stretch of unchanged presses to a file as one
 * script entry. A step extends the open segment while the bytes stay the same; a change writes
 * that segment and opens the next at the same cycle. The file pointer, path, segment and entry
 * count are shared by all the functions here, and a failed write clears the pointer, so code that
 * goes on using the file after a flush tests it again. Closing writes the last segment and a
 * newline.
 */
#include "input_recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input_bindings.h"
#include "input_script.h"
#include "platform.h"
#include "save_files.h"

namespace {

// The span runs from start_cycle up to, but not including, end_cycle; the bytes are active low, so
// the defaults mean nothing pressed.
struct Segment {
  bool open = false;
  uint64_t start_cycle = 0;
  uint64_t end_cycle = 0;
  uint8_t dpad = 0xFF;
  uint8_t buttons = 0xFF;
};

// Null means that no recording runs; the functions below test this before they write.
FILE* g_input_record_file = nullptr;
std::string g_input_record_path;
Segment g_input_record_segment;
uint32_t g_input_record_entries = 0;  // written to this file
bool g_input_record_exit_handler_registered = false;

// The pressed lines of a segment, in the order U D L R A B S T.
std::string pressed_letters(uint8_t dpad, uint8_t buttons) {
  struct Line {
    const uint8_t* byte;
    uint8_t bit;
    char letter;
  };
  const Line lines[] = {{&dpad, 0x04, 'U'},    {&dpad, 0x08, 'D'},    {&dpad, 0x02, 'L'},    {&dpad, 0x01, 'R'},
                        {&buttons, 0x01, 'A'}, {&buttons, 0x02, 'B'}, {&buttons, 0x08, 'S'}, {&buttons, 0x04, 'T'}};
  std::string letters;
  for (const Line& line : lines) {
    // A clear bit is a pressed line: dpad 0xFE with buttons 0xFE gives "RA".
    if ((*line.byte & line.bit) == 0) letters += line.letter;
  }
  return letters;
}

void report_write_error(int error) {
  std::fprintf(stderr, "[AUTO] Failed to write input record file '%s': %s; recording stopped\n",
               g_input_record_path.c_str(), std::strerror(error));
}

// Closes nothing, so callers close the file first. The path stays, because the messages printed
// afterwards still name it.
void forget_record_file() {
  g_input_record_file = nullptr;
  g_input_record_entries = 0;
}

// Ends the recording before the host does, with the reason.
void stop_recording(const std::string& reason) {
  close_input_record_file();
  std::fprintf(stderr, "[AUTO] Input recording stopped %s; %s holds what was pressed before\n", reason.c_str(),
               g_input_record_path.c_str());
}

// A write error ends the recording: said once, the file closed and forgotten.
void write_record_text(const char* text) {
  // Flushing each entry hands it to the system at once, so a later crash loses no entry already
  // written.
  if (std::fputs(text, g_input_record_file) >= 0 && std::fflush(g_input_record_file) == 0) return;
  // Reported before fclose, which could change errno.
  report_write_error(errno);
  std::fclose(g_input_record_file);
  forget_record_file();
}

}  // namespace

void flush_input_record_segment() {
  // Copied and reset before any test, so a segment cannot be written twice, even when the write
  // fails.
  const Segment segment = g_input_record_segment;
  g_input_record_segment = {};
  // An empty span is dropped, as the script parser refuses a duration of 0.
  if (!g_input_record_file || !segment.open || segment.end_cycle <= segment.start_cycle) return;
  // The AND is 0xFF only when both bytes are. Idle time needs no entry, since each entry carries
  // its absolute start.
  if ((segment.dpad & segment.buttons) == 0xFF) return;
  // The longest entry is a comma, "c", two 20-digit numbers, two colons and 8 letters: 52
  // characters and the terminator.
  char entry[96];
  std::snprintf(entry, sizeof(entry), "%sc%llu:%s:%llu", g_input_record_entries != 0 ? "," : "",
                static_cast<unsigned long long>(segment.start_cycle),
                pressed_letters(segment.dpad, segment.buttons).c_str(),
                static_cast<unsigned long long>(segment.end_cycle - segment.start_cycle));
  write_record_text(entry);
  // A failed write has already set the count to 0, and it must stay there for the next file.
  if (g_input_record_file) ++g_input_record_entries;
}

void close_input_record_file() {
  if (!g_input_record_file) return;
  flush_input_record_segment();
  if (!g_input_record_file) return;  // the segment's write failed and stopped the recording
  bool written = std::fputs("\n", g_input_record_file) >= 0 && std::fflush(g_input_record_file) == 0;
  int error = written ? 0 : errno;
  // fclose can fail too, but the first error is the one reported.
  if (std::fclose(g_input_record_file) != 0 && written) {
    written = false;
    error = errno;
  }
  forget_record_file();
  if (!written) report_write_error(error);
}

void qv_platform_set_input_record_file(const char* path) {
  // Registered once however many files are set, so a normal exit also finishes a running
  // recording.
  if (!g_input_record_exit_handler_registered) {
    std::atexit(close_input_record_file);
    g_input_record_exit_handler_registered = true;
  }
  // The old recording is finished before the path changes, because its error message would name
  // the path.
  close_input_record_file();
  g_input_record_segment = {};
  if (!path || !path[0]) return;
  g_input_record_path = resolve_writable_path(path);
  g_input_record_file = std::fopen(g_input_record_path.c_str(), "w");
  if (g_input_record_file) {
    std::fprintf(stderr, "[AUTO] Recording live input to %s (cycle anchored)\n", g_input_record_path.c_str());
  } else {
    std::fprintf(stderr, "[AUTO] Failed to open input record file '%s'\n", g_input_record_path.c_str());
  }
}

void record_input_step(uint64_t cycles) {
  if (!g_input_record_file) return;
  Segment& segment = g_input_record_segment;
  if (segment.open) {
    segment.end_cycle = cycles;
    if (segment.dpad == g_manual_joypad_dpad && segment.buttons == g_manual_joypad_buttons) return;
    flush_input_record_segment();
    // Tested right after the flush that may have added the last entry. After a failed write the
    // count is 0 and a segment still opens below, but the next step returns at once for want of a
    // file.
    if (g_input_record_entries == QV_MAX_INPUT_SCRIPT_ENTRIES) {
      stop_recording("at " + std::to_string(QV_MAX_INPUT_SCRIPT_ENTRIES) + " entries, the most a script holds");
      return;
    }
  }
  g_input_record_segment = {true, cycles, cycles, g_manual_joypad_dpad, g_manual_joypad_buttons};
}

void end_input_recording_at_state_load(uint64_t cycles) {
  if (!g_input_record_file) return;
  // Extends the open segment to the load. This step may itself end the recording at the entry
  // limit; the test after it keeps a second message from being printed.
  record_input_step(cycles);
  if (g_input_record_file) stop_recording("at a state load, which a script cannot replay");
}
