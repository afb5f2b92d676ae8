; The arena opponent's defeat: it rises flashing until it is above screen
; line $50, pauses 40 frames, then falls a pixel a frame, swaying along its
; table, out of the bottom of the view, where it frees its slot.

ARENA_OPPONENT_DEFEAT_LINE equ $50
ARENA_OPPONENT_GONE_LINE equ 8          ; screen Y below which it has left the view

arena_opponent_defeat_rise:
  ld hl, h_obj_prestep
  ld (hl), $81
  ldh a, (h_obj_screen_y)
  cp ARENA_OPPONENT_DEFEAT_LINE
  jr c, .risen
  flash_attribute
  jp y_minus_one
.risen:
  ld a, ARENA_OPPONENT_ATTR
  ldh (h_obj_attr), a
  ld l, low(h_obj_handler)
  ld (hl), low(arena_opponent_defeat_fall)
  inc l
  ld (hl), high(arena_opponent_defeat_fall)
  ret

arena_opponent_defeat_fall:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_screen_y)
  cp ARENA_OPPONENT_GONE_LINE
  jr c, .free
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .sway
  dec (hl)
  ret nz
  ld a, SFX_ARENA_OPPONENT_RECOVER
  ldh (h_sfx_request + 1), a
  ret
.sway:
  ld bc, arena_opponent_sway_steps
  ld hl, h_obj_speed
  holding_table_offset
  ld l, low(h_obj_x)
  bit 7, a
  jr nz, .left
  add a, (hl)
  ld (hl+), a
  jr nc, .fall
  inc (hl)
  jr .fall
.left:
  add a, (hl)
  ld (hl+), a
  jr c, .fall
  dec (hl)
.fall:
  jp y_plus_one
.free:
  xor a
  ldh (h_obj_flags), a
  ret
