/*
 * Turns SDL events and scripted input into joypad state, shortcuts and changes of window, renderer
 * and audio. A poll drains the event queue, blocks while the application is suspended, then
 * evaluates the input script, merges its bytes with the manual ones and records the step;
 * benchmark mode skips the events but still runs the script. Key and controller handlers save the
 * old joypad bytes, set the pressed flags and then let after_input_change derive the rest. While a
 * binding capture is active, input events go to the capture instead of these handlers.
 */
#include "event_pump.h"

#include <cstdio>

#include "audio_output.h"
#include "controllers.h"
#include "core/context.h"
#include "cpu/port_extension.h"
#include "devices/joypad.h"
#include "input_bindings.h"
#include "input_recorder.h"
#include "input_script.h"
#include "overlay.h"
#include "platform.h"
#include "preferences.h"
#include "shortcut_actions.h"
#include "presentation.h"
#include "window.h"

namespace {

constexpr SDL_Scancode kBackKey = SDL_SCANCODE_AC_BACK;  // the application-back key, 270
constexpr Uint32 kFailedWaitRetryMs = 10;
constexpr int kSuspendedWaitMs = 100;

// Set at the first failed wait and not reset, so the message appears once although the wait is
// retried every 10 ms.
bool g_failed_wait_reported = false;

// These keys toggle the menu in normal use and cancel a keyboard capture, so a capture cannot bind
// them.
bool is_menu_key(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == kBackKey; }

void send_port_input(QVContext* ctx, uint32_t code) {
  const QVPortInput input = {code, 1};
  vxrt_port_input(ctx, &input);
}

// After a change of pressed flags: the joypad bytes, the shortcuts, a port
// module, then the joypad interrupt for a new press.
void after_input_change(QVContext* ctx, uint8_t p1, uint8_t previous_dpad, uint8_t previous_buttons, bool press) {
  // The joypad bytes must be recomputed first: the comparison below sets the new bytes against the
  // previous ones. With nothing else held, pressing the key of action "a" takes g_joypad_buttons
  // from FF to FE.
  update_effective_joypad_state();
  update_runtime_action_state(ctx);
  const bool captured = dispatch_captured_port_input(ctx, previous_dpad, previous_buttons);
  // No interrupt for a release, for input that the port module captured, or without a context.
  if (!ctx || !press || captured) return;
  if (qv_joypad_newly_pressed(p1, previous_dpad, g_joypad_dpad, previous_buttons, g_joypad_buttons)) {
    qv_request_joypad_interrupt(ctx);
  }
}

// The captured input becomes the binding, and the preferences keep it.
void bind_captured(QVInputBinding binding) {
  // The commit returns false when no capture was active; then nothing changed and nothing is
  // saved.
  if (commit_binding_capture(binding)) save_runtime_preferences();
}

// Only events from the device being captured count. Key repeats are ignored, so a key already held
// when the capture began is not taken. Escape and back cancel a keyboard capture, the guide button
// a controller capture.
void handle_capture_event(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && !event.key.repeat && g_binding_capture_device == QV_CAPTURE_KEYBOARD) {
    const SDL_Scancode code = event.key.keysym.scancode;
    if (is_menu_key(code)) {
      cancel_binding_capture();
    } else {
      bind_captured({QV_BINDING_KEY, static_cast<uint16_t>(code)});
    }
  } else if (event.type == SDL_CONTROLLERAXISMOTION && g_binding_capture_device == QV_CAPTURE_CONTROLLER) {
    const auto axis = static_cast<uint16_t>(event.caxis.axis);
    // Movement short of the threshold is ignored, so a slightly off-centre stick does not bind
    // itself. The commit ends the capture, and later motion events take the normal path.
    if (event.caxis.value >= QV_AXIS_PRESS_THRESHOLD) bind_captured({QV_BINDING_AXIS_POSITIVE, axis});
    if (event.caxis.value <= -QV_AXIS_PRESS_THRESHOLD) bind_captured({QV_BINDING_AXIS_NEGATIVE, axis});
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN && g_binding_capture_device == QV_CAPTURE_CONTROLLER) {
    if (event.cbutton.button == QV_CONTROLLER_GUIDE_BUTTON) {
      cancel_binding_capture();
    } else {
      bind_captured({QV_BINDING_BUTTON, event.cbutton.button});
    }
  }
}

// The search does not stop at a match, because one key may be bound to several actions or to both
// slots.
void set_key_bindings(SDL_Scancode code, bool down) {
  for (uint32_t action = 0; action < QV_ACTION_COUNT; ++action) {
    for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
      const QVInputBinding& binding = g_keyboard_bindings[action][slot];
      if (binding.type == QV_BINDING_KEY && static_cast<int16_t>(binding.code) == code) {
        g_keyboard_binding_pressed[action][slot] = down;
      }
    }
  }
}

