// Stand-in until this module is built.
#include "devices/joypad.h"

uint8_t qv_joypad_read(QVContext*) { return 0xFF; }

uint8_t g_joypad_dpad = 0xFF;
uint8_t g_joypad_buttons = 0xFF;
