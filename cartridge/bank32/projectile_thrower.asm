; The projectile thrower, object type 0x25: it faces the player and drops to
; its floor, patrols it at a pixel every second frame and pauses to turn at
; walls and floor ends. With the player within its window it turns to him
; and throws its projectile (projectile_thrower_throw.asm); the strong shake
; stuns it. Its handler dispatches h_obj_state through the state table; the
; player's contacts, holds and throws reach it as states of the shared
; behaviours of bank 08 (projectile_thrower_reactions.asm).

THROWER_FALLING equ $30
THROWER_PATROLLING equ $31
THROWER_THROWING equ $2A
THROWER_PAUSING equ $43
THROWER_LEDGE_FALLING equ $41
THROWER_GROUND_GONE equ $11
THROWER_AT_AN_END equ $13
THROWER_STUNNED_HOLDING equ $1C  ; stunned while it holds the projectile
THROWER_KIND equ $10
THROWER_ON_GROUND_BIT equ 6      ; h_obj_props
THROWER_PATROL_FRAMES equ $0B
THROWER_FALL_FRAMES equ 4
THROWER_PAUSE_TIME equ $30
THROWER_NEAR_ABOVE equ $22      ; the throw window: 32 pixels above to 33
THROWER_NEAR_BELOW equ $E0      ; below, 0-63 right of him or 1-64 left
THROWER_REACH_LEFT equ $40
THROWER_REACH_RIGHT equ $C0
THROWER_SCREEN_SHIFT equ $2A

; The patrol's and the walk away's floor: the ground under it by NO_GROUND
; (a jump of kind JUMP) when there is none; else the on-ground bit and its Y,
; and on at RIGHT when it faces right.
arc_thrower_ground_or_fall macro no_ground, jump, right
  query_at_object
  call query_block_mode_01
  and a
  jump z, no_ground
  ldh a, (h_obj_props)
  or 1 << THROWER_ON_GROUND_BIT
  ld (h_obj_props), a           ; long form
  ldh a, (h_query_y + 1)
  ld (h_obj_y), a               ; long form
  ldh a, (h_query_y)
  ld (h_obj_y + 1), a           ; long form
  ld a, (h_obj_counter_flags)   ; long form
  rla
  jr c, right
  endm

; Facing left: the floor ahead while X is in the first 7 pixels of its block,
; and the wall 7 pixels ahead, both at END.
arc_thrower_probe_left macro end
  ld a, (h_obj_x)               ; long form
  and $0F
  cp 7
  jr nc, @ + 9
  call query_block_left
  and $0F
  jr z, end
  query_ahead_through_hl sub, 7, sbc
  call query_block_mode_10
  and a
  jr nz, end
  endm

; Facing right: the floor ahead from pixel 10 of its block, the wall 6 ahead.
arc_thrower_probe_right macro end
  ldh a, (h_obj_x)
  and $0F
  cp 10
  jr c, @ + 9
  call query_block_right
  and $0F
  jr z, end
  query_ahead_through_hl add, 6, adc
  call query_block_mode_10
  and a
  jr nz, end
  endm

  org $519B
projectile_thrower:
  ldh a, (h_obj_state)
  rst $28
  dw arc_thrower_start, arc_thrower_start_patrol, arc_thrower_bumped_right, arc_thrower_bumped_left        ; 00
  dw arc_thrower_knocked_away_right, arc_thrower_knocked_away_left                                ; 04
  dw arc_thrower_held_right, arc_thrower_held_left                                                ; 06
  dw arc_thrower_knocked_back_right, arc_thrower_knocked_back_left, defeat_with_piece             ; 08
  dw arc_thrower_start, arc_thrower_start, arc_thrower_start, arc_thrower_start                           ; 0B
  dw arc_thrower_start_recovery, arc_thrower_start_hop, arc_thrower_start_fall                        ; 0F
  dw arc_thrower_start_dropped_fall, arc_thrower_start_pause                                      ; 12
  dw arc_thrower_start_bounce_left, arc_thrower_start_bounce_right                                ; 14
  dw arc_thrower_start_slide_left, arc_thrower_start_slide_right                                  ; 16
  dw arc_thrower_start_carried_left, arc_thrower_start_carried_right                              ; 18
  dw arc_thrower_stunned, arc_thrower_start, arc_thrower_stunned_dropping                             ; 1A
  dw arc_thrower_start, arc_thrower_start, arc_thrower_start                                          ; 1D
  shared_bounce_entries                                                                   ; 20
  shared_flight_entries                                                                   ; 26
  dw arc_thrower_knocked_slowly_left, arc_thrower_knocked_slowly_right                            ; 28
  dw arc_thrower_start_throw, arc_thrower_start_walk_away, arc_thrower_start_rearm                    ; 2A
  dw arc_thrower_start, arc_thrower_start, arc_thrower_start                                          ; 2D
  dw fall_straight, arc_thrower_patrol                                                        ; 30
  shared_bumped_entries                                                                   ; 32
  dw spawn_then_drift_right, spawn_then_drift_left                                        ; 34
  dw arc_thrower_held_on_the_right, arc_thrower_held_on_the_left                                  ; 36
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_step               ; 38
  dw arc_thrower_start, arc_thrower_start, arc_thrower_start, arc_thrower_start                           ; 3B
  dw arc_thrower_recovering, arc_thrower_hop, arc_thrower_falling, arc_thrower_dropped_fall               ; 3F
  dw arc_thrower_pausing                                                                      ; 43
  shared_flight_steps                                                                     ; 44
  dw arc_thrower_sliding_left, arc_thrower_sliding_right                                          ; 46
  dw arc_thrower_carried_left, arc_thrower_carried_right                                          ; 48
  shared_throw_entries                                                                    ; 4A
  shared_rise_steps                                                                       ; 50
  dw arc_thrower_start, arc_thrower_start                                                         ; 58
  dw arc_thrower_throw, arc_thrower_walk_away, arc_thrower_rearm                                      ; 5A

