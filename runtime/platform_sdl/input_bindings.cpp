// The action list, default bindings, pressed state and joypad bytes, binding
// labels and the commit side of binding capture.

#include "input_bindings.h"

#include <SDL.h>

#include <cctype>
#include <cstring>

#include "controllers.h"
#include "devices/joypad.h"
#include "input_script.h"

// Both binding tables and the three pressed tables below share the index [action][slot], so a flag
// belongs to the binding at the same place and must be cleared when that binding is replaced.
QVInputBinding g_keyboard_bindings[QV_ACTION_COUNT][QV_BINDING_SLOTS];
QVInputBinding g_controller_bindings[QV_ACTION_COUNT][QV_BINDING_SLOTS];
uint8_t g_keyboard_binding_pressed[QV_ACTION_COUNT][QV_BINDING_SLOTS];
uint8_t g_controller_button_binding_pressed[QV_ACTION_COUNT][QV_BINDING_SLOTS];
uint8_t g_controller_axis_binding_pressed[QV_ACTION_COUNT][QV_BINDING_SLOTS];
// The last reported value of each axis, kept so that axis flags can be worked out again after a
// rebinding without a new motion event.
int16_t g_controller_axis_values[QV_CONTROLLER_AXES];
// Joypad bytes are active low: a 0 bit is a pressed button, and 0xFF means nothing is pressed.
uint8_t g_manual_joypad_dpad = 0xFF;
uint8_t g_manual_joypad_buttons = 0xFF;
uint8_t g_runtime_action_pressed[QV_ACTION_COUNT];
bool g_fast_forward_active = false;
bool g_max_speed_mode = false;
int32_t g_speed_percent = 100;

// Describes the slot waiting for input. Device, action and slot count only while the active flag
// is set; cancelling leaves the action as it was.
bool g_binding_capture_active = false;
QVBindingCaptureDevice g_binding_capture_device = QV_CAPTURE_NONE;
QVInputAction g_binding_capture_action = QV_ACTION_RIGHT;
int g_binding_capture_slot = 0;

