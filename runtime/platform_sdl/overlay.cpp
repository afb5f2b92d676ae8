/*
 * Draws the Dear ImGui layer, either the settings menu or the statistics, and starts and stops the
 * library. Starting checks the library, creates the context and then brings up the SDL and
 * renderer backends; a flag set after both succeed is what allows composing. Each composed frame
 * opens an ImGui frame, draws at most one of the two views and hands the result to the renderer
 * backend. Stopping shuts the backends down before it destroys the context they work in.
 */
#include "overlay.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cstdio>

#include "apu/audio_stats.h"
#include "audio_output.h"
#include "audio_ring.h"
#include "core/context.h"
#include "pacing.h"
#include "presentation.h"
#include "settings_menu.h"
#include "window.h"

bool g_show_menu = false;
bool g_show_overlay = false;

namespace {

// True only between a complete start and the shutdown; the context alone can exist without it
// while overlay_init runs.
bool g_imgui_backends_up = false;

const char* scaling_mode_name(int32_t mode) {
  // A mode outside 0 to 3 shows the first name, so a bad setting cannot index past the four.
  return g_render_scaling_mode_names[mode >= 0 && mode < 4 ? mode : 0];
}

void render_interpreter_lines(const QVContext* ctx) {
  // Also covers a null context, so the reads below need no test of their own.
  if (!interpreter_statistics_present(ctx)) return;
  ImGui::Separator();
  ImGui::Text("Interp: frame %u total %llu entries %llu", ctx->frame_fallbacks,
              static_cast<unsigned long long>(ctx->dispatch_fallbacks),
              static_cast<unsigned long long>(ctx->interpreter_entries));
  const QVInterpreterHotspot& best = ctx->interpreter_hotspots[0];
  if (best.in_use && best.entries != 0) {
    ImGui::Text("Hotspot: %03X:%04X (%llu hits)", best.bank, best.address,
                static_cast<unsigned long long>(best.entries));
  }
}

// The statistics overlay: frame rate, timing, sound and interpreter figures.
void render_statistics_overlay() {
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_Always);
  ImGui::SetNextWindowBgAlpha(0.35f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                                 ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  if (ImGui::Begin("Overlay", nullptr, flags)) {
    // Refreshed before the summary further down is read, so the text belongs to this frame.
    update_audio_stats_from_ring();
    ImGui::Text("FPS: %.1f", g_presentation_rate.per_second);
    ImGui::Text("%s", "Press ESC for Menu");
    ImGui::Text("%s", "Use F1 or a shortcut binding for Overlay");
    ImGui::Text("Viewport: %d x %d (%s)", g_game_viewport.w, g_game_viewport.h,
                scaling_mode_name(g_render_scaling_mode));
    // Guards the averages against division by zero; until a frame has been timed, the sound and
    // interpreter lines are left out as well.
    if (g_timing_frame_count != 0) {
      ImGui::Text("Render: %.1fms, VSync: %.1fms", g_timing_render_total / g_timing_frame_count,
                  g_timing_vsync_total / g_timing_frame_count);
      ImGui::Text("Upload: %.2f Compose: %.2f Present: %.2f", g_last_timing.upload_ms, g_last_timing.compose_ms,
                  g_last_timing.present_ms);
      // The underrun counter is capped at the largest 32-bit value, so a huge count stays there
      // instead of wrapping to a small one.
      ImGui::Text("AudioBuf: %u/%u, Underruns:%u", audio_ring_fill(), QV_AUDIO_RING_FRAMES,
                  static_cast<uint32_t>(std::min<uint64_t>(g_audio_underruns.load(), 0xFFFFFFFF)));
      ImGui::Text("Smooth Slow Frames: %s", g_smooth_lcd_transitions ? "On" : "Off");
      ImGui::TextUnformatted(audio_stats_get_summary());
      render_interpreter_lines(g_registered_ctx);
    }
  }
  // ImGui requires End after each Begin, even when Begin returned false.
  ImGui::End();
}

}  // namespace

bool overlay_init(SDL_Window* window, SDL_Renderer* renderer) {
  // Compares the version and structure sizes this code was compiled with against the linked
  // library. It comes before any other ImGui use, because differing layouts would make both sides
  // read fields at different offsets.
  if (!ImGui::DebugCheckVersionAndDataLayout(QV_IMGUI_VERSION, sizeof(ImGuiIO), sizeof(ImGuiStyle), sizeof(ImVec2),
                                             sizeof(ImVec4), sizeof(ImDrawVert), sizeof(ImDrawIdx))) {
    std::fprintf(stderr, "[SDL] Dear ImGui %s does not match the expected version %s\n", ImGui::GetVersion(),
                 QV_IMGUI_VERSION);
    return false;
  }
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // every window keeps no settings; nothing to write beside the program
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !ImGui_ImplSDLRenderer_Init(renderer)) {
    std::fprintf(stderr, "[SDL] Dear ImGui backends failed to start\n");
    overlay_shutdown();
    return false;
  }
  g_imgui_backends_up = true;
  return true;
}

// The context marks that there is something to stop, so a second call, or one in benchmark mode,
// returns at once. Slider settings are saved while the context still exists.
void overlay_shutdown() {
  if (!ImGui::GetCurrentContext()) return;
  save_slider_settings(true);
  if (g_imgui_backends_up) {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    g_imgui_backends_up = false;
  }
  ImGui::DestroyContext();
}

void overlay_process_event(const SDL_Event* event) {
  // Events that arrive before the start or after the shutdown are dropped, as the backend needs a
  // context.
  if (ImGui::GetCurrentContext()) ImGui_ImplSDL2_ProcessEvent(event);
}

// Scales by the shorter side, with 720 as 1.0: 1280 x 720 gives 1.0, 640 x 576 would give 0.8 and
// is raised to 0.95, 1920 x 1080 would give 1.5 and is cut to 1.25. A size of 0 or less gives 1.0.
float overlay_font_scale(float display_width, float display_height) {
  const float smaller = std::min(display_width, display_height);
  return smaller > 0 ? std::clamp(smaller / 720.0f, 0.95f, 1.25f) : 1.0f;
}

bool interpreter_statistics_present(const QVContext* ctx) {
  return ctx && (ctx->dispatch_fallbacks != 0 || ctx->interpreter_entries != 0 || ctx->coverage_gap);
}

void overlay_compose() {
  if (!g_imgui_backends_up) return;
  // Both backends go before ImGui::NewFrame because they supply what it works from, such as the
  // display size that is read below.
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  const float scale = overlay_font_scale(io.DisplaySize.x, io.DisplaySize.y);
  io.FontGlobalScale = scale;
  // The menu wins when both flags are set; the statistics return once it closes.
  if (g_show_menu) {
    render_settings_menu(scale);
  } else if (g_show_overlay) {
    render_statistics_overlay();
  }
  save_slider_settings(false);
  // Runs even when neither view was drawn, since each NewFrame must be ended; the draw data is
  // valid only after it.
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}
