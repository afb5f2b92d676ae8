; The counter loss of a damage or a catch (01:5380, far-called through
; 00:0C4A): two units of the three-digit BCD counter w_bcd_counter3, or its
; last one, fly out as falling effects (types 5 and 6) beside the player, with
; sound effect 0x0A and the counter redrawn. The caller's query position
; (h_query_y/h_query_x) is kept in w_saved_query_pos meanwhile. Nothing at all
; in the special section. And the damage state change into state 0x23.

; The caller's query position back from w_saved_query_pos.
restore_query_position macro
  ld a, (w_saved_query_pos)
  ldh (h_query_y), a
  ld a, (w_saved_query_pos + 1)
  ldh (h_query_y + 1), a
  ld a, (w_saved_query_pos + 2)
  ldh (h_query_x), a
  ld a, (w_saved_query_pos + 3)
  ldh (h_query_x + 1), a
  endm

  org $5380
take_counter_units:
  ld a, (w_special_section)
  and a
  ret nz
  ldh a, (h_query_y)
  ld (w_saved_query_pos), a
  ldh a, (h_query_y + 1)
  ld (w_saved_query_pos + 1), a
  ldh a, (h_query_x)
  ld (w_saved_query_pos + 2), a
  ldh a, (h_query_x + 1)
  ld (w_saved_query_pos + 3), a
  ld a, (w_bcd_counter3)
  and a
  jr nz, .take_two
  ld a, (w_bcd_counter3 + 1)
  cp 0
  ret z
  cp 1
  jr nz, .take_two
  call spawn_falling_unit
  xor a
  ld (w_bcd_counter3 + 1), a
  request_sound SFX_COUNTER_UNIT
  call draw_status_counter
  restore_query_position
  ret
; Two units off the tens and units in BCD, the borrow from the hundreds.
.take_two:
  ld a, (w_bcd_counter3 + 1)
  sub 2
  daa
  ld (w_bcd_counter3 + 1), a
  jr nc, .taken
  ld a, (w_bcd_counter3)
  dec a
  ld (w_bcd_counter3), a
.taken:
  request_sound SFX_COUNTER_UNIT
  call draw_status_counter
  call spawn_falling_units
  restore_query_position
  ret

; Two falling effects: type 5 at (Y - 0x18, X - 0x10), then type 6.
spawn_falling_units:
  ld hl, w_player_y + 1
  ld a, (hl-)
  sub $18
  ldh (h_query_y + 1), a
  ld a, (hl)
  sbc 0
  ldh (h_query_y), a
  ld l, low(w_player_x + 1)
  ld a, (hl-)
  sub $10
  ldh (h_query_x + 1), a
  ld a, (hl)
  sbc 0
  ldh (h_query_x), a
  ld b, 5
  call spawn_effect

; One falling effect of type 6 at (Y - 0x20, X).
spawn_falling_unit:
  ld hl, w_player_y + 1
  ld a, (hl-)
  sub $20
  ldh (h_query_y + 1), a
  ld a, (hl)
  sbc 0
  ldh (h_query_y), a
  ld a, (w_player_x)
  ld (h_query_x), a
  ld a, (w_player_x + 1)
  ld (h_query_x + 1), a
  ld b, 6
  call spawn_effect
  ret

; The damage state change into state 0x23 (hurt in water): the counter loss,
; sound effect 0x14, the damage phase and the contact pass off, the standing
; box and the damage frame by the facing.
  org $54CD
damage_state_swim:
  call lose_counter_units
  request_sound SFX_HIT
  ld a, 1
  ld (w_player_damage_phase), a
  ld a, PLAYER_STATE_DAMAGE_SWIM
  ld (w_player_state), a
  ld a, (h_kqv_flag)
  and a
  jp nz, .colour_table
  store_high_first w_player_anim_table, ANIM_STAND
  jp .cleared
.colour_table:
  store_high_first w_player_anim_table, ANIM_HIT_COLOUR
.cleared:
  ld a, 0
  ld (w_player_move_timer), a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action), a
  ld a, 1
  ld (w_contact_pass_off), a
  set_box_top_first BOX_TOP_TALL, BOX_BOTTOM, BOX_LEFT, BOX_RIGHT
  ld a, (w_player_facing)
  cp 1
  ld a, $1D
  jr nz, .frame
  ld a, $1B
.frame:
  ld (w_player_frame), a
  ret
