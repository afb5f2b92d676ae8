// Bindings, the joypad bytes they make, the shortcut actions and labels.

#include <cstring>

#include "devices/joypad.h"
#include "platform_sdl/audio_output.h"
#include "platform_sdl/audio_ring.h"
#include "platform_sdl/controllers.h"
#include "platform_sdl/input_bindings.h"
#include "platform_sdl/input_script.h"
#include "platform_sdl/overlay.h"
#include "platform_sdl/savestate_slots.h"
#include "platform_sdl/shortcut_actions.h"
#include "platform_support.h"

namespace {

// These tests follow input from bindings to its effects: the joypad bytes, the playing speed, the
// savestate slot and the labels shown to the player. They write pressed flags and axis values
// straight into the shared arrays, then call the update functions that normally follow an event.
// Because all of this state is global, the fixture first restores the default bindings, releases
// the script's lines and resets speed and slot. It merges the joypad state last, so that the
// joypad bytes reflect those resets.
struct DefaultInput : testing::Test {
  void SetUp() override {
    set_default_input_bindings();
    g_script_joypad_dpad = g_script_joypad_buttons = 0xFF;
    g_speed_percent = 100;
    g_max_speed_mode = false;
    g_savestate_slot = 0;
    update_effective_joypad_state();
  }
};

TEST_F(DefaultInput, AxisBindingsPressAtTheThreshold) {
  // The threshold itself counts as pressed, in both directions: 16000 presses and 15999 does not.
  const struct {
    int16_t value;
    bool right, left;
  } cases[] = {{16000, true, false}, {15999, false, false}, {-16000, false, true}, {-15999, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    g_controller_axis_values[0] = c.value;
    // The order matters: this turns the raw axis value into pressed flags, and the next call
    // merges those flags into the joypad bytes.
    update_controller_axis_binding_state();
    update_effective_joypad_state();
    EXPECT_EQ((g_joypad_dpad & 0x01) == 0, c.right);
    EXPECT_EQ((g_joypad_dpad & 0x02) == 0, c.left);
  }
}

TEST_F(DefaultInput, ALineStaysPressedWhileTheKeyboardOrTheScriptHoldsIt) {
  g_keyboard_binding_pressed[QV_ACTION_A][0] = 1;
  g_script_joypad_buttons = 0xFE;
  update_effective_joypad_state();
  EXPECT_EQ(g_joypad_buttons, 0xFE);
  g_keyboard_binding_pressed[QV_ACTION_A][0] = 0;
  update_effective_joypad_state();
  EXPECT_EQ(g_joypad_buttons, 0xFE);
  // The manual byte holds what the player presses and leaves the script out, so it is already 0xFF
  // while the merged byte still shows A.
  EXPECT_EQ(g_manual_joypad_buttons, 0xFF);
  g_script_joypad_buttons = 0xFF;
  update_effective_joypad_state();
  EXPECT_EQ(g_joypad_buttons, 0xFF);
}

TEST_F(DefaultInput, EffectiveSpeedFollowsTheShortcuts) {
  const struct {
    int32_t setting;
    bool fast_forward, max_speed;
    int32_t effective;
  } cases[] = {{100, false, false, 100}, {100, true, false, 250}, {300, true, false, 300},
               {50, false, true, 500},   {0, false, false, 100},  {-5, true, false, 250}};
  // Fast forward raises the speed to 250 but never lowers it, so a setting of 300 stays 300.
  // Maximum speed gives 500 even from a setting of 50. A setting of 0 or below counts as 100,
  // which is why -5 with fast forward gives 250.
  for (const auto& c : cases) {
    g_speed_percent = c.setting;
    g_fast_forward_active = c.fast_forward;
    g_max_speed_mode = c.max_speed;
    EXPECT_EQ(effective_speed_percent(), c.effective) << c.setting;
  }
}

TEST_F(DefaultInput, HoldingFastForwardChangesTheSpeedAndEmptiesTheRing) {
  audio_ring_clear();
  // The ring needs samples in it beforehand, or finding it empty at the end would prove nothing.
  for (int i = 0; i < 64; ++i) audio_ring_store(1, 1);
  audio_ring_publish();
  g_keyboard_binding_pressed[QV_ACTION_FAST_FORWARD][0] = 1;
  update_runtime_action_state(nullptr);
  EXPECT_TRUE(g_fast_forward_active);
  EXPECT_EQ(effective_speed_percent(), 250);
  EXPECT_EQ(audio_ring_fill(), 0u);
}

TEST_F(DefaultInput, ShortcutsRunOncePerPress) {
  g_keyboard_binding_pressed[QV_ACTION_PREVIOUS_STATE_SLOT][0] = 1;
  update_runtime_action_state(nullptr);
  // Slots wrap around, from 0 back to 9. The index counts from 0 but messages count from 1, hence
  // slot 10.
  EXPECT_EQ(g_savestate_slot, 9);
  EXPECT_EQ(g_savestate_status, "Selected slot 10");
  update_runtime_action_state(nullptr);  // still held
  EXPECT_EQ(g_savestate_slot, 9);
  g_keyboard_binding_pressed[QV_ACTION_PREVIOUS_STATE_SLOT][0] = 0;
  g_keyboard_binding_pressed[QV_ACTION_NEXT_STATE_SLOT][0] = 1;
  update_runtime_action_state(nullptr);
  EXPECT_EQ(g_savestate_slot, 0);
  EXPECT_EQ(g_savestate_status, "Selected slot 1");

  // Bound on both devices, held on both: one run.
  const bool overlay = g_show_overlay;
  g_keyboard_binding_pressed[QV_ACTION_TOGGLE_OVERLAY][0] = 1;
  g_controller_button_binding_pressed[QV_ACTION_TOGGLE_OVERLAY][1] = 1;
  // The second update sees both flags still set. Had either device caused a run of its own, or the
  // held flags another, the overlay could have been toggled back.
  update_runtime_action_state(nullptr);
  update_runtime_action_state(nullptr);
  EXPECT_NE(g_show_overlay, overlay);

  g_keyboard_binding_pressed[QV_ACTION_SAVE_STATE][0] = 1;
  update_runtime_action_state(nullptr);
  // Without a context the save is refused with a message; the action itself still runs.
  EXPECT_EQ(g_savestate_status, "Save slot 1 failed: No active game context");
}

TEST(ControllerProfile, TypeFirstThenTheName) {
  // A known type wins over the name: type 4 gives profile 2 although the name says xbox. With type
  // 0 the name is searched regardless of case, and xbox is matched before ps4. No name at all
  // gives profile 0.
  const struct {
    int type;
    const char* name;
    int profile;
  } cases[] = {
      {1, "Anything", 1},   {4, "xbox pad", 2},        {0, "Generic PS5 Pad", 2},  {0, "xbox ps4 hybrid", 1},
      {6, "DualSense", 2},  {0, "Vornicle Classic", 3}, {0, "Arcade Stick", 0},    {12, "", 3},
      {0, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(none)");
    EXPECT_EQ(controller_label_profile_for(static_cast<SDL_GameControllerType>(c.type), c.name), c.profile);
  }
}

TEST(BindingLabels, ByKindAndProfile) {
  // The same button reads differently per profile: button 0 is South / Bottom in profile 0 and
  // Cross (Bottom) in profile 2. Numbers outside the tables fall back to a general label, and an
  // unknown binding kind reads as Unbound.
  const struct {
    QVInputBinding binding;
    int profile;
    const char* label;
  } cases[] = {
      {{QV_BINDING_NONE, 0}, 0, "Unbound"},
      {{QV_BINDING_KEY, 29}, 0, "Z"},
      {{QV_BINDING_KEY, 500}, 0, "Scancode 500"},
      {{QV_BINDING_BUTTON, 0}, 0, "South / Bottom"},
      {{QV_BINDING_BUTTON, 0}, 2, "Cross (Bottom)"},
      {{QV_BINDING_BUTTON, 9}, 1, "LB"},
      {{QV_BINDING_BUTTON, 14}, 3, "D-Pad Right"},
      {{QV_BINDING_BUTTON, 20}, 1, "Controller Button"},
      {{QV_BINDING_AXIS_POSITIVE, 5}, 0, "Right Trigger"},
      {{QV_BINDING_AXIS_NEGATIVE, 1}, 0, "Left Stick Up"},
      {{QV_BINDING_AXIS_NEGATIVE, 9}, 0, "Axis -"},
      {{7, 0}, 0, "Unbound"},
  };
  for (const auto& c : cases) {
    g_controller_label_profile = c.profile;
    EXPECT_EQ(binding_display_label(c.binding), c.label);
  }
  // The profile is a global that outlives this test, so it is put back to 0.
  g_controller_label_profile = 0;
}

TEST(ActionNames, ConfigurationNamesParseWholeAndCaseSensitive) {
  // Starts as a different action, so the comparison below shows that parsing wrote the result.
  QVInputAction action = QV_ACTION_RIGHT;
  EXPECT_TRUE(parse_input_action_name("toggle_port_ui", &action));
  EXPECT_EQ(action, QV_ACTION_TOGGLE_PORT_UI);
  EXPECT_FALSE(parse_input_action_name("Start", &action));
  EXPECT_FALSE(parse_input_action_name("start ", &action));
  EXPECT_STREQ(input_action_config_name(18), "unknown");
  EXPECT_TRUE(string_contains_case_insensitive("USB Keyboard Gamepad", "KEYBOARD"));
  EXPECT_FALSE(string_contains_case_insensitive("", "a"));
}

}  // namespace
