#pragma once
// The binding editor of the settings menu: one table of actions, each with its
// two slots for one device, a button to capture a new binding and one to clear.

#include "input_bindings.h"

// Where the slot buttons go in a table of the given content width.
struct QVBindingEditorLayout {
  bool wide;            // both slots on the action's line, from slot_start_x on
  float slot_start_x;   // from the row's start; wide layout only
  float slot_width;     // width of a slot's button
};

QVBindingEditorLayout binding_editor_layout(float available_width, float clear_width, float item_spacing_x);

// The table for actions first .. end - 1 of one device.
void render_binding_editor(const char* title, QVBindingCaptureDevice device,
                           const QVInputBinding (&bindings)[QV_ACTION_COUNT][QV_BINDING_SLOTS], uint32_t first,
                           uint32_t end);
