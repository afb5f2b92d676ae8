/*
 * Draws the settings menu afresh in every Dear ImGui frame and applies each change the moment its
 * widget reports one. The widgets work on the host's shared globals, either directly or through a
 * local copy that is written back, and then call whatever makes the change take effect.
 * render_settings_menu sets up the window and runs the sections inside a scrolling child between a
 * fixed header and footer. The volume and latency sliders only mark their change as unsaved, and
 * save_slider_settings writes it later.
 */
#include "settings_menu.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "audio_output.h"
#include "audio_ring.h"
#include "binding_editor.h"
#include "controllers.h"
#include "core/context.h"
#include "input_bindings.h"
#include "overlay.h"
#include "preferences.h"
#include "presentation.h"
#include "save_files.h"
#include "savestate_slots.h"
#include "shortcut_actions.h"
#include "window.h"

namespace {

constexpr const char* kSystemDefault = "System Default";
constexpr const char* kMenuShortcut = "Guide / Home: Settings Menu";

void heading(const char* title) {
  ImGui::Separator();
  ImGui::TextDisabled("%s", title);
}

void empty_audio_ring() { reset_audio_output_buffer(true); }

// A slider's setting takes effect at every step of a drag; the preferences file
// is written once no item is held any more.
bool g_slider_setting_unsaved = false;

void render_graphics_section() {
  heading("Graphics");
  int width = 0;
  int height = 0;
  if (g_window) SDL_GetWindowSize(g_window, &width, &height);
  ImGui::Text("Window: %d x %d", width, height);
  // The factor is relative to a picture 160 wide: a viewport of 800 shows as 5.00x.
  ImGui::Text("Viewport: %d x %d (%.2fx)", g_game_viewport.w, g_game_viewport.h, g_game_viewport.w / 160.0);
  // The checkbox edits a copy, which leaves g_fullscreen itself for set_fullscreen_enabled to
  // change.
  bool fullscreen = g_fullscreen;
  if (ImGui::Checkbox("Fullscreen", &fullscreen)) set_fullscreen_enabled(fullscreen);
  if (ImGui::Combo("Scaling Mode", &g_render_scaling_mode, g_render_scaling_mode_names, 4)) update_game_viewport();
  if (ImGui::Combo("Scale Filter", &g_render_filter_mode, g_render_filter_names, 2)) update_render_filter();
  if (g_fullscreen) {
    ImGui::TextDisabled("Window Size is disabled while fullscreen is active.");
    return;
  }
  // List entries count from 0 and scales from 1: scale 5 is entry 4, and the eight entries give
  // scales 1 to 8.
  int preset = g_scale - 1;
  if (ImGui::Combo("Window Size", &preset, g_scale_names, 8)) {
    g_scale = preset + 1;
    apply_window_scale_preset();
  }
}

void render_runtime_section() {
  heading("Runtime");
  // The checkbox stands first in the condition, so it is drawn and changes g_vsync even without a
  // renderer; only the SDL call is skipped then.
  if (ImGui::Checkbox("V-Sync", &g_vsync) && g_renderer) SDL_RenderSetVSync(g_renderer, g_vsync ? 1 : 0);
  ImGui::Checkbox("Show Overlay", &g_show_overlay);
  ImGui::Checkbox("Smooth Slow Frames", &g_smooth_lcd_transitions);
  if (ImGui::SliderInt("Speed %", &g_speed_percent, 10, 500, "%d")) empty_audio_ring();
  if (ImGui::Button("Reset Speed")) {
    g_speed_percent = 100;
    // Maximum-speed mode has to go off as well, because effective_speed_percent returns 500 while
    // it is on, whatever the setting says.
    g_max_speed_mode = false;
    empty_audio_ring();
  }
  ImGui::Text("Effective Speed: %d%%", effective_speed_percent());
  if (g_fast_forward_active) {
    ImGui::TextDisabled("Fast forward shortcut is active.");
  } else if (g_max_speed_mode) {
    ImGui::TextDisabled("Max speed shortcut is active.");
  }
  ImGui::Combo("Palette", &g_palette_idx, g_palette_names, 3);
}

// The requested device, or the system default; true when the user chose one.
bool render_output_device_combo() {
  // This refers to the global itself, so a choice made in the list already counts for the entries
  // drawn after it in the same frame.
  const std::string& requested = g_audio_target_device_name;
  bool chosen = false;
  // BeginCombo returns false while the list is closed, and EndCombo may be called only after it
  // returned true, hence the return here.
  if (!ImGui::BeginCombo("Output Device", requested.empty() ? kSystemDefault : requested.c_str())) return false;
  if (ImGui::Selectable(kSystemDefault, requested.empty())) {
    g_audio_target_device_name.clear();
    chosen = true;
  }
  if (requested.empty()) ImGui::SetItemDefaultFocus();
  for (size_t i = 0; i < g_audio_output_devices.size(); ++i) {
    const std::string name = g_audio_output_devices[i];
    const bool selected = name == requested;
    // Dear ImGui tells widgets apart by their label, so the index keeps two devices with the same
    // name from sharing one identity.
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Selectable(name.c_str(), selected)) {
      g_audio_target_device_name = name;
      chosen = true;
    }
    if (selected) ImGui::SetItemDefaultFocus();
    ImGui::PopID();
  }
  ImGui::EndCombo();
  return chosen;
}

