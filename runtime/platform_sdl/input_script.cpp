/*
 * Parses input scripts into entries and works out which joypad lines they press at a given time.
 * Each token is parsed in a writable copy, because splitting puts terminators into it. Installing
 * a text clears the old script first and stores the new one only when all of it parsed, so a
 * refused text leaves no script. Evaluation keeps no position in the script: the bytes are
 * computed afresh from the cycle count and frame number, so time may jump either way.
 */
#include "input_script.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "core/text_fields.h"
#include "input_bindings.h"
#include "platform.h"

uint8_t g_script_joypad_dpad = 0xFF;
uint8_t g_script_joypad_buttons = 0xFF;

namespace {

// Counts letters, repeats included; "RR" is valid and presses the same as "R".
constexpr size_t kMaxButtonLetters = 15;

std::vector<QVInputScriptEntry> g_input_script;

// The length test comes first, so text[length - 1] is not read for an empty text. A token of
// blanks does not count as empty here and is left to parse_entry.
bool has_empty_token(const char* text) {
  const size_t length = std::strlen(text);
  return length == 0 || text[0] == ',' || text[length - 1] == ',' || std::strstr(text, ",,") != nullptr;
}

// Compares by subtraction, since a + b itself could wrap: the largest value with b = 1 is refused,
// one less is accepted.
bool sum_fits(uint64_t a, uint64_t b) { return a <= std::numeric_limits<uint64_t>::max() - b; }

// Clears the bit of each listed line; false for any other character.
bool parse_buttons(const char* letters, QVInputScriptEntry* entry) {
  const size_t count = std::strlen(letters);
  if (count == 0 || count > kMaxButtonLetters) return false;
  uint8_t dpad = 0xFF;
  uint8_t buttons = 0xFF;
  // Starting from all lines released, "RA" gives dpad 0xFE and buttons 0xFE. The entry is written
  // only after the last letter proved valid.
  for (size_t i = 0; i < count; ++i) {
    switch (letters[i]) {
      case 'R': dpad &= ~0x01; break;
      case 'L': dpad &= ~0x02; break;
      case 'U': dpad &= ~0x04; break;
      case 'D': dpad &= ~0x08; break;
      case 'A': buttons &= ~0x01; break;
      case 'B': buttons &= ~0x02; break;
      case 'T': buttons &= ~0x04; break;
      case 'S': buttons &= ~0x08; break;
      default: return false;
    }
  }
  entry->dpad_mask = dpad;
  entry->button_mask = buttons;
  return true;
}

// "start-end/period" of a periodic entry.
bool parse_periodic_times(char* times, QVInputScriptEntry* entry) {
  char* dash = std::strchr(times, '-');
  // Exactly one dash, and after it exactly one slash: "1000-5000/200" gives start 1000, end 5000
  // and period 200.
  if (!dash || std::strchr(dash + 1, '-')) return false;
  char* slash = std::strchr(dash + 1, '/');
  if (!slash || std::strchr(slash + 1, '/')) return false;
  *dash = '\0';
  *slash = '\0';
  // Needs entry->duration already set. The period must exceed it, so that the lines are released
  // between pulses, and end + duration must fit because entry_active computes that sum.
  return qv_parse_decimal_u64(qv_trim_ascii(times), &entry->start) &&
         qv_parse_decimal_u64(qv_trim_ascii(dash + 1), &entry->end) &&
         qv_parse_decimal_u64(qv_trim_ascii(slash + 1), &entry->period) && entry->end >= entry->start &&
         entry->period > entry->duration && sum_fits(entry->end, entry->duration);
}

// One entry, trimmed, modified in place; false when it is invalid.
bool parse_entry(char* text, QVInputScriptEntry* entry) {
  QVScriptEntryParts parts;
  if (!qv_split_script_entry(text, &parts)) return false;
  char* head = parts.timing;
  *entry = {};
  // Frames are the default, so "F" only states it; the anchor letter is skipped before the number
  // is read.
  entry->anchor = QV_SCRIPT_FRAMES;
  bool periodic = false;
  switch (*head) {
    case 'C': case 'c': entry->anchor = QV_SCRIPT_CYCLES; ++head; break;
    case 'P': case 'p': entry->anchor = QV_SCRIPT_CYCLES; periodic = true; ++head; break;
    case 'F': case 'f': ++head; break;
    default: break;
  }
  head = qv_trim_ascii(head);
  // The duration is parsed before the times because both branches below check against it.
  if (!*head || !qv_parse_decimal_u64(parts.length, &entry->duration) || entry->duration == 0) return false;
  if (periodic) {
    if (!parse_periodic_times(head, entry)) return false;
  } else {
    if (!qv_parse_decimal_u64(head, &entry->start) || !sum_fits(entry->start, entry->duration)) return false;
    // The period stays 0 from the clearing above, which is how entry_active knows a single press.
    entry->end = entry->start;
  }
  return parse_buttons(parts.buttons, entry);
}

// How a refused entry is quoted: up to its first colon, without blanks around.
std::string quoted_token(const std::string& token) {
  std::vector<char> copy(token.begin(), token.end());
  copy.push_back('\0');
  char* colon = std::strchr(copy.data(), ':');
  if (colon) *colon = '\0';
  return qv_trim_ascii(copy.data());
}

bool entry_active(const QVInputScriptEntry& entry, uint64_t cycles, uint32_t frame_number) {
  if (entry.anchor == QV_SCRIPT_FRAMES) {
    // Comparing with the start first keeps the unsigned subtraction from wrapping. Start 1000 with
    // duration 500 is active at 1499 and not at 1500.
    return frame_number >= entry.start && frame_number - entry.start < entry.duration;
  }
  if (cycles < entry.start) return false;
  if (entry.period == 0) return cycles - entry.start < entry.duration;
  // With start 1000, end 1400, period 200 and duration 50, cycle 1410 is active (410 % 200 = 10),
  // 1260 is not (260 % 200 = 60), and from 1450 on nothing is.
  return cycles < entry.end + entry.duration && (cycles - entry.start) % entry.period < entry.duration;
}

}  // namespace

