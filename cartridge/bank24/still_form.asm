; The still form, state 0xB8: the player neither moves nor falls and takes no
; input but B; a newly pressed B hands him back to his normal form, a body
; query that finds him inside a block hands him to 00:2A44. Both ends go
; through the change-over state with the blinking period.

STILL_ANIM_TABLE equ $6089

; The entry, which state 0x98 reaches through w_player_next_routine.
  org $54D9
enter_still_form:
  ld a, $B8
  ld (w_player_state), a
  ld a, $E7                     ; -25
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, $FD                     ; -3
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  set_anim_table STILL_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_form_attribute
  set_frame_by_facing 1, 8
  ret

; The handler. The B branch comes last: the byte after its call of 00:2876 is
; the load of 0x0F that the stored routine's high byte takes.
  org $5525
still_form:
  ld a, (w_joy_pressed)
  bit 1, a                      ; B
  jr nz, .b_pressed
  call animate_still
  ld hl, w_player_y
  ld a, (hl+)
  ldh (h_query_y), a
  ld a, (hl+)
  ldh (h_query_y + 1), a
  ld a, (hl+)
  ldh (h_query_x), a
  ld a, (hl)
  ldh (h_query_x + 1), a
  call probe_into_game_ram
  ld a, (w_inside_block_flag)
  and a
  jr nz, .inside_block
  ret
.inside_block:
  call reset_player_conditions
  end_form_to enter_water
.b_pressed:
  call reset_player_conditions
  end_form_to reset_player_to_standing
