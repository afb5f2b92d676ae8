; The stunned group walker's moves: knocked away from the player, its heavy
; landings' bounces, the straight fall, the falls and slides that the shared
; behaviours end in, and the flight for good when another object strikes it.

; State STATE with HL = h_obj_state, and h_obj_motion_index (the motion's
; index, HL left there) cleared.
stunned_state_and_first_step macro state
  ld hl, h_obj_state
  ld (hl), state
  xor a
  dec l
  dec l
  ld (hl), a
  endm

; Heavy landings (codes 0x22-0x25): the ground's shake, then the medium hop
; of 2 rising updates on the speed the landing left, in the same update.
stunned_heavy_landing macro state, hop
  call heavy_walker_landing_shake
  stunned_state_and_first_step state
  ld l, low(h_obj_countdown)
  ld (hl), 2
  jp hop
  endm

  org $508E
group_walker_stunned_landing_left:
  stunned_heavy_landing $52, knock_back_left_medium_step

  org $50A1
group_walker_stunned_landing_right:
  stunned_heavy_landing $53, knock_back_right_medium_step

; The phase's first code (0x0A), and the player's contacts that knock: the
; frame of the facing (0x0A left, 0x0B right), knocked away from the player
; (level with him: to the right).
  org $50B4
group_walker_stunned_knocked:
  ldh a, (h_obj_counter_flags)
  rlca                          ; carry: facing right
  ld a, $0A
  adc a, 0
  ldh (h_obj_frame), a
  compare_with_player_x
  jp c, group_walker_stunned_knocked_left
  jp group_walker_stunned_knocked_right

; Code 0x12, the ground lost: out of the contact pass for 31 updates, the
; straight fall from the first step of its table.
  org $50D2
group_walker_stunned_drop_set_up:
  ld hl, h_obj_prestep
  ld (hl), $9F
  dec l
  ld (hl), $42                  ; h_obj_state
  xor a
  ld (h_obj_motion_index), a    ; long form

; Code 0x42: down by the fall table, 1 to 8 pixels an update, without moving
; sideways; landed, the rest (0x0F) and the ground's shake.
group_walker_stunned_dropping:
  heavy_walker_fall_step heavy_walker_fall_steps
  dec l                         ; h_obj_y
  ld a, (hl+)
  ldh (h_query_y + 1), a
  ld a, (hl+)
  ldh (h_query_y), a
  ld a, (hl+)
  ldh (h_query_x + 1), a
  ld a, (hl)
  ld (h_query_x), a             ; long form
  call query_block_mode_02
  and a
  ret z
  ld hl, h_query_y
  ld a, (hl+)
  ld (h_obj_y + 1), a           ; long form
  ld a, (hl)
  ld (h_obj_y), a               ; long form
  set_state $0F
  jp heavy_walker_landing_shake

; Slides (codes 0x16, 0x17) until the speed is spent, then the rest. The
; set-up runs through a byte of filler into its step.
stunned_slide_set_up macro state
  ld hl, h_obj_state
  ld (hl), state
  nop
  endm

stunned_sliding macro slide
  ld hl, h_obj_speed
  ld a, (hl)
  and a
  jp nz, slide
  ld l, low(h_obj_state)
  ld (hl), $0F
  ret
  endm

  org $511D
group_walker_stunned_slide_left_set_up:
  stunned_slide_set_up $46
group_walker_stunned_sliding_left:
  stunned_sliding slide_left_step

  org $5130
group_walker_stunned_slide_right_set_up:
  stunned_slide_set_up $47
group_walker_stunned_sliding_right:
  stunned_sliding slide_right_step

; Falls on while moving (codes 0x14, 0x15), from the first step of their
; table; the shared fall steps follow from the next update.
  org $5143
group_walker_stunned_fall_left_set_up:
  stunned_state_and_first_step $44
  ret

  org $514D
group_walker_stunned_fall_right_set_up:
  stunned_state_and_first_step $45
  ret

; Knocked up and away (codes 0x04, 0x05, 0x08, 0x09): the medium hop at 2
; pixels an update for 4 rising updates, out of the contact pass for 15.
  org $51AB
group_walker_stunned_knocked_right:
  ld hl, h_obj_prestep
  ld (hl), $8F
  ld a, $38
  jp group_walker_stunned_knocked_away

  org $51B5
group_walker_stunned_knocked_left:
  ld hl, h_obj_prestep
  ld (hl), $8F
  ld a, $39
group_walker_stunned_knocked_away:
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ld a, 2
  ldh (h_obj_speed), a
  add a, a                      ; 4 rising updates
  ldh (h_obj_countdown), a
  ret

; Struck by another object (codes 0x29, 0x28): its last hit lost, out of the
; contacts for good, along the heavy arc at 2 pixels an update through the
; blocks until the object system frees it.
  org $51C9
group_walker_stunned_struck_right:
  ld hl, h_obj_state
  ld (hl), $59
  jp group_walker_stunned_struck

  org $51D1
group_walker_stunned_struck_left:
  ld hl, h_obj_state
  ld (hl), $58
group_walker_stunned_struck:
  dec l                         ; h_obj_counter_flags
  ld a, (hl)
  and $F0
  ld (hl-), a
  ld (hl), 0                    ; h_obj_motion_index
  dec l
  ld (hl), 2                    ; h_obj_speed: the speed
  ld l, low(h_obj_flags)
  res OBJ_PROJECTILE, (hl)
  ld a, $81
  ldh (h_obj_prestep), a
  ret
