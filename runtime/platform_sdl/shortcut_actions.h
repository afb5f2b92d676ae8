#pragma once
// The host shortcuts (actions 8-17) and the effective speed they change. Main
// thread only.

#include <cstdint>

struct QVContext;

// The speed that pacing and sound go by: the setting, at least 250 while fast
// forward is held, 500 in maximum-speed mode.
int32_t effective_speed_percent();
// Runs the shortcut actions on their press edges; the context may be null.
void update_runtime_action_state(QVContext* ctx);
// True when a port module took the joypad presses.
bool dispatch_captured_port_input(QVContext* ctx, uint8_t previous_dpad, uint8_t previous_buttons);
