; Object type 0x15, the patrolling walker (template 3E:43D1): it drops to the
; floor, stands, walks to and fro, turning at walls and ledges and now and
; then stopping to stand; while the ground shakes, or while a creature of
; type 0x14 is in the player's hands (turned to him first), it rushes. Its
; reactions to contacts are in patrolling_walker_reactions.asm.

  org $5E15
patrolling_walker:
  ldh a, (h_obj_state)
  rst $28
patrolling_walker_states:
  dw patrolling_walker_start, patrolling_walker_walk_set_up                                         ; 00
  dw patrolling_walker_bumped_right, patrolling_walker_bumped_left                                  ; 02
  dw patrolling_walker_knocked_right, patrolling_walker_knocked_left                                ; 04
  dw patrolling_walker_lift_right, patrolling_walker_lift_left                                      ; 06
  dw patrolling_walker_knocked_right, patrolling_walker_knocked_left, defeat_with_piece             ; 08
  dw patrolling_walker_pushed_right, patrolling_walker_pushed_left                                  ; 0B
  dw patrolling_walker_start, patrolling_walker_start                                               ; 0D
  dw patrolling_walker_stun_set_up, patrolling_walker_recovery_set_up                               ; 0F
  dw patrolling_walker_fall_set_up, patrolling_walker_drop_set_up, patrolling_walker_pause_set_up   ; 11
  dw patrolling_walker_fall_left_set_up, patrolling_walker_fall_right_set_up                        ; 14
  dw patrolling_walker_slide_left_set_up, patrolling_walker_slide_right_set_up                      ; 16
  dw patrolling_walker_held_left_set_up, patrolling_walker_held_right_set_up                        ; 18
  dw patrolling_walker_start, patrolling_walker_start, patrolling_walker_start                      ; 1A
  dw patrolling_walker_start, patrolling_walker_start, patrolling_walker_start                      ; 1D
  shared_bounce_entries                                                                             ; 20
  shared_flight_entries                                                                             ; 26
  dw patrolling_walker_struck_left, patrolling_walker_struck_right                                  ; 28
  dw patrolling_walker_start, patrolling_walker_start, patrolling_walker_start                      ; 2A
  dw patrolling_walker_standing, patrolling_walker_rushing, patrolling_walker_start                 ; 2D
  dw fall_straight, patrolling_walker_walking                                                       ; 30
  shared_bumped_entries                                                                             ; 32
  dw patrolling_walker_start, patrolling_walker_start                                               ; 34
  dw patrolling_walker_lifted_right, patrolling_walker_lifted_left                                  ; 36
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_step                         ; 38
  dw patrolling_walker_pushed_sliding_right, patrolling_walker_pushed_sliding_left                  ; 3B
  dw patrolling_walker_start, patrolling_walker_start                                               ; 3D
  dw patrolling_walker_stunned, patrolling_walker_recovery_hop, patrolling_walker_falling           ; 3F
  dw patrolling_walker_dropped, patrolling_walker_pausing                                           ; 42
  shared_flight_steps                                                                               ; 44
  dw patrolling_walker_sliding_left, patrolling_walker_sliding_right                                ; 46
  dw patrolling_walker_held_left, patrolling_walker_held_right                                      ; 48
  shared_throw_entries                                                                              ; 4A
  shared_rise_steps                                                                                 ; 50
  dw patrolling_walker_start, patrolling_walker_start, patrolling_walker_start                      ; 58
  dw patrolling_walker_start, patrolling_walker_start                                               ; 5B

; State 0x00 and every code without a role of its own: the walker's box and
; kind, the shared drop from the first step of its table, and a stand before
; the first walk.
  org $5ED2
patrolling_walker_start:
  set_state $30
  xor a
  ldh (h_obj_motion_index), a
  set_box_sides -8 & $FF, 7
  set_contact_kind PATROLLING_WALKER_KIND
  ld a, 1
  ldh (h_obj_substate), a
  ret

; No floor under it: the wobble every 3 updates while it drops from the
; first step of its table (the long forms fit the set-up up to the step).
  org $5EEF
patrolling_walker_fall_set_up:
  set_state $41
  frame_plus_facing 0
  xor a
  ld (h_obj_motion_index), a    ; long form
  ld a, 4
  ld (h_obj_work), a            ; long form
  ld a, 3
  ld (h_obj_timer), a           ; long form

  org $5F0B
patrolling_walker_falling:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .stepped
  ld a, 3
  ld (hl), a
  inc l
  frame_step_by_phase
.stepped:
  jp fall_on_signed_arc

; The rush: its frames 5, 1, 5, 2 six updates each, a sound with frame 2;
; 24 updates in place, then a pixel an update, no ledge looked for; a wall
; ends it in the pause (0x13), its count's end in the walk.
  org $5F29
patrolling_walker_rushing:
  walker_pair_countdown
  ld a, PATROLLING_WALKER_STEP_SFX
  ldh (h_sfx_request + 1), a
  walker_pair_load patrolling_walker_rush_pairs
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .running
  set_state $01
  ret
