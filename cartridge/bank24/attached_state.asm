; State 0x83: the player attached to an object (w_player_attach 0x13). While
; the attachment lasts a nineteen-step loop plays with a sound every 60 frames,
; the head check runs and a rise into a higher band starts the view's upward
; change. Once other code has cleared the attachment the state ends: into
; state 0x17 at once when the form has already gone, else the form ends
; through state 0x98 and its vector.

ATTACHED_ANIM_TABLE equ $5611

; The entry, reached through w_player_next_routine at the end of state 0x98.
  org $41CC
enter_attached_state:
  ld a, $83
  ld (w_player_state), a
  set_anim_table ATTACHED_ANIM_TABLE
  ld a, 0
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, 0
  ld (w_player_move_counter), a
  ld (w_repeat_counter), a
  ld a, 0
  ld (w_player_frame), a
  ldh a, (h_kqv_flag)
  cp 0
  ld a, 0
  jr z, .attribute_chosen
  ld a, FORM_ATTR_COLOUR
.attribute_chosen:
  ld (w_player_attr), a
  ret

  org $41FE
attached_state:
  ld hl, w_player_attach
  ld a, (hl)
  and a
  jr z, .released
  call animate_attached
  call check_player_contact        ; for its effects; the answer is not used
  ld a, (w_level_kind)
  cp $10
  ret nc
  call player_band
  ld a, c
  ld hl, w_view_band
  cp (hl)
  ret c
  ret z
  jp start_band_change_up          ; ends the frame

.released:
  xor a
  ld (w_player_attach), a
  ld (w_press_count), a
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .end_form
  jp enter_state_17

.end_form:
  call reset_player_conditions
  ld a, (w_alt_mode_flag)
  and a
  jr nz, .arc_top_next
  ld a, high(enter_water)
  ld (w_player_next_routine), a
  ld a, low(enter_water)
  ld (w_player_next_routine + 1), a
  jp start_player_transition
.arc_top_next:
  ld a, high(enter_arc_top)
  ld (w_player_next_routine), a
  ld a, low(enter_arc_top)
  ld (w_player_next_routine + 1), a
  jp start_player_transition