// On failure the vector still holds the entries before the refused one, so a caller must not use
// it then.
bool parse_input_script(const char* text, std::vector<QVInputScriptEntry>* entries, std::string* error) {
  entries->clear();
  if (has_empty_token(text)) {
    *error = "[AUTO] Invalid input script: empty token\n";
    return false;
  }
  const char* token = text;
  while (true) {
    const char* comma = std::strchr(token, ',');
    const std::string raw(token, comma ? size_t(comma - token) : std::strlen(token));
    // Tested before parsing, so 2048 entries pass and one more is refused whether or not it is
    // valid itself.
    if (entries->size() == QV_MAX_INPUT_SCRIPT_ENTRIES) {
      *error = "[AUTO] Invalid input script: exceeds " + std::to_string(QV_MAX_INPUT_SCRIPT_ENTRIES) + " entries\n";
      return false;
    }
    std::vector<char> work(raw.begin(), raw.end());
    work.push_back('\0');
    QVInputScriptEntry entry;
    if (!parse_entry(qv_trim_ascii(work.data()), &entry)) {
      *error = "[AUTO] Invalid input token '" + quoted_token(raw) + "'\n";
      return false;
    }
    entries->push_back(entry);
    if (!comma) return true;
    token = comma + 1;
  }
}

// Null removes the script and succeeds; an empty string is refused as an empty token. Either way
// the old script is gone and its lines are released.
bool qv_platform_set_input_script(const char* text) {
  g_input_script.clear();
  g_script_joypad_dpad = g_script_joypad_buttons = 0xFF;
  update_effective_joypad_state();
  if (!text) return true;
  std::vector<QVInputScriptEntry> entries;
  std::string error;
  bool parsed = false;
  try {
    parsed = parse_input_script(text, &entries, &error);
  } catch (const std::bad_alloc&) {
    // Running out of memory ends as an ordinary refusal with a message, not as an exception in the
    // caller.
    error = "[AUTO] Invalid input script: allocation failed\n";
  }
  if (!parsed) {
    std::fputs(error.c_str(), stderr);
    return false;
  }
  g_input_script = std::move(entries);
  std::printf("[AUTO] Installed %d input entries\n", static_cast<int>(g_input_script.size()));
  return true;
}

// The bytes are active low, so AND joins the presses: Right (0xFE) and Up (0xFB) give 0xFA. With
// no active entry both stay 0xFF.
QVScriptJoypadBytes input_script_bytes_at(const std::vector<QVInputScriptEntry>& entries, uint64_t cycles,
                                          uint32_t frame_number) {
  QVScriptJoypadBytes bytes;
  for (const QVInputScriptEntry& entry : entries) {
    if (!entry_active(entry, cycles, frame_number)) continue;
    bytes.dpad &= entry.dpad_mask;
    bytes.buttons &= entry.button_mask;
  }
  return bytes;
}

// Sets only the two scripted bytes; unlike the installer, it does not call
// update_effective_joypad_state.
void evaluate_input_script(uint64_t cycles, uint32_t frame_number) {
  const QVScriptJoypadBytes bytes = input_script_bytes_at(g_input_script, cycles, frame_number);
  g_script_joypad_dpad = bytes.dpad;
  g_script_joypad_buttons = bytes.buttons;
}
