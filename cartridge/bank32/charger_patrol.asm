; The charger's life on the ground: the start of a fall, the walk with its
; probes of the level map, the notice of the player ahead, the wind-up and the
; charge, the turn, the fall off a ledge and the stand after a landing.

CHARGER_FALLING equ $30
CHARGER_WALKING equ $31
CHARGER_WINDING_UP equ $2E
CHARGER_TURNING equ $2D
CHARGER_LEDGE_FALLING equ $41
CHARGER_STANDING equ $43
CHARGER_EFFECT_HOP equ $1A      ; the shared hop of the effect countdown
CHARGER_EFFECT_KNOCK equ $1C    ; the shared knock-back of the effect countdown
CHARGER_GROUND_GONE equ $11
CHARGER_WALK_START equ $01
CHARGER_KIND equ $10
CHARGER_CHARGE_KIND equ $23
CHARGER_BOX_LEFT equ -8 & $FF
CHARGER_BOX_RIGHT equ 7
CHARGER_CHARGE_REACH equ -20 & $FF  ; the box's leading side while charging
CHARGER_CHARGE_REACH_RIGHT equ 19
CHARGER_ON_GROUND_BIT equ 6     ; h_obj_props: the last ground query found ground
CHARGER_WALK_FRAMES equ 10      ; frames between two animation toggles
CHARGER_TURN_FRAMES equ 6
CHARGER_WIND_UP equ 35
CHARGER_TURN_TIME equ 11
CHARGER_STAND_TIME equ 32
CHARGER_SFX_CHARGE equ $61
CHARGER_NEAR_ABOVE equ $18      ; the notice window: -24 to +23 pixels in Y,
CHARGER_NEAR_BELOW equ $E8      ; 0 to 63 behind the player facing left, 1 to
CHARGER_REACH_LEFT equ $40      ; 64 before him facing right
CHARGER_REACH_RIGHT equ $C0

; The position's ground at the current point of query: none clears the
; on-ground bit and starts the fall off a ledge through STORE; ground sets
; the bit and puts the object on it.
charger_ground_or_fall macro store
  and a
  jr nz, @ + 11
  ld hl, h_obj_props
  res CHARGER_ON_GROUND_BIT, (hl)
  ld a, CHARGER_GROUND_GONE
  jr store
  ld hl, h_obj_props
  set CHARGER_ON_GROUND_BIT, (hl)
  y_from_query
  endm

; The floor ahead to the left, when X is in the left half of its block: the
; block left of the ground's is free (or a slope) at TURN. Then the wall at
; the box's left side at TURN.
charger_probe_left macro turn
  ldh a, (h_obj_x)
  bit 3, a
  jr nz, @ + 9
  call query_block_left
  and $0F
  jr z, turn
  query_ahead_through_hl sub, -CHARGER_BOX_LEFT & $FF, sbc
  call query_block_mode_10
  and a
  jr nz, turn
  endm

; The floor ahead to the right, when X is 9 or more in its block, and the
; wall at the box's right side, both at TURN.
charger_probe_right macro turn
  ldh a, (h_obj_x)
  and $0F
  cp 9
  jr c, @ + 9
  call query_block_right
  and $0F
  jr z, turn
  query_ahead_through_hl add, CHARGER_BOX_RIGHT, adc
  call query_block_mode_10
  and a
  jr nz, turn
  endm

; The player within the notice window, ahead at DX_FLAG against the reach
; REACH, goes to the notice with FRAME; else on at WALK.
charger_notice_test macro dx_flag, reach, frame, walk
  ldh a, (h_obj_screen_y)
  ld hl, w_player_screen_y
  sub (hl)
  cp CHARGER_NEAR_ABOVE
  jr c, @ + 6
  cp CHARGER_NEAR_BELOW
  jr c, walk
  ldh a, (h_obj_screen_x)
  inc l
  sub (hl)
  cp reach
  jr dx_flag, walk
  ld a, frame
  jp charger_notice
  endm

; State 0x00 and the states that act as it: the fall onto the ground, facing
; on, from the fall table's first step, the box and contact kind of a walker.
  org $44CF
charger_start_falling:
  ld a, CHARGER_FALLING
  ldh (h_obj_state), a
  object_frame_by_facing 0, 2
  xor a
  ldh (h_obj_motion_index), a
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  set_contact_kind CHARGER_KIND
  ret

; State 0x11: the fall off a ledge, from the signed fall table's first step,
; on at once. The frame stays.
  org $44F4
charger_start_ledge_fall:
  ld a, CHARGER_LEDGE_FALLING
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
charger_ledge_fall:
  ld a, CHARGER_TURN_FRAMES
  call toggle_frame
  jp fall_on_signed_arc

; The player noticed, frame A: the wind-up, the toggle running on from the walk.
charger_notice:
  ldh (h_obj_frame), a
  ld a, CHARGER_WINDING_UP
  ldh (h_obj_state), a
  ld a, CHARGER_WIND_UP
  ldh (h_obj_countdown), a
  ret

