; The alarm object's answers to the events of its state table: frame 3 when
; bumped, 4 for the other events, the turned-over states flipping it every
; 16 frames (0x1E in the hop, 2 in the fall) with alarm_frame_flip.

; Bumped (A = the state).
  org $569B
  state_pair_entries alarm_bumped_from_left, $32, $56A1, alarm_bumped_from_right, $33, alarm_bumped
  ldh (h_obj_state), a
  ld a, 3
  ldh (h_obj_frame), a
  ld a, 2
  ldh (h_obj_speed), a
  ld a, $20
  ldh (h_obj_countdown), a
  ret

; Slides after a soft landing or a wall, until the speed is spent.
alarm_slide_set_up macro state
  set_state state
  ld a, ALARM_EVENT_FRAME
  ld (h_obj_frame), a           ; long form
  set_contact_kind 0
  endm

alarm_slide_left_set_up:
  alarm_slide_set_up $46
alarm_sliding_left:
  slide_on_or_state slide_left_step, $0F

  org $56D0
alarm_slide_right_set_up:
  alarm_slide_set_up $47
alarm_sliding_right:
  slide_on_or_state slide_right_step, $0F

; Flung into a flight with gravity (A = the state).
  org $56EE
  state_pair_entries alarm_flight_left_set_up, $44, $56F6, alarm_flight_right_set_up, $45, alarm_flight
  ldh (h_obj_state), a
  ld a, ALARM_EVENT_FRAME
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_motion_index), a
  set_contact_kind 0
  ret

  org $570C
alarm_stun_set_up:
  set_state $3F
  ld a, $64
  ldh (h_obj_countdown), a
  set_contact_kind 0
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
alarm_stunned:
  ld b, $10
  call alarm_frame_flip
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

alarm_recovery_set_up:
  recovery_set_up
alarm_recovery_hop:
  ld b, $1E
  call alarm_frame_flip
  recovery_hop_count

; The pause: 20 updates standing with the floor tested; the shaking ground
; sets it up again on every update.
  org $5750
alarm_pause_set_up:
  set_state $43
  ld a, ALARM_FRAME
  ld (h_obj_frame), a           ; long form
  ld a, $14
  ld (h_obj_countdown), a       ; long form
  ld a, 1
  ldh (h_obj_timer), a
  set_contact_kind $10
alarm_pausing:
  end_update_while_shaking $13
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  set_state $01
  ret

; Landed on (A = the state): a medium hop at 2 pixels a frame, out of the
; contact pass for 15 updates.
  state_pair_entries alarm_hop_right_set_up, $38, $578C, alarm_hop_left_set_up, $39, alarm_hop_away
  ldh (h_obj_state), a
  ld a, $8F
  ldh (h_obj_prestep), a
  ld a, ALARM_EVENT_FRAME
  ldh (h_obj_frame), a
  medium_hop_motion
  ld a, 1
  ldh (h_obj_timer), a
  ret

; Flung off (A = the state) at speed 3, out of the contact pass, gone for good
; outside the area; the child is left where the object was.
  state_pair_entries alarm_fling_right, $34, $57B0, alarm_fling_left, $35, alarm_fling
  ldh (h_obj_state), a
  ldh a, (h_obj_counter_flags)
  and $F0
  ldh (h_obj_counter_flags), a
  ld a, ALARM_EVENT_FRAME
  ldh (h_obj_frame), a
  dec a
  ldh (h_obj_speed), a          ; speed 3
  xor a
  ldh (h_obj_motion_index), a
  ld a, $81
  ldh (h_obj_prestep), a
  ld bc, alarm_child_template
  jp spawn_child_object

; Grabbed: the lift along the long script of the player's side, at once.
  org $57CE
alarm_lift_right:
  lift_set_up $36, $4210
alarm_lifted_right:
  ld b, $10
  call alarm_frame_flip
  jp keep_at_player_right
alarm_lift_left:
  lift_set_up $37, $4230
alarm_lifted_left:
  ld b, $10
  call alarm_frame_flip
  jp keep_at_player_left

; Held: in 0x49 while the player faces right, 0x48 while he faces left, a
; turn of the player moving it between them in the same update.
alarm_held_set_up macro state
  set_state state
  ld a, ALARM_EVENT_FRAME
  ldh (h_obj_frame), a
  ld a, 1
  ldh (h_obj_timer), a
  ld hl, h_obj_flags
  set OBJ_PROJECTILE, (hl)
  endm

alarm_held_step macro other, turns, hold
  ld a, (w_player_facing)
  and a
  jr turns, other
  ld b, $10
  call alarm_frame_flip
  jp hold
  endm

alarm_held_right_set_up:
  alarm_held_set_up $49
alarm_held_right:
  alarm_held_step alarm_held_left_set_up, z, hold_above_player_right
alarm_held_left_set_up:
  alarm_held_set_up $48
alarm_held_left:
  alarm_held_step alarm_held_right_set_up, nz, hold_above_player_left

alarm_drop_set_up:
  drop_set_up
alarm_dropped:
  ld b, $10
  call alarm_frame_flip
  jp fall_to_state_0f

; Struck by a thrown object: never struck again and no longer striking, then
; the hop away from it.
alarm_struck macro hop
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
  set OBJ_NO_TARGET, (hl)
  jp hop
  endm

alarm_struck_right:
  alarm_struck alarm_hop_right_set_up
alarm_struck_left:
  alarm_struck alarm_hop_left_set_up

; The frame's bit 0 flipped every B frames.
alarm_frame_flip:
  frame_flip_routine b