namespace {

// The config name is the exact text parse_input_action_name accepts, so changing one makes text
// with the old name unreadable. The display name is free to change.
struct ActionNames {
  const char* config;
  const char* display;
};

// Rows are found by action number, so their order must follow QVInputAction, and kDefaults below
// must keep the same order.
constexpr ActionNames kActionNames[QV_ACTION_COUNT] = {
    {"right", "Right"},
    {"left", "Left"},
    {"up", "Up"},
    {"down", "Down"},
    {"a", "Quorvel A"},
    {"b", "Quorvel B"},
    {"select", "Select"},
    {"start", "Start"},
    {"fast_forward", "Fast Forward (Hold)"},
    {"toggle_max_speed", "Toggle Max Speed"},
    {"save_state", "Save State"},
    {"load_state", "Load State"},
    {"previous_state_slot", "Previous State Slot"},
    {"next_state_slot", "Next State Slot"},
    {"toggle_overlay", "Toggle Overlay"},
    {"toggle_mute", "Toggle Mute"},
    {"toggle_menu", "Toggle Menu"},
    {"toggle_port_ui", "Toggle Game Panel"},
};

// Shorthands for the default table. The numbers are SDL scancodes, controller buttons and
// controller axes.
constexpr QVInputBinding key(uint16_t scancode) { return {QV_BINDING_KEY, scancode}; }
constexpr QVInputBinding button(uint16_t number) { return {QV_BINDING_BUTTON, number}; }
constexpr QVInputBinding axis_plus(uint16_t number) { return {QV_BINDING_AXIS_POSITIVE, number}; }
constexpr QVInputBinding axis_minus(uint16_t number) { return {QV_BINDING_AXIS_NEGATIVE, number}; }
constexpr QVInputBinding none = {QV_BINDING_NONE, 0};

struct DefaultBindings {
  QVInputBinding keyboard[QV_BINDING_SLOTS];
  QVInputBinding controller[QV_BINDING_SLOTS];
};

// Scancodes name key positions, not letters, so the letters noted at the rows hold for a US
// layout. SDL's vertical stick axis grows downwards, which is why up takes the minus side of axis
// 1 and down the plus side.
constexpr DefaultBindings kDefaults[QV_ACTION_COUNT] = {
    {{key(79), key(7)}, {button(14), axis_plus(0)}},     // right: Right, D
    {{key(80), key(4)}, {button(13), axis_minus(0)}},    // left: Left, A
    {{key(82), key(26)}, {button(11), axis_minus(1)}},   // up: Up, W
    {{key(81), key(22)}, {button(12), axis_plus(1)}},    // down: Down, S
    {{key(29), key(13)}, {button(1), button(10)}},       // a: Z, J
    {{key(27), key(14)}, {button(0), button(9)}},        // b: X, K
    {{key(42), key(229)}, {button(4), none}},            // select: Backspace, Right Shift
    {{key(40), none}, {button(6), none}},                // start: Return
    {{key(43), none}, {axis_plus(5), none}},             // fast forward: Tab, right trigger
    {{key(53), none}, {axis_plus(4), none}},             // max speed: grave accent, left trigger
    {{key(62), none}, {button(2), none}},                // save state: F5
    {{key(65), none}, {button(3), none}},                // load state: F8
    {{key(63), none}, {none, none}},                     // previous slot: F6
    {{key(64), none}, {none, none}},                     // next slot: F7
    {{key(58), none}, {none, none}},                     // overlay: F1
    {{key(16), none}, {none, none}},                     // mute: M
    {{key(67), none}, {button(7), none}},                // menu: F10, left stick click
    {{key(59), none}, {button(8), none}},                // game panel: F2, right stick click
};

// First index is the label profile, second the SDL button number from 0 to 10. The D-pad, buttons
// 11 to 14, reads the same in every profile and has its own table.
const char* const kButtonLabels[4][11] = {
    {"South / Bottom", "East / Right", "West Face", "North Face", "Back / Select", "Guide / Home", "Start",
     "Left Stick Click", "Right Stick Click", "Left Shoulder", "Right Shoulder"},
    {"A (Bottom)", "B (Right)", "West Face", "North Face", "View / Back", "Xbox / Guide", "Menu / Start",
     "Left Stick Click", "Right Stick Click", "LB", "RB"},
    {"Cross (Bottom)", "Circle (Right)", "West Face", "North Face", "Create / Share", "PS", "Options",
     "Left Stick Click", "Right Stick Click", "L1", "R1"},
    {"B (Bottom)", "A (Right)", "West Face", "North Face", "-", "Home", "+", "Left Stick Click", "Right Stick Click",
     "L", "R"},
};
const char* const kDpadLabels[4] = {"D-Pad Up", "D-Pad Down", "D-Pad Left", "D-Pad Right"};
// Indexed by SDL axis number. Triggers rest at 0 and move only in the positive direction, so both
// tables give them the same text.
const char* const kAxisPositiveLabels[QV_CONTROLLER_AXES] = {"Left Stick Right", "Left Stick Down", "Right Stick Right",
                                                             "Right Stick Down", "Left Trigger",    "Right Trigger"};
const char* const kAxisNegativeLabels[QV_CONTROLLER_AXES] = {"Left Stick Left", "Left Stick Up", "Right Stick Left",
                                                             "Right Stick Up",  "Left Trigger",  "Right Trigger"};

std::string button_label(int16_t code) {
  // A profile outside 1 to 3 falls back to the generic labels, which keeps the index within the
  // table.
  const int profile = g_controller_label_profile >= 1 && g_controller_label_profile <= 3 ? g_controller_label_profile : 0;
  if (code >= 0 && code <= 10) return kButtonLabels[profile][code];
  // Button 12 gives index 1, "D-Pad Down".
  if (code >= 11 && code <= 14) return kDpadLabels[code - 11];
  return "Controller Button";
}

std::string axis_label(int16_t code, const char* const (&labels)[QV_CONTROLLER_AXES], const char* fallback) {
  return code >= 0 && code < QV_CONTROLLER_AXES ? labels[code] : fallback;
}

bool axis_binding_pressed(const QVInputBinding& binding) {
  const int16_t axis = static_cast<int16_t>(binding.code);
  // An axis number outside the array reads as 0, a centred stick.
  const int16_t value = axis >= 0 && axis < QV_CONTROLLER_AXES ? g_controller_axis_values[axis] : 0;
  if (binding.type == QV_BINDING_AXIS_POSITIVE) return value >= QV_AXIS_PRESS_THRESHOLD;
  if (binding.type == QV_BINDING_AXIS_NEGATIVE) return value <= -QV_AXIS_PRESS_THRESHOLD;
  return false;
}

}  // namespace