; State 0x2E: 35 frames of wind-up, then the charge with its frames, contact
; kind and box reaching ahead, at a pixel a frame until a wall or a floor end
; turns it. The probes stay at the walker's box.
charger_wind_up:
  end_on_strong_effect CHARGER_EFFECT_HOP, .set_state
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .count
  ld (hl), CHARGER_WALK_FRAMES
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
.count:
  ldh a, (h_obj_countdown)
  and a
  jr z, .charge
  dec a
  ldh (h_obj_countdown), a
  ret nz
  ldh a, (h_obj_frame)
  and $FE
  add a, 2
  ldh (h_obj_frame), a
  set_contact_kind CHARGER_CHARGE_KIND
  ld hl, h_obj_box + 3
  ldh a, (h_obj_counter_flags)
  rla
  jr c, .reach_right
  ld (hl), CHARGER_BOX_RIGHT
  dec l
  ld (hl), CHARGER_CHARGE_REACH
  jr .sound
.reach_right:
  ld (hl), CHARGER_CHARGE_REACH_RIGHT
  dec l
  ld (hl), CHARGER_BOX_LEFT
.sound:
  ld a, CHARGER_SFX_CHARGE
  ldh (h_sfx_request + 1), a
.charge:
  query_at_object
  call query_block_mode_01
  charger_ground_or_fall .set_state
  ldh a, (h_obj_counter_flags)
  rla
  jr c, .charge_right
  charger_probe_left .turn_right
  step_left_through_hl
.turn_right:
  turn_with_frame set, $12, charger_start_turn
  org $45CA
.charge_right:
  charger_probe_right .turn_left
  step_right_and_return
.turn_left:
  turn_with_frame res, $16, charger_start_turn

; State 0x01: the walk, facing on, its toggle from the start.
  org $4608
charger_start_walking:
  ld a, CHARGER_WALKING
  ldh (h_obj_state), a
  object_frame_by_facing 0, 2
  ld a, CHARGER_WALK_FRAMES
  ldh (h_obj_timer), a
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  set_contact_kind CHARGER_KIND
  ret

; State 0x31: the walk. The notice of the player comes before the floor and
; wall ahead, so that a charger at a ledge still notices; it moves on odd
; frame ticks.
  org $462F
charger_walk:
  end_on_strong_effect CHARGER_EFFECT_HOP, .set_state
  ld a, CHARGER_WALK_FRAMES
  call toggle_frame
  query_at_object
  call query_block_mode_01
  charger_ground_or_fall .set_state
  ldh a, (h_obj_counter_flags)
  rla
  jr c, .right
  charger_notice_test nc, CHARGER_REACH_LEFT, 4, .walk_left
  org $4695
.walk_left:
  charger_probe_left .turn_right
  ldh a, (h_frame_tick)
  rra
  ret nc
  step_left_through_hl
.turn_right:
  turn_with_frame set, $10, charger_start_turn
.right:
  charger_notice_test c, CHARGER_REACH_RIGHT, 8, .walk_right
  org $46FB
.walk_right:
  charger_probe_right .turn_left
  ldh a, (h_frame_tick)
  rra
  ret nc
  step_right_and_return
.turn_left:
  turn_with_frame res, $14, charger_start_turn

; The turn with frame A (the facing already turned): 11 frames, the walker's
; box and contact kind again.
charger_start_turn:
  ldh (h_obj_frame), a
  ld a, CHARGER_TURNING
  ldh (h_obj_state), a
  ld a, CHARGER_TURN_TIME
  ldh (h_obj_countdown), a
  ld a, CHARGER_TURN_FRAMES
  ldh (h_obj_timer), a
  set_box_sides CHARGER_BOX_LEFT, CHARGER_BOX_RIGHT
  set_contact_kind CHARGER_KIND
  ret

; States 0x2D and 0x5A: the turn, falling when the ground goes; then the walk.
  org $475D
charger_turn:
  end_on_strong_effect CHARGER_EFFECT_KNOCK, .set_state
  ld a, CHARGER_TURN_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  ld a, CHARGER_WALK_START
  jr .set_state

; State 0x13: 32 frames standing after a landing, falling when the ground
; goes; then the turn about, the facing flipped.
  org $4892
charger_start_standing:
  ld a, CHARGER_STANDING
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 2
  ld a, CHARGER_STAND_TIME
  ld (h_obj_countdown), a       ; long form
  ld a, CHARGER_WALK_FRAMES
  ld (h_obj_timer), a           ; long form
charger_standing:
  end_on_strong_effect CHARGER_EFFECT_HOP, .set_state
  ld a, CHARGER_WALK_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  turn_round
  rla
  ld a, $10                     ; turning to face right
  jr c, @ + 4
  ld a, $14                     ; to face left
  jp charger_start_turn
