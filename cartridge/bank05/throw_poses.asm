; The throws' short poses: the ground throw (state 0x26) plays the rest of
; its timed sequence, the air throw's first frame (state 0x27) sets up the air
; throw (state 0x28).

; Four steps of the sequence from the entry's low nibble 6; a sub-mode that
; something else cleared stands at once.
  org $557A
throw_pose_state:
  ldh a, (h_player_submode)
  and a
  jp z, reset_player_to_standing
  call animate_throw
  ldh a, (h_player_submode)
  and $0F
  cp $0A
  ret c
  ld a, 0
  ld (h_player_submode), a        ; the long form
  jp reset_player_to_standing

; One frame: the step timer (high byte first) and the step byte cleared, the
; tick byte kept; the sequence's low nibble 6 with bit 4 set.
  org $5592
air_throw_start_state:
  ld a, PLAYER_STATE_AIR_THROW
  ld (w_player_state), a
  xor a
  ld (w_step_timer + 1), a
  ld (w_step_timer), a
  ld (w_player_anim_counter), a
  ldh a, (h_player_submode)
  and $F0
  or $16
  ldh (h_player_submode), a
  set_anim_table ANIM_OBJECT_HOLD
  end_with_frame_by_facing $15, $18
