#pragma once
// The one open game controller and the label profile that names its buttons.

#include <SDL.h>

#include <string>

extern SDL_GameController* g_controller;
extern SDL_GameControllerType g_controller_type;
extern std::string g_controller_name;
extern int g_controller_label_profile;  // 0 generic, 1 Xbox-style, 2 PlayStation-style, 3 the console maker's

// The profile of a controller type, or of its name when the type says nothing.
int controller_label_profile_for(SDL_GameControllerType type, const char* name);
const char* controller_type_name(int type);

bool open_controller_index(int device_index);
void open_first_available_controller();
void clear_controller_state();
void refresh_controller_profile();
SDL_JoystickID active_controller_instance_id();
