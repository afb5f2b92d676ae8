/*
 * Draws one row per action and turns clicks into binding changes. A click on a slot button only
 * records device, action and slot in the shared g_binding_capture_* variables; the binding itself
 * arrives later, when the event pump commits the captured input. Clear needs no capture: it stores
 * an empty binding and saves the preferences at once.
 */
#include "binding_editor.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "preferences.h"

namespace {

constexpr float kWideLayoutWidth = 720.0f;
constexpr float kSlotStartFraction = 0.26f;
constexpr float kMinSlotWidth = 120.0f;

bool capturing(QVBindingCaptureDevice device, uint32_t action, int slot) {
  return g_binding_capture_active && g_binding_capture_device == device && g_binding_capture_action == action &&
         g_binding_capture_slot == slot;
}

void start_capture(QVBindingCaptureDevice device, uint32_t action, int slot) {
  g_binding_capture_active = true;
  g_binding_capture_device = device;
  g_binding_capture_action = static_cast<QVInputAction>(action);
  g_binding_capture_slot = slot;
}

}  // namespace

QVBindingEditorLayout binding_editor_layout(float available_width, float clear_width, float item_spacing_x) {
  const float A = available_width;
  // Narrow layout: each slot takes its own line, shared only with its Clear button, so a width of
  // 600 with Clear 60 and spacing 8 gives a slot of 532.
  if (A < kWideLayoutWidth) return {false, 0.0f, std::max(kMinSlotWidth, A - clear_width - item_spacing_x)};
  const float start = kSlotStartFraction * A;
  // Width 1000, Clear 60 and spacing 8 put the start at 260 and make each slot (1000 - 260 - 120 -
  // 32) / 2 = 294 wide.
  return {true, start, std::max(kMinSlotWidth, (A - start - 2 * clear_width - 4 * item_spacing_x) / 2)};
}

void render_binding_editor(const char* title, QVBindingCaptureDevice device,
                           const QVInputBinding (&bindings)[QV_ACTION_COUNT][QV_BINDING_SLOTS], uint32_t first,
                           uint32_t end) {
  ImGui::TextDisabled("%s", title);
  const ImGuiStyle& style = ImGui::GetStyle();
  const float available = ImGui::GetContentRegionAvail().x;
  for (uint32_t action = first; action < end; ++action) {
    // ImGui derives a button's identity from its label and the ID stack. Title, action and slot
    // together keep the many "Clear" and "Unbound" buttons apart, so each PushID needs its PopID.
    ImGui::PushID(title);
    ImGui::PushID(static_cast<int>(action));
    ImGui::TextUnformatted(input_action_display_name(action));
    const float clear_width = 2 * style.FramePadding.x + ImGui::CalcTextSize("Clear").x + 12;
    const QVBindingEditorLayout layout = binding_editor_layout(available, clear_width, style.ItemSpacing.x);
    for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
      if (layout.wide) {
        if (slot == 0) ImGui::SameLine(layout.slot_start_x);
        if (slot == 1) ImGui::SameLine();
      }
      const std::string label =
          capturing(device, action, slot) ? "Press Input..." : binding_display_label(bindings[action][slot]);
      ImGui::PushID(slot);
      if (ImGui::Button(label.c_str(), ImVec2(layout.slot_width, 0))) start_capture(device, action, slot);
      ImGui::SameLine();
      if (ImGui::Button("Clear", ImVec2(clear_width, 0))) {
        assign_binding_slot(device, action, slot, {QV_BINDING_NONE, 0});
        save_runtime_preferences();
      }
      ImGui::PopID();
    }
    ImGui::PopID();
    ImGui::PopID();
  }
}