.running:
  ld a, (hl)
  cp $60
  ret nc
  query_at_object
  walker_on_floor
  jr z, .step
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .wall_right
  wall_ahead sub, sbc, 6
  jr z, .step
  jr .wall
.wall_right:
  wall_ahead add, adc, 5
  jr z, .step
.wall:
  set_state $13
  ret
.step:
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .step_right
  step_left_and_return
.step_right:
  step_right_and_return

; (frame, updates) pairs read from the last: 5, 1, 5, 2 for 6 updates each.
  org $5FF6
patrolling_walker_rush_pairs:
  db $02, $06, $05, $06, $01, $06, $05, $06

; The stand: 0x50 updates, the walk again after them.
  org $5FFE
patrolling_walker_stand:
  set_state $2D
  ld a, $50
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  xor a
  ldh (h_obj_substate), a
  ret

; Standing: frames 0, 3, 4, 3 for 0x20, 8, 0x20, 8 updates on its floor; the
; shaking ground starts the rush.
  org $6013
patrolling_walker_standing:
  ld a, (w_effect_timer)
  cp SHAKE_TIMER_MIN
  jp nc, patrolling_walker_rush
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .animate
  set_state $01
  ret
.animate:
  walker_pair_countdown
  walker_pair_load patrolling_walker_stand_pairs
  query_at_object
  walker_on_floor
  ret

; (frame, updates) pairs read from the last: 0, 3, 4, 3 for 0x20, 8, 0x20, 8.
  org $6075
patrolling_walker_stand_pairs:
  db $03, $08, $04, $20, $03, $08, $00, $20

; Landed, or a stand or pause over: the stand asked for by the start first,
; else the walk from its first phase.
  org $607D
patrolling_walker_walk_set_up:
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jp nz, patrolling_walker_stand
  set_contact_kind PATROLLING_WALKER_KIND
  set_state $31
  frame_plus_facing 0
  ld a, 4
  ldh (h_obj_work), a
  ld a, $0A
  ld (h_obj_timer), a           ; long form

; The walk: the shaking ground, or a creature in the player's hands (turned
; to him first, facing left where both are level), starts the rush.
  org $60A4
patrolling_walker_walking:
  ld a, (w_effect_timer)
  cp SHAKE_TIMER_MIN
  jp nc, patrolling_walker_rush
  ld a, (w_type14_flag)
  and a
  jr z, patrolling_walker_walk_step
  compare_with_player_x
  ld hl, h_obj_counter_flags
  jr nc, .face_left
  set OBJ_FACING_BIT, (hl)
  jr patrolling_walker_rush
.face_left:
  res OBJ_FACING_BIT, (hl)

; The rush's start: 0x78 updates, its frames from the first pair, the
; dangerous kind and its sound.
patrolling_walker_rush:
  set_state $2E
  ld a, $78
  ldh (h_obj_countdown), a
  ld a, 8
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  set_contact_kind PATROLLING_WALKER_RUSH_KIND
  ld a, PATROLLING_WALKER_RUSH_SFX
  ldh (h_sfx_request + 1), a
  ret

; A walking step: the four-phase wobble every 10 updates, and at the end of
; each cycle one chance in eight (the divider's low bits) to stand; a pixel
; in the phases off the base frame on odd ticks; then the floor, the ledge
; and the wall ahead, any of them ending in the pause (0x13).
patrolling_walker_walk_step:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .stepped
  ld (hl), $0A
  inc l
  dec (hl)
  ld c, (hl)
  jr nz, .step
  ld a, (rDIV)                  ; long form
  and 7
  jp z, patrolling_walker_stand
  ld (hl), 4
.step:
  add_phase_step_to_frame
.stepped:
  query_at_object
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .move_right
  ldh a, (h_obj_frame)
  and a
  jr z, .moved
  ldh a, (h_frame_tick)
  rra
  jr nc, .moved
  ld hl, h_obj_x
  ld a, (hl)
  sub 1
  ld (hl), a
  jr nc, .moved
  inc l
  dec (hl)
  jr .moved
.move_right:
  ldh a, (h_obj_frame)
  cp 8
  jr z, .moved
  ldh a, (h_frame_tick)
  rra
  jr nc, .moved
  ld hl, h_obj_x
  inc (hl)
  jr nz, .moved
  inc l
  inc (hl)
.moved:
  walker_on_floor
  ret z
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .ahead_right
  ldh a, (h_obj_x)
  and $0F
  cp 8
  jr nc, .wall_left
  call query_block_left
  and a
  jr z, .turn
.wall_left:
  wall_ahead sub, sbc, 8
  ret z
.turn:
  set_state $13
  ret
.ahead_right:
  ldh a, (h_obj_x)
  and $0F
  add 7
  cp $10
  jr c, .wall_right
  call query_block_right
  and a
  jr z, .turn
.wall_right:
  wall_ahead add, adc, 7
  ret z
  jr .turn
