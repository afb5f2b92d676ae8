; The walker's moves of its own: the fall towards the player, the walk with
; its looks for walls and ledges, the fall off a ledge, the dropped fall, the
; turn and the recovery after a knock-back.

; State 0x00 and every code without a role: facing the player (frame 0 left,
; 3 right), upright, the fall from the first step of its table.
  org $4436
heavy_walker_fall_start:
  set_state $30
  compare_with_player_x
  sbc a                         ; left of the player: face right
  ld hl, h_obj_counter_flags
  xor (hl)
  and 1 << OBJ_FACING_BIT
  xor (hl)
  ld (hl), a
  frame_for_facing_in_a 0, 3
  xor a
  ldh (h_obj_attr), a
  ldh (h_obj_motion_index), a
  set_contact_kind HEAVY_WALKER_STANDS
  ret

; The fall: 1 to 7, then 8 pixels an update; landed, the walk's set-up, and
; the shake unless this is the first landing.
  org $4464
heavy_walker_falling:
  heavy_walker_fall_step heavy_walker_fall_steps
  heavy_walker_landed_or_return
  set_state $01
  ld hl, h_heavy_walker_first_landing
  ld a, (hl)
  and a
  jp z, heavy_walker_landing_shake
  xor a
  ld (hl), a
  ret

; Off a ledge: from the next update 20 updates hanging, then falling ever
; faster; landed, the turn with the shake.
  org $44AA
heavy_walker_ledge_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
  ret

  org $44B4
heavy_walker_ledge_falling:
  ld a, 2
  call delta_animation_step
  motion_step ledge_fall_steps
  ld b, a
  ld hl, h_obj_y
  add_signed_to_word b, .moved
.moved:
  heavy_walker_landed_or_return
  set_state $13
  jp heavy_walker_landing_shake

; Let go or dropped: out of the contact pass for 31 updates, the fall from
; the first step of its table in the same update; landed, the stun with the
; shake.
  org $4503
heavy_walker_drop_set_up:
  drop_set_up

heavy_walker_dropped:
  heavy_walker_tumbling
  heavy_walker_fall_step heavy_walker_fall_steps
  heavy_walker_landed_or_return
  set_state $0F
  jp heavy_walker_landing_shake

; Landed: the walk (0x31) with the box by the facing, standing for 10
; updates, the steps 12 updates each.
  org $455B
heavy_walker_walk_set_up:
  set_state $31
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  set_box_sides -18 & $FF, $0D
  xor a
  jr .frame
.right:
  set_box_sides -14 & $FF, $11
  ld a, 3
.frame:
  ldh (h_obj_frame), a
  set_contact_kind HEAVY_WALKER_STANDS
  ld hl, h_obj_timer
  ld (hl), $0C
  inc l
  ld (hl), 4                    ; h_obj_work: the phase
  inc l
  ld (hl), $0A                  ; h_obj_countdown: updates to stand
  ret

; The walk: the steps' frames from the first update, a sound with base + 1
; and base + 2; standing while h_obj_countdown counts down, the front
; dangerous after it; then half a pixel an update along the floor, turning
; (0x13) where the column ahead has no floor or a wall stands 18 pixels
; ahead on the left, 17 on the right; no floor under it: off the ledge.
  org $458F
heavy_walker_walking:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .stood
  ld (hl), $0C
  inc l
  dec (hl)
  ld c, (hl)
  jr nz, @ + 4
  ld (hl), 4
  bit 0, c
  jr z, .frame
  ld a, $8E
  ldh (h_sfx_request + 1), a
.frame:
  add_phase_step_to_frame
.stood:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .walk
  dec (hl)
  ret nz
  set_contact_kind HEAVY_WALKER_WALKS
  ret
.walk:
  floor_or_ledge_fall
  y_from_query
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  walk_ahead query_block_left, sub, sbc, $12, nc, step_left_and_return
.right:
  walk_ahead query_block_right, add, adc, $11, c, step_right_and_return
.turn:
  set_state $13
  ret

; The turn: 48 updates on frame 0 or 3 of the old facing, the floor tested
; meanwhile (none: off the ledge); then the walk the other way.
  org $479B
heavy_walker_turn_set_up:
  pause_set_up 3
  xor a
  ldh (h_obj_attr), a
  ret

  org $47BC
heavy_walker_turning:
  pause_countdown

; At rest after a slide or a drop: stunned for 100 updates, the floor tested
; meanwhile (none: dropped); then a hop of six rising updates and the fall
; towards the player.
  org $475F
heavy_walker_stun_set_up:
  stun_set_up

heavy_walker_stunned:
  heavy_walker_tumbling
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

  org $477D
heavy_walker_recovery_set_up:
  recovery_set_up

heavy_walker_recovery_hop:
  heavy_walker_tumbling
  recovery_hop_count
