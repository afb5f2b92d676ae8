; Water: passable, marked in w_query_water for every asker; a player's body
; query also sets w_inside_block_flag. For an asker that is no player probe it
; returns A = 0 at once, without a result tail: the map's RAM bank stays
; mapped and the one-query flags stay set.
  org $4E8A
water_block:
  ld a, 1
  ld (w_query_water), a
  ld a, (w_probe_result)
  and a
  ret z
  ld a, (w_query_mode)
  cp QUERY_BODY
  jp nz, passable_tail
  ld a, 1
  ld (w_inside_block_flag), a
  jp passable_tail
  jp passable_tail                ; nothing reaches it

; The currents: water that, to a body query of any asker, names the direction
; of its push in w_water_current (the last current queried wins).
current_block macro direction
  ld a, (w_query_mode)
  cp QUERY_BODY
  jp nz, water_block
  ld a, direction
  ld (w_water_current), a
  jp water_block
  endm

CURRENT_RIGHT equ $01
CURRENT_LEFT equ $02
CURRENT_UP equ $04
CURRENT_DOWN equ $08

  org $50FF
current_up_block:
  current_block CURRENT_UP
current_down_block:
  current_block CURRENT_DOWN
current_left_block:
  current_block CURRENT_LEFT
current_right_block:
  current_block CURRENT_RIGHT

; The surface: a platform for point tests, solid ground in its top two pixel
; rows, water below them and for the other queries.
  org $517E
surface_block:
  ld a, (w_query_mode)
  cp QUERY_POINT
  jr z, .platform
  ldh a, (h_query_y + 1)
  and $0E
  jp nz, water_block
  ld a, (w_query_mode)
  and QUERY_GROUND | QUERY_FEET
  jr nz, .ground
  jp water_block
.platform:
  ld a, 1
  ld (w_query_water), a
  jp platform_block
.ground:
  ld a, 1
  ld (w_query_water), a
  jp solid_tail
