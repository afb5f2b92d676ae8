; The child thrower's reactions to the player and to the shared behaviours:
; bumped, sliding helplessly into a stun with its hop back up, falling while
; sliding, sent flying, knocked out in an arc, picked up and carried, and
; dropped stunned. Each entry sets its running state up and returns or goes
; on in it; most running states are shared behaviours of bank 08, the
; thrower's own add its two-frame animation.

THROWER2_BUMPED_FRAME equ 6     ; facing left; 7 facing right
THROWER2_STUNNED_FRAME equ 8    ; facing left; $0A facing right
THROWER2_REACTION_FRAMES equ 8  ; frames between two animation toggles
THROWER2_HELD_BIT equ 2         ; h_obj_flags: held or carried by the player

; The stunned frame of the facing and the toggle's first period.
thrower2_stunned_look macro
  frame_for_facing THROWER2_STUNNED_FRAME, THROWER2_STUNNED_FRAME + 2
  ld a, THROWER2_REACTION_FRAMES
  ldh (h_obj_timer), a
  endm

; The reaction's animation, and on at the shared behaviour STEP.
thrower2_toggle_then macro step
  ld a, THROWER2_REACTION_FRAMES
  call toggle_frame
  jp step
  endm

; States 0x02 and 0x03: bumped, the shared slide right (0x32) or left (0x33)
; at 3 pixels a frame and then its pause.
  org $69FD
  state_pair_entries thrower2_bumped_right, $32, $6A05, thrower2_bumped_left, $33, thrower2_bumped
  ldh (h_obj_state), a
  frame_for_facing THROWER2_BUMPED_FRAME, THROWER2_BUMPED_FRAME + 1
  ld a, 3
  ldh (h_obj_speed), a
  ld a, $20
  ldh (h_obj_countdown), a
  ret

; States 0x16 and 0x17: sliding left (0x46) or right (0x47) at the speed the
; earlier state left, stunned in look and untouchable in kind; stunned once
; it stops.
thrower2_start_sliding macro state, sliding
  set_state state
  thrower2_stunned_look
  clear_contact_kind
  jr sliding
  endm

thrower2_sliding macro slide
  ld a, THROWER2_REACTION_FRAMES
  call toggle_frame
  slide_on_or_state slide, $0F
  endm

  org $6A21
thrower2_start_sliding_left:
  thrower2_start_sliding $46, thrower2_sliding_left

  org $6A3F
thrower2_sliding_left:
  thrower2_sliding slide_left_step

  org $6A51
thrower2_start_sliding_right:
  thrower2_start_sliding $47, thrower2_sliding_right

  org $6A6F
thrower2_sliding_right:
  thrower2_sliding slide_right_step

; States 0x14 and 0x15: the shared fall left (0x44) or right (0x45) from its
; table's first step, at the speed the slide left.
  org $6A81
  state_pair_entries thrower2_fall_back_left, $44, $6A89, thrower2_fall_back_right, $45, thrower2_fall_back
  ldh (h_obj_state), a
  frame_for_facing THROWER2_STUNNED_FRAME, THROWER2_STUNNED_FRAME + 2
  xor a
  ldh (h_obj_motion_index), a
  ld a, THROWER2_REACTION_FRAMES
  ldh (h_obj_timer), a
  clear_contact_kind
  ret

; State 0x0F: stunned for 100 frames, no longer held; dropped when the ground
; goes, the hop back up at the end; the strong shake knocks it away.
  org $6AAA
thrower2_start_stun:
  stun_set_up
thrower2_stunned:
  end_update_while_shaking $1C
  ld a, THROWER2_REACTION_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, check_ground_else_12
  set_state $10
  ret

; State 0x10: the hop, six frames up the shared rise; then the reset.
  org $6AD4
thrower2_start_hop:
  recovery_set_up
thrower2_hop:
  ld a, THROWER2_REACTION_FRAMES
  call toggle_frame
  recovery_hop_step

; States 0x08 and 0x09: sent flying up and to the right (0x38) or left (0x39)
; at 2 pixels a frame, out of the contact pass for 15 updates, untouchable in
; kind.
  org $6B38
  state_pair_entries thrower2_flung_right, $38, $6B42, thrower2_flung_left, $39, thrower2_flung
  ldh (h_obj_state), a
  ld a, $8F
  ldh (h_obj_prestep), a
  frame_for_facing THROWER2_STUNNED_FRAME, THROWER2_STUNNED_FRAME + 2
  medium_hop_motion
  ld a, THROWER2_REACTION_FRAMES
  ldh (h_obj_timer), a
  clear_contact_kind
  ret

; States 0x29, 0x28, 0x04 and 0x05: knocked out right (0x34) or left (0x35)
; at 2 or 3 pixels a frame with one puff child.
  org $6B6D
  fling_entries thrower2_knocked_slowly_right, $6B77, thrower2_knocked_slowly_left, $6B81, thrower2_knocked_away_right, $6B89, thrower2_knocked_away_left, thrower2_knocked_flying
  fling_set_up THROWER2_BUMPED_FRAME, THROWER2_BUMPED_FRAME + 1

; States 0x06 and 0x07: picked up on the player's right (0x36) or left (0x37)
; along the step lists of bank 08, from their first step at once.
  org $6BAC
thrower2_picked_up_right:
  lift_set_up $36, $4210
thrower2_held_right:
  thrower2_toggle_then keep_at_player_right

thrower2_picked_up_left:
  lift_set_up $37, $4230
thrower2_held_left:
  thrower2_toggle_then keep_at_player_left

; States 0x19 and 0x18: carried above the player on his right (0x49) or left
; (0x48), held; the state follows his facing, turning the thrower's facing
; and frame in the same update, so that the shared hold of his side runs.
thrower2_start_carried macro state, carried
  set_state state
  thrower2_stunned_look
  ld hl, h_obj_flags
  set THROWER2_HELD_BIT, (hl)
  jr carried
  endm

thrower2_carried_toggle macro
  ld a, THROWER2_REACTION_FRAMES
  call toggle_frame
  endm

  org $6BDC
thrower2_start_carried_right:
  thrower2_start_carried $49, thrower2_carried_right

  org $6BF6
thrower2_carried_right:
  held_step nz, jr, thrower2_start_carried_left, thrower2_carried_toggle, hold_above_player_right

thrower2_start_carried_left:
  thrower2_start_carried $48, thrower2_carried_left

  org $6C27
thrower2_carried_left:
  held_step z, jr, thrower2_start_carried_right, thrower2_carried_toggle, hold_above_player_left

; State 0x12: dropped, out of the contact pass for 31 updates, untouchable in
; kind, the shared fall (0x42) from its table's first step at once.
  org $6C3F
thrower2_start_dropped:
  drop_set_up
thrower2_dropped:
  thrower2_toggle_then fall_to_state_0f
