#pragma once
// The full-window settings menu: graphics, runtime, audio, savestate and control
// settings, the interpreter figures, and the buttons to reset the display or quit.
// The sound settings, the slot and the bindings are saved to the preferences
// file at once; the rest lasts until the program ends.

// Draws the menu for one Dear ImGui frame at the given font scale.
void render_settings_menu(float scale);