// Works as set_key_bindings does, for controller buttons; axis bindings keep their own flags.
void set_button_bindings(uint8_t button, bool down) {
  for (uint32_t action = 0; action < QV_ACTION_COUNT; ++action) {
    for (int slot = 0; slot < QV_BINDING_SLOTS; ++slot) {
      const QVInputBinding& binding = g_controller_bindings[action][slot];
      if (binding.type == QV_BINDING_BUTTON && static_cast<int16_t>(binding.code) == button) {
        g_controller_button_binding_pressed[action][slot] = down;
      }
    }
  }
}

void handle_key(const SDL_KeyboardEvent& key, QVContext* ctx, uint8_t p1) {
  const SDL_Scancode code = key.keysym.scancode;
  const bool down = key.type == SDL_KEYDOWN;
  // A repeat sets the same flags again but does not count as a press, so a held key neither flips
  // the menu back and forth nor requests further interrupts.
  const bool first_press = down && !key.repeat;
  if (is_menu_key(code)) {
    if (first_press) g_show_menu = !g_show_menu;
    return;
  }
  if (code == SDL_SCANCODE_RETURN && first_press && (key.keysym.mod & KMOD_ALT)) {
    set_fullscreen_enabled(!g_fullscreen);
    return;
  }
  // Both press and release of these two keys return here, before the bindings are looked at.
  if (code == SDL_SCANCODE_F2 || code == SDL_SCANCODE_F3) {
    if (first_press && ctx) send_port_input(ctx, code == SDL_SCANCODE_F2 ? 0 : 10);
    return;
  }
  // Copied before the flags change, since after_input_change overwrites the joypad bytes.
  const uint8_t previous_dpad = g_joypad_dpad;
  const uint8_t previous_buttons = g_joypad_buttons;
  set_key_bindings(code, down);
  after_input_change(ctx, p1, previous_dpad, previous_buttons, first_press);
}

void handle_controller_event(const SDL_Event& event, QVContext* ctx, uint8_t p1) {
  const uint8_t previous_dpad = g_joypad_dpad;
  const uint8_t previous_buttons = g_joypad_buttons;
  if (event.type == SDL_CONTROLLERAXISMOTION) {
    // The bound keeps an axis number beyond the array from writing outside it.
    if (event.caxis.axis < QV_CONTROLLER_AXES) g_controller_axis_values[event.caxis.axis] = event.caxis.value;
    update_controller_axis_binding_state();
    // Motion may press or release, so it is passed as a press and the comparison of old and new
    // bytes decides whether anything was newly pressed.
    after_input_change(ctx, p1, previous_dpad, previous_buttons, true);
    return;
  }
  const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
  if (event.cbutton.button == QV_CONTROLLER_GUIDE_BUTTON) {
    if (down) g_show_menu = !g_show_menu;
    return;
  }
  set_button_bindings(event.cbutton.button, down);
  after_input_change(ctx, p1, previous_dpad, previous_buttons, down);
}

void handle_hot_plug(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device "which" is a device index, as open_controller_index expects; for the
      // removed and remapped events it is an instance id. A second controller is ignored while one
      // is open.
      if (!g_controller) open_controller_index(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (g_controller && active_controller_instance_id() == event.cdevice.which) {
        // Clearing must come first, because open_first_available_controller returns at once while
        // g_controller is set. Another connected controller then takes over.
        clear_controller_state();
        open_first_available_controller();
      }
      break;
    case SDL_CONTROLLERDEVICEREMAPPED:
      if (g_controller && active_controller_instance_id() == event.cdevice.which) refresh_controller_profile();
      break;
    default:
      break;
  }
}

bool is_hot_plug(Uint32 type) {
  return type == SDL_CONTROLLERDEVICEADDED || type == SDL_CONTROLLERDEVICEREMOVED ||
         type == SDL_CONTROLLERDEVICEREMAPPED;
}

