/*
 * Keeps at most one game controller open, along with the type, name and label profile read from
 * it. A candidate is opened and checked first; only when it is accepted does
 * clear_controller_state drop the previous controller and its input state, after which the new
 * profile is read. Removal takes the same clearing path, so no button stays held by a controller
 * that is gone.
 */
#include "controllers.h"

#include <cstdio>
#include <cstring>

#include "input_bindings.h"

// Owned here: clear_controller_state closes it, so a copy of the pointer must not be used after
// that call.
SDL_GameController* g_controller = nullptr;
SDL_GameControllerType g_controller_type = SDL_CONTROLLER_TYPE_UNKNOWN;
std::string g_controller_name;
int g_controller_label_profile = 0;

namespace {

struct NamedProfile {
  const char* word;
  int profile;
};

// First match wins.
constexpr NamedProfile kNameWords[] = {
    {"xbox", 1},        {"xinput", 1},    {"stadia", 1},    {"luna", 1},        {"shield", 1},
    {"kishi", 1},       {"odin", 1},      {"retroid", 1},   {"playstation", 2}, {"dualshock", 2},
    {"dualsense", 2},   {"ps3", 2},       {"ps4", 2},       {"ps5", 2},         {"vornicle", 3},
};

// Keyboards that present themselves as pads are not controllers.
bool names_a_keyboard(const char* name) {
  return string_contains_case_insensitive(name, "qwerty") || string_contains_case_insensitive(name, "keyboard") ||
         string_contains_case_insensitive(name, "keypad");
}

}  // namespace

// By SDL's type numbers: 1, 2, 8, 9, 10 Xbox-style, 3, 4, 7 PlayStation-style,
// 5 and 11-13 the console maker's pro and detachable controllers.
int controller_label_profile_for(SDL_GameControllerType type, const char* name) {
  // Plain numbers are compared, so the switch does not depend on which enumerators the SDL header
  // defines.
  switch (static_cast<int>(type)) {
    case 1: case 2: case 8: case 9: case 10: return 1;
    case 3: case 4: case 7: return 2;
    case 5: case 11: case 12: case 13: return 3;
    default: break;
  }
  // Types 0 and 6 end up here, as do numbers not listed above. A name such as "PS4 Controller"
  // matches "ps4" and gives 2; a null name matches nothing and gives 0.
  for (const NamedProfile& entry : kNameWords) {
    if (string_contains_case_insensitive(name, entry.word)) return entry.profile;
  }
  return 0;
}

const char* controller_type_name(int type) {
  switch (type) {
    case 1: return "Xbox 360";
    case 2: return "Xbox One";
    case 3: return "PlayStation 3";
    case 4: return "PlayStation 4";
    case 5: return "Pro Controller";
    case 6: return "Virtual";
    case 7: return "PlayStation 5";
    case 8: return "Luna";
    case 9: return "Stadia";
    case 10: return "NVIDIA Shield";
    case 11: return "Left Detachable Controller";
    case 12: return "Right Detachable Controller";
    case 13: return "Paired Detachable Controllers";
    default: return "Unknown";
  }
}

bool open_controller_index(int device_index) {
  // The range check also covers a negative count from SDL_NumJoysticks, since no index passes it
  // then.
  if (device_index < 0 || device_index >= SDL_NumJoysticks() || !SDL_IsGameController(device_index)) return false;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return false;
  // The rejected handle is closed here because nothing else holds it; the controller in use, if
  // there is one, stays untouched.
  if (names_a_keyboard(SDL_GameControllerName(controller))) {
    SDL_GameControllerClose(controller);
    return false;
  }
  // Must come before the assignment: it closes whatever g_controller holds, which would otherwise
  // be the new controller.
  clear_controller_state();
  g_controller = controller;
  refresh_controller_profile();
  return true;
}

void open_first_available_controller() {
  if (g_controller) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (open_controller_index(i)) return;
  }
}

void clear_controller_state() {
  if (g_controller) SDL_GameControllerClose(g_controller);
  g_controller = nullptr;
  // The flags of held buttons and axes must go with the controller, since their release events
  // will not come. The joypad bytes are recomputed at the end, from the cleared flags.
  std::memset(g_controller_button_binding_pressed, 0, sizeof(g_controller_button_binding_pressed));
  std::memset(g_controller_axis_binding_pressed, 0, sizeof(g_controller_axis_binding_pressed));
  std::memset(g_controller_axis_values, 0, sizeof(g_controller_axis_values));
  g_controller_type = SDL_CONTROLLER_TYPE_UNKNOWN;
  g_controller_label_profile = 0;
  g_controller_name.clear();
  update_effective_joypad_state();
}

void refresh_controller_profile() {
  if (!g_controller) {
    g_controller_type = SDL_CONTROLLER_TYPE_UNKNOWN;
    g_controller_label_profile = 0;
    g_controller_name.clear();
    return;
  }
  g_controller_type = SDL_GameControllerGetType(g_controller);
  const char* name = SDL_GameControllerName(g_controller);
  g_controller_label_profile = controller_label_profile_for(g_controller_type, name);
  g_controller_name = name && name[0] ? name : "Controller";
  std::fprintf(stderr, "[SDL] Controller: %s [%s]\n", g_controller_name.c_str(), controller_type_name(g_controller_type));
}

// Gives -1 when no controller is open. Instance ids stay with a connected device, unlike the
// device indexes that open_controller_index takes.
SDL_JoystickID active_controller_instance_id() {
  if (!g_controller) return -1;
  SDL_Joystick* joystick = SDL_GameControllerGetJoystick(g_controller);
  return joystick ? SDL_JoystickInstanceID(joystick) : -1;
}
