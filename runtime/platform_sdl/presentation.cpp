/*
 * Counts, dumps and draws frames for the window. New frames and repeats meet in
 * render_frame_internal; only a new one advances the frame count and replaces the kept pointer,
 * which repeats then prefer to the frame they were given. Counting and dumps come before the check
 * whether drawing is possible, so they also work without a window. Drawing itself uploads into the
 * texture, composes with the overlay on top and presents, in that order.
 */
#include "presentation.h"

#include <cstdio>
#include <cstring>

#include "frame_dumps.h"
#include "overlay.h"
#include "window.h"

uint32_t g_frame_count = 0;
uint64_t g_present_count = 0;
const uint32_t* g_last_guest_framebuffer = nullptr;
bool g_last_guest_framebuffer_valid = false;
const uint32_t g_palettes[3][4] = {
    {0xFFE0F8D0, 0xFF88C070, 0xFF346856, 0xFF081820},
    {0xFFFFFFFF, 0xFFAAAAAA, 0xFF555555, 0xFF000000},
    {0xFFFFB000, 0xFFCB4F0E, 0xFF800000, 0xFF330000},
};
const char* const g_palette_names[3] = {"Original (Green)", "Black & White (Sarnel)", "Amber (Plasma)"};
int32_t g_palette_idx = 0;
QVPlatformTimingInfo g_last_timing = {};
double g_timing_render_total = 0.0;
QVPresentationRate g_presentation_rate;

namespace {

uint32_t g_lcd_off_framebuffer[QV_SCREEN_PIXELS];
bool g_lcd_off_framebuffer_initialized = false;

bool drawing_possible() {
  if (g_benchmark_mode || g_app_suspended || !g_renderer) return false;
  // The texture is rebuilt when the next frame needs it; until that succeeds, frames are counted
  // but not drawn.
  if (!g_texture || g_renderer_reset_pending) return recreate_streaming_texture();
  return true;
}

void update_window_title(bool new_frame) {
  char title[96];
  if (new_frame) {
    if (g_frame_count % 60 != 0) return;
    std::snprintf(title, sizeof(title), "Gantrovex - Frame %u", g_frame_count);
  } else {
    // Repeats go by the presentation count, since the frame count stands still between new frames
    // and could not pace the updates.
    if (g_present_count % 30 != 0) return;
    if (g_frame_count != 0) {
      std::snprintf(title, sizeof(title), "Gantrovex - Frame %u (Working...)", g_frame_count);
    } else {
      std::snprintf(title, sizeof(title), "Gantrovex - Starting... (%llu)",
                    static_cast<unsigned long long>(g_present_count / 30));
    }
  }
  SDL_SetWindowTitle(g_window, title);
}

void upload(const uint32_t* frame) {
  void* pixels = nullptr;
  int pitch = 0;
  // Without the lock only the upload is skipped; draw goes on with what the texture holds.
  if (SDL_LockTexture(g_texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < QV_SCREEN_HEIGHT; ++y) {
    // The pitch is in bytes and may exceed the 640 bytes of 160 pixels, so each row's start is
    // computed from it.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
    const uint32_t* source = frame + y * QV_SCREEN_WIDTH;
    if (g_palette_idx == 0) {
      std::memcpy(row, source, QV_SCREEN_WIDTH * sizeof(uint32_t));
    } else {
      for (int x = 0; x < QV_SCREEN_WIDTH; ++x) row[x] = remap_palette_pixel(source[x], g_palette_idx);
    }
  }
  SDL_UnlockTexture(g_texture);
}

void compose() {
  // Clearing also blackens the area around the viewport; SDL does not promise the old contents
  // after a present.
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, &g_game_viewport);
  overlay_compose();
}

void draw(const uint32_t* frame, bool new_frame) {
  const double start = performance_counter_ms();
  update_window_title(new_frame);
  // Taken after the title update, whose time therefore counts in render_ms but in none of the
  // three parts.
  const double upload_start = performance_counter_ms();
  upload(frame);
  const double uploaded = performance_counter_ms();
  compose();
  const double composed = performance_counter_ms();
  SDL_RenderPresent(g_renderer);
  const double presented = performance_counter_ms();
  count_presentation(&g_presentation_rate, SDL_GetTicks64());
  g_last_timing.upload_ms = uploaded - upload_start;
  g_last_timing.compose_ms = composed - uploaded;
  g_last_timing.present_ms = presented - composed;
  g_last_timing.render_ms = presented - start;
  g_timing_render_total += g_last_timing.render_ms;
}

}  // namespace

double performance_counter_ms() {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  return frequency ? double(SDL_GetPerformanceCounter()) * 1000.0 / double(frequency) : 0.0;
}

// All 32 bits must match, alpha included: 0xFF88C070 under palette 1 gives 0xFFAAAAAA, and any
// other colour passes unchanged. The palette must be 0 to 2; it is not checked here.
uint32_t remap_palette_pixel(uint32_t pixel, int32_t palette) {
  for (int i = 0; i < 4; ++i) {
    if (pixel == g_palettes[0][i]) return g_palettes[palette][i];
  }
  return pixel;
}

// The kept pointer is only marked invalid, so the flag must be tested before it is used. The
// chosen palette and the render total keep their values.
void reset_presentation_state() {
  g_frame_count = 0;
  g_present_count = 0;
  g_last_guest_framebuffer_valid = false;
  g_last_timing = {};
  g_presentation_rate = {};
}

void render_frame_internal(const uint32_t* frame, bool new_frame) {
  if (!frame) return;
  ++g_present_count;
  if (new_frame) {
    ++g_frame_count;
    g_last_guest_framebuffer = frame;
    g_last_guest_framebuffer_valid = true;
    check_frame_dump(g_frame_count, frame);
  }
  check_present_dump(g_frame_count, g_present_count, frame);
  if (!drawing_possible()) {
    // Zeroed so that the figures of an earlier drawn frame are not reported for this one; the
    // pacing figures are left alone.
    g_last_timing.upload_ms = g_last_timing.compose_ms = g_last_timing.present_ms = g_last_timing.render_ms = 0.0;
    return;
  }
  draw(frame, new_frame);
}

void qv_platform_render_frame(const uint32_t* frame) { render_frame_internal(frame, true); }

void qv_platform_present_framebuffer(const uint32_t* frame) {
  render_frame_internal(g_last_guest_framebuffer_valid ? g_last_guest_framebuffer : frame, false);
}

void qv_platform_render_lcd_off_frame() {
  if (!g_lcd_off_framebuffer_initialized) {
    for (uint32_t& pixel : g_lcd_off_framebuffer) pixel = QV_LCD_OFF_COLOUR;
    g_lcd_off_framebuffer_initialized = true;
  }
  // The blank picture shows only while no finished frame is kept; after that, the last one stays
  // on screen.
  render_frame_internal(g_last_guest_framebuffer_valid ? g_last_guest_framebuffer : g_lcd_off_framebuffer, false);
}

void qv_platform_get_timing_info(QVPlatformTimingInfo* info) {
  if (info) *info = g_last_timing;
}
