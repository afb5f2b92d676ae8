#pragma once
// The Dear ImGui layer over the picture: either the full-window settings menu or
// the small statistics overlay in the top-left corner, never both. Drawn inside
// every presentation's compose step; main thread only.

#include <SDL.h>

struct QVContext;

extern bool g_show_menu;     // survives qv_platform_init
extern bool g_show_overlay;  // cleared by qv_platform_init

// The version of Dear ImGui the host is built for; start-up checks the library
// against it and against the data layout of the headers.
constexpr char QV_IMGUI_VERSION[] = "1.86";

// Creates the Dear ImGui context and its SDL and SDL_Renderer backends; false
// when the library does not match or a backend cannot start.
bool overlay_init(SDL_Window* window, SDL_Renderer* renderer);
void overlay_shutdown();
// Hands an event to Dear ImGui (when its context exists).
void overlay_process_event(const SDL_Event* event);
// One Dear ImGui frame: the menu or the overlay, rendered into the target.
void overlay_compose();

// The font scale for a display: its smaller side over 720, within 0.95-1.25.
float overlay_font_scale(float display_width, float display_height);
// True when the context has interpreter figures worth showing.
bool interpreter_statistics_present(const QVContext* ctx);
