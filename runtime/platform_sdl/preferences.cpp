/*
 * Turns the settings globals into "key=value" text and back. Loading installs the defaults, cuts
 * the file into lines and offers each line to the plain keys first and then to the bindings; a
 * line that neither accepts changes nothing. Saving builds the whole text from the same globals
 * and hands it to the staged writer. The spellings in parse_binding_value and
 * binding_to_config_value must match, or a saved binding is lost at the next start.
 */
#include "preferences.h"

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "audio_output.h"
#include "audio_ring.h"
#include "savestate_slots.h"
#include "sdl_text.h"
#include "state/regular_file.h"
#include "state/staged_file.h"

namespace fs = std::filesystem;

namespace {

constexpr char kFileName[] = "runtime_prefs.ini";
constexpr size_t kLongestLine = 255;  // longer lines are skipped whole

// Text of nothing but blanks gives an empty string. The carriage return of a CRLF line counts as a
// blank and goes too. The casts keep bytes above 0x7F from reaching isspace as negative values,
// which is undefined.
std::string trimmed(const std::string& text) {
  size_t first = 0;
  size_t end = text.size();
  while (first < end && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (end > first && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(first, end - first);
}

// Reads the leading number and ignores what follows: "80%" gives 80. Text without a number gives
// 0, which the callers treat like a written 0.
long read_number(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Runs before the file is read, so a key that is absent leaves a default and not the value of an
// earlier load. The max-speed flag is reset as well, although no key stores it.
void install_defaults() {
  set_default_audio_settings();
  set_default_input_bindings();
  g_savestate_slot = 0;
  g_savestate_status.clear();
  g_max_speed_mode = false;
}

// True means that the key is known, even when its value was out of range and the setting stayed as
// it was. Only an unknown key goes on to the bindings.
bool apply_plain_key(const std::string& key, const std::string& value) {
  if (key == "audio.enabled") {
    g_audio_output_enabled = value != "0";
  } else if (key == "audio.muted") {
    g_audio_muted.store(value != "0");
  } else if (key == "audio.latency_ms") {
    const long ms = read_number(value);
    // Larger values are ignored because the cast would cut them: 4294967296 would become 0.
    if (ms > 0 && ms <= long{UINT32_MAX}) g_audio_latency_ms = static_cast<uint32_t>(ms);
  } else if (key == "audio.volume_percent") {
    const long volume = read_number(value);
    // Too high is clamped, negative is ignored: 250 gives 200, while -5 keeps the current value.
    if (volume >= 0) g_audio_volume_percent.store(volume > 200 ? 200 : static_cast<int32_t>(volume));
  } else if (key == "audio.device_name") {
    g_audio_target_device_name = value;
  } else if (key == "savestate.slot") {
    const long slot = read_number(value);
    if (slot >= 0 && slot <= 9) g_savestate_slot = static_cast<int>(slot);
  } else {
    return false;
  }
  return true;
}

// A binding value for the device; false when it does not apply to it.
bool parse_binding_value(const std::string& value, bool controller, QVInputBinding* binding) {
  // "none" is a value like any other, so it removes a default binding; returning false would leave
  // the default in place.
  if (value == "none") {
    *binding = {QV_BINDING_NONE, 0};
    return true;
  }
  if (!controller) {
    if (!starts_with(value, "key:")) return false;
    const auto code = static_cast<int16_t>(read_number(value.substr(4)));
    // Text without digits reads as 0 and is refused here; for a button, 0 is a valid code.
    if (code < 1 || code > 511) return false;
    *binding = {QV_BINDING_KEY, static_cast<uint16_t>(code)};
    return true;
  }
  if (starts_with(value, "button:")) {
    const auto code = static_cast<int16_t>(read_number(value.substr(7)));
    if (code < 0 || code > 20) return false;
    *binding = {QV_BINDING_BUTTON, static_cast<uint16_t>(code)};
    return true;
  }
  if (!starts_with(value, "axis:")) return false;
  // What follows "axis:" splits at its first colon: "2:+" gives axis 2 and direction "+". Any
  // direction text other than "+" is taken as negative further down.
  const std::string parts = value.substr(5);
  const size_t colon = parts.find(':');
  const std::string axis = colon == std::string::npos ? parts : parts.substr(0, colon);
  const std::string direction = colon == std::string::npos ? "" : parts.substr(colon + 1);
  // With either half missing, as in "axis:2", the slot is cleared. An axis number out of range is
  // refused instead and leaves the slot as it was.
  if (axis.empty() || direction.empty()) {
    *binding = {QV_BINDING_NONE, 0};
    return true;
  }
  const auto code = static_cast<int16_t>(read_number(axis));
  if (code < 0 || code > 5) return false;
  *binding = {direction == "+" ? QV_BINDING_AXIS_POSITIVE : QV_BINDING_AXIS_NEGATIVE, static_cast<uint16_t>(code)};
  return true;
}

bool apply_binding_key(const std::string& key, const std::string& value, bool* port_ui_entry) {
  const bool controller = starts_with(key, "controller.");
  if (!controller && !starts_with(key, "keyboard.")) return false;
  // The offsets are the lengths of the two prefixes, 11 for "controller." and 9 for "keyboard.".
  // From "controller.toggle_port_ui.1" this leaves "toggle_port_ui.1", and the last dot then
  // separates the action from slot 1.
  const std::string rest = key.substr(controller ? 11 : 9);
  const size_t dot = rest.rfind('.');
  if (dot == std::string::npos) return false;
  const long slot = read_number(rest.substr(dot + 1));
  QVInputAction action;
  // Both are checked here because they index the binding tables below.
  if (slot < 0 || slot > 1 || !parse_input_action_name(rest.substr(0, dot).c_str(), &action)) return false;
  QVInputBinding binding;
  // Parsed into a local first, so a refused value leaves the stored binding untouched.
  if (!parse_binding_value(value, controller, &binding)) return false;
  (controller ? g_controller_bindings : g_keyboard_bindings)[action][slot] = binding;
  // A stored "none" counts too: the flag records that the file has an entry for this action, not
  // that a button is bound to it.
  if (controller && action == QV_ACTION_TOGGLE_PORT_UI) *port_ui_entry = true;
  return true;
}

// Applies one line of the file over the defaults; true when it set something.
// Sets *port_ui_entry when it stored a controller slot of toggle_port_ui.
bool apply_runtime_preference_line(const std::string& line, bool* port_ui_entry) {
  const std::string text = trimmed(line);
  if (text.empty() || text[0] == '#') return false;
  // The first equals sign ends the key, so a value such as a device name may contain more of them.
  const size_t equals = text.find('=');
  if (equals == std::string::npos) return false;
  const std::string key = trimmed(text.substr(0, equals));
  const std::string value = trimmed(text.substr(equals + 1));
  if (key.empty()) return false;
  return apply_plain_key(key, value) || apply_binding_key(key, value, port_ui_entry);
}

// Hands each line of up to kLongestLine characters to `take`. The file is read in
// pieces of a fixed size, so a longer line costs no more memory: it is skipped.
template <typename Take>
void for_each_line(std::FILE* file, Take take) {
  char piece[4096];
  std::string line;
  bool overlong = false;
  for (size_t got; (got = std::fread(piece, 1, sizeof(piece), file)) > 0;) {
    for (const char* at = piece; at < piece + got;) {
      // The search stops at the bytes read in this piece; without a newline there, the line goes
      // on in the next piece and stays in `line` until then.
      const char* end = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(piece + got - at)));
      const char* stop = end ? end : piece + got;
      // Stays set until the newline. With 200 characters kept from one piece and 100 more in the
      // next, the sum of 300 exceeds 255, so the rest is not stored and the line is not handed on.
      overlong = overlong || line.size() + static_cast<size_t>(stop - at) > kLongestLine;
      if (!overlong) line.append(at, stop);
      if (!end) break;
      if (!overlong) take(line);
      line.clear();
      overlong = false;
      at = end + 1;
    }
  }
  // The last line may lack a newline, so it is handed over here.
  if (!overlong && !line.empty()) take(line);
}

}  // namespace

std::string runtime_preferences_path() {
  const std::string folder = take_sdl_text(SDL_GetPrefPath("gantrovex", "runtime"));
  if (folder.empty()) return fs::path(kFileName).lexically_normal().string();
  const fs::path path = (fs::path(folder) / kFileName).lexically_normal();
  // The error code keeps a failure from throwing; the path is returned all the same.
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  return path.string();
}

std::string runtime_preferences_text() {
  std::string text;
  text += "audio.enabled=" + std::to_string(g_audio_output_enabled ? 1 : 0) + "\n";
  text += "audio.muted=" + std::to_string(g_audio_muted.load() ? 1 : 0) + "\n";
  text += "audio.latency_ms=" + std::to_string(g_audio_latency_ms) + "\n";
  text += "audio.volume_percent=" + std::to_string(static_cast<uint32_t>(g_audio_volume_percent.load())) + "\n";
  text += "audio.device_name=" + g_audio_target_device_name + "\n";
  text += "savestate.slot=" + std::to_string(g_savestate_slot) + "\n";
  for (const char* device : {"keyboard", "controller"}) {
    // The first letter is enough to tell the two names of this loop apart.
    const auto& bindings = device[0] == 'k' ? g_keyboard_bindings : g_controller_bindings;
    for (uint32_t action = 0; action < QV_ACTION_COUNT; ++action) {
      for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
        // Empty slots are written as "none" rather than left out, or the next load would put the
        // default binding back.
        text += std::string(device) + "." + input_action_config_name(action) + "." + std::to_string(slot) + "=" +
                binding_to_config_value(bindings[action][slot]) + "\n";
      }
    }
  }
  return text;
}

