; The throws of a held object: the wind-up while B is held (state 0x24), the
; charged throw it turns into after 30 frames, 60 with a heavy object (0x25),
; the starts of both and of the throw on the ground (0x26), letting go, and
; the air throw (0x28).

; The wind-up: releasing B throws, A drops the object and jumps, Down drops it
; and crouches (A first); B held counts towards the charge.
  org $54AD
wind_up_state:
  ldh a, (h_player_submode)
  and a
  jp z, reset_player_to_standing
  ld a, (w_joy_held)
  bit 1, a                        ; B
  jp z, start_throw
  bit 0, a                        ; A
  jp nz, let_go_and_jump
  bit 7, a                        ; Down
  jr nz, let_go_and_crouch        ; short form: what follows at its address
  ld a, (w_step_timer)
  inc a
  ld (w_step_timer), a
  ld b, a
  ldh a, (h_player_submode)
  bit 7, a
  ld a, $1E
  jr z, .limit
  ld a, $3C
.limit:
  cp b
  ret nz

; State 0x25: the low nibble 4 and $40 added to the high nibble (the charged
; mark).
  org $54D9
start_charged_throw:
  xor a
  ld (w_step_sound_timer), a
  ld (w_player_anim_counter), a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ldh a, (h_player_submode)
  and $F0
  add a, $44
  ldh (h_player_submode), a
  set_anim_table ANIM_THROW
  set_frame_by_facing 7, $13
  ld a, PLAYER_STATE_CHARGED_THROW
  ld (w_player_state), a
  xor a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ret

  org $5517
let_go_and_jump:
  xor a
  ldh (h_player_submode), a
  jp start_jump
let_go_and_crouch:
  xor a
  ldh (h_player_submode), a
  ld (w_step_timer), a
  jp start_crouch

; State 0x26: the high nibble, and with it the charged mark, stays.
  org $5526
start_throw:
  xor a
  ld (w_player_anim_counter), a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ldh a, (h_player_submode)
  and $F0
  add a, 6
  ldh (h_player_submode), a
  set_anim_table ANIM_THROW
  set_frame_by_facing 8, $14
  ld a, PLAYER_STATE_THROW
  ld (w_player_state), a
  xor a
  ld (w_ground_drift), a
  ld (w_ground_drift_seen), a
  ret

; The charged throw waits, with its sound, for as long as B stays held.
  org $5561
charged_throw_state:
  ldh a, (h_player_submode)
  and a
  jp z, reset_player_to_standing
  call sound_every_thirtieth
  ld a, (w_joy_held)
  bit 1, a                        ; B
  jr z, start_throw
  bit 0, a                        ; A
  jr nz, let_go_and_jump
  bit 7, a                        ; Down
  ret z
  jr let_go_and_crouch

; The air throw: the object leaves the player's hands when the animation's
; phase reaches 8, and he falls.
  org $55C5
air_throw_state:
  ldh a, (h_player_submode)
  and a
  jp z, start_fall
  call animate_air_throw
  ldh a, (h_player_submode)
  and $0F
  cp 8
  ret c
  xor a
  ldh (h_player_submode), a
  jp start_fall
