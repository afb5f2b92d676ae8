/*
 * Turns held host actions into shortcuts that run once per press, and works out the speed that
 * results. update_runtime_action_state compares each action with its last state in
 * g_runtime_action_pressed, hands new presses to run_shortcut and then takes fast forward from the
 * same table. dispatch_captured_port_input is a separate path that sends new joypad presses on as
 * port codes.
 */
#include "shortcut_actions.h"

#include <algorithm>
#include <string>

#include "audio_output.h"
#include "audio_ring.h"
#include "cpu/port_extension.h"
#include "devices/joypad.h"
#include "input_bindings.h"
#include "preferences.h"
#include "savestate_slots.h"
#include "overlay.h"

namespace {

constexpr int32_t kFastForwardPercent = 250;
constexpr int32_t kMaxSpeedPercent = 500;

void send_port_input(QVContext* ctx, uint32_t code) {
  const QVPortInput input = {code, 1};
  vxrt_port_input(ctx, &input);
}

void select_slot(int slot) {
  g_savestate_slot = slot;
  g_savestate_status = "Selected slot " + std::to_string(slot + 1);
  save_runtime_preferences();
}

void run_shortcut(uint32_t action, QVContext* ctx) {
  switch (action) {
    case QV_ACTION_TOGGLE_MAX_SPEED: g_max_speed_mode = !g_max_speed_mode; break;
    case QV_ACTION_SAVE_STATE: save_savestate_slot(ctx, g_savestate_slot); break;
    case QV_ACTION_LOAD_STATE: load_savestate_slot(ctx, g_savestate_slot); break;
    // Adding 9 steps back without going negative: slot 0 becomes 9 and slot 5 becomes 4.
    case QV_ACTION_PREVIOUS_STATE_SLOT: select_slot((g_savestate_slot + 9) % 10); break;
    case QV_ACTION_NEXT_STATE_SLOT: select_slot((g_savestate_slot + 1) % 10); break;
    case QV_ACTION_TOGGLE_OVERLAY: g_show_overlay = !g_show_overlay; break;
    case QV_ACTION_TOGGLE_MUTE:
      g_audio_muted.store(!g_audio_muted.load());
      save_runtime_preferences();
      break;
    case QV_ACTION_TOGGLE_MENU: g_show_menu = !g_show_menu; break;
    case QV_ACTION_TOGGLE_PORT_UI:
      if (ctx) send_port_input(ctx, 0);
      break;
    // Fast forward ends up here, because it lasts while held and is set by
    // update_runtime_action_state instead.
    default: break;
  }
}

}  // namespace

int32_t effective_speed_percent() {
  if (g_max_speed_mode) return kMaxSpeedPercent;
  const int32_t setting = g_speed_percent > 0 ? g_speed_percent : 100;
  // Fast forward raises a setting of 100 to 250 but leaves 400 as it is.
  return g_fast_forward_active ? std::max(setting, kFastForwardPercent) : setting;
}

void update_runtime_action_state(QVContext* ctx) {
  const int32_t speed_before = effective_speed_percent();
  for (uint32_t action = QV_JOYPAD_ACTION_COUNT; action < QV_ACTION_COUNT; ++action) {
    const bool held = input_action_held(action);
    if (held && !g_runtime_action_pressed[action]) run_shortcut(action, ctx);
    g_runtime_action_pressed[action] = held;
  }
  g_fast_forward_active = g_runtime_action_pressed[QV_ACTION_FAST_FORWARD] != 0;
  // Only a real change of speed resets the sound: fast forward pressed at a setting of 300 changes
  // nothing.
  if (effective_speed_percent() != speed_before) reset_audio_output_buffer(true);
}

bool dispatch_captured_port_input(QVContext* ctx, uint8_t previous_dpad, uint8_t previous_buttons) {
  if (!ctx) return false;
  QVPortSnapshot snapshot = {};
  if (!vxrt_port_snapshot(&snapshot, ctx)) return false;
  if ((reinterpret_cast<const uint8_t*>(snapshot.words)[48]) != 1) return false;
  static constexpr uint32_t kDpadCodes[4] = {5, 4, 2, 3};  // Right, Left, Up, Down
  static constexpr uint32_t kButtonCodes[2] = {6, 7};       // A, B
  // A pressed line reads 0, so this keeps the bits that went from 1 to 0: 0xFF before and 0xFE now
  // give bit 0, Right, sent as code 5.
  const uint8_t newly_dpad = previous_dpad & static_cast<uint8_t>(~g_joypad_dpad);
  const uint8_t newly_buttons = previous_buttons & static_cast<uint8_t>(~g_joypad_buttons);
  for (int line = 0; line < 4; ++line) {
    if (newly_dpad & (1 << line)) send_port_input(ctx, kDpadCodes[line]);
  }
  for (int line = 0; line < 2; ++line) {
    if (newly_buttons & (1 << line)) send_port_input(ctx, kButtonCodes[line]);
  }
  // All lines go back to released, so presses already sent to the port are not seen as joypad
  // input too.
  g_joypad_dpad = 0xFF;
  g_joypad_buttons = 0xFF;
  return true;
}
