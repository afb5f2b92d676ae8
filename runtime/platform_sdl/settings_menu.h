#pragma once
// The full-window settings menu: graphics, runtime, audio, savestate and control
// settings, the interpreter figures, and the buttons to reset the display or quit.
// The sound settings, the slot and the bindings are saved to the preferences
// file at once, the volume and latency sliders' once they are let go; the rest
// lasts until the program ends.

// Draws the menu for one Dear ImGui frame at the given font scale.
void render_settings_menu(float scale);
// Writes the preferences file for a slider's change once no item is held (the
// slider let go, or the menu closed under it), or at once when `even_if_held`
// (the host shuts down). Called after every Dear ImGui frame's widgets.
void save_slider_settings(bool even_if_held);
