; PLACEHOLDERS of their own translation: the set-ups of the dash (state 0x03),
; the dash jump (0x0D) and the dash slide (0x20) only enter their states; the
; dash's animations and its sound return at once.
  org $691D
enter_dash_state:
  ld a, 3
  ld (w_player_state), a
  ret
  org $44F9
enter_dash_jump_state:
  ld a, $0D
  ld (w_player_state), a
  ret
  org $66F9
start_dash_slide:
  ld a, $20
  ld (w_player_state), a
  ret
  org $6FB6
sound_dash:
  ret
  org $730C
animate_dash:
  ret
  org $7342
animate_dash_jump:
  ret
; The roll down a slope (state 0x11) only enters its state.
  org $4AAC
start_roll_down_slope:
  ld a, $11
  ld (w_player_state), a
  ret
