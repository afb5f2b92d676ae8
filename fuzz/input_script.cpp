// The host's input scripts: any text parses or is refused with a message, a
// parsed entry keeps the invariants evaluation relies on, and a parsed script
// evaluates at any time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform_sdl/input_script.h"

namespace {

bool entry_sound(const QVInputScriptEntry& entry) {
  const bool periodic = entry.period != 0;
  return entry.duration != 0 && entry.end >= entry.start && entry.end <= UINT64_MAX - entry.duration &&
         (periodic ? entry.anchor == QV_SCRIPT_CYCLES && entry.period > entry.duration : entry.end == entry.start) &&
         (entry.dpad_mask & entry.button_mask) != 0xFF && (entry.dpad_mask & 0xF0) == 0xF0 &&
         (entry.button_mask & 0xF0) == 0xF0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<QVInputScriptEntry> entries;
  std::string error;
  if (!parse_input_script(text.c_str(), &entries, &error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (entries.empty() || entries.size() > QV_MAX_INPUT_SCRIPT_ENTRIES) __builtin_trap();
  for (const QVInputScriptEntry& entry : entries) {
    if (!entry_sound(entry)) __builtin_trap();
    for (uint64_t time : {entry.start, entry.end + entry.duration - 1, entry.end + entry.duration}) {
      const QVScriptJoypadBytes bytes = input_script_bytes_at(entries, time, static_cast<uint32_t>(time));
      if ((bytes.dpad & 0xF0) != 0xF0 || (bytes.buttons & 0xF0) != 0xF0) __builtin_trap();
    }
  }
  input_script_bytes_at(entries, UINT64_MAX, UINT32_MAX);
  return 0;
}
