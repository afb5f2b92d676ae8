#pragma once
// The preferences file "runtime_prefs.ini": sound settings, the savestate slot and
// every binding, one "key=value" line each. Read once at start-up, rewritten
// whole through the staged writer whenever one of them changes.

#include <string>

#include "input_bindings.h"

// The file in SDL's per-user preference folder, or in the working directory.
std::string runtime_preferences_path();
// Installs the defaults, then reads the file over them.
void load_runtime_preferences();
// The same from a file of the caller's choice.
void read_runtime_preferences(const std::string& path);
bool save_runtime_preferences();
// The file's whole text for the current settings, in its fixed order.
std::string runtime_preferences_text();
// "key:%d", "button:%d", "axis:%d:+", "axis:%d:-" or "none".
std::string binding_to_config_value(const QVInputBinding& binding);
