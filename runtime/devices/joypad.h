#pragma once
// The joypad register P1 and the host's button bytes (active low).

#include <cstdint>

struct QVContext;

// Written by the host: bit 0 Right, 1 Left, 2 Up, 3 Down / bit 0 A, 1 B, 2 Select,
// 3 Start; 0 means pressed. The upper four bits stay set.
extern uint8_t g_joypad_dpad;
extern uint8_t g_joypad_buttons;

uint8_t qv_joypad_read(QVContext* ctx);

// True when a line of a group that P1 selects goes from released (1) to pressed (0).
bool qv_joypad_newly_pressed(uint8_t p1, uint8_t previous_dpad, uint8_t dpad, uint8_t previous_buttons,
                             uint8_t buttons);
// The joypad interrupt that a newly pressed line requests; it also ends a HALT.
void qv_request_joypad_interrupt(QVContext* ctx);
