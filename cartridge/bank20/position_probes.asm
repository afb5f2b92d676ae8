; The player's position probes: what the level holds at the player's position,
; the bottom of the box (the feet), for the player's code through the home
; bank's far calls. The ground probes clear the slope memory and the state-0x34
; mark before each query.

; Steps of a ground query: the marks cleared, the query the player's, and with
; break while the player breaks blocks.
ground_query_marks macro
  xor a
  ld (w_slope_kind_prev), a
  ld (w_state34_tile), a
  endm
ground_query_player macro
  ld a, 1
  ld (w_probe_result), a
  endm
ground_query_break macro
  ld a, (w_player_breaks_blocks)
  and a
  jr z, @ + 7
  ld a, 1
  ld (w_query_break), a
  endm

; Is the position inside something (mode 2)?
  org $454E
probe_position_point:
  ground_query_marks
  ground_query_break
  ground_query_player
  probe_position
  call query_point
  ret

; The ground at the position (mode 1).
  org $457A
probe_position_ground:
  ground_query_marks
  ground_query_player
  probe_position
  call query_ground
  ret

; The ground under the feet: the middle, then 3 pixels inside each side of the
; box (mode 4), then the object the player stands on, as ground at his Y.
  org $459B
probe_ground_under_feet:
  call probe_position_ground
  and a
  ret nz
  ground_query_marks
  ground_query_player
  probe_feet_left
  call query_feet
  and a
  ret nz
  ground_query_marks
  ground_query_player
  probe_feet_right
  call query_feet
  and a
  ret nz
  ld a, (w_player_on_object)
  and a
  ret z
  ld (w_query_verdict), a
  ld hl, w_player_y
  ld a, (hl+)
  ldh (h_query_y), a
  ld a, (hl)
  ldh (h_query_y + 1), a
  ld a, 1
  ret

; The ground while the player breaks through it: the position point, then the
; feet's sides (mode $40), the object asked between them; answers the object's
; value.
  org $460E
probe_ground_breaking:
  xor a
  ld (w_block_exit_code), a
  call probe_position_point
  and a
  ret nz
  ground_query_marks
  ground_query_player
  ground_query_break
  probe_feet_left
  call query_feet_breaking
  and a
  ret nz
  ld a, (w_player_on_object)
  and a
  jr z, .right
  ld (w_query_verdict), a
  ret
.right:
  ground_query_marks
  ground_query_player
  ground_query_break
  probe_feet_right
  call query_feet_breaking
  and a
  ret nz
  ld a, (w_player_on_object)
  and a
  ret z
  ld (w_query_verdict), a
  ret

; The body 4 pixels above the position (mode $80); answers w_block_exit_code.
  org $4698
probe_body:
  xor a
  ld (w_inside_block_flag), a
  ld (w_exit_restore_view), a
  ld (w_water_current), a
  ld (w_reaction_tile_kind), a
  ld a, 1
  ld (w_probe_result), a
  ld hl, w_player_y
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  sub 4
  ldh (h_query_y + 1), a
  ld a, b
  sbc 0
  ldh (h_query_y), a
  ld a, (hl+)
  ldh (h_query_x), a
  ld a, (hl)
  ldh (h_query_x + 1), a
  call query_body
  ld a, (w_block_exit_code)
  ret

; The body at the caller's point in h_query_y/h_query_x (mode $80).
  org $46C6
probe_body_at_point:
  xor a
  ld (w_inside_block_flag), a
  ld (w_water_current), a
  ld (w_reaction_tile_kind), a
  ld a, 1
  ld (w_probe_result), a
  jp query_body