; State 0 and the codes without a role: facing the player by the screen X
; plus $2A, the drop to the floor from the fall's first step, the box's
; sides and the contact kind of the patrol.
arc_thrower_start:
  ld a, THROWER_FALLING
  ldh (h_obj_state), a
  ld a, (w_player_screen_x)
  add a, THROWER_SCREEN_SHIFT
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, THROWER_SCREEN_SHIFT
  cp b
  ld hl, h_obj_counter_flags
  jr c, .right
  res 7, (hl)
  xor a
  jr .frame
.right:
  set 7, (hl)
  ld a, 2
.frame:
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  set_box_sides -7 & $FF, 6
  set_contact_kind THROWER_KIND
  ret

; State $11: no floor under it, the fall from the signed fall's first step.
  org $528B
arc_thrower_start_fall:
  ld a, THROWER_LEDGE_FALLING
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 2
  xor a
  ldh (h_obj_motion_index), a
  ld a, THROWER_FALL_FRAMES
  ldh (h_obj_timer), a
  ret

; State $41: falling; landing on plain floor it pauses ($13) and turns back.
arc_thrower_falling:
  ld a, THROWER_FALL_FRAMES
  call toggle_frame
  jp fall_on_signed_arc

; State $01: the patrol, its toggle from the start, at once.
arc_thrower_start_patrol:
  ld a, THROWER_PATROLLING
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 2
  ld a, THROWER_PATROL_FRAMES
  ld (h_obj_timer), a           ; long form

; State $31: the patrol. The player within the window turns it to him for
; the throw; else it walks a pixel on odd frame ticks along its floor and
; pauses at a wall or the floor's end ahead.
arc_thrower_patrol:
  end_on_strong_effect THROWER_STUNNED_HOLDING, .set_state
  ldh a, (h_obj_screen_y)
  ld hl, w_player_screen_y
  sub (hl)
  cp THROWER_NEAR_ABOVE
  jr c, .near
  cp THROWER_NEAR_BELOW
  jr c, .walk
.near:
  inc l
  ldh a, (h_obj_screen_x)
  sub (hl)
  ld hl, h_obj_counter_flags
  cp THROWER_REACH_RIGHT
  jr nc, .left_of_player
  cp THROWER_REACH_LEFT
  jr nc, .walk
  res 7, (hl)
  xor a
.throw:
  ldh (h_obj_frame), a
  ld a, THROWER_THROWING
  ldh (h_obj_state), a
  ret
.left_of_player:
  set 7, (hl)
  ld a, 2
  jr .throw
.no_ground:
  ld hl, h_obj_props
  res THROWER_ON_GROUND_BIT, (hl)
  ld a, THROWER_GROUND_GONE
  jr .set_state
  org $530B
.walk:
  ld a, THROWER_PATROL_FRAMES
  call toggle_frame
  arc_thrower_ground_or_fall .no_ground, jp, .right
  arc_thrower_probe_left .at_an_end
  ldh a, (h_frame_tick)
  rra
  ret nc
  step_left_through_hl
.at_an_end:
  ld a, THROWER_AT_AN_END
  ldh (h_obj_state), a
  ret
  org $537E
.right:
  arc_thrower_probe_right .at_an_end
  ldh a, (h_frame_tick)
  rra
  ret nc
  step_right_and_return

; State $13: the pause at a wall or floor end, 48 updates; its end turns it
; round for the patrol.
  org $563D
arc_thrower_start_pause:
  ld a, THROWER_PAUSING
  ld (h_obj_state), a           ; long form
  object_frame_by_facing 0, 2
  ld a, THROWER_PAUSE_TIME
  ld (h_obj_countdown), a       ; long form
  ld a, THROWER_FALL_FRAMES
  ld (h_obj_timer), a           ; long form

  org $5658
arc_thrower_pausing:
  end_on_strong_effect THROWER_STUNNED_HOLDING, .set_state
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  turn_round
  ld a, 1
  jr .set_state
