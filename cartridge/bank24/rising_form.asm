; The rising form, states 0xC4-0xC7: a 40-frame start (0xC4), then the rise
; (0xC5), a pixel every even game tick, steered sideways a pixel a frame where
; the side is open; the opposite direction turns it (0xC6, ten frames that
; keep rising), and the head against a block ends it (0xC7, 64 frames) into
; player control's fall. Every state shows a frame of the form's table
; 04:643C.

RISING_ANIM_TABLE equ $643C

  org $591C
enter_rising_start:
  ld a, (w_alt_entry_flag)
  and a
  jr nz, .other_sound
  request_sound $2B
  jr .sound_requested
.other_sound:
  request_sound $91
.sound_requested:
  ld a, $C4
  ld (w_player_state), a
  set_form_box_bottom_first
  set_anim_table RISING_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_form_attribute
  ld a, (w_player_facing)
  and a
  ld a, $00
  jr nz, .facing_other
  ld (w_player_frame), a
  ret
  org $597A
.facing_other:
  ld a, $04
  ld (w_player_frame), a
  ret

rising_start_state:
  call animate_rising_start
  ld a, (w_player_anim_counter)
  cp 3
  ret c
enter_rising:
  ld a, $C5
  ld (w_player_state), a
  set_anim_table RISING_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_frame_for_facing_zero $02, $06

rising_form_state:
  call animate_rise
  call rising_step
  ret

; The rise, then the head probe, the view up a section, and the steering:
; the direction opposite to the facing is tested first and turns.
rising_step:
  call rise_on_even_ticks
  call check_player_contact
  and a
  jr z, .open_above
  jp enter_rising_end
.open_above:
  ld a, (w_level_kind)
  cp $10
  jr nc, .steer
  call player_band
  ld a, (w_view_band)
  cp c
  jr nc, .steer
  call start_band_change_up
.steer:
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_right
  ld a, (w_joy_held)
  bit 4, a
  jr nz, enter_rising_turn
  bit 5, a
  ret z
  call probe_left_side
  and a
  ret nz
  ld b, 1
  call move_player_left
  ret
.facing_right:
  ld a, (w_joy_held)
  bit 5, a
  jr nz, enter_rising_turn
  bit 4, a
  ret z
  call probe_right_side
  and a
  ret nz
  ld b, 1
  call move_player_right
  ret

enter_rising_turn:
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ld a, $C6
  ld (w_player_state), a
  set_anim_table RISING_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, $08
  ld (w_player_frame), a
  ret

rise_on_even_ticks:
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ld b, 1
  call move_player_up
  ret

; The turn keeps rising for ten frames, without steering or head probe.
rising_turn_state:
  call rise_on_even_ticks
  return_until_state_calls $0A
  jp enter_rising

enter_rising_end:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $2D
  ldh (h_sfx_request + 1), a
  ld a, $C7
  ld (w_player_state), a
  set_anim_table RISING_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  set_frame_for_facing_zero $02, $06

; The end: after 64 frames turned round and handed to player control's fall
; through state 0x98, with the frame of the new facing.
rising_end_state:
  call animate_rising_end
  ld a, (w_player_anim_counter)
  cp 4
  ret c
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  call reset_player_conditions
  ld a, high(enter_arc_top)
  ld (w_player_next_routine), a
  ld a, low(enter_arc_top)
  ld (w_player_next_routine + 1), a
  ld a, $10
  ld (w_player_flash_timer), a
  call start_player_transition
  set_frame_for_facing_one $02, $00
