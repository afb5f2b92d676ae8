; The hopping form, states 0xE4-0xEA: the player hops without pause, drifting
; a pixel every other frame toward its facing, which the d-pad can only turn.
; An object of bank 33 can hold it (0xE8) and let go at once (a fall, 0xE4) or
; drop it at a fixed place (0xE9); landing after a drop ends the form, except
; after the third, which makes the player rise (0xEA) out through the top.

HOP_FRAME_TABLE equ $6B58       ; 04:6B58
HOP_BOX_TOP equ $F2
HOP_FALL_ARC_INDEX equ $18      ; arc 2 from its falling part
HOP_TURN_FRAMES equ 6
HOP_RISE_PIXELS equ 3
HOP_RISING_DROP equ 3           ; the drop after which the player rises

; A frame of a fall along arc 2 of the hopping form; returns unless the floor
; probe has found ground.
hop_fall_until_floor macro
  call animate_hopping_form
  ld a, 2
  call vertical_motion_step
  call probe_position_then_above_2
  and a
  ret z
  endm

; State 0xE4: falling in; a landing poses.
  org $6290
hop_fall_in_state:
  hop_fall_until_floor
  stand_at_query_y_long_first
  ld a, 2
  ld (w_form_e4_phase), a
; Entry of state 0xE5, the landing pose.
enter_hop_landing:
  enter_form_box_and_table $E5, HOP_BOX_TOP, HOP_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action), a
  ld (w_player_action_timer), a
  set_frame_for_facing_zero 1, 5

; State 0xE5: 18 frames of the pose, then a hop from the arc's start.
hop_landing_state:
  call animate_hop_landing
  ld a, (w_player_anim_counter)
  cp 3
  ret c
  request_sound $8E
  xor a
  ld (w_player_action_timer), a
; Entry of state 0xE6, the hop; the caller sets the arc's index.
enter_hopping:
  enter_form_box_and_table $E6, HOP_BOX_TOP, HOP_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, 1
  ld (w_player_action), a
  set_frame_for_facing_zero 0, 4

; State 0xE6: the hop along arc 2 with the floor probe in every frame; the
; direction opposite to the facing turns, the drift moves on even ticks.
  org $6345
hopping_state:
  ld a, 2
  call vertical_motion_step
  call probe_position_then_above_2
  and a
  jr z, .in_the_air
  stand_at_query_y_long_first
  jp enter_hop_landing
.in_the_air:
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_right
  ld a, (w_joy_held)
  bit 4, a
  jr nz, enter_hop_turn
  ldh a, (h_frame_tick)
  and 1
  ret nz
  call probe_left_side
  and a
  ret nz
  ld b, 1
  call move_player_left
  ret
.facing_right:
  ld a, (w_joy_held)
  bit 5, a
  jr nz, enter_hop_turn
  ldh a, (h_frame_tick)
  and 1
  ret nz
  call probe_right_side
  and a
  ret nz
  ld b, 1
  call move_player_right
  ret

; Entry of state 0xE7, the turn.
enter_hop_turn:
  ld a, $E7
  ld (w_player_state), a
  set_player_box_bottom_first HOP_BOX_TOP
  set_anim_table HOP_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, 3
  ld (w_player_frame), a
  ret

; State 0xE7: six frames in place, then the hop goes on falling, turned.
hop_turn_state:
  return_until_state_calls HOP_TURN_FRAMES
  turn_facing
  ld a, HOP_FALL_ARC_INDEX
  ld (w_player_action_timer), a
  jp enter_hopping

; State 0xE8: held by the object, which sets the phase: 1 lets go, 4 drops.
hop_held_state:
  call animate_hopping_form
  ld a, (w_form_e4_phase)
  cp 1
  jr z, form_entry_e4
  cp 4
  ret nz
; Entry of state 0xE9, dropped: a fall along arc 2, the box as it is.
enter_hop_dropped:
  ld a, $E9
  ld (w_player_state), a
  set_anim_table HOP_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld a, HOP_FALL_ARC_INDEX
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  set_frame_for_facing_one $0B, $0C

; Entry of state 0xE4, run by state 0x98 through w_player_next_routine and by
; state 0xE8 when the object lets go.
form_entry_e4:
  enter_form_box_and_table $E4, HOP_BOX_TOP, HOP_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, HOP_FALL_ARC_INDEX
  ld (w_player_action_timer), a
  ld a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, FORM_ATTR_COLOUR
  jr .attribute_chosen
.monochrome:
  ld a, 0
.attribute_chosen:
  ld (w_player_attr), a
  ld a, 1
  ld (w_player_action), a
  ld a, (w_player_facing)
  cp 1
  ld a, $0B
  jp z, .facing_one
  ld (w_player_frame), a
  ret
.facing_one:
  ld a, $0C
  ld (w_player_frame), a
  ret

; State 0xE9: the fall after a drop; the landing rises after the third drop
; and otherwise ends the form, a count above 3 starting again from 0.
hop_dropped_state:
  hop_fall_until_floor
  stand_at_query_y
  ld a, (w_drop_count)
  cp HOP_RISING_DROP
  jr z, enter_hop_rise
  jr c, .end_form
  xor a
  ld (w_drop_count), a
.end_form:
  call reset_player_conditions
  store_high_first w_player_next_routine, DAMAGE_ENTRY
  jp start_player_transition
  ds 1, 0                         ; a zero gap before the entry of 0xEA

; Entry of state 0xEA, the rise, with the way out through the top enabled.
enter_hop_rise:
  ld a, $EA
  ld (w_player_state), a
  set_anim_table HOP_FRAME_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld (w_top_exit_enable), a
  ld (w_drop_marks_hidden), a
  ld a, 5
  ld (w_form_e4_phase), a
  ld a, 4
  ld (w_drop_count), a
  set_frame_for_facing_one $0B, $0C

; State 0xEA: three pixels up a frame until a ceiling drops the player again;
; a higher band starts the view's band change up.
hop_rise_state:
  call animate_hopping_form
  ld b, HOP_RISE_PIXELS
  call raise_player_y
  call check_player_contact
  and a
  jr z, .rising
  ld a, 4
  ld (w_form_e4_phase), a
  jp enter_hop_dropped
.rising:
  call player_band
  ld a, (w_view_band)
  cp c
  jr nc, .band_checked
  call start_band_change_up
.band_checked:
  ret
