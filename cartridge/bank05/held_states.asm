; The player held by an object, whose handler moves him: carried (state
; 0x37) until the object lets go, then he falls; shot upward after being held
; (0x39, 0x3B), 3 pixels a frame until his head meets a block.

; Carried: only an upward band change of the camera, never a move.
  org $5D61
carried_state:
  call animate_two_frames
  ld a, (w_player_held)
  cp 0
  jp z, .released
  ld a, (w_level_kind)
  cp $10
  ret nc
  call band_of_player_y
  ld a, (w_player_band)
  cp c
  jr nc, .same_band
  call start_band_up
.same_band:
  ret
.released:
  ld a, 0
  ld (w_top_exit_armed), a
  ld (w_player_held), a
  jp start_fall

; PLACEHOLDERS of their own translation: states 0x38 (hidden inside the
; object) and 0x3A (held by it) wait while w_player_held is 1, then shoot the
; player upward in state 0x39 (drawn again) or 0x3B.
  org $5D8A
hidden_in_object_state:
  ld a, (w_player_held)
  cp 1
  ret z
  xor a
  ld (w_player_sprite_off), a
  ld b, PLAYER_STATE_RISING
  jp start_rising
  org $5E10
held_by_object_state:
  ld a, (w_player_held)
  cp 1
  ret z
  ld b, PLAYER_STATE_RISING_SHOWN
start_rising:
  ld a, b
  ld (w_player_state), a
  set_player_box BOX_TOP_TALL
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  inc a
  ld (w_player_action), a
  ld (w_top_exit_armed), a
  ld bc, ANIM_STAND
  ldh a, (h_kqv_flag)
  and a
  jr z, .table
  ld bc, ANIM_HIT_COLOUR
.table:
  ld a, b
  ld (w_player_anim_table), a
  ld a, c
  ld (w_player_anim_table + 1), a
  set_frame_by_facing $1B, $1D
  ret

; Rising: the move comes before the head probe, and the band check holds on
; every level.
  org $5DEB
rising_state:
  call animate_two_frames
  ld b, 3
  call shift_player_up
  call band_of_player_y
  ld a, (w_player_band)
  cp c
  call c, start_band_up
  nop                             ; spacer: what follows at its address
  call check_player_contact       ; the ceiling
  and a
  ret z
  xor a
  ld (w_top_exit_armed), a
  ld (w_player_held), a
  jp start_fall

  org $5E6D
rising_shown_state:
  jp rising_state