// Looks for an exact name in the device list as last refreshed. An empty request stands for the
// system default, so the caller rules it out first.
bool requested_device_listed() {
  const std::vector<std::string>& names = g_audio_output_devices;
  return std::find(names.begin(), names.end(), g_audio_target_device_name) != names.end();
}

void render_audio_settings() {
  if (ImGui::Checkbox("Enable Audio Output", &g_audio_output_enabled)) {
    empty_audio_ring();
    save_runtime_preferences();
  }
  // The mute flag and the volume are read with load and written with store, so their widgets need
  // plain local copies to edit.
  bool muted = g_audio_muted.load();
  if (ImGui::Checkbox("Mute", &muted)) {
    g_audio_muted.store(muted);
    save_runtime_preferences();
  }
  int volume = g_audio_volume_percent.load();
  if (ImGui::SliderInt("Master Volume (%)", &volume, 0, 200, "%d")) {
    // A value typed into a slider with Ctrl+click can lie past its ends; the clamp turns a typed
    // 900 into 200.
    g_audio_volume_percent.store(std::clamp(volume, 0, 200));
    g_slider_setting_unsaved = true;
  }
  if (render_output_device_combo()) {
    // The name is already set here and is saved before the reopen, so the choice is kept whatever
    // device the reopen ends up with.
    save_runtime_preferences();
    reopen_audio_output_device(true);
  }
  int latency = static_cast<int>(g_audio_latency_ms);
  if (ImGui::SliderInt("Target Audio Latency (ms)", &latency, 20, 250, "%d")) {
    g_audio_latency_ms = static_cast<uint32_t>(std::clamp(latency, 20, 250));
    // Both thresholds depend on the latency as well as on the device's rate and buffer size, so
    // they are worked out again at each slider step. The ring is emptied afterwards, which drops
    // sound queued under the old thresholds.
    compute_audio_thresholds(g_audio_latency_ms, g_audio_device_sample_rate, g_audio_device_buffer_samples,
                             &g_audio_start_threshold, &g_audio_low_watermark);
    empty_audio_ring();
    g_slider_setting_unsaved = true;
  }
}

// The defaults come first because the reopen and the save both work from the current settings; in
// another order the old device would be opened or the old values stored.
void reset_audio_settings() {
  set_default_audio_settings();
  refresh_audio_output_devices();
  reopen_audio_output_device(true);
  save_runtime_preferences();
}

void render_audio_section() {
  heading("Audio");
  render_audio_settings();
  if (ImGui::Button("Refresh Devices")) refresh_audio_output_devices();
  ImGui::SameLine();
  if (ImGui::Button("Reconnect Audio")) reopen_audio_output_device(true);
  ImGui::SameLine();
  if (ImGui::Button("Clear Audio Buffer")) empty_audio_ring();
  const std::string& requested = g_audio_target_device_name;
  ImGui::Text("Requested Output: %s", requested.empty() ? kSystemDefault : requested.c_str());
  ImGui::Text("Active Output: %s",
              g_audio_active_device_name.empty() ? "Unavailable" : g_audio_active_device_name.c_str());
  // Active Output above names the device in use, which can differ from the requested one; this
  // hint appears only for a named device that the list lacks.
  if (!requested.empty() && !requested_device_listed()) {
    ImGui::TextDisabled("Requested device is unavailable. Using the default output when possible.");
  }
  ImGui::Text("Ring Buffer: %u / %u samples", audio_ring_fill(), QV_AUDIO_RING_FRAMES);
  ImGui::Text("Device: %u Hz, device buffer %u, start %u, low-water %u", g_audio_device_sample_rate,
              g_audio_device_buffer_samples, g_audio_start_threshold, g_audio_low_watermark);
  // A setting of 0 or less is left out because effective_speed_percent counts it as 100. The
  // doubled percent sign in the text below prints as one, since the text is a format string.
  if (g_max_speed_mode || g_fast_forward_active || (g_speed_percent > 0 && g_speed_percent != 100)) {
    ImGui::TextDisabled("Audio output pauses while Speed %% is not 100.");
  }
  if (ImGui::Button("Reset Audio")) reset_audio_settings();
}

// An empty path counts as absent. The error_code overload keeps a failed query from throwing in
// the middle of drawing the menu.
bool file_present(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(std::filesystem::status(path, error));
}