// Renderer, audio-device, application and window events, in both modes.
void handle_system_event(const SDL_Event& event) {
  switch (event.type) {
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      g_renderer_reset_pending = true;
      recreate_streaming_texture();
      break;
    case SDL_AUDIODEVICEADDED:
      if (!event.adevice.iscapture) refresh_audio_output_devices();
      break;
    case SDL_AUDIODEVICEREMOVED:
      // Recording devices do not matter here. The output is reopened only if the removed device is
      // the one in use; 0 means that none is open.
      if (event.adevice.iscapture) break;
      refresh_audio_output_devices();
      if (g_audio_device != 0 && g_audio_device == event.adevice.which) reopen_audio_output_device(true);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (!g_app_suspended) {
        g_app_suspended = true;
        refresh_audio_device_pause_state();
      }
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      set_app_suspended(false);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_RESIZED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Fullscreen sizes must not overwrite the remembered windowed size. The viewport follows
        // the new size in both modes.
        if (!g_fullscreen) {
          g_windowed_width = event.window.data1;
          g_windowed_height = event.window.data2;
        }
        update_game_viewport();
      }
      break;
    default:
      break;
  }
}

// Closing some other window does not end the run. While no main window exists, a close event of
// any window does.
bool closes_main_window(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
         (!g_window || event.window.windowID == SDL_GetWindowID(g_window));
}

bool is_input_event(Uint32 type) {
  return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_CONTROLLERAXISMOTION ||
         type == SDL_CONTROLLERBUTTONDOWN || type == SDL_CONTROLLERBUTTONUP;
}

// Hands the event to the overlay and the handler; false to quit.
bool dispatch_event(const SDL_Event& event, QVContext* ctx) {
  // The overlay sees every dispatched event first, even one that ends the run.
  overlay_process_event(&event);
  return handle_runtime_event(event, ctx);
}

// The emulation makes no progress while the application is in the background.
// The waits are short, so that an exit signal ends the wait too; SDL's wait fails
// only when its event system is gone, and waiting a little keeps a suspended
// program from spinning meanwhile.
bool wait_while_suspended(QVContext* ctx) {
  while (g_app_suspended) {
    if (qv_platform_exit_signal() != 0) return false;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kSuspendedWaitMs) != 0) {
      // A zero result also means a plain timeout, so SDL_WasInit tells the two apart. Events
      // handled here include the return to the foreground, which is what ends the suspension.
      if (!dispatch_event(event, ctx)) return false;
    } else if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
      if (!g_failed_wait_reported) {
        std::fprintf(stderr, "[SDL] Waiting for events failed: %s; retrying every %u ms\n", SDL_GetError(),
                     kFailedWaitRetryMs);
        g_failed_wait_reported = true;
      }
      SDL_Delay(kFailedWaitRetryMs);
    }
  }
  return true;
}

}  // namespace

bool handle_runtime_event(const SDL_Event& event, QVContext* ctx) {
  // Without a context 0xFF stands in for the register, and the handlers below accept the null
  // context.
  const uint8_t p1 = ctx ? ctx->io[QV_IO_P1] : 0xFF;
  if (event.type == SDL_QUIT || closes_main_window(event)) return false;
  // Hot-plugging keeps working during a capture, but keys and buttons do not reach the game or the
  // shortcuts.
  if (g_binding_capture_active) {
    if (is_hot_plug(event.type)) {
      handle_hot_plug(event);
    } else if (is_input_event(event.type)) {
      handle_capture_event(event);
    }
  } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    handle_key(event.key, ctx, p1);
  } else if (event.type == SDL_CONTROLLERAXISMOTION || event.type == SDL_CONTROLLERBUTTONDOWN ||
             event.type == SDL_CONTROLLERBUTTONUP) {
    handle_controller_event(event, ctx, p1);
  } else if (is_hot_plug(event.type)) {
    handle_hot_plug(event);
  }
  handle_system_event(event);
  return true;
}

bool qv_platform_poll_events(QVContext* ctx) {
  if (qv_platform_exit_signal() != 0) return false;
  if (!g_benchmark_mode) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (!dispatch_event(event, ctx)) return false;
    }
    if (!wait_while_suspended(ctx)) return false;
  }
  // Manual presses requested their interrupt while their events were handled, so only the script's
  // bytes are compared here, before and after its evaluation.
  const uint8_t previous_dpad = g_script_joypad_dpad;
  const uint8_t previous_buttons = g_script_joypad_buttons;
  evaluate_input_script(ctx ? ctx->total_cycles : 0, g_frame_count);
  if (ctx && qv_joypad_newly_pressed(ctx->io[QV_IO_P1], previous_dpad, g_script_joypad_dpad, previous_buttons,
                                        g_script_joypad_buttons)) {
    qv_request_joypad_interrupt(ctx);
  }
  // Needed even without events, because the script may have changed its bytes. It runs before
  // record_input_step, so the step is recorded with the merged state in place.
  update_effective_joypad_state();
  record_input_step(ctx ? ctx->total_cycles : 0);
  return true;
}
