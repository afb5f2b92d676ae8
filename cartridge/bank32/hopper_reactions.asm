; The hopper's reactions to the player and to the shared behaviours: bumped
; and sliding, knocked away, picked up and carried, bounced off, falling
; back, sliding helplessly into a stun with its recovery hop, dropped, and
; standing after a fall. Each entry sets its running state up and returns or
; goes on in it; most running states are shared behaviours of bank 08.

HOPPER_REACTION_FRAME equ 4     ; facing left; 5 facing right
HOPPER_HELD_BIT equ 2           ; h_obj_flags: held or carried by the player

; The reaction frame of the facing.
hopper_reaction_frame macro
  frame_for_facing HOPPER_REACTION_FRAME, HOPPER_REACTION_FRAME + 1
  endm

; States 0x02 and 0x03: bumped, the shared slide right (0x32) or left (0x33)
; at 2 pixels a frame and then its pause.
  org $6507
  state_pair_entries hopper_bumped_right, $32, $650F, hopper_bumped_left, $33, hopper_bumped
  ldh (h_obj_state), a
  bumped_set_up 3, 9

; States 0x16 and 0x17: sliding left (0x46) or right (0x47) at the speed the
; slide has, untouchable in kind; stunned once it stops.
hopper_start_sliding macro state, sliding
  set_state state
  hopper_reaction_frame
  clear_contact_kind
  jr sliding
  endm

  org $6533
hopper_start_sliding_left:
  hopper_start_sliding $46, hopper_sliding_left

  org $654D
hopper_sliding_left:
  slide_on_or_state slide_left_step, $0F

  org $655A
hopper_start_sliding_right:
  hopper_start_sliding $47, hopper_sliding_right

  org $6574
hopper_sliding_right:
  slide_on_or_state slide_right_step, $0F

; States 0x14 and 0x15: the shared fall back left (0x44) or right (0x45) from
; its table's first step, at the speed the writer of the code left.
  org $6581
  state_pair_entries hopper_fall_back_left, $44, $6589, hopper_fall_back_right, $45, hopper_fall_back
  ldh (h_obj_state), a
  hopper_reaction_frame
  xor a
  ldh (h_obj_motion_index), a
  clear_contact_kind
  ret

; State 0x0F: stunned for 100 frames, no longer held; dropped when the ground
; goes, the recovery hop at the end.
  org $65A6
hopper_start_stun:
  stun_set_up
hopper_stunned:
  end_update_while_shaking $1C
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

; State 0x10: the recovery hop, six frames up the shared rise; then state 0,
; which drops the hopper to the ground again.
  org $65CB
hopper_start_recovery:
  recovery_set_up
hopper_recovery:
  recovery_hop_step

; State 0x13: standing 48 frames after a fall, the kind back from the
; twelfth; then the wait.
  org $65E4
hopper_start_standing:
  hopper_stand_set_up $43, 2

  org $6600
hopper_standing:
  end_update_while_shaking $1A
  ldh a, (h_obj_countdown)
  cp $25
  jr nz, .count
  set_contact_kind HOPPER_KIND
.count:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_11
  set_state $01
  ret

; State 0x0D: bounced away from the player, to the left when he is on its
; right, else to the right.
  org $6627
hopper_bounce_away:
  compare_with_player_x
  jr c, hopper_bounce_left
; States 0x08 and 0x0B, 0x09 and 0x0C: the shared bounce up and to the right
; (0x38) or left (0x39) at 2 pixels a frame, out of the contact pass for 15
; updates, untouchable in kind.
  state_pair_entries hopper_bounce_right, $38, $663E, hopper_bounce_left, $39, hopper_bounce
  ldh (h_obj_state), a
  ld a, $8F
  ldh (h_obj_prestep), a
  hopper_reaction_frame
  medium_hop_motion
  clear_contact_kind
  ret

; States 0x29, 0x28, 0x04 and 0x05: knocked flying right (0x34) or left (0x35)
; at 2 or 3 pixels a frame with one puff child.
  org $6665
  fling_entries hopper_knocked_slowly_right, $666F, hopper_knocked_slowly_left, $6679, hopper_knocked_away_right, $6681, hopper_knocked_away_left, hopper_knocked_flying
  fling_set_up 3, 9

; States 0x06 and 0x07: picked up on the player's right (0x36) or left (0x37)
; along the step lists of bank 08, from their first step at once.
  org $66A4
hopper_picked_up_right:
  lift_set_up $36, $4200
hopper_held_right:
  jp keep_at_player_right

  org $66B7
hopper_picked_up_left:
  lift_set_up $37, $4220
hopper_held_left:
  jp keep_at_player_left

; States 0x19 and 0x18: carried above the player on his right (0x49) or left
; (0x48), held; the state follows his facing, turning the hopper's facing and
; frame in the same update, so that the shared hold of his side runs.
hopper_start_carried macro state, carried
  set_state state
  hopper_reaction_frame
  ld hl, h_obj_flags
  set HOPPER_HELD_BIT, (hl)
  jr carried
  endm

  org $66CA
hopper_start_carried_right:
  hopper_start_carried $49, hopper_carried_right

  org $66E0
hopper_carried_right:
  held_step nz, jr, hopper_start_carried_left, , hold_above_player_right

hopper_start_carried_left:
  hopper_start_carried $48, hopper_carried_left

  org $6708
hopper_carried_left:
  held_step z, jr, hopper_start_carried_right, , hold_above_player_left

; State 0x12: dropped, out of the contact pass for 31 updates, untouchable in
; kind, the shared fall (0x42) from its table's first step at once.
  org $671B
hopper_start_dropped:
  drop_set_up
hopper_dropped:
  jp fall_to_state_0f