void render_savestate_section() {
  heading("Savestates");
  int slot = g_savestate_slot + 1;
  if (ImGui::SliderInt("Active Slot", &slot, 1, 10)) {
    // The slider shows 1 to 10 while the global holds 0 to 9, so 10 is stored as 9. The clamp
    // holds for typed values too, which keeps the index within the ten slots.
    g_savestate_slot = std::clamp(slot, 1, 10) - 1;
    save_runtime_preferences();
  }
  if (ImGui::Button("Save State (F5)")) save_savestate_slot(g_registered_ctx, g_savestate_slot);
  ImGui::SameLine();
  if (ImGui::Button("Load State (F8)")) load_savestate_slot(g_registered_ctx, g_savestate_slot);
  ImGui::SameLine();
  if (ImGui::Button("Delete Slot")) delete_savestate_slot(g_registered_ctx, g_savestate_slot);
  // The path and the file's presence are looked up after the slider and buttons, so a slot change,
  // save or delete made in this frame already shows in the lines below.
  const std::string path = sdl_get_savestate_path(g_registered_ctx, g_savestate_slot);
  ImGui::Text("Slot File: %s", path.empty() ? "(unavailable)" : path.c_str());
  ImGui::Text("Slot Status: %s", file_present(path) ? "Present" : "Empty");
  if (!g_savestate_status.empty()) ImGui::TextWrapped("%s", g_savestate_status.c_str());
}

void render_controls_section() {
  heading("Controls");
  if (g_controller) {
    ImGui::Text("Detected Controller: %s", g_controller_name.c_str());
    ImGui::TextDisabled("Profile: %s", controller_type_name(g_controller_type));
  } else {
    ImGui::TextDisabled("No controller detected.");
  }
  // Each binding table is shown in two parts that meet at QV_JOYPAD_ACTION_COUNT: the actions
  // below it are gameplay, those from it up to QV_ACTION_COUNT are shortcuts. An action added on
  // either side of that border shows up in the matching editor.
  render_binding_editor("Keyboard Gameplay", QV_CAPTURE_KEYBOARD, g_keyboard_bindings, 0, QV_JOYPAD_ACTION_COUNT);
  ImGui::Spacing();
  render_binding_editor("Controller Gameplay", QV_CAPTURE_CONTROLLER, g_controller_bindings, 0,
                        QV_JOYPAD_ACTION_COUNT);
  ImGui::Spacing();
  render_binding_editor("Keyboard Shortcuts", QV_CAPTURE_KEYBOARD, g_keyboard_bindings, QV_JOYPAD_ACTION_COUNT,
                        QV_ACTION_COUNT);
  ImGui::Spacing();
  render_binding_editor("Controller Shortcuts", QV_CAPTURE_CONTROLLER, g_controller_bindings,
                        QV_JOYPAD_ACTION_COUNT, QV_ACTION_COUNT);
  if (g_binding_capture_active) {
    ImGui::Separator();
    ImGui::TextDisabled("Waiting for %s input for %s slot %d",
                        g_binding_capture_device == QV_CAPTURE_KEYBOARD ? "keyboard" : "controller",
                        input_action_display_name(g_binding_capture_action), g_binding_capture_slot + 1);
    if (ImGui::Button("Cancel Capture")) cancel_binding_capture();
  }
  if (ImGui::Button("Reset Controls")) {
    set_default_input_bindings();
    update_effective_joypad_state();
    save_runtime_preferences();
  }
  ImGui::TextDisabled(
      "Shortcut bindings can also control fast forward, max speed, savestates, overlay, mute, and the menu.");
  ImGui::BulletText("%s", kMenuShortcut);
  ImGui::BulletText("Escape: Settings Menu");
}

void render_interpreter_section(const QVContext* ctx) {
  // Everything below reads through ctx, so this test has to come before the first use. Returning
  // ahead of the heading also leaves no empty section behind.
  if (!interpreter_statistics_present(ctx)) return;
  heading("Interpreter Fallback");
  ImGui::Text("Frame Fallbacks: %u", ctx->frame_fallbacks);
  ImGui::Text("Interp Entries: %llu", static_cast<unsigned long long>(ctx->interpreter_entries));
  ImGui::Text("Total Fallbacks: %llu", static_cast<unsigned long long>(ctx->dispatch_fallbacks));
  ImGui::Text("Interp Instr: frame %llu total %llu",
              static_cast<unsigned long long>(ctx->frame_interpreter_instructions),
              static_cast<unsigned long long>(ctx->interpreter_instructions));
  ImGui::Text("Interp Cycles: frame %llu total %llu", static_cast<unsigned long long>(ctx->frame_interpreter_cycles),
              static_cast<unsigned long long>(ctx->interpreter_cycles));
  const QVInterpreterHotspot& best = ctx->interpreter_hotspots[0];
  // Only the first hotspot entry is shown, and an unused one or one never entered prints nothing.
  // Bank 1 with address 0x4000 reads as 001:4000.
  if (best.in_use && best.entries != 0) {
    ImGui::Text("Top Hotspot: %03X:%04X", best.bank, best.address);
    ImGui::Text("Hits %llu Instr %llu Cycles %llu", static_cast<unsigned long long>(best.entries),
                static_cast<unsigned long long>(best.instructions), static_cast<unsigned long long>(best.cycles));
  }
  if (ctx->coverage_gap) {
    ImGui::Text("Coverage Gap: %02X at %03X:%04X", ctx->coverage_gap_opcode, ctx->coverage_gap_bank,
                ctx->coverage_gap_address);
  }
}

