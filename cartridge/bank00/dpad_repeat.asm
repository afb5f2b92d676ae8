; The d-pad's auto-repeat, once per frame after the joypad read: a direction
; held without a new press counts as newly pressed again after 16 frames, then
; every 8 frames.

REPEAT_FIRST equ $10
REPEAT_NEXT equ $08
PAD_DIRECTIONS equ PAD_RIGHT | PAD_LEFT | PAD_UP | PAD_DOWN

  org $16CD
repeat_dpad:
  ld hl, w_dpad_repeat_timer
  ld a, (w_joy_held)
  and PAD_DIRECTIONS
  ld b, a
  ld a, (hl)
  and a
  jr z, .restart
  ld a, (w_joy_pressed)
  and PAD_DIRECTIONS
  jr nz, .restart
  ld a, b
  and a
  jr z, .restart
  dec (hl)
  ret nz
  ld a, (w_joy_pressed)
  or b
  ld (w_joy_pressed), a
  ld (hl), REPEAT_NEXT
  ret
.restart:
  ld (hl), REPEAT_FIRST
  ret
