#pragma once
// The joypad register P1 and the host's button bytes (active low).

#include <cstdint>

struct QVContext;

// Written by the host: bit 0 Right, 1 Left, 2 Up, 3 Down / bit 0 A, 1 B, 2 Select,
// 3 Start; 0 means pressed. The upper four bits stay set.
extern uint8_t g_joypad_dpad;
extern uint8_t g_joypad_buttons;

uint8_t qv_joypad_read(QVContext* ctx);