// Pressed flags and axis values are cleared because they belonged to the old bindings; a stick
// still held counts as centred until its next motion event. The joypad bytes are not recomputed
// here but at the next update_effective_joypad_state.
void set_default_input_bindings() {
  for (uint32_t action = 0; action < QV_ACTION_COUNT; ++action) {
    for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
      g_keyboard_bindings[action][slot] = kDefaults[action].keyboard[slot];
      g_controller_bindings[action][slot] = kDefaults[action].controller[slot];
    }
  }
  std::memset(g_keyboard_binding_pressed, 0, sizeof(g_keyboard_binding_pressed));
  std::memset(g_controller_button_binding_pressed, 0, sizeof(g_controller_button_binding_pressed));
  std::memset(g_controller_axis_binding_pressed, 0, sizeof(g_controller_axis_binding_pressed));
  std::memset(g_runtime_action_pressed, 0, sizeof(g_runtime_action_pressed));
  std::memset(g_controller_axis_values, 0, sizeof(g_controller_axis_values));
  g_fast_forward_active = false;
}

const char* input_action_config_name(uint32_t action) {
  // The fallback text is not the name of an action, so parse_input_action_name rejects it.
  return action < QV_ACTION_COUNT ? kActionNames[action].config : "unknown";
}

const char* input_action_display_name(uint32_t action) {
  return action < QV_ACTION_COUNT ? kActionNames[action].display : "Unknown";
}

// Matches whole names with case. On failure *action keeps its value, so a caller must check the
// result before using it.
bool parse_input_action_name(const char* text, QVInputAction* action) {
  if (!text) return false;
  for (uint32_t i = 0; i < QV_ACTION_COUNT; ++i) {
    if (std::strcmp(text, kActionNames[i].config) == 0) {
      *action = static_cast<QVInputAction>(i);
      return true;
    }
  }
  return false;
}

// Any one input is enough: with two keys bound to an action, releasing one keeps it held while the
// other is down. The action is not range-checked, so it must be below QV_ACTION_COUNT.
bool input_action_held(uint32_t action) {
  for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
    if (g_keyboard_binding_pressed[action][slot] || g_controller_button_binding_pressed[action][slot] ||
        g_controller_axis_binding_pressed[action][slot] == 1) {
      return true;
    }
  }
  return false;
}