// Window settings back to their start values; sound settings stay, the ring is emptied.
void reset_display() {
  g_scale = 5;
  g_speed_percent = 100;
  g_palette_idx = 0;
  g_smooth_lcd_transitions = true;
  g_vsync = false;
  g_show_overlay = false;
  g_max_speed_mode = false;
  g_render_scaling_mode = pixel_perfect;
  g_render_filter_mode = 0;
  update_render_filter();
  if (g_renderer) SDL_RenderSetVSync(g_renderer, 0);
  // With no window there is nothing to resize, so only the flag is cleared. In fullscreen, leaving
  // it is tried first and the flag is then read again: if it is still set, the window keeps its
  // size and only the viewport is updated for the new scaling mode, otherwise the window takes the
  // new scale.
  if (!g_window) {
    g_fullscreen = false;
  } else if (g_fullscreen) {
    set_fullscreen_enabled(false);
    if (g_fullscreen) {
      update_game_viewport();
    } else {
      apply_window_scale_preset();
    }
  } else {
    apply_window_scale_preset();
  }
  empty_audio_ring();
}

// Ends the program by way of the event queue instead of exiting in the middle of a frame. The exit
// action is set before the event is pushed, so it is in place when the event is handled.
void quit() {
  g_exit_action = 0;
  SDL_Event event = {};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

void render_header() {
  ImGui::TextUnformatted("Gantrovex");
  ImGui::TextDisabled("Settings");
  ImGui::SameLine();
  // This only clears the flag; the rest of the menu is still drawn in this frame.
  if (ImGui::Button("Resume")) g_show_menu = false;
  ImGui::Separator();
  ImGui::TextWrapped("Toggle menu: %s", kMenuShortcut);
  ImGui::TextWrapped("Escape also opens or closes the menu.");
  ImGui::Separator();
}

void render_footer() {
  ImGui::Separator();
  // Two buttons share the row with one gap between them: 410 available with a spacing of 10 gives
  // 200 each.
  const float width = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
  if (ImGui::Button("Reset Display", ImVec2(width, 0))) reset_display();
  ImGui::SameLine();
  if (ImGui::Button("Quit", ImVec2(width, 0))) quit();
}

}  // namespace

void save_slider_settings(bool even_if_held) {
  // Any held item delays the write, not just the two sliders, so a drag over many steps costs one
  // write. With even_if_held the test stops early and Dear ImGui is not asked at all.
  if (!g_slider_setting_unsaved || (!even_if_held && ImGui::IsAnyItemActive())) return;
  save_runtime_preferences();
  g_slider_setting_unsaved = false;
}

void render_settings_menu(float scale) {
  const ImGuiIO& io = ImGui::GetIO();
  // The SetNextWindow calls apply to the next Begin, so they must stay ahead of it.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::SetNextWindowBgAlpha(0.96f);
  // Six style variables are pushed from here on, and PopStyleVar at the end must name the same
  // count. The paddings and spacings grow with the scale: at 2, the window padding is 36 by 32.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(18 * scale, 16 * scale));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(14 * scale, 10 * scale));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(10 * scale, 10 * scale));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 18 * scale);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoCollapse |
                                 ImGuiWindowFlags_NoSavedSettings;
  if (ImGui::Begin("Gantrovex", nullptr, flags)) {
    render_header();
    // A negative height leaves that much room below the child, here three framed rows, which is
    // where render_footer draws while the sections scroll.
    ImGui::BeginChild("SettingsScroll", ImVec2(0, -3 * ImGui::GetFrameHeightWithSpacing()));
    ImGui::Text("Performance: %.1f FPS", g_presentation_rate.per_second);
    render_graphics_section();
    render_runtime_section();
    render_audio_section();
    render_savestate_section();
    render_controls_section();
    render_interpreter_section(g_registered_ctx);
    ImGui::EndChild();
    render_footer();
  }
  // Dear ImGui requires End after every Begin, even one that returned false, so it stands outside
  // the condition.
  ImGui::End();
  ImGui::PopStyleVar(6);
}
