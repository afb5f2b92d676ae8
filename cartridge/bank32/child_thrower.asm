; The child thrower, object type 0x2A: it drops to the ground facing the
; player and patrols it, standing 16 frames and stepping 24, and pauses 48
; frames to turn at walls and floor ends. The player in front of it, within
; 64 pixels and 24 above or below, makes it throw a child at him three times,
; each throw once no earlier child of it lives; then it turns away and
; patrols on. Its handler dispatches h_obj_state through the state table;
; the player's contacts reach it as states of the shared behaviours of bank
; 08 (child_thrower_reactions.asm).

THROWER2_KIND equ $10
THROWER2_NOTICED equ $2A
THROWER2_THROWING equ $5A
THROWER2_THROWS equ $2B         ; the throw counter: $2B, $2A and $29 throw
THROWER2_LAST_THROW equ $29
THROWER2_POSE_TIME equ $20
THROWER2_PAUSE_TIME equ $30
THROWER2_WALK_PAIRS equ 4
THROWER2_FALL_FRAMES equ 4
THROWER2_NEAR_ABOVE equ $18     ; the notice window: dy below $18 or from $E8
THROWER2_NEAR_BELOW equ $E8
THROWER2_REACH_LEFT equ $40     ; dx below $40 facing left, from $C0 right
THROWER2_REACH_RIGHT equ $C0
THROWER2_BOX_LEFT equ -7 & $FF
THROWER2_BOX_RIGHT equ 6
THROWER2_SFX_THROW equ $6B

; Standing with the frame of the facing (0 or 2): STATE with TIMER frames to
; the animation's next step.
thrower2_stand macro state, timer
  set_state state
  frame_for_facing 0, 2
  ld a, timer
  ldh (h_obj_timer), a
  endm

  org $6732
child_thrower_start:
  ld a, $81
  ldh (h_obj_prestep), a
  set_next_handler child_thrower
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  set_box_sides THROWER2_BOX_LEFT, THROWER2_BOX_RIGHT
  ret

  org $674C
child_thrower:
  ldh a, (h_obj_state)
  rst $28
  dw thrower2_reset, thrower2_start_walk                                 ; 00-01
  dw thrower2_bumped_right, thrower2_bumped_left                         ; 02-03
  dw thrower2_knocked_away_right, thrower2_knocked_away_left             ; 04-05
  dw thrower2_picked_up_right, thrower2_picked_up_left                   ; 06-07
  dw thrower2_flung_right, thrower2_flung_left                           ; 08-09
  dw defeat_with_piece                                                   ; 0A
  dw thrower2_reset, thrower2_reset, thrower2_reset, thrower2_reset      ; 0B-0E
  dw thrower2_start_stun, thrower2_start_hop                             ; 0F-10
  dw thrower2_start_fall, thrower2_start_dropped                         ; 11-12
  dw thrower2_start_pause                                                ; 13
  dw thrower2_fall_back_left, thrower2_fall_back_right                   ; 14-15
  dw thrower2_start_sliding_left, thrower2_start_sliding_right           ; 16-17
  dw thrower2_start_carried_left, thrower2_start_carried_right           ; 18-19
  dw set_up_rise, rise_count, set_up_random_bounce                       ; 1A-1C
  dw thrower2_reset, thrower2_reset, thrower2_reset                      ; 1D-1F
  shared_bounce_entries                                                  ; 20-25
  shared_flight_entries                                                  ; 26-27
  dw thrower2_knocked_slowly_left, thrower2_knocked_slowly_right         ; 28-29
  dw thrower2_notice                                                     ; 2A
  dw thrower2_reset, thrower2_reset, thrower2_reset, thrower2_reset      ; 2B-2E
  dw thrower2_reset                                                      ; 2F
  dw fall_straight, thrower2_walk                                        ; 30-31
  shared_bumped_entries                                                  ; 32-33
  dw spawn_then_drift_right, spawn_then_drift_left                       ; 34-35
  dw thrower2_held_right, thrower2_held_left                             ; 36-37
  dw knock_back_right_medium_step, knock_back_left_medium_step           ; 38-39
  dw defeat_step                                                         ; 3A
  dw thrower2_reset, thrower2_reset, thrower2_reset, thrower2_reset      ; 3B-3E
  dw thrower2_stunned, thrower2_hop                                      ; 3F-40
  dw thrower2_falling, thrower2_dropped, thrower2_pausing                ; 41-43
  shared_flight_steps                                                    ; 44-45
  dw thrower2_sliding_left, thrower2_sliding_right                       ; 46-47
  dw thrower2_carried_left, thrower2_carried_right                       ; 48-49
  shared_throw_entries                                                   ; 4A-4F
  shared_rise_steps                                                      ; 50-57
  dw thrower2_reset, thrower2_reset                                      ; 58-59
  dw thrower2_throw                                                      ; 5A
  dw thrower2_reset, thrower2_reset                                      ; 5B-5C

