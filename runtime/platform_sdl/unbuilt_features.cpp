// Stand-ins for the host features that are not built yet. Each says once on
// standard error that its feature is missing, when it is first asked for it.

#include "unbuilt_features.h"

#include <cstdio>

#include "platform.h"

// The shortcuts still toggle these two flags; overlay_compose answers with its message when it
// finds either one set.
bool g_show_menu = false;
bool g_show_overlay = false;
// All bits set means no line pressed, so the script adds no joypad input.
uint8_t g_script_joypad_dpad = 0xFF;
uint8_t g_script_joypad_buttons = 0xFF;

namespace {

// The caller passes its feature's own flag, which limits each feature to one message per run.
void say_not_built(bool* said, const char* feature) {
  if (*said) return;
  *said = true;
  std::fprintf(stderr, "[SDL] %s: not built yet\n", feature);
}

bool g_overlay_said = false;
bool g_dumps_said = false;
bool g_script_said = false;
bool g_record_said = false;

}  // namespace

// Reports success although nothing is set up, so a caller that checks the result can carry on.
bool overlay_init(SDL_Window*, SDL_Renderer*) { return true; }
void overlay_shutdown() {}
void overlay_process_event(const SDL_Event*) {}
void overlay_compose() {
  if (g_show_menu || g_show_overlay) say_not_built(&g_overlay_said, "The settings menu and statistics overlay");
}

void check_frame_dump(uint32_t, const uint32_t*) {}
void check_present_dump(uint32_t, uint64_t, const uint32_t*) {}
void qv_platform_set_dump_frames(const char* list) {
  // The three dump options all pass through here and share one flag, so using several still gives
  // one message.
  if (list) say_not_built(&g_dumps_said, "Frame dumps (--dump-frames, --dump-present-frames, --screenshot-prefix)");
}
void qv_platform_set_dump_present_frames(const char* list) { qv_platform_set_dump_frames(list); }
void qv_platform_set_screenshot_prefix(const char* prefix) { qv_platform_set_dump_frames(prefix); }

bool qv_platform_set_input_script(const char* text) {
  if (text) say_not_built(&g_script_said, "Input scripts (--input)");
  // The text is accepted but not played.
  return true;
}
void evaluate_input_script(uint64_t, uint32_t) {}
void qv_platform_set_input_record_file(const char* path) {
  // A null or empty path requests no recording and stays silent.
  if (path && path[0]) say_not_built(&g_record_said, "Input recording (--record-input)");
}
void record_input_step(uint64_t) {}
void close_input_record_file() {}
