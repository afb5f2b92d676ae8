#pragma once
// The event pump's handler of one SDL event: quit, keyboard and controller input
// through the bindings, binding capture, hot-plugging and window, renderer,
// audio-device and application events.

#include <SDL.h>

struct QVContext;

// False to quit.
bool handle_runtime_event(const SDL_Event& event, QVContext* ctx);
// Sets IF bit 4 and wakes a halted CPU.
void request_joypad_interrupt(QVContext* ctx);
// True when a line of a group that P1 selects went from released to pressed.
bool joypad_lines_newly_pressed(uint8_t p1, uint8_t previous_dpad, uint8_t dpad, uint8_t previous_buttons,
                                uint8_t buttons);