// Rebuilds the manual bytes from the pressed flags, then merges in the script's. It must run after
// any change to either, or g_joypad_dpad and g_joypad_buttons stay out of date.
void update_effective_joypad_state() {
  g_manual_joypad_dpad = 0xFF;
  g_manual_joypad_buttons = 0xFF;
  for (uint32_t action = 0; action < QV_JOYPAD_ACTION_COUNT; ++action) {
    if (!input_action_held(action)) continue;
    // The action number is the bit number: actions 0 to 3 go to the D-pad byte, the later ones to
    // the button byte, less 4. Holding left, action 1, gives FD; holding start, action 7, clears
    // bit 3 and gives F7. Reordering these actions would change the joypad bits.
    if (action < 4) {
      g_manual_joypad_dpad &= static_cast<uint8_t>(~(1u << action));
    } else {
      g_manual_joypad_buttons &= static_cast<uint8_t>(~(1u << (action - 4)));
    }
  }
  // Since 0 means pressed, AND keeps a press from either side: manual FE with script FD gives FC,
  // both directions held. A script byte of FF leaves the manual byte as it is.
  g_joypad_dpad = g_manual_joypad_dpad & g_script_joypad_dpad;
  g_joypad_buttons = g_manual_joypad_buttons & g_script_joypad_buttons;
}

void update_controller_axis_binding_state() {
  for (uint32_t action = 0; action < QV_ACTION_COUNT; ++action) {
    for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
      // Each flag is derived afresh from the stored axis values, so one motion event both presses
      // and releases, for instance when a stick swings from left to right.
      g_controller_axis_binding_pressed[action][slot] = axis_binding_pressed(g_controller_bindings[action][slot]);
    }
  }
}

std::string binding_display_label(const QVInputBinding& binding) {
  const int16_t code = static_cast<int16_t>(binding.code);
  switch (binding.type) {
    case QV_BINDING_KEY: {
      const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
      // SDL returns an empty name for a scancode it has no name for; the number is shown instead.
      return name && name[0] ? std::string(name) : "Scancode " + std::to_string(code);
    }
    case QV_BINDING_BUTTON:
      return button_label(code);
    case QV_BINDING_AXIS_POSITIVE:
      return axis_label(code, kAxisPositiveLabels, "Axis +");
    case QV_BINDING_AXIS_NEGATIVE:
      return axis_label(code, kAxisNegativeLabels, "Axis -");
    default:
      return "Unbound";
  }
}

void cancel_binding_capture() {
  g_binding_capture_active = false;
  g_binding_capture_device = QV_CAPTURE_NONE;
  g_binding_capture_slot = 0;
}

bool commit_binding_capture(QVInputBinding binding) {
  // Read before cancel_binding_capture resets the flag. The result tells the caller whether a slot
  // was assigned and needs saving.
  const bool assigned = g_binding_capture_active;
  if (assigned) assign_binding_slot(g_binding_capture_device, g_binding_capture_action, g_binding_capture_slot, binding);
  cancel_binding_capture();
  return assigned;
}

// Changes one slot and keeps the pressed state in step with it. An action or slot out of range
// changes no binding. Saving the preferences is left to the caller.
void assign_binding_slot(QVBindingCaptureDevice device, uint32_t action, int slot, QVInputBinding binding) {
  if (action < QV_ACTION_COUNT && slot >= 0 && slot < QV_BINDING_SLOTS) {
    if (device == QV_CAPTURE_CONTROLLER) {
      g_controller_bindings[action][slot] = binding;
      // The old input's release will no longer match this slot, so a flag left set would keep the
      // action held.
      g_controller_button_binding_pressed[action][slot] = 0;
      g_controller_axis_binding_pressed[action][slot] = 0;
      // Derives the axis flags from the last known values, so a stick still pushed over after
      // being captured counts as held at once.
      update_controller_axis_binding_state();
    } else if (device == QV_CAPTURE_KEYBOARD) {
      g_keyboard_bindings[action][slot] = binding;
      g_keyboard_binding_pressed[action][slot] = 0;
    }
  }
  update_effective_joypad_state();
}

bool string_contains_case_insensitive(const char* text, const char* word) {
  // Null or empty text or word never matches, so callers can pass a controller name without
  // checking it.
  if (!text || !word || !text[0] || !word[0]) return false;
  std::string haystack(text);
  std::string needle(word);
  // std::tolower is undefined for negative values other than EOF, so bytes above 127 must pass
  // through unsigned char first.
  for (char& c : haystack) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : needle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return haystack.find(needle) != std::string::npos;
}
