; The swimming dash's state 0x21: its animation and frame step, then, while the
; dash goes on, the body probe's exit and the water's pushes, after which a
; push that moved the player ends the dash under water.
  org $5397
swim_dash_state:
  xor a
  ld (w_swim_blocked), a
  call animate_swimming_dash
  call step_swim_dash             ; at 539E
  ld a, (w_player_state)
  cp PLAYER_STATE_SWIM_DASH
  ret nz
  exit_by_body_probe
  call push_player               ; at 53BB
  ld a, (w_push_last)
  ld b, a
  ld a, (w_push_carry)
  or b
  ret z
  jp start_swimming_under_water
