// The joypad register: P1 bits 4 and 5 select the direction and button groups
// (active low); the lines of every selected group are ANDed into bits 0-3.
#include "devices/joypad.h"

#include "core/context.h"

uint8_t g_joypad_dpad = 0xFF;
uint8_t g_joypad_buttons = 0xFF;

uint8_t qv_joypad_read(QVContext* ctx) {
  const uint8_t p1 = ctx->io[QV_IO_P1];
  const uint8_t dpad = ctx->joypad_state ? ctx->joypad_state[0] : g_joypad_dpad;
  const uint8_t buttons = ctx->joypad_state ? ctx->joypad_state[1] : g_joypad_buttons;
  const uint8_t directions = (p1 & 0x10) ? 0xFF : dpad;
  const uint8_t actions = (p1 & 0x20) ? 0xFF : buttons;
  return (p1 | 0xCF) & directions & actions;
}
