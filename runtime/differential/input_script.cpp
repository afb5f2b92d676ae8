/*
 * Turns a comma-separated script into a list of timed button masks, then works out from that list
 * which buttons are held at a given moment. Parsing works on a private copy of the text that the
 * token parser cuts up in place. Applying reads the list together with the script's frame counter
 * or the context's cycle count, and leaves the result in the caller's joypad state. That state
 * also serves as memory of the previous call, which is how a new press is told from a held button.
 */
#include "differential/input_script.h"

#include <cstring>

#include "core/context.h"
#include "core/text_fields.h"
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

// Both masks start with nothing held and each known letter clears one bit. R and A share bit 0 but
// sit in different masks, so "RA" gives FE in both.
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
  char* token = qv_trim_ascii(raw);
  const auto invalid = [&] {
    *error = std::string("invalid input script token: ") + token;
    return false;
  };
  QVScriptEntryParts parts;
  if (!qv_split_script_entry(token, &parts)) return invalid();
  char* timing = parts.timing;
  // Frames are the default, so "5:A:2" and "F5:A:2" mean the same; the prefix is accepted in lower
  // case too.
  entry->kind = QVDiffInputKind::frames;
  if (*timing == 'C' || *timing == 'c') {
    entry->kind = QVDiffInputKind::cycles;
    ++timing;
  } else if (*timing == 'F' || *timing == 'f') {
    ++timing;
  }
  timing = qv_trim_ascii(timing);
  if (!qv_parse_decimal_u64(timing, &entry->start) || !qv_parse_decimal_u64(parts.length, &entry->length) ||
      entry->length == 0) {
    return invalid();
  }
  set_masks(parts.buttons, entry);
  return true;
}

// Subtracting after the first test avoids the overflow that start + length could have. For start
// 1000 and length 500, time 1499 is active and 1500 is not.
bool entry_active(const QVDiffInputEntry& entry, uint64_t time) {
  return time >= entry.start && time - entry.start < entry.length;
}

}  // namespace

bool qv_diff_parse_input_script(const char* text, QVDiffInputScript* script, std::string* error) {
  script->entries.clear();
  script->frame_counter = 0;
  if (!text) return true;
  std::string copy(text);
  char* piece = copy.data();
  for (;;) {
    char* comma = std::strchr(piece, ',');
    if (comma) *comma = '\0';
    // Empty pieces are skipped, so doubled or trailing commas are harmless and don't count towards
    // the entry limit.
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
    // Overlapping entries combine by AND on active-low masks: a button is held while at least one
    // active entry holds it.
    if (!entry_active(entry, by_cycles ? ctx->total_cycles : script->frame_counter)) continue;
    directions &= entry.direction_mask;
    buttons &= entry.button_mask;
  }
  if (ctx) {
    // This must run before the state bytes are overwritten below, as they still hold the previous
    // lines.
    if (qv_joypad_newly_pressed(ctx->io[QV_IO_P1], state->bytes[0], directions, state->bytes[1], buttons)) {
      qv_request_joypad_interrupt(ctx);
    }
    ctx->last_joypad = directions & buttons;
  }
  state->bytes[0] = directions;
  state->bytes[1] = buttons;
}
