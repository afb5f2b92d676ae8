; Held by an object of the level, which answers through w_player_link_phase
; (low nibble the phase, bit 7 the object's kind): shaken (state 0x29) until
; the object lets go or 40 counts pass, or gripped (state 0x2A) until the
; object gives phase 2, which starts the shaking free (state 0x2B).

; The two-frame toggle shown with the facing turned about; a count on every
; eighth tick.
  org $55DB
shaken_by_object_state:
  flip_facing
  call animate_two_frames
  flip_facing
  ld a, (w_player_link_phase)
  cp 0
  jr z, .released
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld hl, w_player_anim_counter
  ld a, (hl)
  add 1
  ld (hl), a
  cp $28
  ret c
  ld a, 0
  ld (w_player_link_phase), a
  ld (hl), a
.released:
  jp reset_player_to_standing

; Phase 2 (the kind bit aside) costs two counter units and starts state 0x2B
; with its drain timer and six presses to go.
  org $560B
gripped_by_object_state:
  ld a, (w_player_link_phase)
  and $0F
  cp 2
  jr z, .let_go
  ret
.let_go:
  call lose_counter_units
  ld a, 0
  ldh (h_sfx_request), a
  ld a, SFX_GRABBED
  ldh (h_sfx_request + 1), a
  ld a, PLAYER_STATE_SHAKING_FREE
  ld (w_player_state), a
  ld a, 0
  ld (w_player_anim_counter), a
  ld a, $C0
  ld (w_press_drain_timer), a
  ld a, 6
  ld (w_press_count), a
  stand_table_by_model ld         ; the long form of the flag's load
  standing_box_bottom_first
  ld a, (w_player_facing)
  and a
  jr nz, .facing_right
  ld a, $1B
  jr .frame_chosen
.facing_right:
  ld a, $1D
.frame_chosen:
  ld (w_player_frame), a
  ret