; State 0 and the codes without a role: facing the player, the drop to the
; ground, the patrol's kind, drawn again.
  org $6809
thrower2_reset:
  start_facing_player 2

; State 0x11: the ground lost, the shared fall (0x41) from its first step.
  org $6838
thrower2_start_fall:
  start_ledge_fall

; State 0x41: falling, the frame toggling every 4 frames; a plain landing
; pauses it (0x13) to turn back.
  org $6842
thrower2_falling:
  toggle_frame_and_fall THROWER2_FALL_FRAMES

; State 0x2A: noticed the player, the throw set up with its counter.
  org $684A
thrower2_notice:
  thrower2_stand THROWER2_THROWING, 0
  ld a, THROWER2_THROWS
  ldh (h_obj_countdown), a
  ret

; State 0x5A: the throw. The throwing pose counts down and ends in the
; standing frame; the counter waits at $2B, $2A and $29 until no child of
; the thrower lives, and throws; after the third it runs down to the end,
; which turns the thrower away from the player.
  org $6864
thrower2_throw:
  end_update_while_shaking $1C
  ld hl, h_obj_timer
  ld a, (hl)
  and a
  jr z, .counting
  dec (hl)
  jr nz, .counting
  frame_for_facing 0, 2
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .thrown
  jp check_ground_else_11
  org $6891
.counting:
  ldh a, (h_obj_countdown)
  cp THROWER2_LAST_THROW
  jr c, .count_down
  call count_children_of_object
  ld a, e
  and a
  jp nz, check_ground_else_11
  ldh a, (h_obj_counter_flags)
  rla
  jr c, .right
  ld bc, thrown_child_left_record
  ld a, 4
  jr .throw
.right:
  ld bc, thrown_child_right_record
  ld a, 5
.throw:
  ldh (h_obj_frame), a
  ld a, THROWER2_POSE_TIME
  ldh (h_obj_timer), a
  call spawn_child_object_at_offset
  ld a, THROWER2_SFX_THROW
  ldh (h_sfx_request + 1), a
.count_down:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
.thrown:
  turn_round
  set_state $01
  ret

; The patrol's floor gone under it (its jumps reach here from the walk): the
; fall (0x11).
thrower2_ground_gone:
  ld hl, h_obj_props
  res OBJ_ON_FLOOR, (hl)
  ld a, $11
thrower2_store_state:
  ldh (h_obj_state), a
  ret

; State 0x01: the patrol set up, its first pair at once.
  org $68DB
thrower2_start_walk:
  thrower2_stand $31, 1
  ld a, THROWER2_WALK_PAIRS
  ldh (h_obj_work), a
  ret

; State 0x31: the patrol. The player in front of it within the window makes
; it notice him; else it keeps to its floor and walks on the stepping frames,
; pausing (0x13) at a wall or the floor's end ahead.
  org $68F6
thrower2_walk:
  end_update_while_shaking $1A
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .ground
  screen_distance_from_player w_player_screen_y, h_obj_screen_y
  cp THROWER2_NEAR_ABOVE
  jr c, .near
  cp THROWER2_NEAR_BELOW
  jr c, .ground
.near:
  screen_distance_from_player w_player_screen_x, h_obj_screen_x
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jr z, .facing_left
  cp THROWER2_REACH_RIGHT
  jr nc, .noticed
  jr .ground
.facing_left:
  cp THROWER2_REACH_LEFT
  jr nc, .ground
.noticed:
  ld a, THROWER2_NOTICED
  jr thrower2_store_state
.ground:
  arc_thrower_ground_or_fall thrower2_ground_gone, jr, .right
  arc_thrower_probe_left .at_an_end
  ld de, thrower2_walk_pairs_left
  ld a, THROWER2_WALK_PAIRS
  call step_frame_pairs
  ldh a, (h_obj_frame)
  rra
  ret nc
  step_left_through_hl
.at_an_end:
  set_state $13
  ret
  org $69B0
.right:
  arc_thrower_probe_right .at_an_end
  ld de, thrower2_walk_pairs_right
  ld a, THROWER2_WALK_PAIRS
  call step_frame_pairs
  ldh a, (h_obj_frame)
  rra
  ret nc
  step_right_and_return

; The patrol's pairs (frame, frames), shown from the last: standing 16
; frames, stepping 24; facing left, then facing right.
  org $69F5
thrower2_walk_pairs_left:
  db 1, 24, 0, 16
thrower2_walk_pairs_right:
  db 3, 24, 2, 16

; State 0x13: the pause at a wall, a floor end or after a fall.
  org $6AF2
thrower2_start_pause:
  thrower2_stand $43, THROWER2_FALL_FRAMES
  ld a, THROWER2_PAUSE_TIME
  ldh (h_obj_countdown), a
  ret

; State 0x43: 48 frames on the ground, then the patrol the other way.
  org $6B0E
thrower2_pausing:
  end_update_while_shaking $1A
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  turn_round
  set_state $01
  ret
