; The patrolling walker's states that the contact pass and the shared
; behaviours of bank 08 lead it into: bumped, knocked away, lifted and held
; by the player, pushed, stunned and up again, falling, sliding, and the
; pause that turns it round.

; Bumped: sliding away from the player at 2 pixels an update, then 0x20
; updates before the pause.
  org $61E0
  walker_hit_pair patrolling_walker_bumped_right, $32, $61E8, patrolling_walker_bumped_left, $33, patrolling_walker_bumped
  set_contact_kind $10
  ld a, 2
  ldh (h_obj_speed), a
  ld a, $20
  ldh (h_obj_countdown), a
  ret

; Slid off by a landing: the frame toggle and the shared slide while there is
; speed, then the stun.
  org $620C
patrolling_walker_slide_left_set_up:
  set_state $46
  walker_tumble_set_up
  jr patrolling_walker_sliding_left

  org $622A
patrolling_walker_sliding_left:
  call patrolling_walker_toggle
  slide_on_or_state slide_left_step, $0F

  org $6239
patrolling_walker_slide_right_set_up:
  set_state $47
  walker_tumble_set_up
  jr patrolling_walker_sliding_right

  org $6257
patrolling_walker_sliding_right:
  call patrolling_walker_toggle
  slide_on_or_state slide_right_step, $0F

; Fallen off to the left (0x14) or the right (0x15): the shared fall steps
; from the first step of their table.
  org $6266
  state_pair_entries patrolling_walker_fall_left_set_up, $44, $626E, patrolling_walker_fall_right_set_up, $45, patrolling_walker_fall
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  walker_tumble_set_up
  ret

; At rest: stunned for 0x64 updates, no longer striking, the floor tested
; meanwhile; then up again.
  org $628F
patrolling_walker_stun_set_up:
  stun_set_up

  org $629C
patrolling_walker_stunned:
  call patrolling_walker_toggle
  ld l, low(h_obj_countdown)
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

; Up again: 7 updates rising, then the start over.
  org $62AA
patrolling_walker_recovery_set_up:
  recovery_set_up

  org $62B7
patrolling_walker_recovery_hop:
  call patrolling_walker_toggle
  recovery_hop_count

; The pause at a wall, a ledge or after a fall: 0x30 updates with the base
; frame, the floor tested meanwhile, then the walk the other way.
  org $62C5
patrolling_walker_pause_set_up:
  set_state $43
  frame_plus_facing 0
  ld a, $30
  ldh (h_obj_countdown), a
  set_contact_kind PATROLLING_WALKER_KIND
  jr patrolling_walker_pausing

  org $62E4
patrolling_walker_pausing:
  pause_countdown

; Knocked away to the right (0x04, 0x08) or the left (0x05, 0x09): the
; shared rise of the medium row at 3 pixels an update, out of the contact
; pass for 15 updates.
  org $6302
  walker_hit_pair patrolling_walker_knocked_right, $38, $630C, patrolling_walker_knocked_left, $39, patrolling_walker_knocked
  ld a, $8F
  ldh (h_obj_prestep), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, 3
  ldh (h_obj_speed), a
  ld a, 4
  ldh (h_obj_countdown), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; Lifted by the player on his right (0x06) or left (0x07): the lift scripts
; of bank 08, read from their first step.
  org $632F
patrolling_walker_lift_right:
  lift_set_up $36, $4210

  org $633F
patrolling_walker_lifted_right:
  walker_lifted keep_at_player_right

  org $6345
patrolling_walker_lift_left:
  lift_set_up $37, $4230

  org $6355
patrolling_walker_lifted_left:
  walker_lifted keep_at_player_left

; Held above his head: on his right while he faces right, on his left while
; he faces left; a turn of his turns the walker round and changes sides in
; the same update.
  org $635B
patrolling_walker_held_right_set_up:
  set_state $49
  held_walker_set_up
  jr patrolling_walker_held_right

  org $6375
patrolling_walker_held_right:
  held_step nz, jr, patrolling_walker_held_left_set_up, call patrolling_walker_toggle, hold_above_player_right

  org $638A
patrolling_walker_held_left_set_up:
  set_state $48
  held_walker_set_up
  jr patrolling_walker_held_left

  org $63A4
patrolling_walker_held_left:
  held_step z, jp, patrolling_walker_held_right_set_up, call patrolling_walker_toggle, hold_above_player_left

; Let go or dropped: out of the contact pass for 31 updates, the fall in
; place from the first step of its table, then the stun.
  org $63BA
patrolling_walker_drop_set_up:
  drop_set_up

  org $63CE
patrolling_walker_dropped:
  call patrolling_walker_toggle
  jp fall_to_state_0f

; Struck by a thrown object: no longer striking but out of the strikes, then
; knocked away as by a contact.
  org $63D4
patrolling_walker_struck_right:
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
  set OBJ_NO_TARGET, (hl)
  jp patrolling_walker_knocked_right

patrolling_walker_struck_left:
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
  set OBJ_NO_TARGET, (hl)
  jp patrolling_walker_knocked_left

; Pushed: the shared slide at 3 pixels an update facing away with frame 7
; or 0x0F; its end starts the rush when the walker was walking (kind 0x19),
; else the pause.
  org $63E8
patrolling_walker_pushed_right:
  walker_push_set_up $3B, 7

patrolling_walker_pushed_sliding_right:
  ldh a, (h_obj_speed)
  and a
  jp nz, slide_right_step
  jr patrolling_walker_slide_over

  org $63FE
patrolling_walker_pushed_left:
  walker_push_set_up $3C, $0F

patrolling_walker_pushed_sliding_left:
  ldh a, (h_obj_speed)
  and a
  jp nz, slide_left_step

  org $6414
patrolling_walker_slide_over:
  ldh a, (h_obj_props)
  and PATROLLING_WALKER_KIND
  cp PATROLLING_WALKER_KIND
  ld a, $13
  jp z, patrolling_walker_rush
  ldh (h_obj_state), a
  ret

; The frame toggle of the carried, held, stunned and sliding states: bit 0
; of the frame flipped every 9 updates. H = 0xFF after it, for callers that
; go on through L.
  org $6423
patrolling_walker_toggle:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld a, 9
  ld (hl), a
  flip_frame_bit
  ret
