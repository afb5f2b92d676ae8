; The dash in current water: along the ground (state 0x2F) for 48 frames on the
; ground, and its jump on arc 3 (0x30), which keeps the dash going and lands
; back in it. Out of the current each goes on as the ordinary dash state.

PLAYER_STATE_DASH_JUMP_IN_CURRENT equ $30

; w_player_attr = 0 on the monochrome model, PLAYER_ATTR_COLOUR on the colour
; model.
reset_player_attr macro
  ldh a, (h_kqv_flag)
  add a
  ld (w_player_attr), a
  endm

; Z when no held direction of the buttons in A is the one the player turns
; his back to (Right facing left, Left facing right).
test_opposite_direction macro buttons
  ld a, (w_player_facing)
  and a
  ld a, (buttons)
  jr nz, .facing_right
  bit 4, a                        ; Right
  jr .tested
.facing_right:
  bit 5, a                        ; Left
.tested:
  endm

  org $5931
dash_in_current_state:
  call animate_dash
  call carry_at_body             ; at 5934
  ld a, (w_current_dir)
  and a
  jp nz, .in_current              ; (long, the jump to the dash jump short:
  ld (w_current_water), a         ; they keep the translated entries' places)
  jp start_dash_state
.in_current:
  call dash_in_current_by_buttons
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH_IN_CURRENT
  ret nz
  call probe_facing_side
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH_IN_CURRENT
  ret nz
  ld a, b
  and $0F
  jr z, .floor
  xor a
  ld (w_current_water), a
  jp turn_player
.floor:
  call probe_position_then_above  ; ground under the feet
  and a
  jr nz, .on_ground
  ld a, $18
  ld (w_player_action_timer), a
  jr enter_dash_jump_in_current
; The long loads of the ground and the attribute's two ways to the standing
; state keep the instructions where the translated entries expect them.
.on_ground:
  snap_to_ground ld, ld
  ld hl, w_dash_timer
  dec (hl)
  ret nz
  ldh a, (h_kqv_flag)
  and a
  jp z, .monochrome
  ld a, 2
  ld (w_player_attr), a
  jp stand_in_current
.monochrome:
  xor a
  ld (w_player_attr), a
  jp stand_in_current

; The dash jump from its start: the dash's sound, the arc from its start.
  org $59A0
dash_jump_in_current:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, SFX_DASH
  ld (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  ld (w_step_sound_timer), a
  inc a
  ld (w_jump_latch), a

; State 0x30 where the arc is; on an object its first step is taken at once.
  org $59B4
enter_dash_jump_in_current:
  ld a, PLAYER_STATE_DASH_JUMP_IN_CURRENT
  ld (w_player_state), a
  set_anim_table ANIM_POSES
  xor a
  ld (w_player_anim_counter), a
  ld a, 2
  ld (w_player_action), a
  set_frame_by_facing 8, $0C
  ld a, (w_on_object)
  and a
  ret z
  call dash_jump_in_current_state
  ret

; Holding the way he turns his back on stops the dash and walks; A jumps,
; a new press of Down slides out of the family.
  org $59E8
dash_in_current_by_buttons:
  test_opposite_direction w_joy_held
  jr z, .not_cancelled
  xor a
  ld (w_dash_timer), a
  jr @ + 2                        ; spacer: what follows at its address
  reset_player_attr
  jr @ + 2                        ; spacer: what follows at its address
  jp walk_in_current
.not_cancelled:
  jr @ + 2                        ; spacer: what follows at its address
  ld a, (w_joy_pressed)
  bit 0, a                        ; A
  jr @ + 2                        ; spacer: what follows at its address
  jp nz, dash_jump_in_current
  jr @ + 2                        ; spacer: what follows at its address
  bit 7, a                        ; Down
  jr @ + 2                        ; spacer: what follows at its address
  ret z
  jr @ + 2                        ; spacer: what follows at its address
  jp .slide                       ; long form: what follows at its address
  org $5A22
.slide:
  xor a
  ld (w_current_water), a
  jp start_slide             ; at 5A26

; The dash jump: a wall ahead rebounds him; rising, a ceiling starts the
; descent; falling, still water splashes him into it, a landing goes back into
; the dash; the camera's band follows.
  org $5A29
dash_jump_in_current_state:
  call sound_every_sixth
  call animate_dash_jump
  call carry_at_body             ; at 5A2F
  ld a, (w_current_dir)
  and a
  jr nz, .in_current
  xor a
  ld (w_current_water), a
  jp enter_air_dash        ; at 5A3C
.in_current:
  call step_dash_jump_in_current
  ld a, (w_player_state)
  cp PLAYER_STATE_DASH_JUMP_IN_CURRENT
  ret nz
  call probe_facing_side
  and $0F
  jr z, .no_wall
  xor a
  jr @ + 2                        ; spacer: what follows at its address
  ld (w_current_water), a
  jp turn_player
.no_wall:
  ld a, (w_player_state_counter)
  cp $14
  jp c, .paced                    ; long form: what follows at its address
  ld a, $10
  ld (w_player_state_counter), a
.paced:
  ld hl, w_player_y
  ld de, h_query_y
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl+)
  ld (de), a
  inc de
  ld a, (hl)
  ld (de), a
  rise_or_probe_landing jp, tile_event_to_a
  jr nz, .landing
  set_query_above_feet 4
  call probe_into_game_ram
  ld a, (w_in_water)
  and a
  jr z, .band_down
  jr .splash
  org $5ABB
.splash:
  xor a
  ld (w_current_water), a
  call enter_water                ; at 5ABF
.band_down:
  ld a, (w_level_kind)
  cp $10
  ret nc
  call band_of_player_y
  ld a, (w_player_band)
  cp c
  ret c
  ret z
  jp start_band_down
  org $5AD9
.landing:
  snap_to_ground ldh, ldh
  xor a
  ld (h_sfx_request), a           ; long form: what follows at its address
  ld a, SFX_LANDING
  ldh (h_sfx_request + 1), a      ; short form: what follows at its address
  call dash_on_in_current         ; at 5AEB
  check_band_both_ways jr, jr
  ret

; The dash counts down but not below 1; a new press of the way he turns his
; back on falls out of it; else one step on arc 3.
  org $5B09
step_dash_jump_in_current:
  ld hl, w_dash_timer
  ld a, (hl)
  dec a
  jr z, .counted
  ld (hl), a
.counted:
  test_opposite_direction w_joy_pressed
  jr z, .arc
  jr @ + 2                        ; spacer: what follows at its address
  xor a
  jr @ + 2                        ; spacer: what follows at its address
  ld (w_dash_timer), a
  jr @ + 2                        ; spacer: what follows at its address
  reset_player_attr
  jr @ + 2                        ; spacer: what follows at its address
  jp fall_in_current_water
  org $5B3E
.arc:
  step_along_arc_at arc_3, read_arc_step, jr
