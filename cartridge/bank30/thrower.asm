; Object type 0x02, the thrower: a heavy walker that stops when the player
; comes near (in the window, 24 pixels above or below and 64 to either side),
; faces the player, winds up for 96 updates and throws a spinning projectile
; (thrower_projectile.asm), which it catches on its way back or waits 250
; updates for. Its events are in thrower_events.asm; the type 0x0F kind
; (counted_thrower.asm) runs the same routines through a table of its own.

THROWER_RIGHT_FRAME equ 3               ; frames 0-2 face left, 3-5 right
THROWER_BOX_TOP     equ -18 & $FF
THROWER_BOX_LEFT    equ -7 & $FF
THROWER_BOX_RIGHT   equ 5
THROWER_WIND_UP_SFX         equ $42
THROWER_THROW_SFX           equ $43

; The box of the walk and the wind-up.
thrower_box macro
  set_box_sides THROWER_BOX_LEFT, THROWER_BOX_RIGHT
  ld a, THROWER_BOX_TOP
  ldh (h_obj_box), a
  endm

; The state table of the throwers, with the entries in which the type 0x0F
; kind differs: knocked away (0x04, 0x05, 0x28, 0x29), defeated (0x0A) and
; flung off (0x34, 0x35).
thrower_state_table macro e04, e05, e0a, e28, e29, e34, e35
  dw thrower_start, thrower_walk_set_up, thrower_bumped_from_left, thrower_bumped_from_right ; 00
  dw e04, e05, thrower_lift_right, thrower_lift_left                                         ; 04
  dw thrower_hop_right_set_up, thrower_hop_left_set_up, e0a                                  ; 08
  dw thrower_pushed_right, thrower_pushed_left, thrower_start, thrower_start                 ; 0B
  dw thrower_stun_set_up, thrower_recovery_set_up, thrower_fall_set_up, thrower_drop_set_up  ; 0F
  dw thrower_stop, thrower_flight_left_set_up, thrower_flight_right_set_up                   ; 13
  dw thrower_slide_left_set_up, thrower_slide_right_set_up                                   ; 16
  dw thrower_held_left_set_up, thrower_held_right_set_up                                     ; 18
  shared_hop_entries                                                                         ; 1A
  dw thrower_start, thrower_start, thrower_start                                             ; 1D
  shared_bounce_entries                                                                      ; 20
  shared_flight_entries                                                                      ; 26
  dw e28, e29, thrower_wind_up_set_up, thrower_throw, thrower_wait_set_up                    ; 28
  dw thrower_start, thrower_start, thrower_start                                             ; 2D
  dw fall_straight, thrower_walk                                                             ; 30
  shared_bumped_entries                                                                      ; 32
  dw e34, e35, thrower_lifted_right, thrower_lifted_left                                     ; 34
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_step                  ; 38
  dw thrower_pushed_sliding_right, thrower_pushed_sliding_left, thrower_start, thrower_start ; 3B
  dw thrower_stunned, thrower_recovery_hop, thrower_falling, thrower_dropped, thrower_stand  ; 3F
  shared_flight_steps                                                                        ; 44
  dw thrower_sliding_left, thrower_sliding_right, thrower_held_left, thrower_held_right      ; 46
  shared_throw_entries                                                                       ; 4A
  shared_rise_steps                                                                          ; 50
  dw thrower_start, thrower_start, thrower_winding_up, thrower_after_throw, thrower_waiting  ; 58
  endm

  org $46C9
thrower_init:
  init_hidden thrower

thrower:
  ldh a, (h_obj_state)
  rst $28
thrower_states:
  thrower_state_table thrower_fling_right_fast, thrower_fling_left_fast, defeat_with_piece, thrower_fling_left, thrower_fling_right, spawn_then_drift_right, spawn_then_drift_left

thrower_start:
  start_facing_player THROWER_RIGHT_FRAME

; No floor under it: falls from the first step of its table at once.
thrower_fall_set_up:
  set_state $41
  frame_for_facing 0, THROWER_RIGHT_FRAME
  xor a
  ldh (h_obj_motion_index), a
  ld a, 4
  ldh (h_obj_work), a
  ld a, 2
  ldh (h_obj_timer), a
  jr thrower_falling
  org $47E4
