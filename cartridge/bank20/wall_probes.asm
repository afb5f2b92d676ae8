; The wall probes: is the level solid beside the player's lower body, 7 pixels
; above the box's bottom (1 pixel while inside a block or in the form of
; w_form_flag_0b), on the right, the left or the side the player faces? A free
; point under a solid block row ducks the player into the gap and pushes him
; 2 pixels on. The answer: 0 free, else a value with a non-zero low nibble.

; The probe point's Y: Y + bottom - lift.
wall_probe_y macro
  ld b, 7
  ld a, (w_inside_block_flag)
  ld c, a
  ld a, (w_form_flag_0b)
  or c
  jr z, @ + 4
  ld b, 1
  ld a, (w_player_hitbox + HITBOX_BOTTOM)
  ld c, a
  ld a, b
  sub c
  ld c, a
  probe_y_up_by_c
  endm

; The probe point's row kept, its query, then the shared steps.
wall_probe_query macro
  ldh a, (h_query_y + 1)
  and $F0
  ld (w_wall_probe_row), a
  call query_wall
  jp wall_probe_answer
  endm

; The side the player faces.
  org $4000
probe_facing_wall:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
  ld a, (w_player_facing)
  and a
  jp z, probe_left_wall.point
  jr probe_right_wall.point

  org $4011
probe_right_wall:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
.point:
  wall_probe_y
  probe_x_right_in 1
  wall_probe_query

; Unreached: clear A and return.
  org $4087
  xor a
  ret

  org $4089
probe_left_wall:
  ld a, 1
  ld (w_probe_result), a
  ld (w_query_break), a
.point:
  wall_probe_y
  probe_x_left_in 1
  wall_probe_query

; The shared steps with the lower point's answer in A.
  org $4101
wall_probe_answer:
  ld c, a
  and $0F
  jr z, .lower_free
  ld a, (w_player_status_timer)
  and a
  ld a, c
  ret z
  ld a, 1
  ld (w_query_break), a
  call query_row_above
  ld a, 1
  ld (w_query_verdict), a
  ret
; The body's whole height in the probe's row: free.
.lower_free:
  ld a, (w_player_hitbox + HITBOX_TOP)
  ld c, a
  ld a, (w_player_y + 1)
  add c
  add 2
  and $F0
  ld c, a
  ld a, (w_wall_probe_row)
  cp c
  jr nz, .upper
  xor a
  ret
; Only the one row above is asked.
.upper:
  ld a, 1
  ld (w_query_break), a
  call query_row_above
  ld c, a
  and $0F
  ret z
  ld a, (w_player_action)
  ld hl, w_player_status_timer
  or (hl)
  ld hl, w_inside_block_flag
  or (hl)
  ld hl, w_player_crouched
  or (hl)
  ld hl, w_player_on_object
  or (hl)
  ld hl, w_alt_tileset_active
  or (hl)
  ld a, c
  ret nz
; Duck into the gap: by the held direction, else the push direction, else
; the facing.
  ld a, 1
  ld (w_player_crouched), a
  ld a, (w_joy_held)
  bit 4, a
  jr nz, .push_right
  bit 5, a
  jr nz, .push_left
  ld a, (w_tile_push_direction)
  dec a
  jr z, .push_right
  dec a
  jr z, .push_left
  ld a, (w_player_facing)
  cp 1
  jr z, .push_right
.push_left:
  ld b, 2
  call move_player_left
  jr .ducked
.push_right:
  ld b, 2
  call move_player_right
.ducked:
  xor a
  ret
