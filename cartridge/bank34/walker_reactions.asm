; The walker's answers to the contact codes and to the shared behaviours'
; states: a hit or the defeat, the knock-backs, pushes and slides, the heavy
; landings, and being lifted, carried and held by the player.

; Heavy landings (codes 0x22-0x25): the shake, then the medium hop on the
; speed left, in the same update.
heavy_walker_heavy_landing macro state, hop
  call heavy_walker_landing_shake
  set_state state
  xor a
  ldh (h_obj_motion_index), a
  ld a, 2
  ldh (h_obj_countdown), a
  jp hop
  endm

  org $4391
heavy_walker_heavy_landing_left:
  heavy_walker_heavy_landing $52, knock_back_left_medium_step

  org $43A4
heavy_walker_heavy_landing_right:
  heavy_walker_heavy_landing $53, knock_back_right_medium_step

; A hit (code 0x0A): free while it strikes (sound 3); else one hit fewer with
; the blink and sound 0x19, the tenth the defeat; knocked away from the
; player (level with him: to the right).
  org $43B7
heavy_walker_hit:
  ld hl, h_obj_flags
  bit OBJ_PROJECTILE, (hl)
  ld a, 3
  jr nz, .sound
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $0F
  dec a
  jr z, .defeated
  dec (hl)
  ld l, low(h_obj_substate)
  ld (hl), $40                  ; the blink's updates
  ld a, $19
.sound:
  ldh (h_sfx_request + 1), a
  compare_with_player_x
  jp c, heavy_walker_knocked_left
  jp heavy_walker_knocked_right
.defeated:
  ld bc, hundred_pickup_template
  call spawn_child_object
  set_state $3A
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  ld hl, h_obj_timer
  ld (hl), 1
  inc l
  ld (hl), $0C                  ; h_obj_work: the defeat's pairs
  inc l
  ld (hl), $6C                  ; h_obj_countdown: its 108 updates
  ld l, low(h_obj_attr)
  ld (hl), 1
  inc l
  ld (hl), $23                  ; h_obj_frame_table: the defeat's frames
  inc l
  ld (hl), $40
  ld a, $19
  ldh (h_sfx_request + 1), a
  jp defeat_step

; The defeat's updates: its last 35 blinking, and in the last the level's
; end (1 from type 0x40, 2 from 0x41) before the shared step frees the slot.
  org $4411
heavy_walker_defeated:
  ldh a, (h_obj_countdown)
  cp $24
  jp nc, defeat_step
  ld hl, h_obj_flags
  ld a, (hl)
  xor 1 << OBJ_HIDDEN
  ld (hl), a
  ldh a, (h_obj_countdown)
  dec a
  jp nz, defeat_step
  end_level_by_type
  jp defeat_step

; Pushed (codes 0x02, 0x03): slides away from the player, then waits 0x20
; updates and turns.
  org $466F
heavy_walker_pushed_right:
  set_state $32
  jr heavy_walker_pushed

  org $4677
heavy_walker_pushed_left:
  set_state $33
heavy_walker_pushed:
  ld a, 5
  ldh (h_obj_attr), a
  set_box_sides -14 & $FF, $0D
  bumped_set_up 6, 7

; Slides after a landing or a bounce (codes 0x16, 0x17) until the speed is
; spent; then the stun.
heavy_walker_slide_after_set_up macro state
  set_state state
  heavy_walker_turned_over_look
  ld a, 5
  ldh (h_obj_attr), a
  set_contact_kind 0
  endm

heavy_walker_sliding_after macro slide
  heavy_walker_tumbling
  slide_on_or_state slide, $0F
  endm

  org $46A7
heavy_walker_slide_left_after_set_up:
  heavy_walker_slide_after_set_up $46
  jr heavy_walker_sliding_left_after
  org $46D6
heavy_walker_sliding_left_after:
  heavy_walker_sliding_after slide_left_step

  org $46E8
heavy_walker_slide_right_after_set_up:
  heavy_walker_slide_after_set_up $47
  jr heavy_walker_sliding_right_after
  org $4717
heavy_walker_sliding_right_after:
  heavy_walker_sliding_after slide_right_step

; Falling on while moving (codes 0x14, 0x15), at the speed it had.
  org $4729
heavy_walker_fall_left_set_up:
  set_state $44
  jr heavy_walker_fall_on_set_up

  org $4731
heavy_walker_fall_right_set_up:
  set_state $45
heavy_walker_fall_on_set_up:
  heavy_walker_turned_over_look
  xor a
  ldh (h_obj_motion_index), a
  set_contact_kind 0
  ret

; Knocked up and away (codes 0x04, 0x05, 0x08, 0x09): the medium hop at 2
; pixels an update, out of the contact pass for 15 updates.
  org $47DA
heavy_walker_knocked_right:
  ld a, $8F
  ldh (h_obj_prestep), a
  ld a, $38
  jr heavy_walker_knocked

  org $47E4
heavy_walker_knocked_left:
  ld a, $8F
  ldh (h_obj_prestep), a
  ld a, $39
heavy_walker_knocked:
  ldh (h_obj_state), a
  heavy_walker_turned_over_look
  ld a, 5
  ldh (h_obj_attr), a
  medium_hop_motion
  set_contact_kind 0
  ret

; Short slides (codes 0x0B, 0x0C) at 2 pixels an update, then the turn.
  org $4820
heavy_walker_slide_right_set_up:
  pushed_set_up $3B, 2
heavy_walker_sliding_right:
  slide_on_or_state slide_right_step, $13

  org $4839
heavy_walker_slide_left_set_up:
  pushed_set_up $3C, 5
heavy_walker_sliding_left:
  slide_on_or_state slide_left_step, $13

; Struck by another object (codes 0x29, 0x28): neither striking nor struck
; until the hop's rise ends, then knocked away.
  org $4852
heavy_walker_struck_right:
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
  set OBJ_NO_TARGET, (hl)
  jp heavy_walker_knocked_right

  org $485C
heavy_walker_struck_left:
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
  set OBJ_NO_TARGET, (hl)
  jp heavy_walker_knocked_left

; Lifted (codes 0x06, 0x07): carried along the lift scripts of bank 08.
  org $4866
heavy_walker_lift_right:
  lift_set_up $36, $4210
heavy_walker_lifted_right:
  heavy_walker_tumbling
  jp keep_at_player_right

  org $487E
heavy_walker_lift_left:
  lift_set_up $37, $4230
heavy_walker_lifted_left:
  heavy_walker_tumbling
  jp keep_at_player_left

; Held above the player's head (codes 0x18, 0x19): striking, turning with
; the player once per turn, in the same update.
heavy_walker_held_set_up macro state
  set_state state
  heavy_walker_turned_over_look
  ld hl, h_obj_flags
  set OBJ_PROJECTILE, (hl)
  endm

  org $4896
heavy_walker_held_right_set_up:
  heavy_walker_held_set_up $49
  jr heavy_walker_held_right
  org $48BD
heavy_walker_held_right:
  held_step nz, jr, heavy_walker_held_left_set_up, heavy_walker_tumbling, hold_above_player_right

  org $48D4
heavy_walker_held_left_set_up:
  heavy_walker_held_set_up $48
  jr heavy_walker_held_left
  org $48FB
heavy_walker_held_left:
  held_step z, jp, heavy_walker_held_right_set_up, heavy_walker_tumbling, hold_above_player_left