thrower_falling:
  ld a, 2
  call step_object_animation
  jp fall_on_signed_arc

; Landed, or back from a throw: the walk's box, walking from this update.
thrower_walk_set_up:
  set_state $31
  frame_for_facing 0, THROWER_RIGHT_FRAME
  thrower_box
  set_contact_kind $10
  ld hl, h_obj_timer
  ld (hl), $0C
  inc l
  ld (hl), 4
  inc l
  ld (hl), $28                  ; h_obj_countdown: the wait before a throw
  jr thrower_walk

; The walk: in the window, with the player in reach, the thrower stands
; until h_obj_countdown runs out (40 updates from the walk's set-up, 20 after
; walking) and then winds up facing the player; else it walks on, as the
; walker does, a pixel every other frame.
  org $4822
thrower_walk:
  end_update_while_shaking $1A
  ldh a, (h_obj_flags)
  bit OBJ_IN_WINDOW, a
  jr z, .walk
  screen_difference w_player_screen_y, h_obj_screen_y
  cp $19
  jr c, .in_height
  cp $E8
  jr c, .walk
.in_height:
  screen_difference w_player_screen_x, h_obj_screen_x
  ld c, a
  cp $40
  jr c, .in_reach
  cp $C0
  jr c, .walk
.in_reach:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  set_state $2A
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ld a, c
  cp $C0
  ret c
  set OBJ_FACING_BIT, (hl)
  ret
  org $4873
.walk:
  ld a, $14
  ldh (h_obj_countdown), a
  ld a, $0C
  call step_object_animation
  follow_floor 7, nc, 6, nc

; The wind-up: 96 updates of the frames of the wind-up tables, sound effect
; 0x42 at the end of each 36-frame cycle, then the throw.
  org $4927
thrower_wind_up_set_up:
  set_state $5A
  thrower_box
  set_contact_kind $10
  ld hl, h_obj_timer
  ld (hl), 1
  inc l
  ld (hl), 8                    ; h_obj_work: the wind-up tables' step
  inc l
  ld (hl), $60                  ; h_obj_countdown: updates to the throw
  jr thrower_winding_up

  org $4955
thrower_winding_up:
  end_update_while_shaking $1A
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .count
  inc l
  dec (hl)
  ld c, (hl)
  dec (hl)
  jr nz, .frame
  ld (hl), 8
  ld a, THROWER_WIND_UP_SFX
  ldh (h_sfx_request + 1), a
.frame:
  ld b, 0
  ld hl, thrower_wind_up_left
  ldh a, (h_obj_counter_flags)
  rlca
  jr nc, @ + 5
  ld hl, thrower_wind_up_right
  load_animation_pair
.count:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  set_state $2B
  ret

; The wind-up's (frame, frames) pairs, the last step first: read at the step
; values 7, 5, 3, 1 in turn, the frame before the frames.
  org $49BC
thrower_wind_up_left:
  db $07, 12, $00, 6, $06, 12, $00, 6
thrower_wind_up_right:
  db $09, 12, $03, 6, $08, 12, $03, 6

; The throw: the projectile from the child template of the facing, in the
; first free slot (none without one), then 8 updates still.
thrower_throw:
  set_state $5B
  ldh a, (h_obj_counter_flags)
  rlca
  ld a, $16
  ld bc, projectile_left_template
  jr nc, .spawn
  ld a, $17
  ld bc, projectile_right_template
.spawn:
  ldh (h_obj_frame), a
  call spawn_child_object_at_offset
  ld a, 8
  ldh (h_obj_countdown), a
  set_contact_kind $10
  ld a, THROWER_THROW_SFX
  ldh (h_sfx_request + 1), a
  jr thrower_after_throw

  org $49F8
thrower_after_throw:
  end_update_while_shaking $1A
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  set_state $2C
  ret

; The wait for the projectile: caught when it comes back within the catch
; box (the catch sets h_obj_countdown to 1), else 250 updates; then the walk.
thrower_wait_set_up:
  set_state $5C
  ld a, $FA
  ldh (h_obj_countdown), a
thrower_waiting:
  end_update_while_shaking $1A
  call collect_child_object
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  set_state $01
  ret
