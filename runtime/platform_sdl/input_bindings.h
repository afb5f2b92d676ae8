#pragma once
// The eighteen input actions (the console's eight joypad lines, then the host's
// shortcuts), their keyboard and controller bindings, the pressed state of each
// binding and the joypad bytes they make. Main thread only.

#include <cstdint>
#include <string>

struct QVContext;

enum QVInputAction : uint32_t {
  QV_ACTION_RIGHT,
  QV_ACTION_LEFT,
  QV_ACTION_UP,
  QV_ACTION_DOWN,
  QV_ACTION_A,
  QV_ACTION_B,
  QV_ACTION_SELECT,
  QV_ACTION_START,
  QV_ACTION_FAST_FORWARD,
  QV_ACTION_TOGGLE_MAX_SPEED,
  QV_ACTION_SAVE_STATE,
  QV_ACTION_LOAD_STATE,
  QV_ACTION_PREVIOUS_STATE_SLOT,
  QV_ACTION_NEXT_STATE_SLOT,
  QV_ACTION_TOGGLE_OVERLAY,
  QV_ACTION_TOGGLE_MUTE,
  QV_ACTION_TOGGLE_MENU,
  QV_ACTION_TOGGLE_PORT_UI,
  QV_ACTION_COUNT
};
constexpr uint32_t QV_JOYPAD_ACTION_COUNT = 8;
constexpr int QV_BINDING_SLOTS = 2;

enum QVBindingType : uint32_t {
  QV_BINDING_NONE = 0,
  QV_BINDING_KEY = 1,             // code: SDL scancode
  QV_BINDING_BUTTON = 2,          // code: SDL game-controller button
  QV_BINDING_AXIS_POSITIVE = 3,   // code: SDL game-controller axis
  QV_BINDING_AXIS_NEGATIVE = 4,
};

struct QVInputBinding {
  uint32_t type;
  uint16_t code;  // compared with event values as a signed 16-bit number
};

enum QVBindingCaptureDevice : uint32_t { QV_CAPTURE_NONE = 0, QV_CAPTURE_KEYBOARD = 1, QV_CAPTURE_CONTROLLER = 2 };

constexpr int16_t QV_AXIS_PRESS_THRESHOLD = 16000;
constexpr int QV_CONTROLLER_AXES = 6;
constexpr uint8_t QV_CONTROLLER_GUIDE_BUTTON = 5;

extern QVInputBinding g_keyboard_bindings[QV_ACTION_COUNT][QV_BINDING_SLOTS];
extern QVInputBinding g_controller_bindings[QV_ACTION_COUNT][QV_BINDING_SLOTS];
extern uint8_t g_keyboard_binding_pressed[QV_ACTION_COUNT][QV_BINDING_SLOTS];
extern uint8_t g_controller_button_binding_pressed[QV_ACTION_COUNT][QV_BINDING_SLOTS];
extern uint8_t g_controller_axis_binding_pressed[QV_ACTION_COUNT][QV_BINDING_SLOTS];
extern int16_t g_controller_axis_values[QV_CONTROLLER_AXES];
extern uint8_t g_manual_joypad_dpad;  // active low, keyboard and controller only
extern uint8_t g_manual_joypad_buttons;
extern uint8_t g_runtime_action_pressed[QV_ACTION_COUNT];
extern bool g_fast_forward_active;
extern bool g_max_speed_mode;
extern int32_t g_speed_percent;  // the speed setting; not above 0 counts as 100

extern bool g_binding_capture_active;
extern QVBindingCaptureDevice g_binding_capture_device;
extern QVInputAction g_binding_capture_action;
extern int g_binding_capture_slot;

void set_default_input_bindings();
const char* input_action_config_name(uint32_t action);
const char* input_action_display_name(uint32_t action);
bool parse_input_action_name(const char* text, QVInputAction* action);

// True while a binding of the action is held on either device, in either slot.
bool input_action_held(uint32_t action);
void update_effective_joypad_state();
void update_controller_axis_binding_state();

// The binding's text for the binding editor, by the open controller's label profile.
std::string binding_display_label(const QVInputBinding& binding);
// The binding editor's changes; the callers save the preferences after them.
// True when a capture was running and took the binding.
bool commit_binding_capture(QVInputBinding binding);
void assign_binding_slot(QVBindingCaptureDevice device, uint32_t action, int slot, QVInputBinding binding);
void cancel_binding_capture();

bool string_contains_case_insensitive(const char* text, const char* word);
