; Level kinds 2 to 0x0F: every 256 frames four vertical shakes of the play
; field, the first and the third opened by a sound, until the level's end.

RUMBLE_START equ $A8
RUMBLE_SOUND equ $5C

  org $5FE8
rumble_screen:
  ld a, (w_screen_shift_flags)
  and 1 << SHIFT_UP | 1 << SHIFT_DOWN
  ret nz
  ld a, (w_level_kind)
  cp 2
  ret c
  ld a, (w_quake_timer)
  cp RUMBLE_START
  jr nc, .count
  ld a, (w_progress_flags)
  and a
  jr z, .count
  xor a
  ld (w_quake_timer), a
  ret
.count:
  ld hl, w_quake_timer
  inc (hl)
  ld a, (hl)
  sub RUMBLE_START
  ret c
; d = the timer - 0xA8: shakes from d = 0x00, 0x10, 0x40 and 0x50, each 4
; frames up and 4 down.
  ld b, a
  and $BF
  jr nz, .shake
  ld a, (w_progress_flags)
  and a
  jr z, .sound
  xor a
  ld (w_quake_timer), a
  ret
.sound:
  xor a
  ldh (h_sfx_request), a
  ld a, RUMBLE_SOUND
  ldh (h_sfx_request + 1), a
  jr .up
.shake:
  bit 5, b
  ret nz
  ld a, b
  and $0F
  cp 8
  ret nc
  cp 4
  jr c, .up
  ld hl, w_field_scroll_y
  dec (hl)
  ld a, (hl)
  ldh (h_scroll_y), a
  ret
.up:
  ld hl, w_field_scroll_y
  inc (hl)
  ld a, (hl)
  ldh (h_scroll_y), a
  ret
