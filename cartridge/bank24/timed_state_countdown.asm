; The timed forms' clock: one frame off w_timed_state_countdown per call, and
; the end of the form (the conditions reset, sound 0x13) when it reaches 0.
  org $65ED
count_down_timed_state:
  ld hl, w_timed_state_countdown + 1
  ld a, (hl)
  sub 1
  ld (hl), a
  dec hl
  ld a, (hl)
  sbc 0
  ld (hl+), a
  or (hl)
  ret nz
  call reset_player_conditions
  ret

; The flicker before a timed form ends: while the count lies in the window of
; the entry, the sprite's palette bit changes every fourth frame. Nothing
; restores the bit when the window is left: the next state's entry sets the
; attribute anew.

; Counts 0x0100-0x0167.
  org $677A
flicker_in_upper_window:
  ld hl, w_timed_state_countdown
  ld a, (hl+)
  cp $01
  ret nz
  ld a, (hl)
  cp $68
  ret nc
  jr flicker_every_fourth_frame

; Counts 0x0000-0x003B.
flicker_in_lower_window:
  ld hl, w_timed_state_countdown
  ld a, (hl+)
  and a
  ret nz
  ld a, (hl)
  cp $3C
  ret nc
flicker_every_fourth_frame:
  ld a, (w_frame_counter)
  and $03
  ret nz
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, (w_player_attr)
  xor $10                         ; the monochrome object palette
  ld (w_player_attr), a
  ret
.colour:
  ld hl, w_player_attr
  ld a, (hl)
  xor $04                         ; the high bit of the colour palette number
  ld (w_player_attr), a
  ret
