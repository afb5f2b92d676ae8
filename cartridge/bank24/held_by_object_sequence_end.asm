; The end of the held-by-object sequence: the hidden player waits, reappears
; with a sound and makes a fixed hop to the right (state 0xAC); rises 3 pixels
; a frame until his head meets a block (0xAD); falls back while an animation
; plays (0xAE), and the sequence ends through state 0x98 and the standing
; reset. The level-state reset 00:2876 is not called: only the tile set's and
; the object pass's flags are cleared, and w_exit_upward stays 1.

HOP_WAIT_FRAMES equ $58
HOP_STEPS equ $10               ; the table's entries: 8 up, then 8 down
BOX_TOP_RISING equ $F0          ; -16

; The entry of state 0xAC, which the last step of state 0xAB falls into.
  org $4FCD
enter_hop:
  ld a, $20
  ld (w_object_pass_hold), a
  ld a, $AC
  ld (w_player_state), a
  ld a, 1
  ld (w_player_facing), a
  start_sequence_animation
  ld (w_player_state_counter), a
  ld a, HOP_WAIT_FRAMES
  ld (w_step_timer), a
  ret

; State 0xAC: the wait counted down in C610; the frame it ends shows the
; player again and makes the first of the hop's 16 steps, each 1 pixel right
; and the table's pixels up (steps 0-7) or down (8-15).
release_hop_state:
  ld a, (w_step_timer)
  and a
  jr z, .hop
  dec a
  ld (w_step_timer), a
  ret nz
  request_sound $84
  xor a
  ld (w_player_sprite_off), a
  ld (w_player_frame), a
.hop:
  ld b, 1
  call move_player_right
  ld hl, w_player_state_counter
  ld a, (hl)
  inc (hl)
  ld e, a
  ld d, 0
  ld hl, hop_table
  add hl, de
  ld b, (hl)
  cp HOP_STEPS / 2
  jr nc, .sink
  call raise_player_y
  ret
; The sinking half reads its step's pixels again before the move.
.sink:
  ld hl, hop_table
  add hl, de
  ld b, (hl)
  call lower_player_y
  ld a, (w_player_state_counter)
  cp HOP_STEPS
  ret c
; The hop's last step falls into the entry of state 0xAD.
enter_rise:
  ld a, $AD
  ld (w_player_state), a
  request_sound $20
  ld a, 0
  ld (w_player_facing), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_TOP_RISING
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  start_sequence_animation
  ld (w_player_state_counter), a
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_exit_upward), a
  ld a, 0
  ld (w_player_frame), a
  ret

; Pixels a frame of the hop's steps.
hop_table:
  db 4, 4, 3, 3, 2, 2, 1, 1
  db 0, 0, 1, 1, 2, 2, 3, 3

; State 0xAD: 3 pixels up a frame until the head check finds a block; the
; camera's band follows the player upward, on every kind of level.
rise_state:
  call animate_hopping
  ld b, 3
  call raise_player_y
  call check_player_contact
  and a
  jr nz, enter_fall_back
  call player_band
  ld hl, w_view_band
  ld a, c
  cp (hl)
  ret c
  ret z
  jp start_band_change_up

; The entry of state 0xAE.
enter_fall_back:
  ld a, $AE
  ld (w_player_state), a
  ld a, 0
  ld (w_player_facing), a
  start_sequence_animation
  ld (w_player_state_counter), a
  ld a, $18
  ld (w_player_action_timer), a
  ld a, 0
  ld (w_player_frame), a
  ret

; State 0xAE: the fall through the step table 05:7AD9, every other entry,
; held on the ground where the probe finds it, until the animation's fifth
; step; then back to normal play.
fall_back_state:
  call animate_rising
  ld a, 2
  call vertical_motion_step
  call probe_position_then_above
  and a
  jr z, .in_the_air
  ld hl, h_query_y
  ld a, (hl+)
  ld (w_player_y), a
  ld a, (hl)
  ld (w_player_y + 1), a
.in_the_air:
  ld hl, w_player_action_timer
  inc (hl)
  ld a, (hl)
  cp $27
  jr c, .timer_held
  ld (hl), $27
.timer_held:
  ld a, (w_player_anim_counter)
  cp 5
  ret c
  xor a
  ld (w_alt_tileset_active), a
  ld (w_object_pass_hold), a
  store_high_first w_player_next_routine, reset_player_to_standing
  ld a, $10
  ld (w_flash_counter), a
  jp start_player_transition
