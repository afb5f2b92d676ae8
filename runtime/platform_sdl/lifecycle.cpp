// Bringing the host layer up and down: SDL, preferences, controller, audio
// device, window, renderer, overlay and texture, in that order, and back.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "apu/apu.h"
#include "audio_output.h"
#include "controllers.h"
#include "core/context.h"
#include "input_bindings.h"
#include "input_recorder.h"
#include "input_script.h"
#include "machine/machine.h"
#include "overlay.h"
#include "platform.h"
#include "preferences.h"
#include "presentation.h"
#include "save_files.h"
#include "window.h"

namespace {

constexpr const char* kWindowTitle = "Gantrovex";

// Only these exact spellings count; "True" or "On" leaves the windowed mode in place.
bool environment_selects_windowless() {
  const char* value = SDL_getenv("GANTROVEX_BENCHMARK");
  if (!value) return false;
  for (const char* on : {"1", "true", "TRUE", "yes", "YES", "on", "ON"}) {
    if (std::strcmp(value, on) == 0) return true;
  }
  return false;
}

// Runs at each start, so that a second start inherits no presses, capture or pending flags from
// the first. The joypad bytes are released before the effective state is updated.
void reset_run_state() {
  g_exit_action = 0;
  reset_presentation_state();
  g_manual_joypad_dpad = g_manual_joypad_buttons = 0xFF;
  g_script_joypad_dpad = g_script_joypad_buttons = 0xFF;
  g_fullscreen = g_app_suspended = g_renderer_reset_pending = false;
  g_show_overlay = false;
  g_max_speed_mode = false;
  cancel_binding_capture();
  update_effective_joypad_state();
}

bool init_windowless() {
  // The last argument 0 keeps a driver that the environment already names. Both are set before
  // SDL_Init, so they are in place before SDL looks for a driver.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Only the timer subsystem starts, and this path makes no window, renderer or texture and opens
  // no controller.
  if (SDL_Init(SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "[SDL] SDL_Init failed in benchmark mode: %s\n", SDL_GetError());
    SDL_Quit();
    return false;
  }
  load_runtime_preferences();
  return true;
}

bool create_renderer() {
  std::fprintf(stderr, "[SDL] Creating renderer...\n");
  // Index -1 lets SDL take the first driver that supports the flags. The software renderer is
  // tried only after this fails, and the start-up fails only when both do.
  g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED);
  if (g_renderer) return true;
  std::fprintf(stderr, "[SDL] Hardware renderer failed, trying software fallback...\n");
  g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
  if (g_renderer) return true;
  std::fprintf(stderr, "[SDL] SDL_CreateRenderer failed: %s\n", SDL_GetError());
  return false;
}

// Releases whatever exists of the devices and the window, then SDL itself; a
// failed start-up calls it too, so nothing it made outlives it.
void release_host_objects() {
  close_audio_output_device();
  g_audio_output_devices.clear();
  clear_controller_state();
  cancel_binding_capture();
  // Before the renderer goes, because the overlay's backend holds resources made with it.
  overlay_shutdown();
  // Texture, renderer, window: SDL_DestroyRenderer also frees the renderer's textures, so
  // destroying the texture afterwards would use a dead pointer.
  if (g_texture) SDL_DestroyTexture(g_texture);
  if (g_renderer) SDL_DestroyRenderer(g_renderer);
  if (g_window) SDL_DestroyWindow(g_window);
  // Cleared so that another call, such as a shutdown after a failed start, destroys nothing twice.
  g_texture = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
  SDL_Quit();
}

// Until SDL_Init succeeds there is only SDL to undo; from there on each failure goes through
// release_host_objects, which copes with a half-built set.
bool init_windowed() {
  std::fprintf(stderr, "[SDL] Initializing SDL...\n");
  // Sound starts on its own: without it the game still runs.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "[SDL] SDL_Init failed: %s\n", SDL_GetError());
    SDL_Quit();  // the subsystems that did start
    return false;
  }
  load_runtime_preferences();
  std::fprintf(stderr, "[SDL] SDL initialized.\n");
  clear_controller_state();
  open_first_available_controller();
  start_audio_output();
  std::fprintf(stderr, "[SDL] Creating window...\n");
  g_window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, g_windowed_width,
                              g_windowed_height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!g_window) {
    std::fprintf(stderr, "[SDL] SDL_CreateWindow failed: %s\n", SDL_GetError());
    release_host_objects();
    return false;
  }
  std::fprintf(stderr, "[SDL] Window created.\n");
  // The window size at scale 1, so the user cannot shrink it below one unscaled picture.
  SDL_SetWindowMinimumSize(g_window, 160, 144);
  // The order matters and stops at the first failure: the overlay is given the renderer that
  // create_renderer stored.
  if (!create_renderer() || !overlay_init(g_window, g_renderer) || !recreate_streaming_texture()) {
    release_host_objects();
    return false;
  }
  update_game_viewport();
  return true;
}

}  // namespace

void qv_platform_set_benchmark_mode(bool on) { g_benchmark_mode = on; }

// The settings and sizes are prepared before either start-up path runs, as window creation reads
// them. False means that the chosen path failed and has already shut SDL down.
bool qv_platform_init(int32_t scale) {
  // The environment can switch benchmark mode on but not off: a mode already set skips the lookup.
  if (!g_benchmark_mode) g_benchmark_mode = environment_selects_windowless();
  // Kept within 1 to 8: 0 or -3 becomes 1, 12 becomes 8, and 3 gives a window of 480 x 432.
  g_scale = scale < 2 ? 1 : scale > 8 ? 8 : scale;
  g_windowed_width = 160 * g_scale;
  g_windowed_height = 144 * g_scale;
  g_game_viewport = SDL_Rect{0, 0, g_windowed_width, g_windowed_height};
  reset_run_state();
  return g_benchmark_mode ? init_windowless() : init_windowed();
}

// The recording is finished first, which writes its last segment. It serves the windowless mode
// too, where the window, renderer and texture pointers are null and skipped. The context is only
// forgotten here, not freed.
void qv_platform_shutdown() {
  close_input_record_file();
  release_host_objects();
  g_registered_ctx = nullptr;
  g_app_suspended = false;
  g_renderer_reset_pending = false;
}

bool qv_platform_get_smooth_lcd_transitions() { return g_smooth_lcd_transitions; }
void qv_platform_set_smooth_lcd_transitions(bool on) { g_smooth_lcd_transitions = on; }
uint8_t qv_platform_get_exit_action() { return g_exit_action; }

void qv_platform_register_context(QVContext* ctx) {
  g_registered_ctx = ctx;
  // Null unregisters: the pointer is cleared and no callbacks are installed.
  if (!ctx) return;
  // Zeroed first, so a callback that is not assigned below is null and not a stray value.
  QVPlatformCallbacks callbacks = {};
  callbacks.audio_sample = on_audio_sample;
  callbacks.load_battery_ram = sdl_load_battery_ram;
  callbacks.save_battery_ram = sdl_save_battery_ram;
  callbacks.load_rtc = sdl_load_rtc_data;
  callbacks.save_rtc = sdl_save_rtc_data;
  qv_set_platform_callbacks(ctx, &callbacks);
  qv_audio_set_block_form(on_audio_sample, on_audio_block);
}
