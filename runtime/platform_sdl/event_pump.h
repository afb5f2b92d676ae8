#pragma once
// The event pump's handler of one SDL event: quit, keyboard and controller input
// through the bindings, binding capture, hot-plugging and window, renderer,
// audio-device and application events.

#include <SDL.h>

struct QVContext;

// False to quit.
bool handle_runtime_event(const SDL_Event& event, QVContext* ctx);
