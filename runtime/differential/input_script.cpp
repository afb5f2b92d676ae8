#include "differential/input_script.h"

#include <cctype>
#include <cstring>

#include "core/context.h"
#include "devices/joypad.h"

namespace {

constexpr size_t kButtonLetters = 31;  // of the buttons part, only these are read

struct ButtonLetter {
  char letter;
  bool direction;
  uint8_t bit;
};
constexpr ButtonLetter kButtons[] = {
    {'R', true, 0x01}, {'L', true, 0x02}, {'U', true, 0x04}, {'D', true, 0x08},
    {'A', false, 0x01}, {'B', false, 0x02}, {'T', false, 0x04}, {'S', false, 0x08},
};

// An unsigned decimal number and nothing else.
bool parse_number(const char* text, uint64_t* value) {
  if (*text == '\0') return false;
  uint64_t result = 0;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(*text - '0');
    if (result > (UINT64_MAX - digit) / 10) return false;
    result = result * 10 + digit;
  }
  *value = result;
  return true;
}

void set_masks(const char* buttons, QVDiffInputEntry* entry) {
  entry->direction_mask = 0xFF;
  entry->button_mask = 0xFF;
  for (size_t i = 0; i < kButtonLetters && buttons[i] != '\0'; ++i) {
    for (const ButtonLetter& button : kButtons) {
      if (buttons[i] != button.letter) continue;
      uint8_t& mask = button.direction ? entry->direction_mask : entry->button_mask;
      mask = static_cast<uint8_t>(mask & ~button.bit);
    }
  }
}

// Parses one token, editing it in place; on an error the token's text, as the
// edits left it, names it.
bool parse_token(char* raw, QVDiffInputEntry* entry, std::string* error) {
  char* token = qv_diff_trim_ascii(raw);
  const auto invalid = [&] {
    *error = std::string("invalid input script token: ") + token;
    return false;
  };
  char* first_colon = std::strchr(token, ':');
  if (!first_colon) return invalid();
  *first_colon = '\0';
  char* second_colon = std::strchr(first_colon + 1, ':');
  if (!second_colon) return invalid();
  *second_colon = '\0';
  char* timing = qv_diff_trim_ascii(token);
  const char* buttons = qv_diff_trim_ascii(first_colon + 1);
  const char* length = qv_diff_trim_ascii(second_colon + 1);
  if (*timing == '\0' || *length == '\0') return invalid();
  entry->kind = QVDiffInputKind::frames;
  if (*timing == 'C' || *timing == 'c') {
    entry->kind = QVDiffInputKind::cycles;
    ++timing;
  } else if (*timing == 'F' || *timing == 'f') {
    ++timing;
  }
  timing = qv_diff_trim_ascii(timing);
  if (!parse_number(timing, &entry->start) || !parse_number(length, &entry->length) || entry->length == 0) {
    return invalid();
  }
  set_masks(buttons, entry);
  return true;
}

bool entry_active(const QVDiffInputEntry& entry, uint64_t time) {
  return time >= entry.start && time - entry.start < entry.length;
}

}  // namespace

char* qv_diff_trim_ascii(char* text) {
  while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text))) ++text;
  char* end = text + std::strlen(text);
  while (end > text && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
  *end = '\0';
  return text;
}

bool qv_diff_parse_input_script(const char* text, QVDiffInputScript* script, std::string* error) {
  script->entries.clear();
  script->frame_counter = 0;
  if (!text) return true;
  std::string copy(text);
  char* piece = copy.data();
  for (;;) {
    char* comma = std::strchr(piece, ',');
    if (comma) *comma = '\0';
    if (*piece != '\0') {
      if (script->entries.size() >= QV_DIFF_MAX_INPUT_ENTRIES) {
        *error = "input script exceeds " + std::to_string(QV_DIFF_MAX_INPUT_ENTRIES) + " entries";
        return false;
      }
      QVDiffInputEntry entry{};
      if (!parse_token(piece, &entry, error)) return false;
      script->entries.push_back(entry);
    }
    if (!comma) return true;
    piece = comma + 1;
  }
}

void qv_diff_apply_input_state(const QVDiffInputScript* script, QVContext* ctx, QVDiffJoypadState* state) {
  uint8_t directions = 0xFF;
  uint8_t buttons = 0xFF;
  for (const QVDiffInputEntry& entry : script->entries) {
    const bool by_cycles = entry.kind == QVDiffInputKind::cycles;
    if (by_cycles && !ctx) continue;
    if (!entry_active(entry, by_cycles ? ctx->total_cycles : script->frame_counter)) continue;
    directions &= entry.direction_mask;
    buttons &= entry.button_mask;
  }
  if (ctx) {
    if (qv_joypad_newly_pressed(ctx->io[QV_IO_P1], state->bytes[0], directions, state->bytes[1], buttons)) {
      qv_request_joypad_interrupt(ctx);
    }
    ctx->last_joypad = directions & buttons;
  }
  state->bytes[0] = directions;
  state->bytes[1] = buttons;
}
