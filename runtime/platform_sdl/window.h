#pragma once
// The host's window, renderer and streaming texture, the windowless mode, and the
// rectangle of the window that the picture fills. Main thread only.

#include <SDL.h>

#include <cstdint>

struct QVContext;

extern SDL_Window* g_window;
extern SDL_Renderer* g_renderer;
extern SDL_Texture* g_texture;  // 160x144 ARGB8888, streaming
extern bool g_benchmark_mode;   // windowless: no window, renderer, texture, audio device or controller
extern int32_t g_scale;         // window size preset 1-8
extern int32_t g_windowed_width;
extern int32_t g_windowed_height;
extern SDL_Rect g_game_viewport;  // where the picture goes, in window coordinates
extern bool g_fullscreen;
extern int32_t g_render_scaling_mode;  // QVScalingMode
extern int32_t g_render_filter_mode;   // 0 nearest, 1 linear
extern bool g_vsync;
extern bool g_app_suspended;
extern bool g_renderer_reset_pending;  // recreate the texture before the next upload
extern bool g_smooth_lcd_transitions;
extern uint8_t g_exit_action;
extern QVContext* g_registered_ctx;

enum QVScalingMode : int32_t { pixel_perfect = 0, aspect_fit = 1, aspect_fill = 2, stretch = 3 };

extern const char* const g_render_scaling_mode_names[4];
extern const char* const g_render_filter_names[2];
extern const char* const g_scale_names[8];

// The picture's rectangle in a window of the given size (sizes not above 0 count
// as 160 and 144): centred, and cropped in Aspect Fill.
SDL_Rect compute_game_viewport(int32_t scaling_mode, int window_width, int window_height);

void update_render_filter();
bool recreate_streaming_texture();
void update_game_viewport();
void set_fullscreen_enabled(bool on);
void apply_window_scale_preset();
void set_app_suspended(bool suspended);
