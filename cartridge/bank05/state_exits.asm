; How the player's states end: the entry of the exit state 0x0C, the fall
; (state 0x02 from the first descending step of the arcs) and the camera's band
; transitions.

; The exit: the player passes through the exit block that a body probe found;
; w_tile_event bit 5 makes the exit silent, bit 4 keeps the animation.
  org $4164
enter_exit:
  xor a
  ldh (h_player_submode), a
  ld (w_push_request), a
  ld (w_push_carry), a
  ld (w_push_last), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ld (w_player_anim_counter), a
  ld (w_swim_dash_dir), a
  ld (w_exit_silent), a
  ld (w_player_crouch), a
  inc a
  ld (w_contact_off), a
  ld a, PLAYER_STATE_EXIT
  ld (w_player_state), a
  ld a, (w_tile_event)
  bit 5, a
  call nz, mark_alt_mode
  ld a, (w_tile_event)
  bit 4, a
  ret nz
  set_anim_table ANIM_STAND
  ld a, $1F
  ld (w_player_frame), a
  ret

; Of its own translation: the level mode flag, for an exit through a block
; whose tile flags have bit 5.
mark_alt_mode:
  ld a, 1
  ld (w_alt_mode_flag), a
  ret

; The fall; from 41E0 (a head bump) it keeps w_jump_latch, so that A held
; since the jump starts no new one on landing.
  org $41DC
start_fall:
  xor a
  ld (w_jump_latch), a
start_fall_keeping_latch:
  ld a, $18
  ld (w_player_action_timer), a
  ld a, (w_current_water)
  and a
  jp nz, fall_in_current_water
  set_player_box BOX_TOP_TALL
  ld a, 1
  ld (w_player_action), a
  ld a, PLAYER_STATE_AIR
  ld (w_player_state), a
  xor a
  ld (w_swim_dash_dir), a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  set_anim_table ANIM_STAND
  ld a, 7
  ld (w_player_anim_counter), a
  end_with_frame_by_facing $19, $1A

; The camera's transition down to band C: $68 pixels into band 5, else $80.
  org $4235
start_band_down:
  ld a, c
  ld (w_player_band), a
  cp 5
  ld a, $68
  jr z, .distance
  ld a, $80
.distance:
  ld (w_band_scroll_left), a
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BAND
  ld (h_sfx_request + 1), a
  ld a, 8
  ld (w_band_scroll), a
  ld a, 1
  ld (w_object_halt), a
  ld a, (w_level_kind)
  cp 1
  jp nz, .done
  ld a, 0
  ld (w_level_kind), a            ; at 4260, where the level's code knows it
.done:
  ret

; The camera's transition up to band C, always $80 pixels (a band equal to the
; one shown too), with w_level_kind left as it is.
start_band_up:
  ld a, c
  ld (w_player_band), a
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BAND
  ld (h_sfx_request + 1), a
  ld a, 4
  ld (w_band_scroll), a
  ld a, 1
  ld (w_object_halt), a
  ld a, $80
  ld (w_band_scroll_left), a
  ret
