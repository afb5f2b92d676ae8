// The window's settings: the picture's rectangle, fullscreen, size presets,
// the texture filter and the return from the background.

#include "window.h"

#include <algorithm>
#include <cstdio>

#include "audio_output.h"

// Holds the window state in globals and works out the rectangle where the picture is drawn.
// Changes to fullscreen or the size preset go to SDL first and then end in update_game_viewport,
// which measures the window again and hands its size to compute_game_viewport. The windowed size
// is kept apart from the live one, so that leaving fullscreen can restore it. A return from the
// background only marks the texture for recreation; recreate_streaming_texture clears that mark
// once it has succeeded.
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
bool g_benchmark_mode = false;
int32_t g_scale = 5;
int32_t g_windowed_width = 800;
int32_t g_windowed_height = 720;
SDL_Rect g_game_viewport = {0, 0, 800, 720};
bool g_fullscreen = false;
int32_t g_render_scaling_mode = pixel_perfect;
int32_t g_render_filter_mode = 0;
bool g_vsync = false;
bool g_app_suspended = false;
bool g_renderer_reset_pending = false;
bool g_smooth_lcd_transitions = true;
uint8_t g_exit_action = 0;
QVContext* g_registered_ctx = nullptr;

const char* const g_render_scaling_mode_names[4] = {"Pixel Perfect", "Aspect Fit", "Aspect Fill", "Stretch"};
const char* const g_render_filter_names[2] = {"Nearest", "Linear"};
const char* const g_scale_names[8] = {"1x (160x144)", "2x (320x288)",  "3x (480x432)",   "4x (640x576)",
                                      "5x (800x720)", "6x (960x864)", "7x (1120x1008)", "8x (1280x1152)"};

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 144;

// Scaled by f with rounding, for Aspect Fit and Aspect Fill.
void scale_by(double f, int* w, int* h) {
  if (f <= 0.0) f = 1.0;
  *w = static_cast<int>(kWidth * f + 0.5);
  *h = static_cast<int>(kHeight * f + 0.5);
}

}  // namespace

SDL_Rect compute_game_viewport(int32_t scaling_mode, int window_width, int window_height) {
  const int W = window_width > 0 ? window_width : kWidth;
  const int H = window_height > 0 ? window_height : kHeight;
  int w = W;
  int h = H;
  switch (scaling_mode) {
    case pixel_perfect: {
      // A 1000x700 window gives k = min(6, 4) = 4, so 640x576 at (180, 62). A window below 160x144
      // still gets k = 1, and the picture overhangs it.
      const int k = std::max(1, std::min(W / kWidth, H / kHeight));
      w = kWidth * k;
      h = kHeight * k;
      break;
    }
    case aspect_fit:
      scale_by(std::min(W / double(kWidth), H / double(kHeight)), &w, &h);
      break;
    case aspect_fill:
      // The larger factor covers the whole window: 1000x700 scales by 6.25 to 1000x900, and y
      // becomes -100, which crops top and bottom alike.
      scale_by(std::max(W / double(kWidth), H / double(kHeight)), &w, &h);
      break;
    default:
      break;
  }
  w = std::max(w, 1);
  h = std::max(h, 1);
  return SDL_Rect{(W - w) / 2, (H - h) / 2, w, h};
}

void update_render_filter() {
  if (!g_renderer || !g_texture) return;
  SDL_SetTextureScaleMode(g_texture, g_render_filter_mode == 1 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

bool recreate_streaming_texture() {
  // Having nothing to recreate counts as success, and the pending mark stays as it was.
  if (!g_renderer || g_benchmark_mode) return true;
  if (g_texture) SDL_DestroyTexture(g_texture);
  g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (!g_texture) {
    std::fprintf(stderr, "[SDL] Failed to recreate texture: %s\n", SDL_GetError());
    return false;
  }
  // The scale mode belongs to the texture, so a new one needs it set again.
  update_render_filter();
  g_renderer_reset_pending = false;
  return true;
}

void update_game_viewport() {
  if (!g_window) {
    g_game_viewport = SDL_Rect{0, 0, kWidth * g_scale, kHeight * g_scale};
    return;
  }
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(g_window, &width, &height);
  g_game_viewport = compute_game_viewport(g_render_scaling_mode, width, height);
}

void set_fullscreen_enabled(bool on) {
  if (!g_window || on == g_fullscreen) return;
  if (on) {
    // Must be read before the switch, as afterwards the window has the desktop's size.
    SDL_GetWindowSize(g_window, &g_windowed_width, &g_windowed_height);
    if (SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) g_fullscreen = true;
  } else if (SDL_SetWindowFullscreen(g_window, 0) == 0) {
    g_fullscreen = false;
    SDL_SetWindowSize(g_window, g_windowed_width, g_windowed_height);
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  update_game_viewport();
}

void apply_window_scale_preset() {
  g_windowed_width = kWidth * g_scale;
  g_windowed_height = kHeight * g_scale;
  // In fullscreen only the stored size changes; set_fullscreen_enabled applies it on the way out.
  if (g_window && !g_fullscreen) {
    SDL_SetWindowSize(g_window, g_windowed_width, g_windowed_height);
    SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  update_game_viewport();
}

void set_app_suspended(bool suspended) {
  if (suspended == g_app_suspended) return;
  g_app_suspended = suspended;
  // Called after the flag has changed, so that the new state is what it finds.
  refresh_audio_device_pause_state();
  if (suspended) return;
  if (g_window) update_game_viewport();
  g_renderer_reset_pending = true;
}
