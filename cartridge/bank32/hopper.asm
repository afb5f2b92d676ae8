; The hopper, object type 0x29: it falls onto the ground, waits 48 frames
; facing one way, turns to the player if he is behind it and waits again,
; else jumps towards him in a series of three hops (each a 21-frame rise
; along its own table, a fall to the ground and a 6-frame pause). Its only
; handler dispatches h_obj_state through the state table; the player's
; contacts reach it as states of the shared behaviours of bank 08.

HOPPER_KIND equ $2B             ; the contact kind once it has stood a while
HOPPER_NEW_KIND equ $10         ; right after its start and after a turn
HOPPER_WAIT_TIME equ $30
HOPPER_KIND_AT equ $26          ; the wait's count at which the kind returns
HOPPER_HOPS equ 3
HOPPER_RISE_TIME equ $16        ; 21 frames of rise, the fall on the 22nd
HOPPER_LANDED_TIME equ 6        ; frames on the ground between two hops
HOPPER_CEILING_RISE equ 12      ; the ceiling is asked for this far above
HOPPER_WALL_RISE_UP equ 8       ; the wall ahead, rising
HOPPER_SFX_HOP equ $68

h_hopper_hops hram h_obj_work + 2, 1  ; hops left in the series

  org $61DC
hopper:
  ldh a, (h_obj_state)
  rst $28
  dw hopper_start, hopper_start_waiting                                  ; 00-01
  dw hopper_bumped_right, hopper_bumped_left                             ; 02-03
  dw hopper_knocked_away_right, hopper_knocked_away_left                 ; 04-05
  dw hopper_picked_up_right, hopper_picked_up_left                       ; 06-07
  dw hopper_bounce_right, hopper_bounce_left                             ; 08-09
  dw defeat_with_piece                                                   ; 0A
  dw hopper_bounce_right, hopper_bounce_left                             ; 0B-0C
  dw hopper_bounce_away, hopper_start                                    ; 0D-0E
  dw hopper_start_stun, hopper_start_recovery                            ; 0F-10
  dw hopper_ground_lost, hopper_start_dropped                            ; 11-12
  dw hopper_start_standing                                               ; 13
  dw hopper_fall_back_left, hopper_fall_back_right                       ; 14-15
  dw hopper_start_sliding_left, hopper_start_sliding_right               ; 16-17
  dw hopper_start_carried_left, hopper_start_carried_right               ; 18-19
  dw set_up_rise, rise_count, set_up_random_bounce                       ; 1A-1C
  dw hopper_start, hopper_start, hopper_start                            ; 1D-1F
  shared_bounce_entries                                                  ; 20-25
  shared_flight_entries                                                  ; 26-27
  dw hopper_knocked_slowly_left, hopper_knocked_slowly_right             ; 28-29
  dw hopper_start, hopper_start, hopper_start                            ; 2A-2C
  dw hopper_rise, hopper_fall, hopper_start                              ; 2D-2F
  dw fall_straight, hopper_waiting                                       ; 30-31
  shared_bumped_entries                                                  ; 32-33
  dw spawn_then_drift_right, spawn_then_drift_left                       ; 34-35
  dw hopper_held_right, hopper_held_left                                 ; 36-37
  dw knock_back_right_medium_step, knock_back_left_medium_step           ; 38-39
  dw defeat_step                                                         ; 3A
  dw hopper_start, hopper_start, hopper_start, hopper_start              ; 3B-3E
  dw hopper_stunned, hopper_recovery                                     ; 3F-40
  dw hopper_falling, hopper_dropped, hopper_standing                     ; 41-43
  shared_flight_steps                                                    ; 44-45
  dw hopper_sliding_left, hopper_sliding_right                           ; 46-47
  dw hopper_carried_left, hopper_carried_right                           ; 48-49
  shared_throw_entries                                                   ; 4A-4F
  shared_rise_steps                                                      ; 50-57
  dw hopper_start, hopper_start, hopper_start, hopper_start              ; 58-5B
  dw hopper_start                                                        ; 5C

; STATE with the standing frame of the facing, the wait's count and TIMER
; frames to the first animation toggle.
hopper_stand_set_up macro state, timer
  set_state state
  object_frame_by_facing 0, 6
  ld a, HOPPER_WAIT_TIME
  ldh (h_obj_countdown), a
  ld a, timer
  ldh (h_obj_timer), a
  ret
  endm

; State 0x00 and the codes it stands for: the shared fall to the ground
; (0x30) with the standing frame of the facing, no speed, the box's sides
; and the new object's contact kind.
  org $6299
hopper_start:
  set_state $30
  object_frame_by_facing 0, 6
  xor a
  ldh (h_obj_speed), a
  set_box_sides -6 & $FF, 5
  set_contact_kind HOPPER_NEW_KIND
  ret

; State 0x11: the ground lost, the shared fall (0x41) from its first step.
  org $62BF
hopper_ground_lost:
  start_ledge_fall

; State 0x41: falling with its frame toggling every second frame.
  org $62C9
hopper_falling:
  toggle_frame_and_fall 2

; State 0x01: the wait (0x31) set up, the frame toggling every 8 frames.
  org $62D1
hopper_start_waiting:
  hopper_stand_set_up $31, 8

; State 0x31: the wait, on the ground; at its end it turns to the player
; behind it (and waits again) or starts its hops towards him.
  org $62ED