void load_runtime_preferences() { read_runtime_preferences(runtime_preferences_path()); }

void read_runtime_preferences(const std::string& path) {
  install_defaults();
  bool port_ui_entry = false;
  std::string refusal;
  if (const QVFile file = open_regular_file(path, &refusal)) {
    for_each_line(file.get(), [&](const std::string& line) { apply_runtime_preference_line(line, &port_ui_entry); });
  } else if (!refusal.empty()) {
    std::fprintf(stderr, "[SDL] Ignored runtime prefs %s: %s\n", path.c_str(), refusal.c_str());
  }
  // Older files bound the menu to the right stick click as well; without a
  // stored game-panel binding that click belongs to the game panel.
  QVInputBinding& menu_slot = g_controller_bindings[QV_ACTION_TOGGLE_MENU][1];
  // Has to wait for the end of the file, because the game-panel line may come after the menu line.
  if (!port_ui_entry && menu_slot.type == QV_BINDING_BUTTON && menu_slot.code == 8) menu_slot = {QV_BINDING_NONE, 0};
  update_effective_joypad_state();
}

std::string binding_to_config_value(const QVInputBinding& binding) {
  char text[64];
  const int code = static_cast<int16_t>(binding.code);
  switch (binding.type) {
    case QV_BINDING_KEY: std::snprintf(text, sizeof(text), "key:%d", code); break;
    case QV_BINDING_BUTTON: std::snprintf(text, sizeof(text), "button:%d", code); break;
    case QV_BINDING_AXIS_POSITIVE: std::snprintf(text, sizeof(text), "axis:%d:+", code); break;
    case QV_BINDING_AXIS_NEGATIVE: std::snprintf(text, sizeof(text), "axis:%d:-", code); break;
    // A type without a case of its own is written as unbound.
    default: return "none";
  }
  return text;
}

bool save_runtime_preferences() {
  const std::string path = runtime_preferences_path();
  const std::string text = runtime_preferences_text();
  // A failed flush of the folder leaves the new file in place.
  const QVStagedStep failed = qv_write_staged_file(path, text.data(), text.size()).failed_step;
  if (failed == QVStagedStep::none || failed == QVStagedStep::sync_folder) return true;
  std::fprintf(stderr, "[SDL] Failed to save runtime prefs to %s\n", path.c_str());
  return false;
}
