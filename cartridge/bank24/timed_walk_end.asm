; The end of the timed form of states 0xA0-0xA4: state 0xA4 plays 64 frames in
; place, lets the countdown run out (the form ends) and hands the player to the
; tile swap, then standing up, or crouching when a block is above the head.

; Entry of state 0xA4, with one frame of the countdown left.
  org $4D0E
enter_timed_walk_end:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $23
  ldh (h_sfx_request + 1), a
  ld a, $A4
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, $0A
  ld (w_player_frame), a
  ret

; State 0xA4.
  org $4E19
timed_walk_end_state:
  call animate_form_end
  ld a, (w_player_anim_counter)
  cp $10
  ret c
  call count_down_timed_state
  call check_player_contact
  and a
  jr nz, .crouch
  store_high_first w_player_next_routine, reset_player_to_standing
  jr .flash
.crouch:
  store_high_first w_player_next_routine, run_player_state_routine
.flash:
  ld a, $10
  ld (w_flash_counter), a
  jp start_player_transition
