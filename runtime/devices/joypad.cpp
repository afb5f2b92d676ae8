// The joypad register: P1 bits 4 and 5 select the direction and button groups
// (active low); the lines of every selected group are ANDed into bits 0-3.
#include "devices/joypad.h"

#include "core/context.h"
#include "timing/time_base.h"

namespace {

constexpr uint8_t kSelectDirections = 0x10;  // P1 bits that deselect a group when set
constexpr uint8_t kSelectButtons = 0x20;

bool newly_pressed(uint8_t before, uint8_t after, bool selected) { return selected && (before & ~after & 0x0F) != 0; }

}  // namespace

uint8_t g_joypad_dpad = 0xFF;
uint8_t g_joypad_buttons = 0xFF;

uint8_t qv_joypad_read(QVContext* ctx) {
  const uint8_t p1 = ctx->io[QV_IO_P1];
  const uint8_t dpad = ctx->joypad_state ? ctx->joypad_state[0] : g_joypad_dpad;
  const uint8_t buttons = ctx->joypad_state ? ctx->joypad_state[1] : g_joypad_buttons;
  const uint8_t directions = (p1 & kSelectDirections) ? 0xFF : dpad;
  const uint8_t actions = (p1 & kSelectButtons) ? 0xFF : buttons;
  return (p1 | 0xCF) & directions & actions;
}

bool qv_joypad_newly_pressed(uint8_t p1, uint8_t previous_dpad, uint8_t dpad, uint8_t previous_buttons,
                             uint8_t buttons) {
  return newly_pressed(previous_dpad, dpad, !(p1 & kSelectDirections)) ||
         newly_pressed(previous_buttons, buttons, !(p1 & kSelectButtons));
}

void qv_request_joypad_interrupt(QVContext* ctx) {
  vxrt_request_interrupt(ctx, QV_IF_JOYPAD);
  ctx->halted = 0;
}
