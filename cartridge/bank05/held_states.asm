; The player held by an object, whose handler moves him: carried (state
; 0x37) until the object lets go, then he falls; shot upward after being held
; (0x39, 0x3B), 3 pixels a frame until his head meets a block.

; Carried: only an upward band change of the camera, never a move.
  org $5D61
carried_state:
  call animate_two_frames
  ld a, (w_player_held)
  and a
  jp z, .released
  ld a, (w_level_kind)
  cp $10
  ret nc
  call band_of_player_y
  ld a, (w_player_band)
  cp c
  jp nc, .same_band               ; (long: the entries after it lie in place)
  call start_band_up
.same_band:
  ret
.released:
  ld a, 0
  ld (w_top_exit_armed), a
  ld (w_player_held), a
  jp start_fall

; States 0x38 (hidden inside the object) and 0x3A (held by it) wait while
; w_player_attach is 1; any other value lets the player go, rising in state
; 0x39 (drawn again) or 0x3B (the sprite left as it is).
stay_while_attached macro
  ld a, (w_player_attach)
  cp 1
  jr z, .held
  endm

; The rising state: the standing box, the counters and the action timer
; cleared, action 1 and the exit through the top armed; the frame table by
; model, frame 0x1B or 0x1D by facing. .held is its last return.
rise_from_object macro rising_state
  ld a, rising_state
  ld (w_player_state), a
  standing_box_bottom_first
  xor a
  ld hl, w_player_anim_counter
  ld (hl+), a
  ld (hl), a
  ld (w_player_action_timer), a
  inc a
  ld (w_player_action), a
  ld (w_exit_upward), a
  stand_table_by_model ldh
  ld a, (w_player_facing)
  and a
  jr nz, .facing_right
  ld a, $1B
  ld (w_player_frame), a
  ret
.facing_right:
  ld a, $1D
  ld (w_player_frame), a
.held:
  ret
  endm

  org $5D8A
hidden_in_object_state:
  stay_while_attached
  xor a
  ld (w_player_sprite_off), a
  rise_from_object PLAYER_STATE_RISING
  org $5E10
held_by_object_state:
  stay_while_attached
  rise_from_object PLAYER_STATE_RISING_SHOWN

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