hopper_waiting:
  end_update_while_shaking $1A
  ld a, 8
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .decide
  ld a, (hl)
  cp HOPPER_KIND_AT
  jr nz, .ground
  set_contact_kind HOPPER_KIND
.ground:
  ld l, low(h_obj_y)            ; H = 0xFF still
  query_from_hl
  call query_block_mode_01
  and a
  jr z, .ground_lost
  ld hl, h_obj_props
  set OBJ_ON_FLOOR, (hl)
  y_from_query
  ret
.ground_lost:
  ld hl, h_obj_props
  res OBJ_ON_FLOOR, (hl)
  set_contact_kind HOPPER_KIND
  set_state $11
  ret
.decide:
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr nc, .player_not_right
  bit OBJ_FACING_BIT, (hl)
  jr nz, .hop_right
  set OBJ_FACING_BIT, (hl)
  jr .turned
.player_not_right:
  bit OBJ_FACING_BIT, (hl)
  jr z, .hop_left
  res OBJ_FACING_BIT, (hl)
.turned:
  set_contact_kind HOPPER_NEW_KIND
  set_state $01
  ret
.hop_right:
  ld a, 8
  jr .hops
.hop_left:
  ld a, 2
.hops:
  ldh (h_obj_frame), a
  ld a, HOPPER_HOPS
  ldh (h_hopper_hops), a
; A hop's take-off (state 0x2D), from the rise's first step with its sound;
; the landing's next hop goes on here too.
hopper_take_off:
  ld a, HOPPER_RISE_TIME
  ldh (h_obj_countdown), a
  xor a
  ldh (h_obj_motion_index), a
  set_state $2D
  ld a, HOPPER_SFX_HOP
  ldh (h_sfx_request + 1), a
  ld hl, h_obj_props
  res OBJ_ON_FLOOR, (hl)
  ret

; h_query_x = X - the box's left offset turned positive (facing left) and
; X + its right offset (facing right), each as the probe ahead of the hop.
hopper_query_x_left macro
  ldh a, (h_obj_box + 2)
  cpl
  inc a
  ld b, a
  ldh a, (h_obj_x)
  sub b
  ldh (h_query_x + 1), a
  ldh a, (h_obj_x + 1)
  sbc 0
  ldh (h_query_x), a
  endm

hopper_query_x_right macro
  ldh a, (h_obj_box + 3)
  ld b, a
  ldh a, (h_obj_x)
  add b
  ld (h_query_x + 1), a         ; long form
  ldh a, (h_obj_x + 1)
  adc 0
  ld (h_query_x), a             ; long form
  endm

; The query point above the feet by RISE, as the hop's probe ahead.
hopper_query_y_up macro rise
  ldh a, (h_obj_y)
  sub rise
  ldh (h_query_y + 1), a
  ldh a, (h_obj_y + 1)
  sbc 0
  ldh (h_query_y), a
  endm

; The probe ahead of the hop and its step of a pixel: a wall ahead ends the
; update with state LEFT_STATE (facing left) or RIGHT_STATE, through the
; state's store at the end.
hopper_hop_ahead macro left_state, right_state
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  hopper_query_x_left
  call query_block_mode_10
  and $0F
  jr nz, .wall_left
  step_left_through_hl
.right:
  hopper_query_x_right
  call query_block_mode_10
  and $0F
  jr nz, .wall_right
  ld hl, h_obj_x
  ld a, (hl)
  add 1
  ld (hl+), a
  ret nc
  inc (hl)
  ret
.wall_right:
  ld a, right_state
.store_state:
  ldh (h_obj_state), a
  ret
  endm

; State 0x2D: the rise, moving on for 21 frames while no ceiling stops it.
  org $6399
hopper_rise:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .rising
  set_state $2E
  xor a
  ld (h_obj_motion_index), a    ; long form
  ld a, HOPPER_LANDED_TIME
  ldh (h_obj_countdown), a
  ret
.rising:
  query_above HOPPER_CEILING_RISE
  call query_block_mode_08
  and $0F
  jr z, .no_ceiling
  ld a, 1
  ld (h_obj_speed), a           ; long form: the fall back's speed
  ldh a, (h_obj_counter_flags)
  rlca
  sbc a
  add $15                       ; 0x14 facing right, 0x15 facing left
  ldh (h_obj_state), a
  ret
.wall_left:
  ld a, $08
  jr .store_state
.no_ceiling:
  motion_table_step hopper_rise_steps
  and a
  jr z, .moved
  ld hl, h_obj_y                ; the rise's steps are all upwards
  add a, (hl)
  ld (hl+), a
  jr c, .moved
  dec (hl)
.moved:
  hopper_query_y_up HOPPER_WALL_RISE_UP
  hopper_hop_ahead $08, $09

; State 0x2E: the fall to the ground, the pause on it and the next hop, or
; the wait after the third.
  org $644F
hopper_fall:
  query_here
  call query_block_mode_02
  and a
  jr z, .airborne
  y_from_query
  ld hl, h_obj_props
  set OBJ_ON_FLOOR, (hl)
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  inc l
  dec (hl)                      ; h_hopper_hops
  jp nz, hopper_take_off
  set_state $01
  ret

  org $648F
.wall_left:
  ld a, $15
  jr .store_state
.airborne:
  motion_table_step hopper_fall_steps
  ld hl, h_obj_y                ; the fall's steps are all downwards
  add a, (hl)
  ld (hl+), a
  jr nc, .moved
  inc (hl)
.moved:
  hopper_query_y_up OBJECT_WALL_RISE
  hopper_hop_ahead $15, $14
